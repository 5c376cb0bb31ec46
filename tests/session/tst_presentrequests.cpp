// The session client's presenting, control and media requests, the presenter panels and the
// moderator mark, against an engine that writes down what it was asked.
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/sessionlinks.h"
#include "tests/engine-capture/fakescreens.h"
#include "tests/server/xpstestbed.h"
#include "tests/session/clientrecorder.h"
#include "tests/session/requestengine.h"
#include "tests/support/boxanswerer.h"

#include "engine/capture/displaycontext.h"
#include "engine/share/desktopoverlay.h"

#include <QAbstractButton>
#include <QtTest>

#include <memory>

namespace {

// Fixed ids for the three calls the tests speak of. init() gives the same ids to the engine
// double, so its log can be compared with lines such as "GrantPresentation own 0" and no raw ids
// appear in the tables.
const QUuid kOwn(QStringLiteral("{6f1c2d3e-0000-4000-8000-00000000a001}"));
const QUuid kPeer(QStringLiteral("{6f1c2d3e-0000-4000-8000-00000000b002}"));
const QUuid kThird(QStringLiteral("{6f1c2d3e-0000-4000-8000-00000000c003}"));
// A client id, which is a different thing from the peer's call id above.
// otherParticipantsModerator() installs the lookup that leads from this one to the peer's call.
const QString kPeerClient = QStringLiteral("{C2000000-0000-4000-8000-000000000002}");

// Turns the short names of the tables into call id text. The empty name, like an unknown one,
// gives a null QUuid and so an empty string, which is how a row says that nobody presents or
// nobody holds control.
QString idText(const QString& name)
{
    const QUuid id = name == "own" ? kOwn : name == "peer" ? kPeer : name == "third" ? kThird : QUuid();
    return id.isNull() ? QString() : PanoptixClient::CallIdText(id);
}

// Two 640 x 480 screens side by side, as the capture engine sees them.
struct TwoScreens : FakeScreens
{
    // The layout is filled in before the object registers itself, so whoever asks the display
    // context sees both screens from the start. The second rectangle begins at x = 640 and its
    // right edge is 1279, which the panel positions are computed from later.
    TwoScreens()
    {
        screens = {{QRect(0, 0, 640, 480)}, {QRect(640, 0, 640, 480)}};
        KX::DisplayContext::SetScreenSource(this);
    }
    // The source is registered by address, and the tests keep this object on the stack, so it has
    // to be taken out before it goes.
    ~TwoScreens() override { KX::DisplayContext::SetScreenSource(nullptr); }
};

} // namespace

// Qt Test runs init() and cleanup() around each slot and around each row of a data table. No row
// therefore sees the roles, panels or log lines left by the one before; only the certificate
// authority object is shared by the whole run.
class TestPresentRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requests_data();
    void requests();
    void withoutEngine();
    void hangUpStopsPresentingAsTheStopActionDoes();
    void panelsFollowPresenting();
    void panelsFollowTheRole();
    void callEndIsToldWithoutTheRoles();
    void screensChangedStopsOnce();
    void moderatorOnlyFromTheServer();
    void otherParticipantsModerator();
    void autoShare_data();
    void autoShare();
    void shareDialogWaitsForTheWhiteboard_data();
    void shareDialogWaitsForTheWhiteboard();

private:
    // Joined as the own call; "presenter": the own call holds the role, "viewer": the peer does,
    // "moderator": the server made this client a moderator, "free": nobody presents.
    void Setup(const QString& state);
    void Run(const QString& actions);

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    std::unique_ptr<KxStateEngine> m_store;
    std::unique_ptr<PanoptixClient> m_client;
    std::unique_ptr<ClientRecorder> m_recorder;
    // Set by the engine factory while a client is being constructed. The test never deletes it,
    // and cleanup() clears the pointer once the client is gone.
    RequestEngine* m_engine = nullptr;
};

void TestPresentRequests::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestPresentRequests"));
}

