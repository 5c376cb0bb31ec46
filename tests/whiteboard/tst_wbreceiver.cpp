/*
 * Feeds whiteboard messages to a receiver as session participants, files, duplicated slides and
 * pastes would, and checks what reaches the slides, their undo stacks and the window's records. In
 * live tests, Session::from writes messages into a WbSave2Array and hands the bytes to
 * WbNetworking under a sender's id; the callback behind it checks the sender's role and replays
 * them. Replay and paste tests go round the live path, either calling commandReceived directly or
 * reading an array back into a receiver. FakeWindow gathers events, log lines and sent commands,
 * so tests clear them where earlier entries would disturb a comparison.
 */
#include "tests/support/boxanswerer.h"
#include "tests/whiteboard/wbstreamsupport.h"
#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/bpmn/connectorshape.h"
#include "whiteboard/items/bpmn/eventcircle.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/stream/replayhold.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/wbpacketstream.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QtTest>

using namespace KX;
using KxTest::FakeWindow;
using KxTest::FixedRoles;

namespace {

// Messages name the presenter's workbook as 3, while the viewer keeps it under 0x10000000 + 3.
// Event texts print that number in decimal, 268435459.
constexpr int kViewerBook = 0x10000003;

// Serialises a real Ellipse, so the map has the keys the item itself writes, and adds command id 1
// to make it an add command. The shape is a local without a document and is gone on return; only
// the map is left.
QVariantMap ellipse(int id, const QPointF& pos = QPointF(10, 10))
{
    Ellipse e(id, Item::SolidStyle, nullptr, QRectF(0, 0, 40, 30));
    e.setPos(pos);
    e.setOpacity(1);
    QVariantMap map = e.toMap();
    map.insert("commandId", 1);
    return map;
}

// The map does not say which item moves; the item id travels beside it as an argument of the
// message.
QVariantMap move(const QPointF& from, const QPointF& to)
{
    return {{"commandId", 12}, {"oldPos", from}, {"newPos", to}};
}

QVariantMap image(const QSizeF& size, const QByteArray& pasted = QByteArray(), int imageId = 5, const QString& url = QString())
{
    // The pixmap is empty, so the map describes a picture by its rectangle and image id, and the
    // pixels have to come from the cache, a download or the pasted bytes.
    Image i(-1, QPixmap(), imageId, nullptr);
    i.setRect(QRectF(QPointF(0, 0), size));
    i.setOpacity(1);
    QVariantMap map = i.toMap();
    map.insert("commandId", 1);
    map.insert("iurl", url);
    // The key is left out when there are no bytes, so an ordinary picture command does not look
    // like a pasted one.
    if (!pasted.isEmpty())
        map.insert("_tempDataCopyPaste", pasted);
    return map;
}

// The session as one participant sees it: a live receiver behind the live sink.
struct Session
{
    FakeWindow window;
    FixedRoles roles;
    // Members are built in the order they are declared: the receiver needs the window, and the
    // live sink needs both. Destruction runs the other way, so the window outlives the objects
    // that point to it.
    WhiteboardNetworkCallback receiver{&window, true, -1, -1};
    WbNetworking live{&window, &receiver};
    QUuid presenter = QUuid::createUuid();
    QUuid other = QUuid::createUuid();
    Document* slide;

    Session()
    {
        roles.presenter = presenter;
        // The roles are passed by pointer, so a test can still name a moderator in s.roles after
        // the session is built.
        receiver.setSessionRoles(&roles);
        live.setSessionRoles(&roles);
        // This leaves "callState 1 0 1 0" as the window's first event. Tests comparing the whole
        // event list either expect it or clear the list first.
        live.setCallState(true, false, true, false);
        slide = window.makeSlide(kViewerBook, 2);
    }
    // Each call writes into a fresh sink and delivers everything written as one block of bytes, so
    // several messages from one lambda arrive together and in order.
    template <typename F>
    void from(const QUuid& sender, F write)
    {
        WbSave2Array sink(nullptr);
        write(sink);
        live.receive(sender, 0, sink.takeData());
    }
    int items() const { return slide->getUndoStack()->count() ? int(slide->items().size()) : 0; }
};

// A capability answer (kind 0), as the session relays it.
QByteArray hello(const QVariantMap& map)
{
    WbPacketStream out;
    out << quint8(WbHello) << map;
    return out.packet();
}

int countItems(Document* doc)
{
    int n = 0;
    // The scene can hold graphics items that are not whiteboard shapes; toItem gives null for
    // those and they are not counted.
    for (QGraphicsItem* g : doc->items())
        n += doc->toItem(g) ? 1 : 0;
    return n;
}

} // namespace

