/*
 * Drives whiteboard windows through call states and checks what they send and what a second window
 * receives. The early tests work on one hosted window, whose host records outgoing messages in a
 * list; the later ones join two participants through a call pair and wait for the viewer's copy to
 * match the presenter's slide. Call state comes first throughout, because it decides whether a
 * message goes to the live sink, into the slide's buffer or nowhere. The table-driven tests reuse
 * one window, so their rows set the state they depend on, while the others build fresh windows.
 */
#include "engine/net/networkcontext.h"
#include "engine/net/whiteboardmgr.h"
#include "qml/kxwbqmlhost.h"
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbcallsupport.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/textedit.h"
#include "whiteboard/panels/texteditcontent.h"
#include "whiteboard/window/rotatedialog.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QAction>
#include <QSignalSpy>
#include <QSpinBox>
#include <QPushButton>
#include <QTextCursor>
#include <QUndoCommand>
#include <QtTest>

using namespace KX;
using KxTest::HostedWindow;
using KxTest::Participant;

namespace {

// Upper limit for one wait, not a delay: the QTRY macros keep the event loop running and go on as
// soon as the condition holds. Messages between the two windows need that loop, which is why
// remote results are polled and local ones are compared directly.
constexpr int kTimeoutMs = 15000;

} // namespace

// Qt Test runs the private slots in declaration order and calls a slot once per row of its _data
// partner. A failed QVERIFY or QCOMPARE returns from the slot it stands in, so later lines may
// rely on pointers checked before them.
class TestWbWindowCall : public QObject
{
    Q_OBJECT

private slots:
    void callState_data();
    void callState();
    void presenterHandedOn();
    void routing_data();
    void routing();
    void undoIndexSentOnce();
    void twoWindowsInOneCall();
    void windowEditsReachSecondWindow();
    void duplicateReachesSecondWindow();
    void textEditAndCustomRotationReachSecondWindow();

private:
    // Builds the window on first use and hands the same one to all rows of callState and routing.
    // Call state, pause and slide content therefore survive from row to row, and a row must not
    // assume a new window.
    HostedWindow& shared()
    {
        if (!m_shared)
            m_shared = std::make_unique<HostedWindow>();
        return *m_shared;
    }
    std::unique_ptr<HostedWindow> m_shared;
};

// The host's order (connected, moderator, hasPresenter, presenter) reaches the four flags unswapped.
void TestWbWindowCall::callState_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<bool>("hasPresenter");
    QTest::addColumn<bool>("presenter");
    // Counts through all 16 combinations, one bit per flag with connected lowest. For example bits
    // = 5 is binary 0101, which gives the row "c1 m0 h1 p0": connected, with a presenter who is
    // someone else.
    for (int bits = 0; bits < 16; ++bits)
        QTest::addRow("c%d m%d h%d p%d", bits & 1, (bits >> 1) & 1, (bits >> 2) & 1, (bits >> 3) & 1)
            << bool(bits & 1) << bool(bits & 2) << bool(bits & 4) << bool(bits & 8);
}

void TestWbWindowCall::callState()
{
    QFETCH(bool, connected);
    QFETCH(bool, moderator);
    QFETCH(bool, hasPresenter);
    QFETCH(bool, presenter);
    HostedWindow& w = shared();
    w.host.callState(connected, moderator, hasPresenter, presenter);
    QCOMPARE(w.window.isConnected(), connected);
    QCOMPARE(w.window.isModerator(), moderator);
    QCOMPARE(w.window.hasPresenter(), hasPresenter);
    QCOMPARE(w.window.isPresenter(), presenter);
    // The live sink keeps a connected state of its own, so it is checked beside the window's flag.
    QCOMPARE(w.window.liveSink()->isConnected(), connected);
}

