// The live pointer and the live text: their throttles on a clock the test steps, who may send,
// what the maps carry, and the full item id of the edited text reaching a receiver.
#include "wbeditingsupport.h"
#include "wbstreamsupport.h"

#include "tests/support/isolatedhome.h"

#include "whiteboard/document/livethrottle.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QtTest>

using namespace KX;
using KxTest::EditingBoard;

namespace {

// Milliseconds as the throttles see them. Time stands still unless a test assigns this, so the
// limits can be checked to the millisecond without waiting.
qint64 g_now = 0;

// Needs a comma in the text, as xy.at(1) is read unchecked: "12.5,30" gives QPointF(12.5, 30).
QPointF pointOf(const QString& text)
{
    const QStringList xy = text.split(',');
    return QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
}

// Runs "time action [argument]" steps: "move x,y", "text", or "fire" (the pending timer runs out).
void run(EditingBoard& board, const QStringList& steps)
{
    // "1040 move 20,20" splits into three words. The clock is set before the action, so the
    // throttle already measures from the step's own time.
    for (const QString& step : steps) {
        const QStringList words = step.split(' ');
        g_now = words.at(0).toLongLong();
        if (words.at(1) == "move") {
            board.doc->updatePointerPosition(pointOf(words.at(2)));
        } else if (words.at(1) == "text") {
            board.doc->updateLiveText();
        } else {
            // Fires one timer per step, the pointer's first if both are pending.
            QTimer& timer = board.doc->pointerTimer.isActive() ? board.doc->pointerTimer : board.doc->textTimer;
            // A failure here marks the test as failed but returns from run() only, so the caller
            // goes on to its own checks.
            QVERIFY(timer.isActive());
            // Calling the signal by hand does not stop the timer. Without this it would still
            // count as active in the caller's checks and could run out again in real time.
            timer.stop();
            // The signal is private to QTimer and cannot be emitted from here, so it is invoked by
            // name. The direct call lets the send finish before the next step changes the clock.
            QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
        }
    }
}

// Records the live text that reaches the window of a receiving participant.
class TextWindow : public KxTest::FakeWindow
{
public:
    // Kept in order of arrival, so one comparison checks the number of texts, their ids and their
    // order.
    QList<int> textItems;
    void applyRemoteText(int, int, int textItemId, const QPointF&, const QString&, bool, const QString&, bool, const QRectF&,
                         const QString&, double) override
    {
        textItems << textItemId;
    }
};

} // namespace

class TestWbLive : public QObject
{
    Q_OBJECT

private slots:
    // The lambda reads g_now at each call, so later assignments take effect without installing the
    // clock again.
    void initTestCase() { LiveThrottle::setClock([] { return g_now; }); }
    void init()
    {
        // Runs before each data row. The send times outlive a board, so without the reset a send
        // at 1000 in one row would hold back the first send at 1000 in the next.
        LiveThrottle::reset();
        g_now = 1000;
    }
    void cleanupTestCase() { LiveThrottle::setClock(nullptr); }
    void pointerThrottle_data();
    void pointerThrottle();
    void textThrottle_data();
    void textThrottle();
    void whoSendsThePointer_data();
    void whoSendsThePointer();
    void pointerMapAndRecord();
    void sendTimesAreSharedBySlides();
    void liveTextMapCarriesTheFullItemId();
};

void TestWbLive::pointerThrottle_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("first send at once") << QStringList{"1000 move 10,10"} << QStringList{"10,10"};
    // 1040 and 1080 are 40 and 80 ms after the send at 1000. Both moves wait, and the timer sends
    // only the latest position, so 20,20 is never seen.
    QTest::newRow("moves within 100 ms wait for the timer")
        << QStringList{"1000 move 10,10", "1040 move 20,20", "1080 move 30,30", "1180 fire"} << QStringList{"10,10", "30,30"};
    QTest::newRow("a move after 100 ms goes at once") << QStringList{"1000 move 10,10", "1101 move 20,20"} << QStringList{"10,10", "20,20"};
    // The wait must be longer than 100 ms: 1100 - 1000 = 100 is held back, while 1101 in the row
    // above goes out.
    QTest::newRow("exactly 100 ms still waits") << QStringList{"1000 move 10,10", "1100 move 20,20"} << QStringList{"10,10"};
    // 500 ms have passed, but the position equals the last one sent, so it is left to the timer,
    // which sends it once more.
    QTest::newRow("an unchanged position waits") << QStringList{"1000 move 10,10", "1500 move 10,10", "1600 fire"}
                                                 << QStringList{"10,10", "10,10"};
}

