#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbcallsupport.h"
#include "dialogs/whiteboard/sharingmenu.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace KX;
using KxTest::HostedWindow;
using KxTest::Participant;

namespace {

constexpr int kTimeoutMs = 15000;
const QString kStarted = QStringLiteral("slide -1 -1 {wb_presentation_state=QVariant(QString, \"wb_presentation_started\")}");
const QString kStopped = QStringLiteral("slide -1 -1 {wb_presentation_state=QVariant(QString, \"wb_presentation_stopped\")}");

void shoot(QWidget* widget, const char* name)
{
    const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(widget->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name)));
}

Ellipse* drawEllipse(Document* slide, double x)
{
    Ellipse* shape = slide->createEllipse(QRectF(x, 40, 60, 30), QBrush(Qt::yellow), QPen(Qt::blue, 3), 1.0);
    new AddShapeCommand(slide, shape, true);
    return shape;
}

// The viewer's copy of a presenter's slide.
Document* copyOf(Participant& viewer, Document* own)
{
    return viewer.window().document(WhiteboardNetworkCallback::remoteId(own->workbookId()), own->slideId);
}

// Workbooks a window holds, by name.
QStringList workbookNames(SharedWhiteBoard& window)
{
    QStringList names;
    for (int id : window.workbookBar()->workbookIds())
        names << window.workbook(id)->name;
    return names;
}

} // namespace

class TestWbWindowPresent : public QObject
{
    Q_OBJECT

private slots:
    void callStateFaces_data();
    void callStateFaces();
    void pauseGoesWithTheRole();
    void markupCopyName_data();
    void markupCopyName();
    void presentingInACall();
    void sharingMenu_data();
    void sharingMenu();
    void guestCopyForTheNamedOnly();
    void pointersInACall();
    void localPointerSwitch();
    void clientCompatibility_data();
    void clientCompatibility();
    void localIdentity();
    void remoteText();
};

// The session's call state (connected, moderator, somebody presents, this window presents) decides
// the start button's face and what the window says to the session.
void TestWbWindowPresent::callStateFaces_data()
{
    QTest::addColumn<QList<bool>>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("stopEnabled");
    QTest::addColumn<QStringList>("messages");
    const QStringList hello{QStringLiteral("hello {tvc=QVariant(QString, \"9.1.0\"),tvp=QVariant(qlonglong, 1)}")};
    QTest::newRow("not connected, moderator") << QList<bool>{false, true, false, false} << "Not Connected" << false << false
                                              << QStringList();
    QTest::newRow("not connected") << QList<bool>{false, false, false, false} << "Not Connected" << false << false
                                   << QStringList();
    QTest::newRow("idle, moderator") << QList<bool>{true, true, false, false} << "&Start Sharing Whiteboard" << true
                                     << false << hello;
    QTest::newRow("idle, guest") << QList<bool>{true, false, false, false} << "&Start Sharing Whiteboard" << false
                                 << false << hello;
    QTest::newRow("another presents, moderator") << QList<bool>{true, true, true, false} << "Take Pre&sentation" << true
                                                 << true << hello;
    QTest::newRow("another presents, guest") << QList<bool>{true, false, true, false} << "&Start Sharing Whiteboard"
                                             << false << false << hello;
    QTest::newRow("presenting") << QList<bool>{true, true, true, true} << "Pau&se Sharing Whiteboard" << true << true
                                << hello;
}