// The role handed from one participant to another while the board stays presented is told as a
// change, once; the session options read the new presenter's call, braced and upper-cased.
void TestWbWindowCall::presenterHandedOn()
{
    HostedWindow w;
    // The spy must exist before the first callState, since the count below includes the change
    // from no presenter to the first one.
    QSignalSpy changes(&w.window, &SharedWhiteBoard::SignalPresenterChanged);
    const QString ann = QStringLiteral("{0000000a-0000-0000-0000-0000000000a1}");
    const QString bob = QStringLiteral("{0000000b-0000-0000-0000-0000000000b2}");
    w.window.setProperty("presenterCall", ann);
    w.host.callState(true, true, true, false);
    // The flags passed to callState stay the same here; the property alone tells that the role has
    // moved. The calls yield one signal for the first presenter, one for the second and none for
    // the repeat, hence the count of 2.
    w.window.setProperty("presenterCall", bob);
    w.host.callState(true, true, true, false);
    w.host.callState(true, true, true, false);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toBool(), true);
    QCOMPARE(w.window.qmlHost()->presenterCallGuid(), bob.toUpper());
    w.host.callState(true, true, false, false);
    // Losing the presenter must signal again, this time with false. The count is checked as a
    // lower bound, and the last signal carries the final state.
    QVERIFY(changes.count() > 2);
    QCOMPARE(changes.last().at(0).toBool(), false);
}

// Per message kind, in the order undo index, slide map, image link, command, participant map,
// remove, control map: S the live sink, B the current slide's buffer, - dropped.
void TestWbWindowCall::routing_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("presenter");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("hasPresenter");
    QTest::addColumn<QString>("routes");
    // The row index is paused * 8 + presenter * 4 + connected * 2 + hasPresenter. Row 14 is
    // paused, presenting and connected without hasPresenter: "BBBB-SB" buffers the slide messages
    // and the control map, drops the participant map and still sends the remove live. Row 12 is
    // the same without a connection, and there the remove and the control map are dropped as well.
    const char* const routes[16] = {
        "-------", "-------", "-------", "----S--", // not paused, not presenting
        "-------", "-------", "SSSS-SS", "SSSSSSS", // not paused, presenting
        "-------", "-------", "-------", "----S--", // paused, the role lost: the pause goes with it
        "BBBB---", "BBBB---", "BBBB-SB", "BBBB-SB", // paused, presenting
    };
    for (int row = 0; row < 16; ++row) {
        const bool paused = row & 8, presenter = row & 4, connected = row & 2, hasPresenter = row & 1;
        QTest::addRow("paused%d presenter%d connected%d hasPresenter%d", paused, presenter, connected, hasPresenter)
            << paused << presenter << connected << hasPresenter << QString::fromLatin1(routes[row]);
    }
}

// Puts the window into the row's state, fires the seven senders in turn and builds a string of
// where each message ended up, to be compared with the row's routes in one go.
void TestWbWindowCall::routing()
{
    QFETCH(bool, paused);
    QFETCH(bool, presenter);
    QFETCH(bool, connected);
    QFETCH(bool, hasPresenter);
    QFETCH(QString, routes);
    HostedWindow& w = shared();
    // Presenting first, so that a pause can be taken and kept when the role goes.
    w.host.callState(true, true, true, true);
    // The window can bring a pause along from an earlier row, so the call is made just when the
    // state differs from the wanted one. Rows 8 to 11 lose the pause with the role, so row 9 has
    // to take it anew.
    if (w.window.isPresentationPaused() != paused)
        w.window.pausePresentation();
    // The second argument stays true, so the table describes the routes of a moderator.
    w.host.callState(connected, true, hasPresenter, presenter);
    QCOMPARE(w.window.isPresentationPaused(), paused && presenter);
    Document* slide = w.slide();
    QVERIFY(slide);
    WbSave2Array* buffer = w.window.slideBuffer(slide);
    buffer->takeData();
    w.host.sent.clear();

    const int wb = slide->workbookId(), id = slide->slideId;
    // The order must match the columns of the routes string, since the result is compared by
    // position. The lambdas capture locals by reference and run before the function ends.
    const QList<std::function<void()>> senders{
        [&] { w.window.sendUndoIndex(wb, id, 1, false); },
        [&] { w.window.sendSlideMap(wb, id, {{"name", "Intro"}}); },
        [&] { w.window.sendImageLink(wb, id, 7, true); },
        [&] { w.window.sendCommand(wb, id, 3, 1, {{"commandId", 1}, {"type", 3}}, false); },
        [&] { w.window.sendParticipantMap(wb, id, 2, true, {{"p", QPointF(1, 2)}}); },
        [&] { w.window.sendRemove(wb, id); },
        [&] { w.window.sendControlMap({{"openUrl", "https://example.com/"}}); },
    };
    QString actual;
    for (const auto& send : senders) {
        // Sizes are taken anew before each send, so a letter reflects that one message and not
        // what earlier senders left behind. Growth of the host's list is tested first and wins
        // over growth of the buffer.
        const int sent = w.host.sent.size();
        const int buffered = buffer->data().size();
        send();
        actual += w.host.sent.size() > sent ? QLatin1Char('S') : buffer->data().size() > buffered ? QLatin1Char('B')
                                                                                                : QLatin1Char('-');
    }
    QCOMPARE(actual, routes);
    // A buffered slide map counts as announced; image data never goes.
    if (routes.at(1) != QLatin1Char('-'))
        QVERIFY(slide->slideSent);
    // Holds for all 16 rows, including those where the other slide messages go live.
    QVERIFY(!w.window.sendImageData(wb, 1, QStringLiteral("png"), QByteArray("x")));
}

