// The main window's side of the QML layer: the objects found in a view that has them, the models
// published before it loads, the host's answers from the window's own parts, the window's signals
// relayed, later parts' slots reached by name, the server client's and the panels' links, and the
// question before closing on the test recording.
#include "mainwindow/pz4.h"
#include "mainwindow/pz4qmlhost.h"

#include "dialogs/invite/addroom.h"
#include "panels/kxlineedit.h"
#include "panels/kxlistmodel.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantlistview.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxnotifications.h"
#include "qml/kxparticipantlist.h"
#include "qml/kxrecordedvideolist.h"
#include "qml/kxsessionlist.h"
#include "qml/kxwindowmanager.h"
#include "server/xps.h"
#include "server/xpslinks.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "session/sessionlinks.h"
#include "sessions/recordedtableview.h"
#include "sessions/sessionlistdockwidget.h"
#include "voip/iphonehost.h"
#include "voip/pzphone.h"

#include "core/services/settingsstore.h"

#include "tests/dialogs/delayednotice.h"
#include "tests/mainwindow/pz4suite.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/connectivitytestserver.h"

#include <QAbstractButton>
#include <QQmlContext>
#include <QQuickItem>
#include <QUuid>
#include <QtTest>

struct Pz4TestAccess
{
    // The exit a row began is held before it quits and then forgotten, so the next row closes the
    // same window again.
    static void ForgetExit(pz4* window) { window->exitUnderWay = false; }
};

namespace {

QUrl viewUrl(const char* name)
{
    return QUrl::fromLocalFile(QString::fromLocal8Bit(qgetenv("KX_TEST_DATA")) + QStringLiteral("/mainwindow/")
                               + QLatin1String(name));
}

QString Id(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'))).toString();
}

} // namespace

class TestPz4Qml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void objectsAreFoundAndModelsPublished();
    void hostAnswersFromTheWindowsParts();
    void windowSignalsReachTheHost();
    void menuActionsReachTheWindow();
    void roomDialogComesAndGoes();
    void serverClientLinks();
    void panelsAndListsReachTheWindow();
    void dialsReachTheDialRoutine();
    void testRecordingAsksBeforeClosing_data();
    void testRecordingAsksBeforeClosing();
    void cleanupTestCase();

private:
    pz4QmlHost* Host() const { return m_window->QmlHost(); }

    static constexpr int kStartWaitMs = 60000;
    KxTest::ConnectivityTestServer m_connectivity;
    QPointer<pz4> m_window;
};

void TestPz4Qml::initTestCase()
{
    // Start-up's network test reaches a connectivity server here, as it would on a real machine:
    // a test that failed later would show its error box in the middle of another test.
    QVERIFY(m_connectivity.Start());
    settingsSetValue(QStringLiteral("custom_testserver_dns"), QStringLiteral("127.0.0.1"));
    settingsSetValue(QStringLiteral("custom_testserver_port"), int(m_connectivity.serverPort()));
    new Skin;
    KxStateEngine::SetInstance(new KxStateEngine);
    new Xps;
    settingsSetValue(QStringLiteral("custom_netMonitor"), false);
    m_window = new pz4(KxTest::pz4App());
    m_window->SetMainViewSource(viewUrl("allobjects.qml"));
    m_window->Initialize(QString(), QStringList(), false);
    QCOMPARE(m_window->QmlView()->status(), QQuickWidget::Ready);
    QTRY_VERIFY_WITH_TIMEOUT(m_connectivity.connections > 0, kStartWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Setup::Instance()->IsNetworkTestRunning(), kStartWaitMs);
}