// The order matters. The state engine has to run and be the current instance, and the factory has
// to be in place, before the client is built, because the client asks for its engine in its
// constructor.
void TestPresentRequests::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    m_store = std::make_unique<KxStateEngine>();
    QVERIFY(m_store->StartHub());
    KxStateEngine::SetInstance(m_store.get());
    PanoptixClient::SetEngineFactory([this](QWidget*, IPanoptix** out, IPanoptixEvents*) {
        m_engine = new RequestEngine;
        m_engine->own = kOwn;
        m_engine->peer = kPeer;
        m_engine->third = kThird;
        *out = m_engine;
        return KX::S_OK;
    });
    m_client = std::make_unique<PanoptixClient>(nullptr);
    // cleanup() left this pointer null, so a client that was built without calling the factory is
    // caught here and not by a null access in a later step.
    QVERIFY(m_engine);
    m_recorder = std::make_unique<ClientRecorder>(m_client.get(), m_store->GetEvent());
    m_recorder->own = kOwn;
    m_recorder->peer = kPeer;
}

// Taken down in the reverse order of init(): the recorder holds pointers to the client and to the
// store's event object, so it goes first, and the store outlives the client.
void TestPresentRequests::cleanup()
{
    m_recorder.reset();
    m_client.reset();
    m_engine = nullptr;
    PanoptixClient::SetEngineFactory(nullptr);
    KxStateEngine::SetInstance(nullptr);
    m_store.reset();
    m_bed.reset();
    // The session links are shared by the whole process, and the hooks that tests install capture
    // the fixture or locals of the test. Putting back an empty set keeps them from being called in
    // the next test.
    updateSessionLinks([](SessionLinks& links) { links = SessionLinks(); });
}

// The words are looked for inside the string, so states combine: "presenter moderator" gives both
// roles. "free" matches none of them and leaves the client merely connected.
void TestPresentRequests::Setup(const QString& state)
{
    m_client->QEventConnected(idText("own"), true);
    if (state.contains("presenter"))
        m_client->QEventPresentationGranted(idText("own"), true);
    if (state.contains("viewer"))
        m_client->QEventPresentationGranted(idText("peer"), true);
    if (state.contains("moderator")) {
        Xps* xps = m_bed->xps.get();
        // The mark has to arrive as a signal from the Xps object. Calling the slot directly with
        // the same arguments is refused, as moderatorOnlyFromTheServer() checks.
        connect(xps, &Xps::SignalXpsModeratorStatus, m_client.get(), &PanoptixClient::SlotXpsModeratorStatus);
        emit xps->SignalXpsModeratorStatus(true, QString(), true);
        // Drops every connection from this Xps to the client, so the one made above serves for a
        // single emission.
        disconnect(xps, nullptr, m_client.get(), nullptr);
        QVERIFY(m_client->Moderator());
    }
    // Both logs are emptied, so that what a test reads afterwards was caused by its own actions
    // and not by the preparation.
    m_engine->Take();
    m_recorder->Take();
}

// Plays a small script: actions are separated by "; " and their words by single spaces.
// "grantmedia own 444e4148 0" becomes GrantMedia with the own call id, the medium read as
// hexadecimal 0x444e4148, and false. A failing check in here returns from Run() only; the caller
// goes on, with the test already marked as failed.
void TestPresentRequests::Run(const QString& actions)
{
    for (const QString& action : actions.split(QLatin1String("; "), Qt::SkipEmptyParts)) {
        const QStringList w = action.split(' ');
        // value() yields an empty string past the end of the list, so a flag left out of the
        // script reads as false.
        const auto flag = [&w](int i) { return w.value(i) == QLatin1String("1"); };
        const QString& c = w.at(0);
        PanoptixClient& client = *m_client;
        if (c == "grantpresentation")
            client.SlotGrantPresentation(idText(w.value(1)), flag(2));
        else if (c == "start")
            client.SlotStartPresentation(flag(1));
        else if (c == "stop")
            client.SlotStopPresentation();
        else if (c == "withdraw")
            client.WithdrawPresentation();
        else if (c == "sharedialog")
            client.SlotShowShareDialog();
        else if (c == "justshare")
            client.JustShowShareDialog(flag(1));
        else if (c == "grantcontrol")
            client.GrantControl(idText(w.value(1)), flag(2));
        else if (c == "requestcontrol")
            client.RequestControl(flag(1));
        else if (c == "startcontrol")
            QCOMPARE(client.StartControl(), KX::E_UNEXPECTED);
        else if (c == "stopcontrol")
            client.StopControl();
        else if (c == "grantmedia")
            client.GrantMedia(idText(w.value(1)), w.value(2).toUInt(nullptr, 16), flag(3));
        else if (c == "requestmedia")
            client.RequestMedia(w.value(1).toUInt(nullptr, 16), flag(2));
        else
            QFAIL(qPrintable("unknown action " + action));
    }
}