class TestWbReceiver : public QObject
{
    Q_OBJECT

private slots:
    void slideContentOnlyFromThePresenter_data();
    void slideContentOnlyFromThePresenter();
    void undoIndexFollowsWithoutEcho();
    void presenterRights_data();
    void presenterRights();
    void openUrlAsksFirst_data();
    void openUrlAsksFirst();
    void oneLinkQuestionPerSender();
    void nestedLoopInAHandler();
    void manySenders_data();
    void manySenders();
    void pointerSettingsOnlyFromThePresenter_data();
    void pointerSettingsOnlyFromThePresenter();
    void liveTextOnlyFromThePresenter_data();
    void liveTextOnlyFromThePresenter();
    void replayRules();
    void pastedImageFit_data();
    void pastedImageFit();
    void liveMessagesWaitForTheQuestion();
    void presentersMessageAsksNothing();
    void receivedImages();
    void diagramItemsReplay();
    void pastedConnectorsJoinPastedShapes();
    void sessionWideMessages();
};

void TestWbReceiver::slideContentOnlyFromThePresenter_data()
{
    // 0 stands for the presenter, 1 for another participant and 2 for a null sender id.
    QTest::addColumn<int>("who");
    QTest::addColumn<bool>("withRoles");
    QTest::addColumn<bool>("applied");
    QTest::newRow("presenter") << 0 << true << true;
    QTest::newRow("another participant") << 1 << true << false;
    QTest::newRow("unknown sender") << 2 << true << false;
    // Without roles nobody can be recognised as the presenter, so even the presenter's own
    // messages are refused.
    QTest::newRow("session roles not known") << 0 << false << false;
}

void TestWbReceiver::slideContentOnlyFromThePresenter()
{
    QFETCH(int, who);
    QFETCH(bool, withRoles);
    QFETCH(bool, applied);
    Session s;
    if (!withRoles)
        s.receiver.setSessionRoles(nullptr);
    const QUuid sender = who == 0 ? s.presenter : who == 1 ? s.other : QUuid();
    // Four messages of different kinds go out in one block, and a refused sender must have each of
    // them counted, which gives 4. The window only records the workbook's removal, so the slide
    // can still be examined afterwards.
    s.from(sender, [](WbNetworkImpl& out) {
        out.sendCommand(3, 2, 7, 1, ellipse(7));
        out.sendCommand(3, 2, 7, 2, move(QPointF(10, 10), QPointF(50, 60)));
        out.sendCurrentSlide(3, 2, false);
        out.sendRemove(3, -1);
    });
    QCOMPARE(countItems(s.slide), applied ? 1 : 0);
    QCOMPARE(s.window.events.contains("removeWorkbook 268435459"), applied);
    QCOMPARE(s.receiver.refusedMessages(), applied ? 0 : 4);
    if (applied) {
        Item* item = s.slide->itemById(7);
        QVERIFY(item);
        QCOMPARE(item->pos(), QPointF(50, 60));
        QCOMPARE(s.slide->getUndoStack()->index(), 2);
        QVERIFY(s.window.host.sent.isEmpty()); // replayed commands are never sent on
        QVERIFY(s.window.events.contains("presenterChanged 1"));
    }
}

void TestWbReceiver::undoIndexFollowsWithoutEcho()
{
    Session s;
    s.from(s.presenter, [](WbNetworkImpl& out) {
        out.sendCommand(3, 2, 1, 1, ellipse(1));
        out.sendCommand(3, 2, 2, 2, ellipse(2));
        // Two commands are on the stack, so index 1 undoes the second and only the first ellipse
        // stays.
        out.sendUndoIndex(3, 2, 1, false);
    });
    QCOMPARE(s.slide->getUndoStack()->index(), 1);
    QCOMPARE(countItems(s.slide), 1);
    QVERIFY(s.window.host.sent.isEmpty());
    // While the window is loading, an undo index is not applied. The same message works once
    // loading is off, so the index of 1 in between comes from that state alone.
    s.window.loading = true;
    s.from(s.presenter, [](WbNetworkImpl& out) { out.sendUndoIndex(3, 2, 2, false); });
    QCOMPARE(s.slide->getUndoStack()->index(), 1);
    s.window.loading = false;
    s.from(s.presenter, [](WbNetworkImpl& out) { out.sendUndoIndex(3, 2, 2, false); });
    QCOMPARE(countItems(s.slide), 2);
    // The last argument asks for the stack to be cleared as well. From another participant nothing
    // happens and both commands stay.
    s.from(s.other, [](WbNetworkImpl& out) { out.sendUndoIndex(3, 2, 0, true); });
    QCOMPARE(s.slide->getUndoStack()->count(), 2);
    s.from(s.presenter, [](WbNetworkImpl& out) { out.sendUndoIndex(3, 2, 0, true); });
    QCOMPARE(s.slide->getUndoStack()->count(), 0);
    QCOMPARE(countItems(s.slide), 0); // "Remove All": the viewer's shapes go with their commands
    QCOMPARE(s.slide->backgroundImageId, -1);
}

void TestWbReceiver::presenterRights_data()
{
    QTest::addColumn<int>("who");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("copied");
    QTest::newRow("presenter") << 0 << true << true;
    QTest::newRow("moderator") << 1 << true << true;
    QTest::newRow("another participant") << 2 << false << false;
}