void TestPz4Qml::objectsAreFoundAndModelsPublished()
{
    pz4* window = m_window;
    for (const auto& [name, className] : {std::pair{"sessionOptions", "KX::KxSessionOptions"},
                                          {"accountInfo", "KX::KxAccountInfo"},
                                          {"windowManager", "KX::KxWindowManager"},
                                          {"webView", "KX::KxWebView"},
                                          {"feedbackWebView", "KX::KxWebView"},
                                          {"notifications", "KX::KxNotifications"},
                                          {"settings", "KX::KxQmlSettings"}})
        QVERIFY2(window->FindQmlObject(QLatin1String(name), className), name);
    QCOMPARE(Host()->SessionOptions(), window->FindQmlObject(QStringLiteral("sessionOptions"), "QObject"));
    QCOMPARE(Host()->Notifications(), window->FindQmlObject(QStringLiteral("notifications"), "QObject"));
    QVERIFY(Host()->WindowManager());
    QCOMPARE(qvariant_cast<QObject*>(window->QmlView()->rootContext()->contextProperty(QStringLiteral("accountInfo"))),
             window->FindQmlObject(QStringLiteral("accountInfo"), "QObject"));

    // The models were there while the view loaded.
    QObject* published = window->FindQmlObject(QStringLiteral("publishedAtLoad"), "QObject");
    QVERIFY(published);
    QVERIFY(published->property("models").toBool());

    // With a window manager in the view its group of the table is made: no row whose ends exist
    // is left unconnected.
    for (const Pz4Connection& row : Pz4ConnectionTable()) {
        if (row.group == 'W')
            QVERIFY2(window->ConnectionState(row.number) != Pz4ConnectionState::Failed
                         && window->ConnectionState(row.number) != Pz4ConnectionState::NotMade,
                     qPrintable(QString::number(row.number)));
    }
}

void TestPz4Qml::hostAnswersFromTheWindowsParts()
{
    pz4* window = m_window;
    KX::KxQmlHost* host = KX::KxQmlHost::Instance();
    QCOMPARE(host, static_cast<KX::KxQmlHost*>(Host()));
    QVERIFY(host->RecordDialog());
    QCOMPARE(host->RecordingTable(), window->Form().listRecordings);
    QVERIFY(host->SessionListModel());
    QCOMPARE(host->RecordedVideoList(), static_cast<KX::IRecordedVideoList*>(window->RecordedVideoListModel()));
    QCOMPARE(host->MainView(), static_cast<QQuickWidget*>(window->QmlView()));

    // Shift and Control as the window's event filter sees them.
    QCOMPARE(host->HeldKeys(), Qt::KeyboardModifiers(Qt::NoModifier));
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &shift);
    QKeyEvent control(QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier);
    QCoreApplication::sendEvent(window, &control);
    QCOMPARE(host->HeldKeys(), Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier));
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
    QCoreApplication::sendEvent(window, &shiftUp);
    QCOMPARE(host->HeldKeys(), Qt::KeyboardModifiers(Qt::ControlModifier));
    QKeyEvent controlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &controlUp);

    // The participant count follows the registry through the published model, into the view.
    QSignalSpy counted(host, &KX::KxQmlHost::SignalParticipantCountChanged);
    window->Form().dockParticipants->SlotParticipantEnter(Id(1), Id(2), TerminalType::Client, QStringLiteral("Ada"));
    QCOMPARE(host->ParticipantCount(), 1);
    QVERIFY(!counted.isEmpty());
    QObject* published = window->FindQmlObject(QStringLiteral("publishedAtLoad"), "QObject");
    QCOMPARE(published->property("participants").toInt(), 1);
}

void TestPz4Qml::windowSignalsReachTheHost()
{
    pz4* window = m_window;
    KX::KxQmlHost* host = Host();
    QSignalSpy connected(host, &KX::KxQmlHost::SignalConnectedCall);
    QSignalSpy validated(host, &KX::KxQmlHost::SignalValidateSuccess);
    QSignalSpy granted(host, &KX::KxQmlHost::SignalPresentationGranted);
    QSignalSpy failed(host, &KX::KxQmlHost::SignalConnectFail);
    QSignalSpy muted(host, &KX::KxQmlHost::SignalLocalMuted);
    // The validation faked here has no account behind it: the login window would close, and with
    // it, for want of an account, this window.
    delete window->GetLoginWindow();
    emit window->SignalConnectedCall(true);
    emit window->SignalValidateSuccess();
    emit window->SignalPresentationGranted(true);
    emit window->SignalConnectFail(EPz4Result(7), QStringLiteral("no route"));
    emit window->SignalLocalMuted(true);
    QCOMPARE(connected.value(0), QVariantList{true});
    QCOMPARE(validated.count(), 1);
    QCOMPARE(granted.value(0), QVariantList{true});
    QCOMPARE(failed.value(0), (QVariantList{7, QStringLiteral("no route")}));
    // A signal a later part adds joins the relay by its name.
    QCOMPARE(muted.value(0), QVariantList{true});

    const QStringList waiting = window->WaitingQmlSignals();
    QVERIFY(!waiting.contains(QStringLiteral("SignalLocalMuted(bool)")));
    QVERIFY(!waiting.contains(QStringLiteral("SignalControlRejected()")));
    QVERIFY(window->RelayedQmlSignals().contains(QStringLiteral("SignalLocalMuted(bool)")));
    QVERIFY(window->RelayedQmlSignals().contains(QStringLiteral("SignalControlRejected()")));
    // Every relayed signal has its sender in the window: a waiting one would never reach the views.
    QVERIFY2(waiting.isEmpty(), qPrintable(waiting.join(QLatin1String(", "))));
}