void TestPresentRequests::requests_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("actions");
    // The engine's log is compared as a whole, so a row fixes the number and the order of the
    // requests as well as their content. The heard lines further down only have to occur
    // somewhere.
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("presenterAfter");
    QTest::addColumn<QString>("controllerAfter");
    QTest::addColumn<QStringList>("heardLines");

    const QStringList none;
    // The role was never granted here, so a request for it may still be pending and is withdrawn
    // as well. The next row, where the role is held, has no RequestPresentation 0.
    QTest::newRow("give up a role only asked for") << "free" << "grantpresentation own 0"
        << QStringList{"StopSharing", "RequestPresentation 0", "StopSharing", "GrantPresentation own 0"} << "" << ""
        << none;
    // The presenter is still the own call afterwards: asking to give up the role does not clear it
    // in the client. Handing it to another call, as in the row below, does change the client's
    // state at once.
    QTest::newRow("give up the role held") << "presenter" << "grantpresentation own 0"
        << QStringList{"StopSharing", "GrantPresentation own 0"} << "own" << "" << none;
    // The own state moves before the engine confirms.
    QTest::newRow("hand the role to another call") << "presenter" << "grantpresentation peer 1"
        << QStringList{"GrantPresentation peer 1"} << "peer" << ""
        << QStringList{"PresentationGranted peer 1", "PresentationInformation 0100"};
    QTest::newRow("start sharing") << "presenter" << "start 1" << QStringList{"AutoShare 1"} << "own" << "" << none;
    QTest::newRow("withdraw") << "viewer" << "withdraw" << QStringList{"StopSharing", "RequestPresentation 0"}
                              << "peer" << "" << none;
    QTest::newRow("share dialog as presenter keeps the role") << "presenter" << "sharedialog"
        << QStringList{"AutoShare 0", "PrepareShareDialog", "ShareApplication 0"} << "own" << "" << none;
    // Nothing is prepared or shared yet; the request for the role is all that goes out while the
    // peer presents.
    QTest::newRow("share dialog while another presents asks") << "viewer" << "sharedialog"
        << QStringList{"RequestPresentation 1"} << "peer" << "" << none;
    QTest::newRow("share dialog, free role, participant asks") << "free" << "sharedialog"
        << QStringList{"RequestPresentation 1"} << "" << "" << none;
    // A moderator grants the role to itself where a participant, in the row above, can only ask
    // for it.
    QTest::newRow("share dialog, free role, moderator takes it") << "free moderator" << "sharedialog"
        << QStringList{"GrantPresentation own 1"} << "" << "" << none;
    QTest::newRow("share selection as presenter") << "presenter" << "justshare 0"
        << QStringList{"AutoShare 0", "ShareApplication 0"} << "own" << ""
        << QStringList{"PresentationInformation 0110", "PausePresentation"};
    QTest::newRow("share selection without dialog") << "presenter" << "justshare 1"
        << QStringList{"AutoShare 0", "ShareApplication 1"} << "own" << "" << none;
    // Unlike the share dialog of a viewer, this path does not stop at the request: the share
    // selection follows straight after it.
    QTest::newRow("share selection as viewer asks first") << "viewer" << "justshare 0"
        << QStringList{"RequestPresentation 1", "AutoShare 0", "ShareApplication 0"} << "peer" << "" << none;
    // One call at a time holds control. The first grant is logged as "GrantControl peer 1"; the
    // second finds peer as the holder, so "GrantControl peer 0" goes out before "GrantControl
    // third 1".
    QTest::newRow("control to a second call revokes the first") << "presenter"
        << "grantcontrol peer 1; grantcontrol third 1"
        << QStringList{"GrantControl peer 1", "GrantControl peer 0", "GrantControl third 1"} << "own" << "third"
        << none;
    // Granting to the present holder is no special case: it is revoked and granted again, which
    // gives three requests for two actions.
    QTest::newRow("control again to the holder") << "presenter" << "grantcontrol peer 1; grantcontrol peer 1"
        << QStringList{"GrantControl peer 1", "GrantControl peer 0", "GrantControl peer 1"} << "own" << "peer"
        << none;
    QTest::newRow("control revoked") << "presenter" << "grantcontrol peer 1; grantcontrol third 0"
        << QStringList{"GrantControl peer 1", "GrantControl third 0"} << "own" << "" << none;
    // Run() also checks that StartControl() hands back E_UNEXPECTED here. Asking for control does
    // not make anyone the controller in the client's own records, hence the empty last name.
    QTest::newRow("control asked and used") << "viewer" << "requestcontrol 1; startcontrol; stopcontrol"
        << QStringList{"RequestControl 1", "EnableRemoteControl", "DisableRemoteControl"} << "peer" << "" << none;
    // A grant or revocation for the own call is followed by a media request with the same flag.
    // For a peer, two rows further down, only the grant goes out.
    QTest::newRow("own medium revoked withdraws the request") << "free" << "grantmedia own 444e4148 0"
        << QStringList{"GrantMedia own 444e4148 0", "RequestMedia 444e4148 0"} << "" << ""
        << QStringList{"MediaGranted own 444e4148 0"};
    QTest::newRow("own medium granted") << "free" << "grantmedia own 54505553 1"
        << QStringList{"GrantMedia own 54505553 1", "RequestMedia 54505553 1"} << "" << "" << none;
    QTest::newRow("whiteboard role to a peer") << "free" << "grantmedia peer 4b585742 1"
        << QStringList{"GrantMedia peer 4b585742 1"} << "" << "" << none;
    QTest::newRow("hand raised and lowered") << "free" << "requestmedia 444e4148 1; requestmedia 444e4148 0"
        << QStringList{"RequestMedia 444e4148 1", "RequestMedia 444e4148 0"} << "" << "" << none;
}