void TestWbWindowPresent::callStateFaces()
{
    QFETCH(QList<bool>, state);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, stopEnabled);
    QFETCH(QStringList, messages);
    HostedWindow w;
    w.host.callState(state[0], state[1], state[2], state[3]);
    QCOMPARE(w.window.startSharingButton()->text(), text);
    QCOMPARE(w.window.startSharingButton()->isEnabled(), enabled);
    QCOMPARE(w.window.form()->actionStop_Presenting->isEnabled(), stopEnabled);
    // The Sharing menu offers the button's step under the button's name, while it may be pressed.
    QMenu* sharing = w.window.form()->menuPresenting;
    emit sharing->aboutToShow();
    QAction* start = sharing->actions().first();
    QVERIFY(start->isVisible());
    QCOMPARE(start->text(), text);
    QCOMPARE(start->isEnabled(), enabled);
    // Only a requesting viewer asks for the pointer state, and only a new presenter announces.
    QStringList sent = w.host.messages();
    if (state[0] && state[2] && !state[3])
        QVERIFY(sent.size() >= 1 && sent.takeLast().contains("pzp=QVariant(bool, true)"));
    if (state[3]) {
        QCOMPARE(sent.last(), kStarted);
        sent = sent.mid(0, 1);
    }
    QCOMPARE(sent, messages);
}

// A pause belongs to the presentation: it ends with the role, and a stop is heard also during one.
void TestWbWindowPresent::pauseGoesWithTheRole()
{
    HostedWindow w;
    QSignalSpy paused(&w.window, &SharedWhiteBoard::SignalPresentationPausedChanged);
    w.host.callState(true, true, true, true);
    // Paused from the Sharing menu, as the button pauses.
    emit w.window.form()->menuPresenting->aboutToShow();
    w.window.form()->menuPresenting->actions().first()->trigger();
    QVERIFY(w.window.isPresentationPaused());
    QCOMPARE(w.window.startSharingButton()->text(), QStringLiteral("Re&sume Sharing Whiteboard"));
    w.host.sent.clear();
    w.window.stopPresentation();
    QCOMPARE(w.host.messages(), QStringList{kStopped});
    QCOMPARE(w.host.presenterRequests, QList<bool>{false});
    w.host.callState(true, true, false, false);
    QVERIFY(!w.window.isPresentationPaused());
    QCOMPARE(paused.size(), 2);
    QCOMPARE(w.window.startSharingButton()->text(), QStringLiteral("&Start Sharing Whiteboard"));
}

void TestWbWindowPresent::markupCopyName_data()
{
    QTest::addColumn<QString>("slide");
    QTest::addColumn<QString>("presenter");
    QTest::addColumn<QString>("copy");
    QTest::newRow("plain") << "Intro" << "Ann" << "Intro-Ann";
    QTest::newRow("already so") << "Intro-Ann" << "Ann" << "Intro-Ann";
    QTest::newRow("case counts") << "Intro-ann" << "Ann" << "Intro-ann-Ann";
    QTest::newRow("another presenter's") << "Intro-Bob" << "Ann" << "Intro-Bob-Ann";
}

void TestWbWindowPresent::markupCopyName()
{
    QFETCH(QString, slide);
    QFETCH(QString, presenter);
    QFETCH(QString, copy);
    QCOMPARE(SharedWhiteBoard::markupCopyName(slide, presenter), copy);
}

