#include "core/desktop/dialogshortcut.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace {
void typeText(QWidget* widget, const QString& text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        QTest::keyClicks(widget, text);
        return;
    }
    // QTest only types ASCII; send the other characters as key presses carrying the text.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}
} // namespace

class TestDialogShortcut : public QObject
{
    Q_OBJECT

private slots:
    void confirm_data();
    void confirm();
    void nothingTypedCannotConfirm();
    void closeRejects();
};

void TestDialogShortcut::confirm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("name");
    QTest::newRow("room") << "My Room 2!" << true << "MyRoom2";
    QTest::newRow("non-ascii kept") << QString::fromUtf8(" Grüße ") << true << QString::fromUtf8("Grüße");
    QTest::newRow("blanks only") << "    " << false << QString();
    QTest::newRow("letter between blanks") << "  a  " << true << "a";
    QTest::newRow("punctuation only") << "!?" << true << QString();
}

void TestDialogShortcut::confirm()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    QFETCH(QString, name);
    DialogShortcut dialog;
    QVERIFY(dialog.isHidden());
    auto* edit = dialog.findChild<QLineEdit*>("editName");
    auto* create = dialog.findChild<QPushButton*>("btnCreate");
    QVERIFY(edit && create);
    dialog.show();
    typeText(edit, typed);
    QCOMPARE(create->isEnabled(), enabled);
    if (!enabled)
        return;
    QTest::mouseClick(create, Qt::LeftButton);
    // A name that reduces to nothing is not accepted.
    QCOMPARE(dialog.result(), name.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(dialog.name(), name);
}

void TestDialogShortcut::nothingTypedCannotConfirm()
{
    DialogShortcut dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create User Shortcut"));
    QVERIFY(!dialog.findChild<QPushButton*>("btnCreate")->isEnabled());
}

void TestDialogShortcut::closeRejects()
{
    DialogShortcut dialog;
    dialog.show();
    QTest::keyClicks(dialog.findChild<QLineEdit*>("editName"), "abc");
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.name().isEmpty());
}

QTEST_MAIN(TestDialogShortcut)
#include "tst_dialogshortcut.moc"
