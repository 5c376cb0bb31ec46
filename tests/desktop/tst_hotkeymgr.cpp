#include "core/desktop/hotkeymgr.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

#include "tests/support/otherxclient.h"

namespace {

using KxTest::OtherClient;

// The application in front: records what reaches it.
class Front : public QWidget
{
public:
    QStringList keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keys << QKeySequence(int(event->modifiers()) | event->key()).toString();
    }
};

// A stand-in for the platform, to drive presses that the X server would not produce.
class FakeKeys : public Platform::GlobalHotKeys
{
public:
    bool grab(int id, const Platform::KeyCombo&) override { grabbed << id; return !refused.contains(id); }
    void ungrab(int id) override { grabbed.removeOne(id); }
    void replay(const Platform::KeyCombo& combo) override { replayed << combo.key; }
    void press(int id) { emit pressed(id); }

    QList<int> grabbed;
    QList<int> refused;
    QList<int> replayed;
};

} // namespace

class TestHotKeyMgr : public QObject
{
    Q_OBJECT

private slots:
    void registersFiveKeys();
    void registerTwiceAndUnregisterTwice();
    void pressFiresOnceAndReachesFront();
    void keyHeldElsewhereIsSkipped();
    void unknownIdEmitsNothing();
};

void TestHotKeyMgr::registersFiveKeys()
{
    OtherClient other;
    QVERIFY(other.ok());
    {
        HotKeyMgr mgr;
        for (int id : {0, 1, 2, 4, 5})
            QVERIFY2(mgr.IsRegistered(id), qPrintable(QString::number(id)));
        QVERIFY(!mgr.IsRegistered(3));
        QVERIFY(!other.grab(XK_F1, ShiftMask));
        QVERIFY(!other.grab(XK_Escape, Mod1Mask));
        // The lock variants are held too.
        QVERIFY(!other.grab(XK_F1, ShiftMask | Mod2Mask));
    }
    // Gone with the manager.
    QVERIFY(other.grab(XK_F1, ShiftMask));
    other.ungrab(XK_F1, ShiftMask);
}

void TestHotKeyMgr::registerTwiceAndUnregisterTwice()
{
    auto* fake = new FakeKeys;
    HotKeyMgr mgr{std::unique_ptr<Platform::GlobalHotKeys>(fake)};
    QCOMPARE(fake->grabbed, (QList<int>{0, 4, 5, 1, 2}));
    QCOMPARE(mgr.RegisterHotKeys(), KX::E_FAIL);
    QCOMPARE(fake->grabbed.size(), 5);
    QCOMPARE(mgr.UnregisterHotKeys(), KX::S_OK);
    QVERIFY(fake->grabbed.isEmpty());
    QCOMPARE(mgr.UnregisterHotKeys(), KX::E_FAIL);
}

void TestHotKeyMgr::pressFiresOnceAndReachesFront()
{
    OtherClient other;
    HotKeyMgr mgr;
    QSignalSpy spy(&mgr, &HotKeyMgr::SignalHotKey);
    Front front;
    front.resize(200, 100);
    front.show();
    QVERIFY(QTest::qWaitForWindowExposed(&front));
    front.activateWindow();
    QTRY_VERIFY(front.isActiveWindow());

    other.type(XK_F1, XK_Shift_L);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    QTRY_VERIFY(front.keys.contains(QStringLiteral("Shift+F1")));
    QTest::qWait(200);
    QCOMPARE(spy.count(), 1);
    // Grabbed again after the replay.
    QVERIFY(mgr.IsRegistered(4));
    other.type(XK_Escape, XK_Shift_L);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 2);
}

void TestHotKeyMgr::keyHeldElsewhereIsSkipped()
{
    OtherClient other;
    QVERIFY(other.grab(XK_F1, 0));
    HotKeyMgr* mgr = nullptr;
    {
        // The signal fires from the constructor; catch it on a manager made in two steps.
        auto* fake = new FakeKeys;
        fake->refused = {0};
        HotKeyMgr probe{std::unique_ptr<Platform::GlobalHotKeys>(fake)};
        QVERIFY(!probe.IsRegistered(0));
        QVERIFY(probe.IsRegistered(4));
    }
    mgr = new HotKeyMgr;
    QVERIFY(!mgr->IsRegistered(0));
    for (int id : {1, 2, 4, 5})
        QVERIFY(mgr->IsRegistered(id));
    QSignalSpy unavailable(mgr, &HotKeyMgr::SignalHotKeyUnavailable);
    mgr->UnregisterHotKeys();
    mgr->RegisterHotKeys();
    QCOMPARE(unavailable.count(), 1);
    QCOMPARE(unavailable.at(0).at(0).toInt(), 0);

    QSignalSpy spy(mgr, &HotKeyMgr::SignalHotKey);
    other.type(XK_F1, XK_Shift_L);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    delete mgr;
    other.ungrab(XK_F1, 0);
}

void TestHotKeyMgr::unknownIdEmitsNothing()
{
    auto* fake = new FakeKeys;
    HotKeyMgr mgr{std::unique_ptr<Platform::GlobalHotKeys>(fake)};
    QSignalSpy spy(&mgr, &HotKeyMgr::SignalHotKey);
    fake->press(3);
    fake->press(42);
    QCOMPARE(spy.count(), 0);
    QVERIFY(fake->replayed.isEmpty());
    fake->press(1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(fake->replayed, (QList<int>{Qt::Key_Escape}));
    QCOMPARE(fake->grabbed.size(), 5);
}

QTEST_MAIN(TestHotKeyMgr)
#include "tst_hotkeymgr.moc"
