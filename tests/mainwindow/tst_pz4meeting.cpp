// One meeting on loopback as a moderator meets it: the window looks the meeting up at the stand-in
// of the service, its data call reaches the data server's room over TLS and its voice leg a sipp
// conference bridge; a second participant, the engine's test host in a process of its own, enters
// and asks for everything a participant can. The window's questions are answered as a user would,
// and what reached the other participant is compared with a reviewed record of the same run.
#include "tests/mainwindow/pz4bed.h"

#include "localservice/dataserver.h"
#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"
#include "prefs/pref.h"

#include "tests/engine/hostprocess.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"
#include "tests/voip/sipppeer.h"

#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QSignalSpy>

using namespace KxTest;

namespace {

const QString kCode = QStringLiteral("123456789");
const QUuid kSession = QUuid::fromString(QStringLiteral("{5E551011-0000-4000-8000-0000000000B1}"));
constexpr int kWaitMs = 20000;

// What the other participant's engine reported that the window caused: who entered and left, the
// grants and the texts, with the two call ids by name and the version by kind. Frames, display
// changes and the like depend on timing and are left out, and so are the participant states ("s:"),
// which the window sends again at every change of its own and which fall between the steps as they
// come.
QStringList Moderation(const QStringList& events, const QString& ann, const QString& pat)
{
    static const QStringList kept{"ParticipantEnter", "ParticipantLeave", "PresentationGranted", "ControlGranted",
                                  "MediaGranted", "ClientCommandReceived", "ChatReceived"};
    static const QRegularExpression version(QStringLiteral("( v:).*$"));
    QStringList lines;
    for (QString event : events) {
        if (!kept.contains(event.section(QLatin1Char(' '), 0, 0)) || event.contains(QLatin1String(" s:")))
            continue;
        event.replace(ann, QLatin1String("<ann>"), Qt::CaseInsensitive);
        event.replace(pat, QLatin1String("<pat>"), Qt::CaseInsensitive);
        lines << event.replace(version, QStringLiteral("\\1<version>"));
    }
    return lines;
}

QStringList Golden(const QString& name)
{
    QFile file(qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/mainwindow/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("(missing %1)").arg(file.fileName())};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith('#'); }),
                lines.end());
    return lines;
}

} // namespace

class TestPz4Meeting : public QObject
{
    Q_OBJECT

private:
    TestCa m_ca;

    // The participant that is not the window, as the window's participant list holds it.
    static CParticipant* Named(Pz4Bed& bed, const QString& name)
    {
        CParticipant* found = nullptr;
        bed.ui().dockParticipants->FindParticipantByName(name, &found);
        return found;
    }
    static QStringList Sent(const XpsTestBed& stand, const QString& command, const QString& parameter)
    {
        QStringList values;
        for (const RecordedRequest& request : stand.Commands()) {
            if (StandInControlApi::Command(request) == command)
                values << StandInControlApi::Value(request, parameter);
        }
        return values;
    }

private slots:
    void initTestCase()
    {
        XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestPz4Meeting"));
        QCOMPARE(settingsSetValue(QStringLiteral("pref_encryption"), true), KX::S_OK);
    }
    void init() { Options::Reset(); }

    void oneMeeting();
};