void TestWbReceiver::presenterRights()
{
    QFETCH(int, who);
    QFETCH(bool, granted);
    QFETCH(bool, copied);
    Session s;
    const QUuid moderator = QUuid::createUuid();
    s.roles.moderator = moderator;
    const QUuid sender = who == 0 ? s.presenter : who == 1 ? moderator : s.other;
    s.from(sender, [](WbNetworkImpl& out) {
        // One map carries two requests. Unlike slide content, both are also accepted from a
        // moderator who is not presenting.
        out.sendControlMap({{"dupplicateSharedSlide", "ALL"}, {"workbookId", 3}, {"slideId", 2}, {"grantPresentation", true}});
    });
    QCOMPARE(s.window.events.contains("grant"), granted);
    QCOMPARE(s.window.events.contains("copySlide 268435459 2"), copied);
}

void TestWbReceiver::openUrlAsksFirst_data()
{
    QTest::addColumn<QString>("url");
    // An answer of 0 means that no question may appear at all; any other value is the standard
    // button to click.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https, agreed") << "https://example.org/page?q=1" << int(QMessageBox::Yes) << true;
    QTest::newRow("http, refused") << "http://example.org/" << int(QMessageBox::No) << false;
    QTest::newRow("file") << "file:///etc/passwd" << 0 << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << 0 << false;
    QTest::newRow("smb") << "smb://host/share" << 0 << false;
    // The scheme is acceptable here, but three slashes leave the host empty, so there is nothing
    // the question could name.
    QTest::newRow("no host") << "https:///x" << 0 << false;
}

