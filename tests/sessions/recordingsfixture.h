/*
 * Builds recordings from short word lists, turns a recordings table into comparable text lines,
 * and stands in for the main window by writing down what it is asked. A test can feed Rec's
 * records to a view, read the result back through Rows, and compare TestSessionsHost's calls,
 * which pile up until Take empties them. Bit gives flags one spelling, 1 or 0, in the logged
 * lines.
 */
#pragma once

#include "sessions/recordedtableview.h"
#include "sessions/recordingicons.h"
#include "sessions/sessionshost.h"

#include "panels/kxlistmodel.h"
#include "server/crecordedsession.h"
#include "tests/support/boxanswerer.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QtTest>

#include <utility>

namespace RecordingsTest {

// A recording by words: "hv" voice, "hd" data, "o" own, "mp" may play into a meeting.
inline CRecordedSession Rec(const QString& key, const QString& name, const QString& flags = QString(),
                            qint64 seconds = 60, const QString& description = QString())
{
    CRecordedSession r;
    r.key = key;
    r.name = name;
    r.description = description;
    r.duration = seconds;
    // Only the key's last character reaches the date, as the day's second digit, so keys "2" and
    // "12" get the same day; it must be 1 to 9 for a real date.
    r.createdDate = QStringLiteral("2026-01-0%1 10:00").arg(key.right(1));
    // Whole words are matched in any order, and empty flags give an empty list, so every flag is
    // then false.
    const QStringList words = flags.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    r.hasVoice = words.contains(QLatin1String("hv"));
    r.hasData = words.contains(QLatin1String("hd"));
    r.isMine = words.contains(QLatin1String("o"));
    r.mayPlayIntoSession = words.contains(QLatin1String("mp"));
    return r;
}

inline QString Bit(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// One line per row: the six cells, then the Name cell's picture and "i" for an italic row.
inline QStringList Rows(const RecordedTableView& table)
{
    QStringList rows;
    const QAbstractItemModel* m = table.model();
    // A table without a model gives an empty list instead of a crash.
    for (int row = 0; m && row < m->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < RecordedTableView::ColumnCount; ++column)
            cells << m->index(row, column).data().toString();
        const QModelIndex name = m->index(row, RecordedTableView::ColumnName);
        // Only the file name without folder and last suffix is kept, so a line does not depend on
        // where the icons are stored.
        cells << QFileInfo(name.data(RecordedTableView::kIconPathRole).toString()).completeBaseName();
        if (name.data(Qt::FontRole).value<QFont>().italic())
            cells << QStringLiteral("i");
        rows << cells.join(QLatin1String(" | "));
    }
    return rows;
}

inline QString IconName(const QAbstractButton* button)
{
    return QFileInfo(RecordingIconPath(button)).completeBaseName();
}

// The main window as sessions/ sees it, writing down what it is asked.
class TestSessionsHost : public ISessionsHost
{
public:
    QStringList calls;
    QWidget* mainWidget = nullptr;

    // Hands over the lines and leaves the list empty, so the next Take shows only later calls.
    QStringList Take() { return std::exchange(calls, {}); }

    QWidget* MainWidget() override { return mainWidget; }
    void Dial(const QString& number, bool voice, bool data, bool remember) override
    {
        // One arg() call with four texts fills all places at once, so a percent sign in the number
        // is not taken for a place marker.
        calls << QStringLiteral("dial %1 voice %2 data %3 remember %4").arg(number, Bit(voice), Bit(data), Bit(remember));
    }
    void SetDialNumberText(const QString& number) override { calls << QStringLiteral("number %1").arg(number); }

    // The planned-session side of the main window, which the recordings never ask for.
    void SetHidden(bool hide) override { calls << QStringLiteral("hidden %1").arg(Bit(hide)); }
    void SendCrashReportsOnce(bool) override { calls << QStringLiteral("crash reports"); }
    void ActionJoinSession() override { calls << QStringLiteral("join"); }
    void ActionHostSession() override { calls << QStringLiteral("host"); }
    void ActionInvite() override { calls << QStringLiteral("invite"); }
    void ActionAddSession() override { calls << QStringLiteral("add"); }
    void NewInvitationWizard(const QString& accessCode, const QString&) override
    {
        calls << QStringLiteral("invitation %1").arg(accessCode);
    }
    QAbstractItemModel* GetSessionDockModel() override { return nullptr; }
    // Answers failure without logging or touching the record.
    KX::HRESULT GetPlannedSession(const QString&, CPlannedSession*) override { return KX::E_FAIL; }
    KX::HRESULT AddPlannedSession(QWidget*) override { return KX::E_FAIL; }
    void EditPlannedSession(CPlannedSession&, QWidget*) override {}
};

inline void Screenshot(QWidget* widget, const QString& name)
{
    // Without the variable nothing is grabbed or written, so ordinary runs leave no pictures.
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
}

// The text of the next message box, answered with `button`.
inline void AnswerBox(QString* text, QMessageBox::StandardButton button)
{
    // Must be called before the box opens, and the caller's text must outlive the answer, because
    // only its pointer is captured.
    KxTest::whenBoxShown([text, button](QMessageBox* box) {
        *text = box->text();
        box->button(button)->click();
    });
}

} // namespace RecordingsTest