void TestWbLive::pointerThrottle()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sent);
    EditingBoard board;
    board.host.presenter = true;
    board.doc->pointerMode = 0;
    run(board, steps);
    QStringList positions;
    for (const QVariantMap& map : qAsConst(board.sink.maps))
        positions << QStringLiteral("%1,%2").arg(map.value("p").toPointF().x()).arg(map.value("p").toPointF().y());
    QCOMPARE(positions, sent);
    // A row may end with a move still waiting, as with 1100 after 1000; the pending timer must
    // then have the full 100 ms.
    if (board.doc->pointerTimer.isActive())
        QCOMPARE(board.doc->pointerTimer.interval(), 100);
}

void TestWbLive::textThrottle_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("timer"); // a send is still pending
    QTest::newRow("first change at once") << "presenter" << QStringList{"1000 text"} << 1 << false;
    QTest::newRow("twice within 300 ms") << "presenter" << QStringList{"1000 text", "1100 text", "1400 fire"} << 2 << false;
    // Same bound as for the pointer: a gap of exactly 300 ms still waits and leaves the timer
    // running, 301 ms does not.
    QTest::newRow("exactly 300 ms waits") << "presenter" << QStringList{"1000 text", "1300 text"} << 1 << true;
    QTest::newRow("after 300 ms at once") << "presenter" << QStringList{"1000 text", "1301 text"} << 2 << false;
    QTest::newRow("paused presenter sends nothing") << "paused" << QStringList{"1000 text"} << 0 << false;
    QTest::newRow("participant sends nothing") << "participant" << QStringList{"1000 text"} << 0 << false;
    QTest::newRow("viewer's timer stops at the check") << "viewer" << QStringList{"1000 text"} << 0 << false;
}

void TestWbLive::textThrottle()
{
    QFETCH(QString, who);
    QFETCH(QStringList, steps);
    QFETCH(int, sent);
    QFETCH(bool, timer);
    EditingBoard board;
    // A paused presenter has both flags set, while "participant" sets none of the three.
    board.host.presenter = who == "presenter" || who == "paused";
    board.host.paused = who == "paused";
    board.workbook.viewer = who == "viewer";
    if (who == "viewer") {
        // A send of another slide a moment ago: the viewer's change waits for the timer, which then stops.
        LiveThrottle::markSent(LiveThrottle::Text);
        run(board, steps);
        QVERIFY(board.doc->textTimer.isActive());
        QCOMPARE(board.doc->textTimer.interval(), 300);
        run(board, {"1300 fire"});
    } else {
        run(board, steps);
    }
    QCOMPARE(board.sink.lines.filter("text").size(), sent);
    QCOMPARE(board.doc->textTimer.isActive(), timer);
    // The refusal must come before the send time is noted. The times are shared by all boards, so
    // a noted one would delay a later change that may be sent.
    if (who == "participant")
        QVERIFY(!LiveThrottle::hasSent(LiveThrottle::Text));
}

void TestWbLive::whoSendsThePointer_data()
{
    QTest::addColumn<bool>("presenter");
    QTest::addColumn<bool>("guests");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sink");
    QTest::addColumn<QString>("sent"); // empty: nothing
    // "pr" and "no pr" tell whether the sent map has the key "pr"; in both cases one pointer goes
    // out.
    QTest::newRow("presenter") << true << false << 0 << true << "pr";
    QTest::newRow("viewer, guests not allowed") << false << false << 0 << true << "";
    QTest::newRow("viewer, guests allowed") << false << true << 0 << true << "no pr";
    // Mode 2 wins over the roles: even a presenter with guests allowed sends nothing.
    QTest::newRow("pointer mode 2") << true << true << 2 << true << "";
    QTest::newRow("no sink") << true << false << 1 << false << "";
}

void TestWbLive::whoSendsThePointer()
{
    QFETCH(bool, presenter);
    QFETCH(bool, guests);
    QFETCH(int, mode);
    QFETCH(bool, sink);
    QFETCH(QString, sent);
    EditingBoard board;
    board.host.presenter = presenter;
    board.editing.guestPointers = guests;
    board.editing.sink = sink ? &board.sink : nullptr;
    board.doc->pointerMode = mode;
    board.doc->updatePointerPosition(QPointF(40, 50));
    // The slide's own position follows in every row, also when nothing may be sent.
    QCOMPARE(board.doc->livePointerPos, QPointF(40, 50));
    // With no sink the sender is still allowed, so the throttle notes a send time although nothing
    // leaves. In the other silent rows it must note none.
    if (sent.isEmpty()) {
        QVERIFY(board.sink.lines.isEmpty());
        QVERIFY(board.editing.only("updatePointer").isEmpty());
        // Refused before the send: the next position still goes out at once.
        QCOMPARE(LiveThrottle::hasSent(LiveThrottle::Pointer), !sink && mode != 2 && (presenter || guests));
        return;
    }
    QCOMPARE(board.sink.lines.size(), 1);
    QCOMPARE(board.sink.maps.first().contains("pr"), sent == "pr");
}