// Two windows in one call: the moderator asks for the role, presents once it is granted, pauses
// while editing two slides, resumes and stops; the viewer follows each step.
void TestWbWindowPresent::presentingInACall()
{
    CallPair pair;
    QVERIFY(pair.Stand());
    Participant presenter(pair.a);
    Participant viewer(pair.b);
    presenter.window().setLocalUserName(QStringLiteral("Ann"), QStringLiteral("5"));
    QSignalSpy started(&viewer.window(), &SharedWhiteBoard::SignalWhiteboardPresentationStarted);
    presenter.hosted.host.callState(true, true, false, false);
    viewer.hosted.host.callState(true, false, false, false);
    Document* first = presenter.hosted.slide();
    Workbook* book = presenter.window().workbook(first->workbookId());
    auto* second = qobject_cast<Document*>(book->addSlideView(-1, Workbook::WhiteboardSlide));
    book->setCurrentIndex(0);
    drawEllipse(first, 20);

    // The request alone announces nothing.
    presenter.hosted.host.sent.clear();
    presenter.window().startSharingButton()->click();
    QCOMPARE(presenter.hosted.host.presenterRequests, QList<bool>{true});
    QCOMPARE(presenter.window().startSharingButton()->text(), QStringLiteral("Pau&se Sharing Whiteboard"));
    QVERIFY(presenter.hosted.host.messages().isEmpty());

    // The grant: the current slide with its history, then the announcement.
    for (Participant* p : {&presenter, &viewer})
        p->hosted.host.presenter = pair.a.CallId();
    presenter.hosted.host.callState(true, true, true, true);
    viewer.hosted.host.callState(true, false, true, false);
    QCOMPARE(presenter.hosted.host.messages().last(), kStarted);
    // Every slide map the viewer receives says so too; the announcement is the last word.
    QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), kTimeoutMs);
    QVERIFY(started.last().first().toBool());
    QTRY_VERIFY_WITH_TIMEOUT(copyOf(viewer, first) && copyOf(viewer, first)->getUndoStack()->count() == 1, kTimeoutMs);
    QVERIFY(workbookNames(viewer.window()).contains(QStringLiteral("Shared Whiteboard")));
    viewer.window().resize(900, 640);
    shoot(&viewer.window(), "wbwindowpresent-viewer.png");
    shoot(&presenter.window(), "wbwindowpresent-presenter.png");
    presenter.window().uploadSlideImages(book, second);
    QTRY_VERIFY_WITH_TIMEOUT(copyOf(viewer, second), kTimeoutMs);

    // Paused: edits on both slides wait, and all of them go at the resume.
    presenter.window().pausePresentation();
    presenter.hosted.host.sent.clear();
    Ellipse* onFirst = drawEllipse(first, 120);
    Ellipse* onSecond = drawEllipse(second, 220);
    QVERIFY(presenter.hosted.host.messages().isEmpty());
    presenter.window().pausePresentation();
    QTRY_VERIFY_WITH_TIMEOUT(copyOf(viewer, first)->itemById(onFirst->itemId), kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(copyOf(viewer, second)->itemById(onSecond->itemId), kTimeoutMs);
    QVERIFY(presenter.hosted.host.messages().contains(kStarted));

    // The viewer keeps a markup copy of the presented slide, named after the presenter; a second
    // call right after only clears the copied mark.
    viewer.window().setPresenterDisplayName(QStringLiteral("Ann"));
    viewer.window().copySharedSlideToMarkups();
    Workbook* markups = viewer.window().workbook(viewer.window().markupsWorkbookId());
    QVERIFY(markups);
    QCOMPARE(markups->name, QStringLiteral("Markups*"));
    QCOMPARE(markups->count(), 1);
    QVERIFY2(markups->tabText(0).endsWith(QLatin1String("-Ann")), qPrintable(markups->tabText(0)));
    QVERIFY(markups->currentScene()->itemById(onFirst->itemId));
    viewer.window().copySharedSlideToMarkups();
    QCOMPARE(markups->count(), 1);
    QVERIFY(!viewer.window().sharedSlideCopied());

    // Stop: the viewer hears it, and once the session takes the role back it is idle again.
    presenter.window().stopPresentation();
    QTRY_VERIFY_WITH_TIMEOUT(!started.last().first().toBool(), kTimeoutMs);
    for (Participant* p : {&presenter, &viewer})
        p->hosted.host.presenter = QUuid();
    presenter.hosted.host.callState(true, true, false, false);
    viewer.hosted.host.callState(true, false, false, false);
    QVERIFY(!workbookNames(viewer.window()).contains(QStringLiteral("Shared Whiteboard")));
    QCOMPARE(viewer.window().startSharingButton()->text(), QStringLiteral("&Start Sharing Whiteboard"));
    QVERIFY(!viewer.window().startSharingButton()->isEnabled());
}