void TestWbReceiver::openUrlAsksFirst()
{
    QFETCH(QString, url);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    Session s;
    bool asked = false;
    // The sender is an ordinary participant: opening a link needs no presenter rights because the
    // user is asked first.
    s.from(s.other, [&](WbNetworkImpl& out) { out.sendControlMap({{"openUrl", url}, {"videoCommand", "delete"}}); });
    // The message has been handled and the call has returned while the box is still open, so the
    // box is found through its entry and clicked from here.
    const auto entries = dialogParentEntries();
    if (answer) {
        QCOMPARE(entries.size(), 1);
        auto* box = qobject_cast<QMessageBox*>(entries.first().object.data());
        QVERIFY(box && box->isVisible());
        // The question has to show the host, so the user can see where the link leads before
        // agreeing.
        asked = box->text().contains("example.org");
        const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
        if (!dir.isEmpty() && opened)
            QVERIFY(box->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/whiteboard-link-question.png")));
        box->button(QMessageBox::StandardButton(answer))->click();
    }
    QCOMPARE(asked, answer != 0);
    // The entry may go only when the event loop runs, so the check retries for a while. In the
    // rows without a question the list is empty from the start.
    QTRY_VERIFY(dialogParentEntries().isEmpty());
    QCOMPARE(s.window.events.contains("open " + url), opened);
}

void TestWbReceiver::oneLinkQuestionPerSender()
{
    // A participant repeating the link question gets one box; nobody's whiteboard waits for it.
    {
        Session s;
        const QUuid third = QUuid::createUuid();
        auto link = [](const char* url) { return [url](WbNetworkImpl& out) { out.sendControlMap({{"openUrl", url}}); }; };
        // Three identical requests while the first is unanswered must leave a single box.
        for (int i = 0; i < 3; ++i)
            s.from(s.other, link("https://example.org/again"));
        QCOMPARE(dialogParentEntries().size(), 1);
        // The presenter's shape is applied while the link question is still open.
        s.from(s.presenter, [](WbNetworkImpl& out) { out.sendCommand(3, 2, 7, 1, ellipse(7)); });
        QCOMPARE(countItems(s.slide), 1);
        // The limit counts per sender, so a third participant still gets a box of their own.
        s.from(third, link("https://example.org/third"));
        QCOMPARE(dialogParentEntries().size(), 2);

        // The first entry is the box of the participant who asked first, and agreeing opens the
        // link once although it was sent three times.
        qobject_cast<QMessageBox*>(dialogParentEntries().first().object.data())->button(QMessageBox::Yes)->click();
        QTRY_COMPARE(dialogParentEntries().size(), 1);
        QCOMPARE(s.window.events.filter("open ").join(";"), QStringLiteral("open https://example.org/again"));
        // Answered: that participant's next link is asked about again.
        s.from(s.other, link("https://example.org/later"));
        QCOMPARE(dialogParentEntries().size(), 2);
    }
    // Questions still open go with their receiver.
    QVERIFY(dialogParentEntries().isEmpty());
}

void TestWbReceiver::nestedLoopInAHandler()
{
    // The capability check shows its boxes in a nested event loop; the presenter's next bytes and
    // another participant's (a guest pointer) arrive while it runs.
    Session s;
    // Without this the other participant's pointer would be refused, and its absence would prove
    // nothing about waiting.
    s.window.guestPointers = true;
    int capabilityChecks = 0;
    s.window.onCapability = [&](const QVariantMap&) {
        // Only the first check may open a nested loop; a second one just raises the counter, which
        // the comparison below then reports.
        if (++capabilityChecks > 1)
            return;
        QEventLoop box;
        // The timer fires only once box.exec() is running, so both messages arrive in the middle
        // of the handler.
        QTimer::singleShot(0, &box, [&] {
            s.from(s.presenter, [](WbNetworkImpl& out) { out.sendCommand(3, 2, 2, 2, ellipse(2, QPointF(60, 60))); });
            s.from(s.other, [](WbNetworkImpl& out) { out.sendParticipantMap(3, 2, 5, true, {{"p", QPointF(1, 2)}}); });
            box.quit();
        });
        box.exec();
    };
    WbSave2Array first(nullptr);
    first.sendCommand(3, 2, 1, 1, ellipse(1));
    // The capability answer and command 1 share one block of bytes. Command 1 is therefore still
    // unread when command 2 arrives in the nested loop, and applying the newcomer at once would
    // put 2 before 1 on the stack.
    s.live.receive(s.presenter, 0, hello({{"rcv", "true"}}) + first.data());

    QCOMPARE(capabilityChecks, 1);
    QCOMPARE(s.window.events.filter("pointer").size(), 1); // not held up behind the box
    UndoStack* stack = s.slide->getUndoStack();
    QCOMPARE(stack->count(), 2); // each command once, in the presenter's order
    QCOMPARE(static_cast<const AbstractCommand*>(stack->command(0))->itemId(), 1);
    QCOMPARE(static_cast<const AbstractCommand*>(stack->command(1))->itemId(), 2);
    // After the nested delivery no reader may be left holding bytes.
    QCOMPARE(s.live.readerCount(), 0);
}

void TestWbReceiver::manySenders_data()
{
    QTest::addColumn<int>("guests");
    QTest::addColumn<bool>("partial");
    QTest::newRow("31 guests") << 31 << false;
    QTest::newRow("40 guests") << 40 << false;
    QTest::newRow("40 guests, each in the middle of a message") << 40 << true;
}

void TestWbReceiver::manySenders()
{
    QFETCH(int, guests);
    QFETCH(bool, partial);
    Session s;
    s.window.guestPointers = true;
    WbSave2Array pointer(nullptr);
    pointer.sendParticipantMap(3, 2, 5, true, {{"p", QPointF(1, 2)}});
    const QByteArray bytes = pointer.data();
    // Twelve bytes end inside the message, so in the partial case each guest leaves a reader
    // waiting for the rest.
    constexpr int kCut = 12;
    QList<QUuid> ids;
    for (int i = 0; i < guests; ++i) {
        ids << QUuid::createUuid();
        s.live.receive(ids.last(), 0, partial ? bytes.left(kCut) : bytes);
    }
    // The number of guests must not set the number of readers, even when every one of them has
    // stopped in the middle of a message.
    QVERIFY(s.live.readerCount() <= WbNetworking::kMaxReaders);
    if (!partial)
        QCOMPARE(s.live.readerCount(), 0); // a reader holding nothing is let go
    QCOMPARE(s.window.events.filter("pointer").size(), partial ? 0 : guests);

    // The presenter's message still gets through with the guests' unfinished messages pending.
    s.from(s.presenter, [](WbNetworkImpl& out) { out.sendCommand(3, 2, 7, 1, ellipse(7)); });
    QCOMPARE(countItems(s.slide), 1);
    if (partial) {
        // The guests who sent last kept their place and finish their messages.
        s.live.receive(ids.last(), 0, bytes.mid(kCut));
        QCOMPARE(s.window.events.filter("pointer").size(), 1);
    }
}

void TestWbReceiver::pointerSettingsOnlyFromThePresenter_data()
{
    QTest::addColumn<bool>("fromPresenter");
    QTest::newRow("presenter") << true;
    QTest::newRow("another participant") << false;
}

void TestWbReceiver::pointerSettingsOnlyFromThePresenter()
{
    QFETCH(bool, fromPresenter);
    Session s;
    // The session's construction has already recorded its call state, which would spoil the
    // comparison of the whole list.
    s.window.events.clear();
    s.from(fromPresenter ? s.presenter : s.other, [](WbNetworkImpl& out) {
        // Each message gives one event, in this order: guest pointers, lock, pointer refresh and
        // the request for the settings. Only the first three need the presenter, hence the 3
        // refusals for anyone else.
        out.sendCurrentSlide(-2, -2, true);
        out.sendParticipantMap(-1, -1, -1, false, {{"lp", true}});
        out.sendParticipantMap(-1, -1, -1, false, {{"cp", true}});
        out.sendParticipantMap(-1, -1, -1, false, {{"pzp", true}}); // anybody may ask for them
    });
    const QStringList settings{"guestPointers 1", "locked 1", "refreshPointers 1"};
    QCOMPARE(s.window.events, fromPresenter ? settings + QStringList{"pointerSettings"} : QStringList{"pointerSettings"});
    QCOMPARE(s.receiver.refusedMessages(), fromPresenter ? 0 : 3);
}

// Text being typed on the shared slide shows at the viewers, and hides the item being edited, only
// when the presenter types it; a moderator who does not present has no say in the slide's content.
void TestWbReceiver::liveTextOnlyFromThePresenter_data()
{
    QTest::addColumn<int>("who");
    QTest::addColumn<bool>("applied");
    QTest::newRow("presenter") << 0 << true;
    QTest::newRow("moderator") << 1 << false;
    QTest::newRow("another participant") << 2 << false;
    QTest::newRow("unknown sender") << 3 << false;
}

void TestWbReceiver::liveTextOnlyFromThePresenter()
{
    QFETCH(int, who);
    QFETCH(bool, applied);
    Session s;
    s.roles.moderator = QUuid::createUuid();
    const QUuid sender = who == 0 ? s.presenter : who == 1 ? s.roles.moderator : who == 2 ? s.other : QUuid();
    s.window.events.clear();
    s.from(sender, [](WbNetworkImpl& out) {
        // The fourth argument says whether the text is being shown or hidden, and it comes out as
        // the 1 and the 0 in the expected events.
        out.sendPointerMap(3, 2, 7, true, {{"r", QRectF(0, 0, 90, 20)}, {"h", "<p>typed</p>"}});
        out.sendPointerMap(3, 2, 7, false, {{"r", QRectF(0, 0, 90, 20)}, {"h", "<p>typed</p>"}});
    });
    const QStringList shown{QStringLiteral("text %1 2 7 1 <p>typed</p>").arg(kViewerBook),
                            QStringLiteral("text %1 2 7 0 <p>typed</p>").arg(kViewerBook)};
    QCOMPARE(s.window.events, applied ? shown : QStringList());
    QCOMPARE(s.receiver.refusedMessages(), applied ? 0 : 2);
}

void TestWbReceiver::replayRules()
{
    FakeWindow window;
    Document* doc = window.makeSlide(0, 4);
    UndoStack* stack = doc->getUndoStack();
    {
        // A file receiver (untargeted until the document map names its workbook).
        WhiteboardNetworkCallback file(&window, false, 0, -1);
        // The file is replayed while the window counts as loading, and the commands must still be
        // applied.
        window.loading = true;
        // The message names workbook 9, but the command lands on slide 4 of the receiver's own
        // workbook 0. That first command also fixes the target slide, checked below.
        file.commandReceived(9, 4, 7, 1, ellipse(7));
        QVERIFY(doc->itemById(7));
        QCOMPARE(file.targetSlideId(), 4);
        file.commandReceived(9, 4, 7, 2, ellipse(7, QPointF(99, 99))); // an existing id is refused
        QCOMPARE(stack->count(), 1);
        QCOMPARE(doc->itemById(7)->pos(), QPointF(10, 10));
        file.commandReceived(9, 4, 12, 2, move(QPointF(), QPointF(1, 1))); // no item 12: a placeholder keeps the place
        QCOMPARE(stack->count(), 2);
        file.commandReceived(9, 4, -1, 3, move(QPointF(), QPointF(1, 1))); // no item at all: nothing
        QCOMPARE(stack->count(), 2);
        // Command ids that are not known still take a place on the stack, so the positions of
        // later commands stay right: the count goes from 2 to 5.
        for (int id : {21, 99, -3})
            file.commandReceived(9, 4, 7, stack->count() + 1, {{"commandId", id}});
        QCOMPARE(stack->count(), 5);
        // A command id of 0, a map without any id and a diagram event on a normal slide take no
        // place, so the count stays at 5.
        file.commandReceived(9, 4, 7, 6, {{"commandId", 0}});
        file.commandReceived(9, 4, 7, 6, {{"other", 1}});
        file.commandReceived(9, 4, 8, 6, [] { auto m = ellipse(8); m["type"] = int(Item::EventsItem); return m; }());
        QCOMPARE(stack->count(), 5);
        file.commandReceived(9, 5, 9, 6, ellipse(9)); // no such slide
        QCOMPARE(stack->count(), 5);
        // Keys the command does not read are kept for the next time the history is written.
        QVariantMap extra = move(QPointF(10, 10), QPointF(15, 15));
        extra.insert("newerKey", "kept");
        file.commandReceived(9, 4, 7, 6, extra);
        QCOMPARE(doc->itemById(7)->pos(), QPointF(15, 15));
        // The history is written to an array and read back into a call log. The final entry is the
        // undo index, 6, so the last command is the entry before it.
        WbSave2Array history(nullptr);
        QVERIFY(doc->sendHistory(&history, 0, false));
        KxTest::CallLog written;
        history.startReading(&written);
        history.readArray();
        QCOMPARE(written.calls.last(), QStringLiteral("undo 0 4 6 0"));
        const QString lastCommand = written.calls.at(written.calls.size() - 2);
        QVERIFY2(lastCommand.contains("newerKey=QVariant(QString, \"kept\")"), qPrintable(lastCommand));
        // Nothing read from the file may be sent on to the session.
        QVERIFY(window.host.sent.isEmpty());
        window.loading = false;
    }
    {
        // A duplicate receiver replays up to its stop position and sends what it replays.
        Document* copy = window.makeSlide(0, 6);
        // The commands name slide 4, yet they land on slide 6, the target given here.
        WhiteboardNetworkCallback duplicate(&window, false, 0, 6);
        // Positions 1 and 2 are within the limit and are replayed; position 3 is dropped.
        duplicate.setStopPosition(2);
        for (int pos = 1; pos <= 3; ++pos)
            duplicate.commandReceived(0, 4, pos, pos, ellipse(pos));
        QCOMPARE(copy->getUndoStack()->count(), 2);
        QCOMPARE(window.host.sent.size(), 2);
    }
    {
        // Paste: clipboard commands (all ids -1) get fresh ids and the paste offset.
        window.host.sent.clear();
        window.offset = QPointF(20, 20);
        WbPasteCallback paste(&window, false, 0, 4);
        // The position (30, 40) plus the offset (20, 20) gives (50, 60).
        paste.commandReceived(-1, -1, -1, -1, ellipse(-1, QPointF(30, 40)));
        QVariantMap noPos = ellipse(-1);
        // Without a position in the map the item starts from the origin, so it ends up at the
        // offset itself, (20, 20).
        noPos.remove("p");
        paste.commandReceived(-1, -1, -1, -1, noPos);
        QCOMPARE(window.host.sent.size(), 2);
        const int first = window.host.sent.at(0).itemId, second = window.host.sent.at(1).itemId;
        // Item 7 is already on the slide, so the fresh ids have to lie above it, and the two
        // pasted items must not share one.
        QVERIFY(first > 7 && second > first);
        QCOMPARE(doc->itemById(first)->pos(), QPointF(50, 60));
        QCOMPARE(doc->itemById(second)->pos(), QPointF(20, 20));
    }
}

void TestWbReceiver::pastedImageFit_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QRectF>("imageRect");
    QTest::addColumn<QRectF>("slideRect");
    const QRectF slide(0, 0, 1024, 768);
    QTest::newRow("resize slide") << QSizeF(1200, 900) << "Resize Slide" << QRectF(0, 0, 1200, 900) << QRectF(0, 0, 1200, 900);
    // Both sizes are 4 to 3: 1024 / 1200 is about 0.853, and 900 times that is 768, so the scaled
    // picture fills the slide exactly.
    QTest::newRow("scale contents") << QSizeF(1200, 900) << "Scale Contents" << slide << slide;
    // An empty answer matches no button, so the box is closed. The picture keeps its size, rounded
    // from 1200.4 by 900.2 to 1200 by 900, and the slide does not change.
    QTest::newRow("closed") << QSizeF(1200.4, 900.2) << "" << QRectF(0, 0, 1200, 900) << slide;
    // The size is rounded before it is compared with the slide. 1024.4 by 768.4 becomes 1024 by
    // 768, which fits, so "-" stands for no question.
    QTest::newRow("fits once rounded") << QSizeF(1024.4, 768.4) << "-" << QRectF(0, 0, 1024, 768) << slide;
}