// Take() hands over the log and empties it, so each log is read once and kept for the comparisons.
void TestPresentRequests::requests()
{
    QFETCH(QString, state);
    QFETCH(QString, actions);
    QFETCH(QStringList, asked);
    QFETCH(QString, presenterAfter);
    QFETCH(QString, controllerAfter);
    QFETCH(QStringList, heardLines);

    Setup(state);
    Run(actions);
    QCOMPARE(m_engine->Take(), asked);
    QCOMPARE(m_client->PresenterCallGuid(), idText(presenterAfter));
    QCOMPARE(m_client->ControllerCallGuid(), idText(controllerAfter));
    const QStringList heard = m_recorder->Take();
    // The recorder may hear more than the row names, so each line is looked up on its own, and a
    // failure prints everything that was heard.
    for (const QString& line : heardLines)
        QVERIFY2(heard.contains(line), qPrintable(heard.join(" | ")));
    // Compares the whole state string, so the check applies to rows that start as plain presenter
    // and end with the own call still named.
    if (state == "presenter" && presenterAfter == "own")
        QVERIFY(m_client->IAmPresenter());
}

void TestPresentRequests::hangUpStopsPresentingAsTheStopActionDoes()
{
    Setup("presenter");
    // The client has to be presenting first. Both logs are emptied after this, so the StopSharing
    // and the status line below can come only from hanging up.
    m_client->QEventMyStatusPresenter(true, true, false);
    m_engine->Take();
    m_recorder->Take();
    m_client->SlotHangUp();
    QVERIFY(m_engine->Take().contains(QStringLiteral("StopSharing")));
    const QStringList heard = m_recorder->Take();
    QVERIFY2(heard.contains(QStringLiteral("MyStatusPresenter 000")), qPrintable(heard.join(" | ")));
    QVERIFY(!m_client->IAmPresenting());
}

// Requests made on a client whose engine could not be created have to fail with a result code and
// must not touch the null engine.
void TestPresentRequests::withoutEngine()
{
    // The fixture's client goes away first, after the recorder that refers to it. cleanup() then
    // finds empty pointers, which it can reset again.
    m_recorder.reset();
    m_client.reset();
    PanoptixClient::SetEngineFactory([](QWidget*, IPanoptix** out, IPanoptixEvents*) {
        *out = nullptr;
        return KX::E_OUTOFMEMORY;
    });
    PanoptixClient client(nullptr);
    QVERIFY(!client.Engine());
    const QString peer = idText("peer");
    QCOMPARE(client.SlotGrantPresentation(peer, false), KX::E_FAIL);
    QCOMPARE(client.SlotStartPresentation(true), KX::E_FAIL);
    QCOMPARE(client.SlotStopPresentation(), KX::E_FAIL);
    QCOMPARE(client.WithdrawPresentation(), KX::E_FAIL);
    QCOMPARE(client.SlotShowPresentation(true), KX::E_FAIL);
    QCOMPARE(client.StartControl(), KX::E_FAIL);
    QCOMPARE(client.StopControl(), KX::E_FAIL);
    QCOMPARE(client.GrantControl(peer, true), KX::E_FAIL);
    QCOMPARE(client.RequestControl(true), KX::E_FAIL);
    QCOMPARE(client.GrantMedia(peer, PanoptixClient::kMediaHand, true), KX::E_FAIL);
    QCOMPARE(client.RequestMedia(PanoptixClient::kMediaHand, true), KX::E_FAIL);
    // The one request in this list that reports success without an engine.
    QCOMPARE(client.JustStartPresentation(), KX::S_OK);
    QCOMPARE(client.JustShowShareDialog(false), KX::E_FAIL);
}