void TestWbWindowCall::undoIndexSentOnce()
{
    HostedWindow w;
    w.host.callState(true, true, true, true);
    Document* slide = w.slide();
    // Three pushes bring the stack to index 3, and the messages they cause are cleared before the
    // part under test.
    for (int i = 0; i < 3; ++i)
        slide->getUndoStack()->push(new QUndoCommand(QStringLiteral("step")));
    w.host.sent.clear();
    // Going from 3 to 1 undoes two steps but must give a single message carrying the final index,
    // and setting 1 again must add none. The routing rows send index 1 repeatedly through
    // sendUndoIndex and expect it to go out each time, so that call does not filter repeats.
    slide->getUndoStack()->setIndex(1);
    slide->getUndoStack()->setIndex(1);
    QCOMPARE(w.host.messages(), QStringList{QStringLiteral("undo %1 %2 1 0").arg(slide->workbookId()).arg(slide->slideId)});
    QCOMPARE(w.window.lastSentUndoIndex(), 1);
}

void TestWbWindowCall::twoWindowsInOneCall()
{
    // Declared before the participants, which are built on its two ends, so it is destroyed after
    // them.
    CallPair pair;
    QVERIFY(pair.Stand());
    Participant presenter(pair.a);
    Participant viewer(pair.b);
    // Both hosts must name the same call as presenter before the call state is set, so that the
    // viewer accepts slide content from that side.
    for (Participant* p : {&presenter, &viewer})
        p->hosted.host.presenter = pair.a.CallId();
    presenter.window().setLocalUserName(QStringLiteral("Ann"), QStringLiteral("5"));

    // Connecting sends the hello with the client's version, marked as hello.
    presenter.hosted.host.callState(true, true, true, true);
    viewer.hosted.host.callState(true, false, true, false);
    // value(0) gives an empty string while nothing has arrived, so the poll can start on an empty
    // list.
    QTRY_COMPARE_WITH_TIMEOUT(viewer.toHost->messagesFrom(pair.a.CallId()).value(0),
                              QStringLiteral("hello {tvc=QVariant(QString, \"9.1.0\"),tvp=QVariant(qlonglong, 1)}"), kTimeoutMs);
    QVERIFY(presenter.hosted.host.sent.first().hello);
    QTRY_VERIFY_WITH_TIMEOUT(!presenter.toHost->messagesFrom(pair.b.CallId()).isEmpty(), kTimeoutMs);

    // The presenter's slide map opens the slide in the viewer's shared workbook.
    Document* own = presenter.hosted.slide();
    const int wb = own->workbookId(), slide = own->slideId;
    presenter.window().sendSlideMap(wb, slide, {{"slideRect", QRectF(0, 0, 800, 600)}, {"name", "Intro"}});
    // The viewer files the presenter's workbook under a different id, so lookups at the viewer go
    // through remoteId, while the slide id is the same on both sides.
    const int shared = WhiteboardNetworkCallback::remoteId(wb);
    QTRY_VERIFY_WITH_TIMEOUT(viewer.window().document(shared, slide), kTimeoutMs);
    QVERIFY(own->slideSent);

    // The presenter's pointer shows at the viewer.
    presenter.window().sendParticipantMap(wb, slide, presenter.window().localPointerNumber(), true,
                                          {{"p", QPointF(40, 30)}, {"name", "Ann"}, {"pointerIdStr", "5"}});
    QTRY_COMPARE_WITH_TIMEOUT(viewer.window().pointerPositions().size(), 1, kTimeoutMs);
    QCOMPARE(viewer.window().pointerPositions().first(), qMakePair(QPointF(40, 30), QStringLiteral("Ann")));

    // A viewer sends no slide content, and slide content from a viewer is refused.
    viewer.hosted.host.sent.clear();
    // The viewer's state matches routing row 3, where a slide map is dropped before it reaches the
    // host.
    viewer.window().sendSlideMap(-1, -1, {{"wb_presentation_state", "wb_presentation_started"}});
    QVERIFY(viewer.hosted.host.sent.isEmpty());
    presenter.hosted.host.presenter = QUuid();
    // The count is read before the send, so the check needs one more refusal and not a fixed
    // total.
    const int refused = presenter.window().callback()->refusedMessages();
    // Goes straight to the live sink, because the window itself would drop the message and the
    // receiver's refusal would never be exercised.
    viewer.window().liveSink()->sendSlideMap(wb, slide + 1, {{"slideRect", QRectF(0, 0, 10, 10)}});
    QTRY_COMPARE_WITH_TIMEOUT(presenter.window().callback()->refusedMessages(), refused + 1, kTimeoutMs);
}