// The view's menu actions run the window's own: the preferences and the support dialog show,
// and a participant's start of a presentation asks the moderators first.
void TestPz4Qml::menuActionsReachTheWindow()
{
    KX::KxQmlHost* host = Host();
    Setup* setup = Setup::Instance();
    QVERIFY(setup);
    host->PreferencesAction();
    QTRY_VERIFY(setup->isVisible());
    setup->reject();

    host->SupportAction();
    QWidget* support = nullptr;
    QTRY_VERIFY([&support] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && QLatin1String(widget->metaObject()->className()) == QLatin1String("DialogSupport"))
                support = widget;
        }
        return support != nullptr;
    }());
    support->hide();

    QStringList asked;
    KxTest::whenBoxShown([&asked](QMessageBox* box) {
        asked << box->text();
        box->button(QMessageBox::No)->click();
    });
    QSignalSpy requested(m_window.data(), &pz4::SignalRequestedPresentation);
    host->StartPresentationAction();
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first(), QVariantList{false});
    QCOMPARE(asked, QStringList{QStringLiteral("Request presentation?")});
}

// The view's "add room" opens one free-standing dialog, which is gone once cancelled.
void TestPz4Qml::roomDialogComesAndGoes()
{
    Host()->CreateRoomDialog();
    QList<addRoom*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* room = qobject_cast<addRoom*>(widget); room && room->isVisible())
            shown << room;
    }
    QCOMPARE(shown.size(), 1);
    QPointer<addRoom> dialog = shown.first();
    QVERIFY(!dialog->parentWidget());
    dialog->reject();
    QTRY_VERIFY(!dialog);
}

void TestPz4Qml::serverClientLinks()
{
    pz4* window = m_window;
    const XpsLinks links = xpsLinks();
    QVERIFY(links.scheduleInitialDial && links.hideRoomList);
    // No dial waits for the room list: hiding it ends the wait for a first dial, which is then
    // no longer scheduled.
    links.hideRoomList();
    QVERIFY(!links.scheduleInitialDial());
    QCOMPARE(Host()->ScheduleInitialDial(), false);

    pzphone* phone = pzphone::Instance();
    QVERIFY(phone && links.micDeviceName && links.speakerDeviceName);
    QCOMPARE(links.micDeviceName(), phone->GetMicDeviceName());
    QCOMPARE(links.speakerDeviceName(), phone->GetSpeakerDeviceName());

    // A session's notice: over the window, as plain text, OK counting down before it can be pressed.
    const QString text = QStringLiteral("<b>Maintenance</b> tonight");
    KxTest::DelayedNotice seen;
    KxTest::whenNoticeShown(seen);
    bool closed = false;
    links.showSessionNotice(text, [&closed] { closed = true; });
    // Shown, not waited for: it tells when it was closed.
    QTRY_VERIFY(closed);
    QCOMPARE(seen.text, text);
    QVERIFY(seen.plainText);
    QCOMPARE(seen.title, QStringLiteral("Important Notice"));
    QCOMPARE(seen.button, QStringLiteral("OK (5)"));
    QVERIFY(!seen.okAtFirst);
    QCOMPARE(seen.parent, static_cast<QWidget*>(window));
}