void TestPresentRequests::panelsFollowPresenting()
{
    // Has to exist before presenting begins, since one panel is made for each screen that is known
    // at that moment.
    TwoScreens screens;
    Setup("presenter");
    QSignalSpy status(m_client.get(), &PanoptixClient::SignalMyStatusPresenter);

    // Only the presenting flags count: a presenter who shares nothing has no panels.
    m_client->QEventMyStatusPresenter(true, false, false);
    QCOMPARE(status.count(), 0);
    QVERIFY(m_client->PresenterPanels().isEmpty());

    m_client->QEventMyStatusPresenter(true, true, true);
    QCOMPARE(status.count(), 1);
    const auto panels = m_client->PresenterPanels();
    QCOMPARE(panels.size(), 2);
    // Each hangs from the top edge of its screen, centred on it.
    const int width = panels.at(0)->width();
    // The right edge of a QRect is inclusive, so the first screen spans 0 to 639 and its centre is
    // 639 / 2 = 319. The second spans 640 to 1279, with its centre at 1919 / 2 = 959. A panel 200
    // wide would sit at x = 219 and x = 859.
    QCOMPARE(panels.at(0)->pos(), QPoint(639 / 2 - width / 2, 0));
    QCOMPARE(panels.at(1)->pos(), QPoint((640 + 1279) / 2 - width / 2, 0));
    QVERIFY(panels.at(0)->isVisible() && panels.at(1)->isVisible());
    QVERIFY(panels.at(0)->isWindow());

    // Unpinning or pinning one does the same to the other; the text reaches both.
    const bool pinned = panels.at(0)->isPinned();
    // The starting state is read and not assumed. Two clicks, one on each panel, then bring both
    // back to it.
    QCOMPARE(panels.at(1)->isPinned(), pinned);
    static_cast<QAbstractButton*>(panels.at(0)->pinButton())->click();
    QCOMPARE(panels.at(0)->isPinned(), !pinned);
    QCOMPARE(panels.at(1)->isPinned(), !pinned);
    static_cast<QAbstractButton*>(panels.at(1)->pinButton())->click();
    QCOMPARE(panels.at(0)->isPinned(), pinned);
    m_client->SetPresenterPanelsText(QStringLiteral("Duration: 00:01:05 (123456789)"));
    QCOMPARE(panels.at(1)->text(), QStringLiteral("Duration: 00:01:05 (123456789)"));
    QVERIFY(panels.at(1)->showsDuration());
    // Saves a picture only when the variable names a directory; a normal run skips this.
    if (const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR"); !dir.isEmpty())
        QVERIFY(panels.at(0)->grab().save(QString::fromLocal8Bit(dir) + "/presenterpanel.png"));

    // Sharing the desktop alone keeps panels, recreated; stopping removes both.
    m_client->QEventMyStatusPresenter(true, false, true);
    QCOMPARE(status.count(), 2);
    // The list holds guarded pointers, which turn null when their widget is deleted. No event loop
    // has run since the status changed, so the old panels must be deleted within the call itself
    // and not later.
    QVERIFY(panels.at(0).isNull() && panels.at(1).isNull());
    QCOMPARE(m_client->PresenterPanels().size(), 2);
    const auto second = m_client->PresenterPanels();
    m_client->QEventMyStatusPresenter(true, false, false);
    // The same arguments gave no signal at the top of this test, because nothing was being
    // presented then. Now they end a presentation, and that change is told.
    QCOMPARE(status.count(), 3);
    QVERIFY(m_client->PresenterPanels().isEmpty());
    QVERIFY(second.at(0).isNull() && second.at(1).isNull());
}

void TestPresentRequests::panelsFollowTheRole()
{
    TwoScreens screens;
    Setup("presenter");
    m_client->QEventMyStatusPresenter(true, true, false);
    auto panels = m_client->PresenterPanels();
    QCOMPARE(panels.size(), 2);
    // Both are unpinned explicitly, so that the pinned state checked below can only come from the
    // confirmed role.
    panels.at(0)->SetPinned(false);
    panels.at(1)->SetPinned(false);

    // The role confirmed to the own call pins every panel.
    m_client->QEventPresentationGranted(idText("own"), true);
    QVERIFY(panels.at(0)->isPinned() && panels.at(1)->isPinned());

    // The role going elsewhere removes them.
    m_client->QEventPresentationGranted(idText("peer"), true);
    QVERIFY(m_client->PresenterPanels().isEmpty());
    QVERIFY(panels.at(0).isNull() && panels.at(1).isNull());

    // So does the end of the connection.
    m_client->QEventPresentationGranted(idText("own"), true);
    // Getting the role back is not enough for panels; the presenting flags have to be reported
    // again as well.
    m_client->QEventMyStatusPresenter(true, true, false);
    panels = m_client->PresenterPanels();
    QCOMPARE(panels.size(), 2);
    m_client->QEventDisconnected();
    QVERIFY(m_client->PresenterPanels().isEmpty());
    QVERIFY(panels.at(0).isNull() && panels.at(1).isNull());
}

// The end of the call is told with the roles gone: the views ask the client whether it still
// presents when they hear of it, and a lost meeting's presenter kept Resume and Stop on the bar.
void TestPresentRequests::callEndIsToldWithoutTheRoles()
{
    Setup("presenter moderator");
    QVERIFY(m_client->IAmPresenter());
    // Receives one entry for each report that the call is no longer connected. Comparing it with a
    // single false demands exactly one such report, with presenter, other presenter and moderator
    // all gone by then.
    QList<bool> rolesWhenTold;
    // Serves as the connection's context. It is destroyed before the list above, which ends the
    // connection while the captured list still exists.
    QObject listener;
    connect(m_store->GetEvent(), &KxEvent::SignalConnectedCall, &listener, [&](bool connected) {
        if (!connected)
            rolesWhenTold << (m_client->IAmPresenter() || m_client->HasPresenter() || m_client->Moderator());
    });
    m_client->QEventDisconnected();
    // Retries while the event loop runs, so the report may also come later than the call that
    // ended the connection.
    QTRY_COMPARE(rolesWhenTold, QList<bool>{false});
}

// The engine's outline reports the change through its handler; the client stops once and says so.
void TestPresentRequests::screensChangedStopsOnce()
{
    TwoScreens screens;
    Setup("presenter");
    m_client->QEventMyStatusPresenter(true, true, false);
    QCOMPARE(m_client->PresenterPanels().size(), 2);
    m_engine->Take();

    QString shown;
    // Set up before the screens change, so that the message box is read and closed by its own Ok
    // button as soon as it shows.
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown = box->windowTitle() + " | " + box->text();
        box->button(QMessageBox::Ok)->click();
    });
    KX::DesktopOverlay overlay;
    // A minute is far longer than the test, so the overlay's own timer stays out of it and the
    // checks happen only where they are called by hand.
    overlay.setCheckInterval(60000);
    overlay.show();
    // The screen is taken away after the overlay was shown for two screens, so the check that
    // follows finds a different layout.
    screens.screens.pop_back();
    overlay.SlotScreenGeomCheckTimeout();
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(shown, QStringLiteral("Screen Sharing Stopped | Screen Sharing has been stopped because your display "
                                   "configuration has changed. Changes to display configuration must be made prior "
                                   "to screen share. Please try again."));
    QVERIFY(m_client->PresenterPanels().isEmpty());
    // The last two entries are what giving up a held role asks for, as in the requests table;
    // another StopSharing comes before them.
    QCOMPARE(m_engine->Take(), (QStringList{"StopSharing", "StopSharing", "GrantPresentation own 0"}));

    // The same presentation gives no second message.
    overlay.SlotScreenGeomCheckTimeout();
    // Tries both ways in, the overlay's check and the client's slot. The short wait after it lets
    // queued work run before the log is found empty.
    m_client->SlotScreensChanged(0);
    QTest::qWait(50);
    QVERIFY(m_engine->Take().isEmpty());
    overlay.hide();
}