// What the presenter changes from the window's menus and panels reaches the viewer's copy of the
// slide as commands over the call.
void TestWbWindowCall::windowEditsReachSecondWindow()
{
    CallPair pair;
    QVERIFY(pair.Stand());
    Participant presenter(pair.a);
    Participant viewer(pair.b);
    for (Participant* p : {&presenter, &viewer})
        p->hosted.host.presenter = pair.a.CallId();
    presenter.hosted.host.callState(true, true, true, true);
    viewer.hosted.host.callState(true, false, true, false);
    Document* own = presenter.hosted.slide();
    const int wb = own->workbookId(), slide = own->slideId;
    presenter.window().sendSlideMap(wb, slide, {{"slideRect", QRectF(0, 0, 800, 600)}, {"name", "Intro"}});
    const int shared = WhiteboardNetworkCallback::remoteId(wb);
    QTRY_VERIFY_WITH_TIMEOUT(viewer.window().document(shared, slide), kTimeoutMs);
    Document* copy = viewer.window().document(shared, slide);

    // Starts with a black pen of width 2 and no rotation, so the later values 9, 90 and red can
    // only come from the edits below.
    Ellipse* shape = own->createEllipse(QRectF(100, 100, 80, 40), QBrush(Qt::white), QPen(Qt::black, 2), 1.0);
    // Creating the command is enough to put the shape on the slide and send it; the pointer is not
    // kept here.
    new AddShapeCommand(own, shape, true);
    QTRY_VERIFY_WITH_TIMEOUT(copy->itemById(shape->itemId), kTimeoutMs);
    Item* mirror = copy->itemById(shape->itemId);

    // The menu and panel edits act on the selection, so the shape is selected and the actions are
    // refreshed before they are used.
    shape->graphicsItem()->setSelected(true);
    presenter.window().updateShapeActions();
    presenter.window().widthBox()->setValue(9);
    presenter.window().form()->actionRotate90->trigger();
    presenter.window().setCurrentPrimaryColor(Qt::red);
    // Colour is changed last, so once red has arrived the width and rotation sent before it can be
    // compared without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(mirror->pen().color(), QColor(Qt::red), kTimeoutMs);
    QCOMPARE(mirror->pen().width(), 9);
    QCOMPARE(mirror->rotation(), 90.0);
    // Compared with the presenter's own position, since turning the shape may move it and the
    // viewer must end up at the same place.
    QCOMPARE(mirror->pos(), shape->pos());

    // An undo from the window follows too.
    presenter.window().undo();
    // One undo takes back the latest edit, the colour, so the pen returns from red to black.
    QTRY_COMPARE_WITH_TIMEOUT(mirror->pen().color(), QColor(Qt::black), kTimeoutMs);
}