void TestWbReceiver::pastedImageFit()
{
    QFETCH(QSizeF, size);
    QFETCH(QString, answer);
    QFETCH(QRectF, imageRect);
    QFETCH(QRectF, slideRect);
    FakeWindow window;
    Document* doc = window.makeSlide(0, 1);
    bool asked = false;
    if (answer != "-")
        KxTest::whenBoxShown([&](QMessageBox* box) {
            asked = box->windowTitle() == "Slide not large enough";
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answer)
                    return b->click();
            box->close();
        });
    WbPasteCallback paste(&window, false, 0, 1);
    // The pasted file is only 8 by 8 pixels. What is measured against the slide is the item's
    // rectangle, not the pixel size.
    paste.commandReceived(-1, -1, -1, -1, image(size, KxTest::FakeWorkbook::png(QSize(8, 8), Qt::red)));
    QCOMPARE(asked, answer != "-");
    auto* item = static_cast<Image*>(doc->toItem(doc->items().isEmpty() ? nullptr : doc->items().first()));
    // The scene may contain other graphics items, so the picture is looked up by its type.
    for (QGraphicsItem* g : doc->items())
        if (doc->toItem(g) && doc->toItem(g)->itemType() == Item::ImageItem)
            item = static_cast<Image*>(doc->toItem(g));
    QVERIFY(item);
    QCOMPARE(item->rect(), imageRect);
    QCOMPARE(doc->sceneRect(), slideRect);
    // The map still carried image id 5; the pasted bytes are stored under a new id, which the item
    // must use instead.
    QCOMPARE(item->imageId(), 100); // stored in the cache as it was pasted
    const bool resized = answer == "Resize Slide";
    QCOMPARE(doc->getUndoStack()->count(), resized ? 2 : 1);
    // Resizing the slide is a command of its own, with id 18, and comes before the picture on the
    // stack.
    if (resized)
        QCOMPARE(doc->getUndoStack()->command(0)->id(), 18);
    QCOMPARE(window.log.filter("WB Image created image object on stack").size(), 1);
}