// The sharing menu's modes with one or two participants chosen: what is sent and who is granted.
void TestWbWindowPresent::sharingMenu_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("presenting");
    QTest::addColumn<QString>("sentTo");
    QTest::addColumn<QString>("granted");
    const QString a = QStringLiteral("{00000000-0000-0000-0000-00000000000A}");
    const QString b = QStringLiteral("{00000000-0000-0000-0000-00000000000B}");
    QTest::newRow("copy, one") << 0 << 1 << true << a << "";
    QTest::newRow("copy, two") << 0 << 2 << true << a + "," + b << "";
    QTest::newRow("copy and present, one") << 1 << 1 << true << a << a;
    QTest::newRow("copy and present, two") << 1 << 2 << true << a + "," + b << "";
    QTest::newRow("change presenter, one") << 2 << 1 << true << "" << a;
    QTest::newRow("change presenter, two") << 2 << 2 << true << "" << "";
    QTest::newRow("change presenter, not presenting") << 2 << 1 << false << "" << a;
    QTest::newRow("copy, not presenting") << 0 << 1 << false << "" << "";
}

void TestWbWindowPresent::sharingMenu()
{
    QFETCH(int, mode);
    QFETCH(int, chosen);
    QFETCH(bool, presenting);
    QFETCH(QString, sentTo);
    QFETCH(QString, granted);
    HostedWindow w;
    w.host.callState(true, true, true, presenting);
    w.window.SlotAddParticipantToSharingList(QStringLiteral("{00000000-0000-0000-0000-000000000001}"), "Me", true);
    w.window.SlotAddParticipantToSharingList(QStringLiteral("{00000000-0000-0000-0000-00000000000a}"), "Bob", false);
    w.window.SlotAddParticipantToSharingList(QStringLiteral("{00000000-0000-0000-0000-00000000000b}"), "Cy", false);
    const SharingMenu::Form& form = w.window.sharingMenu()->form();
    QCOMPARE(form.listWidget->count(), 2);
    for (int row = 0; row < chosen; ++row)
        form.listWidget->item(row)->setSelected(true);
    QRadioButton* modes[] = {form.rbShareCopyOfSlide, form.rbShareAndPresentCopyOfSlide, form.rbChangePresenter};
    modes[mode]->setChecked(true);
    QSignalSpy grants(&w.window, &SharedWhiteBoard::SignalGrantPresentation);
    w.host.sent.clear();
    if (!presenting && mode != 2)
        KxTest::answerWith(QMessageBox::Ok);
    emit w.window.sharingMenu()->SignalAccepted();

    QStringList controls;
    for (const QString& line : w.host.messages())
        if (line.startsWith(QLatin1String("control ")))
            controls << line;
    QCOMPARE(controls.size(), sentTo.isEmpty() ? 0 : 1);
    if (!sentTo.isEmpty()) {
        QVERIFY2(controls.first().contains(QStringLiteral("dupplicateSharedSlide=QVariant(QString, \"%1\")").arg(sentTo)),
                 qPrintable(controls.first()));
        QVERIFY(controls.first().contains(QStringLiteral("slideId=")));
    }
    QCOMPARE(grants.size(), granted.isEmpty() ? 0 : 1);
    if (!granted.isEmpty())
        QCOMPARE(grants.first().first().toString(), granted);
    QCOMPARE(w.window.markupCopyWanted(), !granted.isEmpty());
}