void TestPresentRequests::moderatorOnlyFromTheServer()
{
    Setup("free");
    QSignalSpy changed(m_client.get(), &PanoptixClient::SignalLocalIsModeratorChanged);

    // What the main window passes on from a participant's status text.
    QCOMPARE(m_client->SlotXpsModeratorStatus(true, QString(), true), KX::HRESULT(0x80070005u));
    QCOMPARE(m_client->SlotXpsModeratorStatus(true, m_client->MyClientGuid(), true), KX::HRESULT(0x80070005u));
    QVERIFY(!m_client->Moderator());
    QCOMPARE(changed.count(), 0);

    // The server's answer to the client's own request.
    m_bed->api.SetVariant(QStringLiteral("addModerator"), QStringLiteral("ok"));
    QVERIFY(KX::Succeeded(m_client->AddModerator(QString())));
    QTRY_VERIFY_WITH_TIMEOUT(m_client->Moderator(), XpsTestBed::kWaitMs);
    QCOMPARE(changed.count(), 1);
    m_bed->api.SetVariant(QStringLiteral("removeModerator"), QStringLiteral("unchanged"));
    QVERIFY(KX::Succeeded(m_client->RemoveModerator(QString())));
    // Two commands have been sent so far, one to add and one to remove. The mark is expected to
    // stay, so there is no change to wait for: the test waits for the command to arrive and then
    // leaves time for its "unchanged" reply.
    QVERIFY(m_bed->WaitForCommands(2));
    QTest::qWait(100);
    QVERIFY(m_client->Moderator());
    m_bed->api.SetVariant(QStringLiteral("removeModerator"), QStringLiteral("ok"));
    QVERIFY(KX::Succeeded(m_client->RemoveModerator(QString())));
    QTRY_VERIFY_WITH_TIMEOUT(!m_client->Moderator(), XpsTestBed::kWaitMs);
    // One signal for gaining the mark and one for losing it; the reply "unchanged" in between
    // added none.
    QCOMPARE(changed.count(), 2);
}