void TestWbReceiver::liveMessagesWaitForTheQuestion()
{
    // A paste asks its question while the presenter's messages keep arriving: they wait.
    Session s;
    Document* local = s.window.makeSlide(0, 1);
    int itemsWhileAsked = -1;
    KxTest::whenBoxShown([&](QMessageBox* box) {
        // This runs inside the paste's question. The bytes are delivered and the event loop gets a
        // turn, so a message that was not held back would already show in the count.
        s.from(s.presenter, [](WbNetworkImpl& out) { out.sendCommand(3, 2, 7, 1, ellipse(7)); });
        QCoreApplication::processEvents();
        itemsWhileAsked = countItems(s.slide);
        box->close();
    });
    WbPasteCallback paste(&s.window, false, 0, 1);
    // A width of 2000 is more than the slide's 1024, which brings up the question.
    paste.commandReceived(-1, -1, -1, -1, image(QSizeF(2000, 100), "png"));
    QCOMPARE(itemsWhileAsked, 0);
    // The hold must end with the paste, or the presenter's messages would wait for ever.
    QVERIFY(!ReplayHold::isHeld());
    // The waiting command is applied from the event loop after the paste has returned, hence the
    // retrying check.
    QTRY_COMPARE(countItems(s.slide), 1);
    QCOMPARE(countItems(local), 1);
}