// Three windows in one call: a copy for one participant is made by that participant only, and a
// copy request from a participant who neither presents nor moderates is ignored.
void TestWbWindowPresent::guestCopyForTheNamedOnly()
{
    CallPair toB;
    CallPair toC;
    QVERIFY(toB.Stand());
    QVERIFY(toC.Stand());
    Participant a(toB.a);
    a.link(toC.a);
    Participant b(toB.b);
    Participant c(toC.b);
    const QUuid presenterId = toB.a.CallId();
    const QList<Participant*> all{&a, &b, &c};
    for (Participant* p : all)
        p->hosted.host.presenter = presenterId;
    // Each call has its own ids at its ends: the presenter is known by the id its call gives it.
    c.hosted.host.presenter = toC.a.CallId();
    b.window().SlotAddParticipantToSharingList(toB.b.CallId().toString(), "Bob", true);
    c.window().SlotAddParticipantToSharingList(toC.b.CallId().toString(), "Cy", true);
    a.window().SlotAddParticipantToSharingList(toB.b.CallId().toString(), "Bob", false);
    a.window().SlotAddParticipantToSharingList(toC.b.CallId().toString(), "Cy", false);
    a.hosted.host.callState(true, true, true, true);
    b.hosted.host.callState(true, false, true, false);
    c.hosted.host.callState(true, false, true, false);
    Document* own = a.hosted.slide();
    Ellipse* shape = drawEllipse(own, 30);
    QTRY_VERIFY_WITH_TIMEOUT(copyOf(b, own) && copyOf(b, own)->itemById(shape->itemId), kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(copyOf(c, own) && copyOf(c, own)->itemById(shape->itemId), kTimeoutMs);
    const int booksOfB = b.window().workbookBar()->workbookIds().size();
    const int booksOfC = c.window().workbookBar()->workbookIds().size();

    const SharingMenu::Form& form = a.window().sharingMenu()->form();
    form.listWidget->item(0)->setSelected(true);
    form.rbShareCopyOfSlide->setChecked(true);
    emit a.window().sharingMenu()->SignalAccepted();
    QTRY_COMPARE_WITH_TIMEOUT(b.window().workbookBar()->workbookIds().size(), booksOfB + 1, kTimeoutMs);
    Workbook* copy = b.window().workbook(b.window().guestCopyWorkbookId());
    QVERIFY(copy);
    QCOMPARE(copy->name, a.window().currentWorkbookName());
    QCOMPARE(copy->count(), 1);
    QVERIFY(copy->currentScene()->itemById(shape->itemId));
    QVERIFY(b.window().sharedSlideCopied());

    // C heard the same request: it names only B. Then C itself asks B for a copy, and is ignored.
    QTRY_VERIFY_WITH_TIMEOUT(c.toHost->messagesFrom(toC.a.CallId()).join(' ').contains("dupplicateSharedSlide"), kTimeoutMs);
    QCOMPARE(c.window().workbookBar()->workbookIds().size(), booksOfC);
    const int refused = a.window().callback()->refusedMessages();
    c.window().liveSink()->sendControlMap({{"dupplicateSharedSlide", true}});
    QTRY_COMPARE_WITH_TIMEOUT(a.window().callback()->refusedMessages(), refused + 1, kTimeoutMs);
    QCOMPARE(a.window().workbookBar()->workbookIds().size(), 1);
}

// Pointers over the call: the presenter's shows at the viewer with its name; with guest pointers
// allowed the viewer's shows at the presenter; lock, names and clear reach the viewer; controls
// from the viewer change nothing; each participant keeps one record, gone when it leaves.
void TestWbWindowPresent::pointersInACall()
{
    KxTest::PresentingPair call;
    QVERIFY(call.Stand());
    const CallPair& pair = call.pair;
    Participant& presenter = *call.presenter;
    Participant& viewer = *call.viewer;
    presenter.window().setLocalUserName(QStringLiteral("Ann"), QStringLiteral("5"));
    Document* own = presenter.hosted.slide();
    QTRY_VERIFY_WITH_TIMEOUT(copyOf(viewer, own), kTimeoutMs);

    presenter.window().form()->actionPointerButton->trigger();
    QVERIFY(presenter.window().localPointerOn());
    own->updatePointerPosition(QPointF(40, 30));
    const QString presenterKey = pair.a.CallId().toString();
    QTRY_VERIFY_WITH_TIMEOUT(viewer.window().pointerRecords().contains(presenterKey), kTimeoutMs);
    QCOMPARE(viewer.window().pointerRecords().value(presenterKey).name, QStringLiteral("Ann"));
    QCOMPARE(viewer.window().pointerRecords().value(presenterKey).position, QPointF(40, 30));
    viewer.window().resize(900, 640);
    viewer.window().workbookBar()->show();
    shoot(&viewer.window(), "wbwindowpresent-pointer.png");

    // Guest pointers: the viewer may point, and the presenter shows it.
    presenter.window().setGuestPointersAllowed(true);
    QTRY_VERIFY_WITH_TIMEOUT(viewer.window().form()->actionPointerButton->isEnabled(), kTimeoutMs);
    viewer.window().pointerTriggered(true);
    Document* seen = viewer.window().currentDocument();
    QCOMPARE(seen, copyOf(viewer, own));
    seen->updatePointerPosition(QPointF(70, 80));
    const QString viewerKey = pair.b.CallId().toString();
    QTRY_VERIFY_WITH_TIMEOUT(presenter.window().pointerRecords().contains(viewerKey), kTimeoutMs);

    // However many pointer ids one participant claims, it keeps one record.
    for (int i = 0; i < 5; ++i)
        viewer.window().liveSink()->sendParticipantMap(own->workbookId(), own->slideId, 9, true,
                                                       {{"p", QPointF(i, i)}, {"pointerIdStr", QString::number(100 + i)}});
    QTRY_COMPARE_WITH_TIMEOUT(presenter.window().pointerRecords().value(viewerKey).position, QPointF(4, 4), kTimeoutMs);
    QCOMPARE(presenter.window().pointerRecords().size(), 2);

    // Controls from the viewer are refused.
    const int refused = presenter.window().callback()->refusedMessages();
    viewer.window().liveSink()->sendParticipantMap(-1, -1, 255, false, {{"lp", true}});
    viewer.window().liveSink()->sendParticipantMap(-1, -1, 255, false, {{"cp", true}});
    QTRY_COMPARE_WITH_TIMEOUT(presenter.window().callback()->refusedMessages(), refused + 2, kTimeoutMs);
    QVERIFY(!presenter.window().pointersLocked());
    QCOMPARE(presenter.window().pointerRecords().size(), 2);

    // The presenter's lock and names.
    QSignalSpy locked(&viewer.window(), &SharedWhiteBoard::SignalPointersLockedChanged);
    presenter.window().sendPointersLocked(true);
    presenter.window().sendPointerNamesShown(false);
    QTRY_VERIFY_WITH_TIMEOUT(!viewer.window().showPointerNames(), kTimeoutMs);
    QVERIFY(viewer.window().pointersLocked());
    QCOMPARE(locked.size(), 1);
    QCOMPARE(viewer.window().pointerDialogMode(), 1);

    // The viewer leaves: its record goes.
    presenter.window().SlotRemoveParticipant(viewerKey);
    QVERIFY(!presenter.window().pointerRecords().contains(viewerKey));

    // Clear: the viewer drops every record and stops its pointer.
    presenter.window().sendClearPointers(true);
    QTRY_VERIFY_WITH_TIMEOUT(viewer.window().pointerRecords().isEmpty(), kTimeoutMs);
    QVERIFY(!viewer.window().localPointerOn());
}

// Switching the local pointer on and off while presenting: what goes out, in order.
void TestWbWindowPresent::localPointerSwitch()
{
    HostedWindow w;
    w.window.setLocalUserName(QStringLiteral("Ann"), QStringLiteral("5"));
    w.host.callState(true, true, true, true);
    Document* slide = w.slide();
    const QString ids = QStringLiteral("%1 %2").arg(slide->workbookId()).arg(slide->slideId);
    w.window.setGuestPointersAllowed(true);
    w.host.sent.clear();
    w.window.pointerTriggered(true);
    QCOMPARE(w.host.messages(), (QStringList{"participant -1 -1 -1 0 {cp=QVariant(bool, true)}", "current -2 -2 1"}));
    QVERIFY(w.window.pointerRecords().isEmpty());
    QCOMPARE(slide->livePointerPos, SharedWhiteBoard::kHiddenPointerPos);
    // The pointer throttle is process-wide: a pointer sent by an earlier test within its interval
    // defers this one to the throttle's timer.
    slide->updatePointerPosition(QPointF(10, 10));
    QTRY_COMPARE(w.window.pointerRecords().size(), 1);
    w.host.sent.clear();
    w.window.pointerTriggered(false);
    QCOMPARE(w.host.messages(),
             (QStringList{"participant " + ids + " 5 0 {pointerIdStr=QVariant(QString, \"5\")}", "current -2 -2 0"}));
    QVERIFY(w.window.pointerRecords().isEmpty());
    QCOMPARE(slide->pointerMode, 2);
}

void TestWbWindowPresent::clientCompatibility_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QString>("title");
    QTest::newRow("nothing refused") << QVariantMap{{"rciv", "false"}} << "";
    QTest::newRow("version refused") << QVariantMap{{"rcv", "false"}, {"rcp", "false"}} << "Client Not Compatible";
    QTest::newRow("presenting refused") << QVariantMap{{"rcv", "true"}, {"rcp", "false"}} << "Cannot be presenter";
}