// A slide duplicated while presenting is announced and rebuilt command by command at the viewer.
void TestWbWindowCall::duplicateReachesSecondWindow()
{
    CallPair pair;
    QVERIFY(pair.Stand());
    Participant presenter(pair.a);
    Participant viewer(pair.b);
    for (Participant* p : {&presenter, &viewer})
        p->hosted.host.presenter = pair.a.CallId();
    presenter.hosted.host.callState(true, true, true, true);
    viewer.hosted.host.callState(true, false, true, false);
    Document* own = presenter.hosted.slide();
    const int wb = own->workbookId();
    Ellipse* shape = own->createEllipse(QRectF(20, 20, 60, 30), QBrush(Qt::white), QPen(Qt::blue, 3), 1.0);
    new AddShapeCommand(own, shape, true);

    // No slide map is sent by hand in this test: duplicating has to announce the new slide by
    // itself.
    presenter.window().duplicateCurrentSlide();
    Workbook* book = presenter.window().workbook(wb);
    QCOMPARE(book->count(), 2);
    // The duplicate follows the original at index 1 and has its own slide id, which is what the
    // viewer is asked for.
    GraphicsScene* copy = book->sceneAt(1);
    const int shared = WhiteboardNetworkCallback::remoteId(wb);
    QTRY_VERIFY_WITH_TIMEOUT(viewer.window().scene(shared, copy->slideId), kTimeoutMs);
    GraphicsScene* mirror = viewer.window().scene(shared, copy->slideId);
    // The shape in the duplicate keeps the item id of the original, so the original's id finds it
    // in the viewer's scene. The scene can appear before its content, hence the second wait.
    QTRY_VERIFY_WITH_TIMEOUT(mirror->itemById(shape->itemId), kTimeoutMs);
    QCOMPARE(mirror->itemById(shape->itemId)->pen().color(), QColor(Qt::blue));
}

// The text editor's Done and the custom rotation's OK are commands that reach the viewer's copy.
void TestWbWindowCall::textEditAndCustomRotationReachSecondWindow()
{
    CallPair pair;
    QVERIFY(pair.Stand());
    Participant presenter(pair.a);
    Participant viewer(pair.b);
    for (Participant* p : {&presenter, &viewer})
        p->hosted.host.presenter = pair.a.CallId();
    presenter.hosted.host.callState(true, true, true, true);
    viewer.hosted.host.callState(true, false, true, false);
    Document* own = presenter.hosted.slide();
    const int wb = own->workbookId(), slide = own->slideId;
    presenter.window().sendSlideMap(wb, slide, {{"slideRect", QRectF(0, 0, 800, 600)}, {"name", "Intro"}});
    const int shared = WhiteboardNetworkCallback::remoteId(wb);
    QTRY_VERIFY_WITH_TIMEOUT(viewer.window().document(shared, slide), kTimeoutMs);
    Document* copy = viewer.window().document(shared, slide);

    Text* text = own->createText(QStringLiteral("draft"), 1.0);
    new AddShapeCommand(own, text, true);
    QTRY_VERIFY_WITH_TIMEOUT(copy->itemById(text->itemId), kTimeoutMs);
    auto* mirror = dynamic_cast<Text*>(copy->itemById(text->itemId));
    QVERIFY(mirror);
    own->editText(text);
    auto* edit = dynamic_cast<TextEdit*>(own->textEditor);
    QVERIFY(edit && edit->isVisible());
    // The cursor goes to the end first, so that " final" is appended to "draft" and the result is
    // "draft final".
    edit->editor()->moveCursor(QTextCursor::End);
    edit->editor()->insertPlainText(QStringLiteral(" final"));
    edit->acceptButton()->click();
    // The edit must change the existing item at the viewer: the mirror pointer taken before it is
    // still used here and for the rotation.
    QTRY_COMPARE_WITH_TIMEOUT(mirror->toPlainText(), QStringLiteral("draft final"), kTimeoutMs);

    // Leaves the text as the sole selected item, so the rotation applies to it alone.
    own->clearSelection();
    text->setSelected(true);
    // Stands in for showing the dialog, which would otherwise wait for a user. It sets 30 degrees
    // and accepts, and the viewer's item must then report 30.0.
    SharedWhiteBoard::rotateDialogRunner() = [](RotateDialog* dialog) {
        dialog->spinBox()->setValue(30);
        dialog->accept();
    };
    presenter.window().form()->actionRotateCustom->trigger();
    // The runner is reached through the class and not through one window, so it is reset at once
    // to keep it from answering later dialogs.
    SharedWhiteBoard::rotateDialogRunner() = nullptr;
    QTRY_COMPARE_WITH_TIMEOUT(mirror->rotation(), 30.0, kTimeoutMs);
    QCOMPARE(mirror->pos(), text->pos());
}

// The Q_OBJECT class is defined in a source file, so its generated .moc has to be included below,
// after the class definition.
KX_TEST_MAIN_ISOLATED(TestWbWindowCall)
#include "tst_wbwindowcall.moc"