// The slide question belongs to one's own paste: a presenter's message that carries a paste's
// picture with it is applied as sent, and nothing waits for this user inside its handling.
void TestWbReceiver::presentersMessageAsksNothing()
{
    Session s;
    const KxTest::OpenedDialog opened = KxTest::dialogOpenedBy([&s] {
        s.from(s.presenter, [](WbNetworkImpl& out) {
            // The map has a paste's bytes and is wider than the slide, just what makes a user's
            // own paste ask. Coming from the presenter it must neither ask nor resize, so the
            // slide stays at 1024 by 768.
            out.sendCommand(3, 2, 7, 1, image(QSizeF(2000, 100), KxTest::FakeWorkbook::png(QSize(8, 8), Qt::red)));
        });
    });
    QVERIFY2(!opened.waitedInside, "the presenter's message waited for a question");
    QVERIFY(!opened.dialog);
    QCOMPARE(countItems(s.slide), 1);
    QCOMPARE(s.slide->sceneRect(), QRectF(0, 0, 1024, 768));
}

void TestWbReceiver::receivedImages()
{
    // The list of storage hosts is shared by the whole process, so it is emptied again at the end
    // for the tests that follow.
    LinkPolicy::setStorageHosts({"storage.example"});
    Session s;
    // Image 5 is already in the cache, so the first command finds its picture and asks for no
    // download.
    s.window.setImageData(kViewerBook, 5, KxTest::FakeWorkbook::png(QSize(4, 4), Qt::blue), "png");
    s.from(s.presenter, [](WbNetworkImpl& out) {
        out.sendCommand(3, 2, 1, 1, image(QSizeF(4, 4)));
        out.sendCommand(3, 2, 2, 2, image(QSizeF(4, 4), QByteArray(), 5, "https://storage.example/a.png"));
        // Image 6 is not cached and the command has no address. A download is still requested,
        // with an empty address, which explains the trailing blank in the expected text.
        out.sendCommand(3, 2, 3, 3, image(QSizeF(4, 4), QByteArray(), 6));
        out.sendImageData(3, 6, "png", QByteArray());
    });
    QCOMPARE(countItems(s.slide), 3);
    QCOMPARE(s.window.events.filter("download").join(";"),
             QStringLiteral("download 2 https://storage.example/a.png;download 3 "));
    // All three items are created at once, whether or not their pictures are available yet.
    QCOMPARE(s.window.log.filter("WB Image created image object on stack").size(), 3);
    QCOMPARE(s.window.log.filter("WB Image received - workbookId:268435459 imageId:6 imageSize:0").size(), 1);
    LinkPolicy::setStorageHosts({});
}

void TestWbReceiver::pastedConnectorsJoinPastedShapes()
{
    FakeWindow window;
    BpmnScene* diagram = window.makeDiagramSlide(0, 1);
    auto* from = new EventCircle(diagram->nextItemId(), Item::StartEventStyle, diagram, QRectF(0, 0, 40, 40));
    new AddShapeCommand(diagram, from, false);
    auto* to = new EventCircle(diagram->nextItemId(), Item::EndEventStyle, diagram, QRectF(0, 0, 40, 40));
    to->setPos(QPointF(200, 0));
    new AddShapeCommand(diagram, to, false);
    auto* flow = new ConnectorShape(diagram->nextItemId(), Item::SequenceFlowStyle, from, to, diagram);
    new AddShapeCommand(diagram, flow, false);
    // Collects the connectors anew on each call, so the same lambda serves before and after a
    // paste.
    auto connectors = [&] {
        QList<ConnectorShape*> out;
        for (QGraphicsItem* g : diagram->items())
            if (auto* c = dynamic_cast<ConnectorShape*>(diagram->toItem(g)))
                out << c;
        return out;
    };
    // Copies as the clipboard does: every command goes out with -1 for all ids and is read back by
    // a receiver made for this one paste.
    auto paste = [&](const QList<Item*>& copied) {
        WbSave2Array clipboard(nullptr);
        for (Item* item : copied)
            clipboard.sendCommand(-1, -1, -1, -1, WbPasteCallback::clipboardMap(*item));
        WbPasteCallback receiver(&window, false, 0, 1);
        clipboard.startReading(&receiver);
        clipboard.readArray();
    };

    window.offset = QPointF(10, 10);
    // The shapes stand before the connector, so both of its ends have been pasted when the
    // connector is replayed.
    paste({from, to, flow});
    QCOMPARE(connectors().size(), 2);
    // Three commands come from the setup and three from the paste.
    QCOMPARE(diagram->getUndoStack()->count(), 6);
    // The scene's item order is not relied upon: whichever connector is not the original is the
    // pasted one.
    ConnectorShape* pasted = connectors().first() == flow ? connectors().last() : connectors().first();
    QVERIFY(pasted->startItem() != from && pasted->endItem() != to);
    QCOMPARE(pasted->startItem()->pos(), from->pos() + window.offset);
    QCOMPARE(pasted->endItem()->pos(), to->pos() + window.offset);
    // The original shape must not have gained the pasted connector.
    QCOMPARE(from->connectors().size(), 1);

    // A connector copied without its ends joins nothing.
    paste({flow});
    // Neither a connector nor a command is added, although the original shapes are still on the
    // slide for it to attach to.
    QCOMPARE(connectors().size(), 2);
    QCOMPARE(diagram->getUndoStack()->count(), 6);
}