void TestWbLive::pointerMapAndRecord()
{
    EditingBoard board;
    board.host.presenter = true;
    board.doc->pointerMode = 1;
    board.editing.name = QStringLiteral("Guest");
    board.doc->updatePointerPosition(QPointF(12.5, 30));
    QCOMPARE(board.sink.lines, QStringList{"pointer 3 1 7 1"});
    const QVariantMap map = board.sink.maps.first();
    QCOMPARE(map.value("p").toPointF(), QPointF(12.5, 30));
    QCOMPARE(map.value("pr").toBool(), true);
    QCOMPARE(map.value("name").toString(), QStringLiteral("Guest"));
    QCOMPARE(map.value("pointerIdStr").toString(), QStringLiteral("7"));
    // The four keys checked above are all there is; the count catches an extra one.
    QCOMPARE(map.size(), 4);
    // The window records its own pointer before it goes out.
    QCOMPARE(board.editing.only("updatePointer"), QStringList{"updatePointer 3 1 7 12.5,30"});
}

void TestWbLive::sendTimesAreSharedBySlides()
{
    EditingBoard first;
    EditingBoard second;
    for (EditingBoard* board : {&first, &second}) {
        board->host.presenter = true;
        board->doc->pointerMode = 0;
    }
    first.doc->updatePointerPosition(QPointF(10, 10));
    // 1050 is within 100 ms of the first board's send, so the second board has to wait although it
    // has sent nothing itself.
    g_now += 50;
    second.doc->updatePointerPosition(QPointF(20, 20));
    QVERIFY(second.sink.lines.isEmpty());
    QVERIFY(second.doc->pointerTimer.isActive());
}

void TestWbLive::liveTextMapCarriesTheFullItemId()
{
    EditingBoard board;
    board.host.presenter = true;
    TextWindow receiverWindow;
    // The receiver needs its own copy of the slide the wire calls 3 and 1, filed under the remote
    // form of the workbook id.
    receiverWindow.makeSlide(WhiteboardNetworkCallback::remoteId(3), 1);
    KxTest::FixedRoles roles;
    roles.presenter = QUuid::createUuid();
    WbSave2Array wire(nullptr);
    // Detached during the set-up, so that the recorded lines hold only the send under test.
    board.editing.sink = nullptr;

    // An existing text with an id past one byte opens itself for editing.
    board.doc->lastItemId = 299;
    // The counter set above puts the new id past 255. Cut to one byte, an id of 300 would arrive
    // as 44 and point to another item.
    Text* text = board.doc->createText(QStringLiteral("Minutes"), 1.0);
    text->setPos(QPointF(40.4, 60.6));
    new AddShapeCommand(board.doc.get(), text, false);
    board.doc->editText(text);
    QCOMPARE(board.doc->liveTextItemId, text->itemId);
    board.editing.editor->box->setPlainText(QStringLiteral("Minutes of Monday"));
    board.editing.sink = &board.sink;
    board.doc->updateLiveText();
    QCOMPARE(board.sink.lines, QStringList{QStringLiteral("text 3 1 %1 1").arg(text->itemId)});
    const QVariantMap map = board.sink.maps.first();
    QCOMPARE(map.value("textItemId").toInt(), text->itemId);
    // The position is rounded to whole pixels: 40.4 becomes 40 and 60.6 becomes 61.
    QCOMPARE(map.value("p").toPointF(), QPointF(40, 61));
    QCOMPARE(map.value("r").toRectF(), QRectF(board.editing.editor->geometry()));
    QCOMPARE(map.value("tabspacing").toInt(), 8);
    // The text comes from the open editor, not from the item, which was created with "Minutes"
    // alone.
    QVERIFY(map.value("h").toString().contains("Minutes of Monday"));
    QCOMPARE(map.value("pr").toBool(), true);

    // Through the wire: the receiver takes the full id, and an older presenter's byte as it is.
    board.editing.sink = &wire;
    // Well past the 300 ms limit, so the throttle cannot hold back the text sent on closing.
    g_now += 1000;
    board.doc->textEditClosed(1);
    QCOMPARE(board.doc->liveTextItemId, -1);
    QVariantMap older = map;
    // Without this key the receiver has only the number 5 from the call below to go by.
    older.remove("textItemId");
    wire.sendPointerMap(3, 1, 5, true, older);
    WhiteboardNetworkCallback receiver(&receiverWindow, true, -1, -1);
    receiver.setSessionRoles(&roles);
    // Live text is the presenter's: it arrives with the presenter's call.
    WbNetworking live(&receiverWindow, &receiver);
    live.setSessionRoles(&roles);
    live.setCallState(true, false, true, false);
    live.receive(roles.presenter, 0, wire.takeData());
    // The first id is from closing the editor, the second from the map without "textItemId".
    QCOMPARE(receiverWindow.textItems, (QList<int>{text->itemId, 5}));
}

KX_TEST_MAIN_ISOLATED(TestWbLive)
#include "tst_wblive.moc"