void TestPz4Meeting::oneMeeting()
{
    // The service: its command API, the data server's room and the voice bridge.
    XpsTestBed stand(m_ca);
    DataServer data([](const QUuid&, QString* title, MeetingRoom::Rules*) {
        *title = QStringLiteral("Loopback Review");
        return true;
    });
    QString error;
    QVERIFY2(data.Start(QHostAddress::LocalHost, 0, m_ca.ServerConfiguration(), &error), qPrintable(error));
    SippPeer bridge;
    // The bridge holds the call through the whole meeting, which is slow under the sanitizers.
    bridge.UseTimeout(240);
    QVERIFY(bridge.StartServer(QStringLiteral("uas_answer_bye_on_key.xml"),
                               {QStringLiteral("-set"), QStringLiteral("rtpport"),
                                QString::number(SippPeer::FreeUdpPort())}));
    stand.api.SetVariant(QStringLiteral("getSessionGuidFromPin"), QStringLiteral("room"));
    stand.api.SetVariable(QStringLiteral("DATA_PORT"), QString::number(data.Port()));
    stand.api.SetVariable(QStringLiteral("SESSION_GUID"), kSession.toString().toUpper());
    stand.api.SetVariable(QStringLiteral("CLIENT_GUID"), data.IssueTicket(kSession, true, true).toString().toUpper());
    stand.api.SetVariable(QStringLiteral("VOICE_SERVER"), bridge.Address());
    stand.api.SetVariable(QStringLiteral("TEST_HOST"), QStringLiteral("127.0.0.1"));
    stand.api.SetVariable(QStringLiteral("TEST_PORT"), QString::number(connectivityTestPort()));
    settingsSetValue(QStringLiteral("custom_webserver_url"), XpsTestBed::Url(true, stand.web.Port()).toString());

    // The window, with the real engine and the real voice stack.
    auto startNotices = std::make_unique<BoxCollector>();
    Pz4Bed bed(true, false);
    startNotices.reset();
    Pref::SetValue(QStringLiteral("pref_encryption"), true, true);
    bed.UseRealPhone(bridge.Address());
    if (QTest::currentTestFailed())
        return;

    // The other participant, in a process of its own.
    HostProcess pat;
    QVERIFY(pat.Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca.Directory()}));
    for (const QString& command :
         {QStringLiteral("name Pat"), QStringLiteral("host 127.0.0.1"), QStringLiteral("port %1").arg(data.Port()),
          QStringLiteral("ssl 1"), QStringLiteral("session ") + kSession.toString(),
          QStringLiteral("client ") + data.IssueTicket(kSession, false, false).toString()})
        QVERIFY(pat.Run(command) >= 0);

    LogCapture log;
    BoxCollector boxes(QMessageBox::Yes);
    QSignalSpy balloons(bed.window, &pz4::SignalTrayBalloon);
    QSignalSpy voiceUp(bed.phone, &pzphone::SignalVoipConnected);
    QSignalSpy voiceDown(bed.phone, &pzphone::SignalVoipDisconnected);
    const auto why = [&] {
        return boxes.texts.join(QLatin1Char('\n')) + QLatin1Char('\n')
            + log.Lines().filter(QRegularExpression(QStringLiteral("(?i)voip|sip|data|xps"))).join(QLatin1Char('\n'))
            + QLatin1Char('\n') + bridge.Output() + QLatin1Char('\n') + pat.Events().join(QLatin1Char('\n'));
    };

    // Join: the meeting is looked up, the voice leg and the data call come up, encrypted.
    bed.window->Dial(kCode, true, true, false, pz4::DialSource::Local);
    QTRY_VERIFY2_WITH_TIMEOUT(bed.client()->IsConnected() && !bed.window->LocalCallId().isEmpty(), qPrintable(why()),
                              kWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(voiceUp.size() == 1, qPrintable(why()), kWaitMs);
    QCOMPARE(Sent(stand, QStringLiteral("getSessionGuidFromPin"), QStringLiteral("pin")), QStringList{kCode});
    QVERIFY(bed.client()->Encrypted());
    // The key in the status bar says so.
    const auto shownKey = [&bed] {
        for (QLabel* label : bed.ui().statusBar->findChildren<QLabel*>()) {
            if (label->toolTip() == QLatin1String("Encrypted Chat and Presentation") && !label->isHidden())
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shownKey(), kWaitMs);

    // Pat enters.
    QVERIFY(pat.Run(QStringLiteral("connect")) >= 0);
    QTRY_VERIFY2_WITH_TIMEOUT(Named(bed, QStringLiteral("Pat")), qPrintable(why()), kWaitMs);
    CParticipant* other = Named(bed, QStringLiteral("Pat"));
    QVERIFY(!other->isLocal);
    QVERIFY(pat.WaitForEvent(QStringLiteral("ParticipantEnter peer 1 Ann")));
    // Pat says what a client says of itself on entering: on the phone, in the data session, muted.
    QVERIFY(pat.Run(QStringLiteral("command - s:1110000000000000")) >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(other->dataConnected && other->onVoice && other->muted, kWaitMs);
    // The bridge's participant list would name Pat's phone channel; this bridge keeps none.
    other->channel = QStringLiteral("SIP/0102");
    const QString annCall = bed.window->LocalCallId();
    const QString patCall = other->CallText();

    // A hand goes up; the moderator lets Pat speak (the participant list's "unmute").
    QVERIFY(pat.Run(QStringLiteral("requestmedia 444e4148 1")) >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(other->handRaised, kWaitMs);
    QVERIFY(KX::Succeeded(bed.window->MuteParticipantByCall(other, false)));
    QVERIFY2(pat.WaitForEvent(QStringLiteral("MediaGranted own DNAH 1")), qPrintable(why()));
    QTRY_COMPARE_WITH_TIMEOUT(Sent(stand, QStringLiteral("mute"), QStringLiteral("b")), QStringList{"0"}, kWaitMs);
    QCOMPARE(Sent(stand, QStringLiteral("mute"), QStringLiteral("guid")), QStringList{"SIP/0102"});

    // Pat asks for the whiteboard.
    QVERIFY(pat.Run(QStringLiteral("requestmedia 4b585742 1")) >= 0);
    QVERIFY2(pat.WaitForEvent(QStringLiteral("MediaGranted own KXWB 1")), qPrintable(why()));

    // The moderator takes the presenter role (as "take presentation" does before sharing); Pat asks
    // for control of that screen.
    QVERIFY(KX::Succeeded(bed.client()->SlotGrantPresentation(bed.window->LocalCallId(), true)));
    QVERIFY2(pat.WaitForEvent(QStringLiteral("PresentationGranted peer 1")), qPrintable(why()));
    QVERIFY(pat.Run(QStringLiteral("requestcontrol 1")) >= 0);
    QVERIFY2(pat.WaitForEvent(QStringLiteral("ControlGranted own 1")), qPrintable(why()));

    // Pat asks to present, then for support.
    QVERIFY(pat.Run(QStringLiteral("requestpresentation 1")) >= 0);
    QVERIFY2(pat.WaitForEvent(QStringLiteral("PresentationGranted own 1")), qPrintable(why()));
    QVERIFY(pat.Run(QStringLiteral("requestmedia 54505553 1")) >= 0);
    QVERIFY2(pat.WaitForEvent(QStringLiteral("MediaGranted own TPUS 1")), qPrintable(why()));
    QCOMPARE(boxes.texts, (QStringList{"Allow Pat Whiteboard Sharing", "Grant remote control to 'Pat'?",
                                       "Make Pat the presenter", "Provide remote support to Pat"}));

    // The bridge hangs up on the moderator's "#": the voice leg goes, the meeting stays.
    QTest::mouseClick(bed.ui().btnPound, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(voiceDown.size() == 1, qPrintable(why()), kWaitMs);
    QVERIFY2(bridge.WaitSucceeded(), qPrintable(why()));
    QTRY_VERIFY_WITH_TIMEOUT(!bed.store->IsConnected(PanoptixClient::kVoiceChannel), kWaitMs);
    QTest::qWait(500);
    QVERIFY(bed.client()->IsConnected());
    QVERIFY(bed.store->IsConnected(PanoptixClient::kDataChannel));
    QVERIFY(!pat.Events().contains(QStringLiteral("ParticipantLeave peer")));
    QStringList shown;
    for (const QList<QVariant>& balloon : balloons)
        shown << balloon.value(1).toString();
    QVERIFY2(shown.endsWith(QStringLiteral("A Phone Call has been removed from your Data Session")),
             qPrintable(shown.join(QLatin1Char('|'))));

    // Leave.
    boxes.texts.clear();
    bed.window->SlotActionDisconnectAll(false);
    QCOMPARE(boxes.texts, QStringList{"Exit current meeting?"});
    QVERIFY2(pat.WaitForEvent(QStringLiteral("ParticipantLeave peer")), qPrintable(why()));
    QTRY_VERIFY_WITH_TIMEOUT(!bed.client()->IsConnected(), kWaitMs);

    QVERIFY(pat.Run(QStringLiteral("quit")) >= 0);
    QCOMPARE(pat.Finish(), 0);
    const QStringList wire = Moderation(pat.Events(), annCall, patCall);
    QVERIFY2(wire == Golden(QStringLiteral("meeting-wire.txt")), qPrintable(wire.join(QLatin1Char('\n'))));
}

KX_TEST_MAIN_ISOLATED(TestPz4Meeting)
#include "tst_pz4meeting.moc"
