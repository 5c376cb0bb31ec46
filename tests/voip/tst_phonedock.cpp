// The phone panel's keys: dial-pad keys go to the keypad (into a sipp call as DTMF, or into the
// number field), everything else passes on to the parent.
#include "phonehost.h"
#include "sipxtest.h"
#include "voip/ui/phonedockwidget.h"

#include <QMainWindow>

namespace {

class Parent : public QMainWindow
{
public:
    // Holds the keys the dock let go on, in order of arrival. The override does not call the base
    // class, so a passed-on key ends here and is recorded once.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

} // namespace

// One host serves all the tests and keeps its number field and its call list between them, so a
// test that checks either one clears it first.
class TestPhoneDock : public QObject
{
    Q_OBJECT

private:
    TestPhoneHost m_host;

private slots:
    void initTestCase()
    {
        prepare();
        setPhoneHost(&m_host);
    }
    // The host is a member and dies with the test object, so the installed pointer is withdrawn
    // before that.
    void cleanupTestCase() { setPhoneHost(nullptr); }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("passedOn");
        QTest::newRow("5") << int(Qt::Key_5) << "5" << "5" << false;
        QTest::newRow("0") << int(Qt::Key_0) << "0" << "0" << false;
        QTest::newRow("star") << int(Qt::Key_Asterisk) << "*" << "*" << false;
        QTest::newRow("pound") << int(Qt::Key_NumberSign) << "#" << "#" << false;
        // DTMF also defines A to D, but the pad has no such keys, so the letter has to reach the
        // parent and leave the field empty.
        QTest::newRow("A is not on the pad") << int(Qt::Key_A) << "A" << "" << true;
        QTest::newRow("letter") << int(Qt::Key_X) << "x" << "" << true;
        // Backspace carries a control character as its text and the arrow below carries none, so
        // both kinds of non-pad key are covered.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << "" << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << "" << "" << true;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(bool, passedOn);
        Parent parent;
        // The parent owns the dock and lives on the stack, so both are gone before the next row
        // builds its own.
        auto* dock = new PhoneDockWidget(&parent);
        parent.addDockWidget(Qt::RightDockWidgetArea, dock);
        m_host.numberField.clear();
        m_host.calls.clear();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent delivers before it returns, so the event may live on the stack and the results
        // can be compared without waiting.
        QApplication::sendEvent(dock, &press);
        QCOMPARE(m_host.numberField.text(), field);
        QCOMPARE(parent.keys, passedOn ? QList<int>{key} : QList<int>{});
        if (!passedOn)
            QCOMPARE(m_host.calls, QStringList{QStringLiteral("key %1 local 1").arg(text)});
    }

    void floatingGeometryIsKept()
    {
        QMainWindow parent;
        auto* dock = new PhoneDockWidget(&parent);
        QCOMPARE(dock->GeometryKey(), QStringLiteral("pref_geometry_phone"));
        parent.addDockWidget(Qt::RightDockWidgetArea, dock);
        parent.show();
        dock->setFloating(true);
        // Moves right after floating are the window system's placing; the user's come after.
        QTRY_VERIFY(!dock->IsRestorePending());
        // Moving only once the restore is no longer pending makes this count as the user's move,
        // which is what gets stored. The check after it asks only that something was saved, not
        // which position.
        dock->move(120, 80);
        QTRY_VERIFY(!settingsGetValue(QStringLiteral("pref_geometry_phone"), QVariant(), false).toByteArray().isEmpty());
    }

    // Typing 5 during a call reaches the far end as a key (sipp checks the INFO body).
    void keyDuringCallGoesOut()
    {
        SippPeer sipp;
        // The peer has to be up before its address goes into the settings, and the settings have
        // to hold it before the phone is initialised.
        QVERIFY(sipp.StartServer(QStringLiteral("uas_answer_info.xml"),
                                 vars({{"rtpport", QString::number(SippPeer::FreeUdpPort())}})));
        settingsSetValue(QStringLiteral("pref_voipServerAddress_Pz5"), sipp.Address());
        pzphone phone;
        CAccountInfo account;
        account.voipUser = kUser;
        account.voipPassword = kPassword;
        phone.SlotXpsAccountInfo(account);
        QCOMPARE(phone.ReInitialize(true), KX::S_OK);
        // Both spies exist before the dial, so neither signal can slip past them.
        QSignalSpy connected(&phone, &pzphone::SignalVoipConnected);
        QSignalSpy disconnected(&phone, &pzphone::SignalVoipDisconnected);
        m_host.numberField.clear();
        m_host.Dial(QStringLiteral("1234"), true, false, false);
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 10000);

        QMainWindow parent;
        auto* dock = new PhoneDockWidget(&parent);
        dock->setWindowTitle(QStringLiteral("Phone"));
        dock->setWidget(new QLineEdit(dock));
        parent.addDockWidget(Qt::RightDockWidgetArea, dock);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(dock, &press);
        // The same key put a 5 into the field in keys(); the connected call is what makes the
        // difference.
        QVERIFY(m_host.numberField.text().isEmpty()); // a tone, not a digit in the field
        screenshot(&parent, QStringLiteral("phone-panel"));
        // qWait keeps the event loop running, which gives the key time to leave before the hang-up
        // ends the call.
        QTest::qWait(300);
        phone.HangUp(-1);
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, 10000);
        // The peer's verdict is asked for last, because its scenario can only finish once the call
        // is over. Its output is printed if it failed.
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
    }
};

KX_TEST_MAIN_ISOLATED(TestPhoneDock)
#include "tst_phonedock.moc"