void TestPresentRequests::otherParticipantsModerator()
{
    Setup("moderator");
    QStringList marks;
    // Without the participant list the participant is unknown: nothing is marked or sent.
    QCOMPARE(m_client->SlotXpsModeratorStatus(true, kPeerClient, true), KX::E_FAIL);
    QVERIFY(m_engine->Take().isEmpty());

    // Stands in for the participant list: it knows a single client and writes each state change
    // down as call, kind and flag, for example "peer 4 1".
    updateSessionLinks([&marks](SessionLinks& links) {
        links.participantCallByClient = [](const QString& client, QString* call) {
            if (client != kPeerClient)
                return KX::E_INVALIDARG;
            *call = idText("peer");
            return KX::S_OK;
        };
        links.setParticipantState = [&marks](const QString& call, int kind, bool on) {
            marks.append(QStringLiteral("%1 %2 %3").arg(call == idText("peer") ? "peer" : call).arg(kind).arg(on));
        };
    });
    QCOMPARE(m_client->SlotXpsModeratorStatus(true, kPeerClient, true), KX::S_OK);
    QCOMPARE(m_client->SlotXpsModeratorStatus(true, kPeerClient, false), KX::S_OK);
    // A status whose first argument is false fails even for a known participant. In the next call
    // the lookup's own error code comes back to the caller.
    QCOMPARE(m_client->SlotXpsModeratorStatus(false, kPeerClient, true), KX::E_FAIL);
    QCOMPARE(m_client->SlotXpsModeratorStatus(true, QStringLiteral("{C9}"), true), KX::E_INVALIDARG);
    // Of the four calls above only the first two leave a trace, each with one text to the peer and
    // one mark in the list.
    QCOMPARE(m_engine->Take(), (QStringList{"SendText peer c:moderator:true", "SendText peer c:moderator:false"}));
    QCOMPARE(marks, (QStringList{"peer 4 1", "peer 4 0"}));
    // Taking the mark from the peer leaves this client's own mark alone.
    QVERIFY(m_client->Moderator());
}

// An empty question means that no box may appear, and the answer 0 is then not used. Otherwise the
// answer is the value of the button to click.
void TestPresentRequests::autoShare_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("asked");

    QTest::newRow("nobody presents") << "free" << "" << 0 << "" << QStringList{"GrantPresentation own 1"};
    // On yes, the present holder loses the role before the own call gets it, so the order of the
    // two grants is part of the check.
    QTest::newRow("known presenter, yes") << "viewer" << "Ann" << int(QMessageBox::Yes)
        << "Ann is already presenting.  Do you want to present instead?"
        << QStringList{"GrantPresentation peer 0", "GrantPresentation own 1"};
    // With no name in the row the name lookup is not installed, and the text falls back to
    // "Someone else". Answering no sends nothing to the engine.
    QTest::newRow("unknown presenter, no") << "viewer" << "" << int(QMessageBox::No)
        << "Someone else is already presenting.  Do you want to present instead?" << QStringList{};
}