void TestWbReceiver::sessionWideMessages()
{
    Session s;
    // Guests may point here; their pointers are refused otherwise.
    s.from(s.other, [](WbNetworkImpl& out) { out.sendParticipantMap(3, 2, 5, true, {{"p", QPointF(1, 2)}}); });
    // The refused pointer leaves no event, so the list holds just the call state from the
    // session's construction.
    QCOMPARE(s.window.events, QStringList{"callState 1 0 1 0"});
    s.window.guestPointers = true;
    s.from(s.presenter, [](WbNetworkImpl& out) { out.sendParticipantMap(-1, -1, 0, false, {{"lp", true}}); });
    s.from(s.other, [](WbNetworkImpl& out) {
        out.sendParticipantMap(-1, -1, 0, true, {{"lp", true}}); // a pointer on no slide: dropped
        out.sendParticipantMap(3, 2, 5, true, {{"p", QPointF(1, 2)}});
        // This pointer names a slide but has participant id 0, and it is dropped too: only the one
        // from participant 5 shows up below.
        out.sendParticipantMap(3, 2, 0, true, {{"p", QPointF(1, 2)}});
    });
    QCOMPARE(s.window.events, (QStringList{"callState 1 0 1 0", "locked 1", "pointer 3 2 5"}));
    QCOMPARE(s.slide->pointerMode, 0);
    s.window.events.clear();
    // Workbook 4 and its slide 1 do not exist at the viewer yet. The messages naming them have to
    // create both on the way, which is why five messages lead to eight events.
    s.from(s.presenter, [](WbNetworkImpl& out) {
        out.sendCurrentSlide(-1, -1, false);
        out.sendRemove(-1, 2);
        out.sendSlideMap(-1, -1, {{"wb_presentation_state", "wb_presentation_started"}});
        out.sendSlideMap(4, -1, {{"slideName", "S"}});
        out.sendSlideMap(4, 1, {{"slideRect", QRectF(0, 0, 300, 200)}});
    });
    QCOMPARE(s.window.events,
             (QStringList{"removeViewerWorkbooks", "presentationStarted 1", "showViewerWorkbook 268435460", "slideName S",
                          "addSlide 268435460 1 0", "current 268435460 1", "presentationStarted 1", "presenterChanged 1"}));
    // The slide is created by the same message that carries its rectangle, so the size must be
    // applied after the slide has been added.
    QCOMPARE(s.window.document(0x10000004, 1)->sceneRect(), QRectF(0, 0, 300, 200));
}

void TestWbReceiver::diagramItemsReplay()
{
    Session s;
    BpmnScene* diagram = s.window.makeDiagramSlide(kViewerBook, 5);
    // The map is written out by hand, so the test also fixes the keys and values under which a
    // diagram event travels.
    const QVariantMap event{{"commandId", 1}, {"type", int(Item::EventsItem)}, {"st", int(Item::StartEventStyle)},
                            {"r", QRectF(0, 0, 40, 40)}, {"p", QPointF(100, 80)}, {"o", 1.0}, {"w", 2},
                            {"c", QColor(Qt::black)}, {"bc", QColor(Qt::white)}, {"bs", 1}};
    s.from(s.presenter, [&](WbNetworkImpl& out) {
        out.sendCommand(3, 5, 4, 1, event);
        out.sendCommand(3, 2, 4, 1, event); // not on a normal slide
    });
    QVERIFY(diagram->itemById(4));
    QCOMPARE(diagram->itemById(4)->itemType(), int(Item::EventsItem));
    QCOMPARE(diagram->itemById(4)->pos(), QPointF(100, 80));
    QCOMPARE(diagram->getUndoStack()->count(), 1);
    // The refused diagram event leaves no placeholder on the normal slide either.
    QCOMPARE(s.slide->getUndoStack()->count(), 0);
}

QTEST_MAIN(TestWbReceiver)
#include "tst_wbreceiver.moc"