void TestPz4Qml::panelsAndListsReachTheWindow()
{
    pz4* window = m_window;
    Ui::pz4Class& ui = window->Form();
    QCOMPARE(ui.dockParticipants->MainWindow(), window->PanelHost());
    QCOMPARE(ui.dockSessions->MainWindow(), window->SessionsHost());
    // Both lists of participants act through the window: the Hand Raise list's menu too.
    QCOMPARE(ui.listParticipants->PanelHost(), window->PanelHost());
    QCOMPARE(ui.listHandRaise->PanelHost(), window->PanelHost());

    QSignalSpy chat(window, &pz4::SignalPXSendChat);
    window->PanelHost()->SendChatToCall(Id(1), QStringLiteral("hello"));
    QCOMPARE(chat.value(0), (QVariantList{Id(1), QStringLiteral("hello")}));

    auto* notifications = qobject_cast<KX::KxNotifications*>(Host()->Notifications());
    QSignalSpy received(notifications, &KX::KxNotifications::textChatReceived);
    window->PanelHost()->NotifyTextChatReceived();
    QCOMPARE(received.count(), 1);

    auto* manager = qobject_cast<KX::KxWindowManager*>(window->FindQmlObject(QStringLiteral("windowManager"), "QObject"));
    QVERIFY(manager && manager->textChatView());
    window->PanelHost()->SetChatPanelDraggable(false);
    QVERIFY(!manager->textChatView()->isDraggable());
    window->PanelHost()->SetChatPanelDraggable(true);
    QVERIFY(manager->textChatView()->isDraggable());

    QCOMPARE(window->SessionsHost()->GetSessionDockModel(), static_cast<QAbstractItemModel*>(ui.dockSessions->Model()));
    window->SessionsHost()->SetDialNumberText(QStringLiteral("5551234"));
    QCOMPARE(ui.editNumber->text(), QStringLiteral("5551234"));
}

// The phone's, the lists' and the views' dials reach the window's dial routine: here its first gate
// stops them and says so, a required update pending.
void TestPz4Qml::dialsReachTheDialRoutine()
{
    updateSessionLinks([](SessionLinks& links) { links.mustUpdate = [] { return true; }; });
    int viewAnswer = KX::S_OK;
    const std::vector<std::function<void()>> dials = {
        [] { phoneHost()->Dial(QStringLiteral("5551234"), true, true, true); },
        [this] { m_window->SessionsHost()->Dial(QStringLiteral("5551234"), true, true, true); },
        [this, &viewAnswer] { viewAnswer = Host()->Dial(QStringLiteral("5551234"), true, true, true); },
    };
    for (const auto& dial : dials) {
        QStringList shown;
        KxTest::whenBoxShown([&shown](QMessageBox* box) {
            shown << box->text();
            box->button(QMessageBox::Ok)->click();
        });
        dial();
        QTRY_COMPARE(shown, QStringList{QStringLiteral("E3010701: A required update must be installed before you can continue.")});
    }
    // A view that asked hears of the refusal at once, not by its own time-out.
    QVERIFY(KX::Failed(viewAnswer));
    updateSessionLinks([](SessionLinks& links) { links.mustUpdate = nullptr; });
}

void TestPz4Qml::testRecordingAsksBeforeClosing_data()
{
    QTest::addColumn<QString>("dialled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("exits");
    QTest::newRow("another meeting") << QStringLiteral("5559999") << int(QMessageBox::No) << false << true;
    QTest::newRow("test recording, stay") << QStringLiteral("5551234") << int(QMessageBox::No) << true << false;
    QTest::newRow("test recording, leave") << QStringLiteral("5551234") << int(QMessageBox::Yes) << true << true;
}

void TestPz4Qml::testRecordingAsksBeforeClosing()
{
    QFETCH(QString, dialled);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, exits);
    pz4* window = m_window;
    settingsSetValue(QStringLiteral("custom_testRecordingAccessCode"), QStringLiteral("5551234"));
    // Closing quits without the close prompt.
    Pref::SetValue(QStringLiteral("pref_closeAsk"), false, true);
    int quits = 0;
    pz4::SetQuitTimer([&quits](int, std::function<void()>) { ++quits; });
    const auto restore = qScopeGuard([window] {
        pz4::SetQuitTimer(nullptr);
        Pz4TestAccess::ForgetExit(window);
    });
    PanoptixClient::Instance()->SetDialedSession(dialled, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QStringList questions;
    KxTest::whenBoxShown([&questions, answer](QMessageBox* box) {
        questions << box->text();
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    // Closed to quit, the window goes and the exit action takes over; it ends the process after
    // its pause.
    QVERIFY(!window->close());
    QCOMPARE(questions, asked ? QStringList{QStringLiteral("Disconnect from the Test My Setup playback?")} : QStringList());
    QCOMPARE(window->isVisible(), !exits);
    QCOMPARE(quits, exits ? 1 : 0);
    settingsRemove(QStringLiteral("custom_testRecordingAccessCode"));
    PanoptixClient::Instance()->SetDialedSession(QString(), false);
}

void TestPz4Qml::cleanupTestCase()
{
    delete m_window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete Skin::Instance();
    KxTest::stopPz4Services();
}

int main(int argc, char** argv)
{
    return KxTest::runPz4Suite<TestPz4Qml>(argc, argv);
}

#include "tst_pz4qml.moc"