void TestPresentRequests::autoShare()
{
    QFETCH(QString, state);
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, asked);

    Setup(state);
    if (!name.isEmpty())
        updateSessionLinks([name](SessionLinks& links) {
            links.participantNameByCall = [name](const QString& call) { return call == idText("peer") ? name : QString(); };
        });
    // The timer's handler returns with its question open; the answer grants later.
    const KxTest::OpenedDialog opened = KxTest::dialogOpenedBy([this] { m_client->SlotExecAutoShare(); });
    QVERIFY2(!opened.waitedInside, "the automatic share waited for its question");
    auto* box = qobject_cast<QMessageBox*>(opened.dialog.data());
    // Covers both cases in one comparison: without a box the text counts as empty, which equals
    // the empty question of the first row.
    QCOMPARE(box ? box->text() : QString(), question);
    if (box) {
        // While the question is open, nothing may have been asked of the engine.
        QCOMPARE(m_engine->Take(), QStringList());
        box->button(QMessageBox::StandardButton(answer))->click();
        // The dialog is held by a guarded pointer, so this waits until the box has been deleted,
        // by which time the answer has been dealt with.
        QTRY_VERIFY(!opened.dialog);
    }
    QCOMPARE(m_engine->Take(), asked);
}

// "first" is what the engine's log holds right after the call, "later" what is added once the
// retry time has passed. stopTakes tells whether the whiteboard is gone by the time of the retry.
void TestPresentRequests::shareDialogWaitsForTheWhiteboard_data()
{
    QTest::addColumn<bool>("stopAction");
    QTest::addColumn<bool>("stopTakes");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("later");

    QTest::newRow("own stop, whiteboard ends") << false << true << QStringList{"StopSharing"}
                                               << QStringList{"AutoShare 0", "ShareApplication 0"};
    // When the window has installed its stop action, the client runs that and sends no StopSharing
    // of its own; the retry then goes on as in the first row.
    QTest::newRow("window's stop action") << true << true << QStringList{"stop action"}
                                          << QStringList{"AutoShare 0", "ShareApplication 0"};
    // One retry only: a whiteboard that stays presented ends the attempt.
    QTest::newRow("whiteboard stays") << false << false << QStringList{"StopSharing"} << QStringList{};
}

void TestPresentRequests::shareDialogWaitsForTheWhiteboard()
{
    QFETCH(bool, stopAction);
    QFETCH(bool, stopTakes);
    QFETCH(QStringList, first);
    QFETCH(QStringList, later);

    Setup("presenter");
    m_engine->whiteboardShared = true;
    if (stopAction)
        updateSessionLinks([this](SessionLinks& links) {
            // Writes into the engine's own log, so the hook shows up in the same sequence as the
            // requests.
            links.stopPresentationAction = [this] { m_engine->log.append("stop action"); };
        });
    // Success is returned although no dialog has been asked for yet: the call has only begun to
    // stop the whiteboard, and the rest depends on the retry.
    QCOMPARE(m_client->JustShowShareDialog(false), KX::S_OK);
    QCOMPARE(m_engine->Take(), first);
    // Changed before the event loop runs again, so the retry already sees the outcome that the row
    // describes.
    m_engine->whiteboardShared = !stopTakes;
    // qWait() keeps the event loop running, which lets the retry timer fire; the extra 300 ms
    // leave room for a slow machine.
    QTest::qWait(PanoptixClient::kShareRetryMs + 300);
    QCOMPARE(m_engine->Take(), later);
    if (!stopTakes) {
        // Waits for longer than a second retry interval, so a further attempt would show up in the
        // log.
        QTest::qWait(PanoptixClient::kShareRetryMs + 100);
        QVERIFY(m_engine->Take().isEmpty());
    }
}

// The test class is declared in this source file, so the moc output that belongs to its Q_OBJECT
// has to be included here as well, after the class.
QTEST_MAIN(TestPresentRequests)
#include "tst_presentrequests.moc"