void TestWbWindowPresent::clientCompatibility()
{
    QFETCH(QVariantMap, map);
    QFETCH(QString, title);
    HostedWindow w;
    // The session's message is handled at once; its notice stays for the user.
    const KxTest::OpenedDialog opened = KxTest::dialogOpenedBy([&w, &map] { w.window.checkClientCompatibility(map); });
    QVERIFY2(!opened.waitedInside, "the session's message waited for its notice");
    QStringList titles;
    if (auto* box = qobject_cast<QMessageBox*>(opened.dialog.data())) {
        titles << box->windowTitle() + QLatin1Char('|') + box->text();
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!opened.dialog);
    }
    QCOMPARE(titles, title.isEmpty() ? QStringList() : QStringList{title + "|E3010701: Please upgrade your client and reconnect"});
}

// The first identity draws a pointer number (never 0 or -1); later ones take the user id.
void TestWbWindowPresent::localIdentity()
{
    HostedWindow w;
    w.window.setLocalUserName(QString(), QString());
    w.window.setLocalIdentity(QString(), 0);
    QCOMPARE(w.window.displayName(), QStringLiteral("Guest"));
    const int drawn = w.window.localPointerNumber();
    QVERIFY(drawn >= 1 && drawn <= 254);
    QCOMPARE(w.window.localPointerId(), QString::number(drawn));
    w.window.setLocalIdentity(QStringLiteral("Ann"), 77);
    QCOMPARE(w.window.localPointerNumber(), 77);
    w.window.setLocalIdentity(QStringLiteral("Ann"), 0);
    QCOMPARE(w.window.localPointerNumber(), 77);
    w.window.refreshPointers(true);
    QCOMPARE(w.slide()->livePointerPos, SharedWhiteBoard::kHiddenPointerPos);
}

// The presenter's live text hides the text being edited and shows it again when typing ends.
void TestWbWindowPresent::remoteText()
{
    HostedWindow w;
    Document* slide = w.slide();
    Text* edited = slide->createText(QStringLiteral("old"), 1.0);
    new AddShapeCommand(slide, edited, false);
    const int wb = slide->workbookId(), id = slide->slideId;
    w.window.applyRemoteText(wb, id, edited->itemId, QPointF(30, 40), "Ann", true, "5", true, QRectF(0, 0, 200, 50),
                             QStringLiteral("<b>typing</b>"), 8.0);
    Text* live = w.window.remoteTextItem();
    QVERIFY(live && live->scene() == slide);
    QCOMPARE(live->toPlainText(), QStringLiteral("typing"));
    QCOMPARE(live->pos(), QPointF(30, 40));
    QVERIFY(!edited->isVisible());
    w.window.applyRemoteText(wb, id, edited->itemId, QPointF(30, 40), "Ann", false, "5", true, QRectF(), QString(), 8.0);
    QVERIFY(!w.window.remoteTextItem());
    QVERIFY(edited->isVisible());
}

KX_TEST_MAIN_ISOLATED(TestWbWindowPresent)
#include "tst_wbwindowpresent.moc"
