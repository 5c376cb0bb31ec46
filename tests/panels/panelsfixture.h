#pragma once

#include "panels/cparticipant.h"
#include "panels/ipanelhost.h"
#include "panels/ipanelsession.h"
#include "panels/kxlistmodel.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantlistview.h"

#include <QFileInfo>
#include <QtTest>

#include <utility>

namespace PanelsTest {

// Readable ids: two hexadecimal digits, "A1" gives "{A1000000-0000-4000-8000-000000000000}".
inline QString Id(const QString& tag)
{
    return QLatin1Char('{') + tag + QStringLiteral("000000-0000-4000-8000-000000000000}");
}

// The name a test gives an id it made, for short records.
inline QString Tag(const QString& id)
{
    const QUuid uuid(id);
    if (uuid.isNull())
        return id;
    const QString text = uuid.toString().toUpper();
    if (text == kPublicChatChannel)
        return QStringLiteral("public");
    if (text == kModeratorsChatChannel)
        return QStringLiteral("moderators");
    return text.mid(1, 2);
}

inline QString Bit(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

inline QString Flags(const CParticipant* p)
{
    QString text;
    for (int kind = 0; kind < kParticipantStateCount; ++kind)
        text += Bit(p->Flag(EParticipantState(kind)));
    return text;
}

inline QString IconName(const QVariant& path)
{
    return QFileInfo(path.toString()).completeBaseName();
}

// The main window as the panels see it, writing down what it is asked.
class RecordingHost : public IPanelHost
{
public:
    QStringList calls;
    bool micMuted = true;
    ParticipantListDockWidget* dock = nullptr;
    QWidget* mainWidget = nullptr;

    QStringList Take() { return std::exchange(calls, {}); }

    QWidget* MainWidget() override { return mainWidget; }
    void SendStatus(const QString& call) override
    {
        QString status;
        if (dock)
            dock->GetLocalStatusString(status);
        calls << QStringLiteral("status '%1' %2").arg(Tag(call), status);
    }
    void SendCommandToCall(const QString& call, const QString& text) override
    {
        calls << QStringLiteral("command %1 %2").arg(Tag(call), text);
    }
    void SendChatToCall(const QString& call, const QString& text) override
    {
        calls << QStringLiteral("chat %1 %2").arg(Tag(call), text);
    }
    KX::HRESULT MuteParticipantByCall(CParticipant* p, bool mute) override
    {
        calls << QStringLiteral("mute %1 %2").arg(p ? p->displayName : QStringLiteral("-"), Bit(mute));
        return KX::S_OK;
    }
    KX::HRESULT GetMicMuted(bool* muted) override
    {
        *muted = micMuted;
        return KX::S_OK;
    }
    void SetPhoneMuted(bool muted) override
    {
        calls << QStringLiteral("phone muted %1").arg(Bit(muted));
        micMuted = muted;
        if (dock && dock->LocalParticipant())
            dock->UpdateParticipantState(dock->LocalParticipant(), EParticipantState::muted, muted);
    }
    void ActionStartPresentation() override { calls << QStringLiteral("start presenting"); }
    void ActionStopPresentation() override { calls << QStringLiteral("stop presenting"); }
    bool UpdateWbRights(bool allow) override
    {
        calls << QStringLiteral("wb rights %1").arg(Bit(allow));
        return allow;
    }
    void ForwardWbParticipant(const QString& name, const QString& call) override
    {
        calls << QStringLiteral("wb local %1 %2").arg(name, Tag(call));
    }
    void RemoveRemotePointer(const QString& call) override { calls << QStringLiteral("wb pointer %1").arg(Tag(call)); }
    KX::HRESULT MuteCallChannel(CParticipant* p, bool muted) override
    {
        calls << QStringLiteral("channel %1 %2").arg(p ? p->displayName : QStringLiteral("-"), Bit(muted));
        return KX::S_OK;
    }
    KX::HRESULT ExecuteRemoteCommand(const QString& sender, const QString& command, QString* reply) override
    {
        calls << QStringLiteral("execute '%1' %2").arg(Tag(sender), command);
        if (reply)
            *reply = commandReply;
        return commandStatus;
    }
    void NotifyTextChatReceived() override { calls << QStringLiteral("notify received"); }
    void NotifyTextChatReceivedWhileNotVisible() override { calls << QStringLiteral("notify unseen"); }
    void SetChatPanelDraggable(bool draggable) override { calls << QStringLiteral("draggable %1").arg(Bit(draggable)); }
    bool IsCurrentSessionOpen() override { return sessionOpen; }

    QString commandReply;
    KX::HRESULT commandStatus = KX::S_OK;
    bool sessionOpen = false;
};

// The session client and the server client as the panels see them.
class RecordingSession : public IPanelSession
{
public:
    PanelRights rights;
    bool driver = true;
    QStringList calls;

    QStringList Take() { return std::exchange(calls, {}); }

    PanelRights Rights() override { return rights; }
    bool IsDriverInstalled() override { return driver; }
    KX::HRESULT GrantControl(const QString& call, bool grant) override
    {
        return Note(QStringLiteral("GrantControl %1 %2").arg(Tag(call), Bit(grant)));
    }
    KX::HRESULT SendClientStatus(const QString& call, const QString& key, const QString& value) override
    {
        return Note(QStringLiteral("SendClientStatus '%1' %2 %3").arg(Tag(call), key, Tag(value)));
    }
    KX::HRESULT GrantPresentation(const QString& call, bool grant) override
    {
        return Note(QStringLiteral("GrantPresentation %1 %2").arg(Tag(call), Bit(grant)));
    }
    KX::HRESULT SetShareClipboard(bool share) override { return Note(QStringLiteral("ShareClipboard %1").arg(Bit(share))); }
    KX::HRESULT GrantMedia(const QString& call, quint32 medium, bool grant) override
    {
        return Note(QStringLiteral("GrantMedia %1 %2 %3").arg(Tag(call)).arg(medium, 0, 16).arg(Bit(grant)));
    }
    KX::HRESULT AddModerator(const QString& client) override { return Note(QStringLiteral("AddModerator %1").arg(Tag(client))); }
    KX::HRESULT RemoveModerator(const QString& client) override
    {
        return Note(QStringLiteral("RemoveModerator %1").arg(Tag(client)));
    }
    KX::HRESULT Zap(const QString& id, QObject*) override { return Note(QStringLiteral("Zap %1").arg(Tag(id))); }

private:
    KX::HRESULT Note(const QString& line)
    {
        calls << line;
        return KX::S_OK;
    }
};

// Writes down every signal of the registry, by display name.
class SignalLog : public QObject
{
public:
    QStringList lines;
    // Run inside every signal, as a listener that looks participants up would.
    std::function<void()> inside;

    explicit SignalLog(ParticipantListDockWidget* dock)
    {
        using D = ParticipantListDockWidget;
        const auto watch = [this, dock](auto signal, const char* name) {
            connect(dock, signal, this, [this, name](CParticipant* p) { Note(QStringLiteral("%1 %2").arg(name, p->displayName)); });
        };
        watch(&D::SignalParticipantEnter, "enter");
        watch(&D::SignalParticipantUpdate, "update");
        watch(&D::SignalParticipantLeave, "leave");
        watch(&D::SignalLocalParticipantEnter, "local enter");
        watch(&D::SignalReannounceLeave, "reannounce leave");
        watch(&D::SignalReannounceEnter, "reannounce enter");
        connect(dock, &D::SignalInit, this, [this] { Note(QStringLiteral("init")); });
        connect(dock, &D::SignalUpdateActionsWidget, this, [this] { Note(QStringLiteral("actions")); });
        connect(dock, &D::SignalParticipantAddedToList, this, [this](const QString& key, const QString& name, bool local) {
            Note(QStringLiteral("listed %1 %2 %3").arg(Tag(key), name, Bit(local)));
        });
        connect(dock, &D::SignalParticipantRemovedFromList, this,
                [this](const QString& key) { Note(QStringLiteral("unlisted %1").arg(Tag(key))); });
    }

    QStringList Take() { return std::exchange(lines, {}); }

private:
    void Note(const QString& line)
    {
        lines << line;
        if (inside)
            inside();
    }
};

// A registry with its table view, a recording main window and a recording session installed as
// the process's.
struct RegistryBed
{
    RecordingHost host;
    RecordingSession session;
    std::unique_ptr<ParticipantListDockWidget> dock;
    std::unique_ptr<ParticipantListView> view;

    RegistryBed()
    {
        setPanelSession(&session);
        dock = std::make_unique<ParticipantListDockWidget>();
        view = std::make_unique<ParticipantListView>();
        dock->AttachTableView(view.get());
        host.dock = dock.get();
        dock->SetMainWindow(&host);
    }
    ~RegistryBed()
    {
        dock.reset();
        view.reset();
        setPanelSession(nullptr);
    }
    CParticipant* Named(const QString& name) const
    {
        CParticipant* p = nullptr;
        dock->FindParticipantByName(name, &p);
        return p;
    }
};

// One line per table row: icon, name, role, rank, presence colour, bold/italic.
inline QStringList Rows(ParticipantListDockWidget& dock)
{
    QStringList rows;
    QStandardItemModel* m = dock.Model();
    for (int row = 0; row < m->rowCount(); ++row) {
        const auto cell = [m, row](int column, int role = Qt::DisplayRole) { return m->index(row, column).data(role); };
        const QVariant colour = cell(ParticipantListDockWidget::ColumnState, Qt::ForegroundRole);
        const QFont font = cell(ParticipantListDockWidget::ColumnName, Qt::FontRole).value<QFont>();
        QString line = QStringLiteral("%1 | %2 | %3 | %4")
                           .arg(IconName(cell(ParticipantListDockWidget::ColumnState, ParticipantListView::kIconPathRole)),
                                cell(ParticipantListDockWidget::ColumnName).toString(),
                                cell(ParticipantListDockWidget::ColumnRole).toString(),
                                cell(ParticipantListDockWidget::ColumnRank).toString());
        if (colour.isValid())
            line += QLatin1String(" | ") + colour.value<QColor>().name();
        if (cell(ParticipantListDockWidget::ColumnName, Qt::FontRole).isValid())
            line += QStringLiteral(" | %1%2").arg(font.bold() ? "b" : "-", font.italic() ? "i" : "-");
        const QString tip = cell(ParticipantListDockWidget::ColumnName, Qt::ToolTipRole).toString();
        if (!tip.isEmpty())
            line += QLatin1String(" | tip ") + QString(tip).replace(QLatin1Char('\n'), QLatin1Char(';'));
        rows << line;
    }
    return rows;
}

} // namespace PanelsTest
