// Event reports: the envelope around the caller's details, and what reaches the service's
// "onEvent" command from the voice stack, the tuning wizard and the crash-report upload. Error
// notices: each failure signal's box, through the connection table.
#include "tests/mainwindow/pz4bed.h"

#include "dialogs/dialoglinks.h"
#include "session/kxevent.h"
#include "voip/iphonehost.h"

#include "app/kxmac.h"
#include "app/launchname.h"
#include "prefs/options.h"
#include "prefs/pref.h"
#include "prefs/skin.h"

#include "core/services/appversion.h"
#include "core/services/platformutils.h"
#include "core/services/servicelinks.h"

#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"

#include <QAction>

using namespace KxTest;

// These write the window's flags directly, so a row of the current-call report can ask for a state
// without going through what leads to it. The window is shared between rows, so whoever sets a
// flag here has to put it back.
struct Pz4TestAccess
{
    static void SetOffline(pz4* window, bool offline) { window->offlineMode = offline; }
    static void SetInitialized(pz4* window, bool initialized) { window->initialized = initialized; }
};

namespace {

// The envelope as the service receives it, around the details' own text.
QString report(const QString& details, const QString& location = QString())
{
    // The details go in unquoted because they are JSON already; the location stands between quotes
    // and must come percent-encoded. Giving arg() the four values at once replaces the markers in
    // one pass, so a percent sign and digit inside a value, as in "%7B0a1b-2c%7D", is not read as
    // a marker. The reports are compared as text, so the order of the keys counts.
    return QStringLiteral("{\"eventdetails\":%1,\"locationid\":\"%2\",\"os\":\"%3\",\"version\":\"%4\"}")
        .arg(details, location, getOsVersionString(), GetAppVersion());
}

// One line of the current-call report: an 18-character label and the value.
QString line(const char* label, const QString& value)
{
    // leftJustified() pads but does not cut: "DNS:" gets 14 blanks, while a label longer than 18
    // characters would push its value to the right.
    return QString::fromLatin1(label).leftJustified(18) + value + QStringLiteral("\r\n");
}

QString header(const char* name)
{
    // The width is 79 visible characters plus 2 for the line break in front, which is part of the
    // padded string. "- General " takes 10 of them, so 69 dashes follow.
    return QStringLiteral("\r\n- %1 ").arg(QLatin1String(name)).leftJustified(2 + 79, QLatin1Char('-')) + "\r\n";
}

// The failures the window explains, by where they come from.
const std::vector<std::function<void(Pz4Bed&)>> kFailures = {
    [](Pz4Bed&) { emit Xps::Instance()->SignalXPSRecorderCommandTimeOut(); },
    [](Pz4Bed& bed) { emit bed.store->GetEvent()->SignalUnrecognizedMedia(); },
    [](Pz4Bed& bed) { emit bed.store->GetEvent()->SignalReBootRequired(QStringLiteral("<b>not shown</b>")); },
    [](Pz4Bed& bed) { emit bed.phone->SignalVoipOutBlocked(4); },
    [](Pz4Bed& bed) { emit bed.phone->SignalVoipSubsystemFailure(); },
    [](Pz4Bed& bed) { emit bed.store->GetEvent()->SignalCorruptMedia(QStringLiteral("not shown")); },
    [](Pz4Bed& bed) { bed.ui().actionShowSending->trigger(); },
};

// Stands for the incoming-call box: it knows the caller only by the text to show.
class CallerIdReceiver : public QObject
{
    Q_OBJECT

public:
    QStringList heard;

public slots:
    void SlotCallerIdLookup(bool ok, QString key, QString show)
    {
        // The flag is written as 1 or 0, so a failed lookup with nothing to show reads
        // "0|5550199|". Key and text are filled in together, which keeps a percent sign in the key
        // from being taken for a marker.
        heard << QStringLiteral("%1|%2|%3").arg(ok).arg(key, show);
    }
};

} // namespace

// Qt Test runs the slots in the order declared here. The two tests that need a service build a bed
// of their own inside a block and come first, while m_bed is still empty; the later ones share
// m_bed, made by whichever of them runs first. Kept in this order, no two windows exist at once.
class TestPz4Reports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void envelope_data();
    void envelope();
    void reportsReachTheService();
    void callerIdReachesTheIncomingCallBox();
    void notices_data();
    void notices();
    void voiceErrorConnectingLeavesFirst();
    void currentCallReport_data();
    void currentCallReport();
    // Resetting an empty pointer does nothing, so a run of just the envelope rows, which makes no
    // window, ends here too.
    void cleanupTestCase() { m_bed.reset(); }

private:
    // InitOnce() and the server beds of the individual tests are given this same object. Being
    // declared before m_bed, it also outlives the shared window.
    TestCa m_ca;
    // One window for the notices: each row only shows a box.
    std::unique_ptr<Pz4Bed> m_bed;
};

void TestPz4Reports::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestPz4Reports"));
}

// In the last row the keys are inserted from "z" on but expected as bytes, message, ratio, z,
// since QVariantMap sorts by key. Its 9007199254740993 is 2^53 + 1, the first whole number a
// double cannot hold: a detour through one would give a last digit of 2.
void TestPz4Reports::envelope_data()
{
    QTest::addColumn<QVariantMap>("details");
    QTest::addColumn<QString>("loginGuid");
    QTest::addColumn<QString>("expected");

    QTest::newRow("dropped voice") << QVariantMap{{"reason", "voicedropped"}} << QString()
                                   << report(R"({"reason":"voicedropped"})");
    // An empty map has to give an empty object, not null or a missing field.
    QTest::newRow("no details") << QVariantMap() << QString() << report("{}");
    QTest::newRow("login GUID in braces")
        << QVariantMap{{"reason", "internetavailable"}} << "{0a1b-2c}"
        << report(R"({"reason":"internetavailable"})", "%7B0a1b-2c%7D");
    // Nested maps keep key order, text its escapes, and 64-bit values every digit.
    QTest::newRow("nested, escaped, 64-bit")
        << QVariantMap{{"z", QVariantMap{{"b", true}, {"a", QVariantList{1, "x"}}}},
                       {"bytes", qint64(9007199254740993LL)},
                       {"message", "say \"hi\"\n"},
                       {"ratio", 0.5}}
        << QString()
        << report(R"({"bytes":9007199254740993,"message":"say \"hi\"\n","ratio":0.5,"z":{"a":[1,"x"],"b":true}})");
}

void TestPz4Reports::envelope()
{
    QFETCH(QVariantMap, details);
    QFETCH(QString, loginGuid);
    QFETCH(QString, expected);
    // The GUID reaches the envelope through the settings, not as an argument. Every row therefore
    // stores its own, the empty one included, and checks that the write succeeded; otherwise the
    // GUID of the row before could end up in the report.
    QCOMPARE(settingsSetEncoded(QStringLiteral("pref_loginGuid"), loginGuid), KX::S_OK);
    QCOMPARE(pz4::EventReport(details), expected);
}

void TestPz4Reports::reportsReachTheService()
{
    // The server is declared outside the inner block so that it outlives the window, and its
    // address is in the settings before the window is built, because start-up already reads it.
    XpsTestBed server(m_ca);
    const QString web = XpsTestBed::Url(true, server.web.Port()).toString();
    settingsSetValue(QStringLiteral("custom_webserver_url"), web);
    server.api.SetVariable(QStringLiteral("TEST_HOST"), QStringLiteral("127.0.0.1"));
    server.api.SetVariable(QStringLiteral("TEST_PORT"), QString::number(connectivityTestPort()));
    {
        Pz4Bed bed;
        BoxCollector boxes;
        // The whole list of commands is read anew on each call and cut down to the event reports,
        // so other traffic from the window does not disturb the counts. The order of arrival is
        // kept.
        auto events = [&server] {
            QStringList bodies;
            for (const RecordedRequest& request : server.Commands()) {
                if (StandInControlApi::Command(request) == QLatin1String("onEvent"))
                    bodies << QString::fromUtf8(request.body);
            }
            return bodies;
        };
        // Start-up gave this installation its login GUID, written in braces.
        const QString location = QString::fromLatin1(
            QUrl::toPercentEncoding(settingsGetEncoded(QStringLiteral("pref_loginGuid"), QString())));
        // An empty GUID would make the expected reports agree with ones that carry no location at
        // all, so the opening brace, encoded as %7B, is checked first.
        QVERIFY(location.startsWith(QLatin1String("%7B")));
        // The inner keys are sorted here too: the wizard's reason, test, mic arrive as mic,
        // reason, test. Of the voice error's two texts just the first is reported, as the message.
        QStringList expected{
            report(R"({"message":"failed_to_init","reason":"sipxerror"})", location),
            report(R"({"mic":"ok","reason":"atw","test":"mic"})", location),
            report(R"({"message":"upload_initiated","reason":"crashdump"})", location),
        };
        // The voice stack's error, the tuning wizard's result, the about box's crash upload.
        emit bed.phone->SignalVoipErrorEvent(QStringLiteral("failed_to_init"), QStringLiteral("detail unused"));
        // Waiting for each report before causing the next fixes their order, which the comparison
        // of the full list depends on.
        QTRY_COMPARE_WITH_TIMEOUT(events().size(), 1, XpsTestBed::kWaitMs);
        phoneHost()->ReportEvent({{"reason", "atw"}, {"test", "mic"}, {"mic", "ok"}});
        QTRY_COMPARE_WITH_TIMEOUT(events().size(), 2, XpsTestBed::kWaitMs);
        DialogServices::reportEvent(QStringLiteral("crashdump"), QStringLiteral("upload_initiated"));
        QTRY_COMPARE_WITH_TIMEOUT(events(), expected, XpsTestBed::kWaitMs);
        // None of the three may bother the user: they are sent without a box.
        QCOMPARE(boxes.texts, QStringList());
        // The network went and came back: one report. The monitor's first report, the state at
        // start, sent none.
        const int tests = connectivityTestServer()->connections;
        // Going offline adds nothing to the expected list; the return does. The list matches as
        // soon as that one report is in, and a surplus one arriving later would still spoil the
        // next comparison. The connection count is taken before the change so that a quick network
        // test is not missed.
        bed.window->SlotInternetAvailable(false);
        bed.window->SlotInternetAvailable(true);
        expected << report(R"({"reason":"internetavailable"})", location);
        QTRY_COMPARE_WITH_TIMEOUT(events(), expected, XpsTestBed::kWaitMs);
        // And the network is tested again.
        Pz4Bed::WaitForNetworkTest(tests);
        // A voice leg dropped: reported, and explained to the user.
        QMetaObject::invokeMethod(bed.window, "SlotReDial", Qt::QueuedConnection);
        // The slot is called by name and queued, so it runs while the next line waits. A renamed
        // slot would still compile and show up here as a time-out.
        expected << report(R"({"reason":"voicedropped"})", location);
        QTRY_COMPARE_WITH_TIMEOUT(events(), expected, XpsTestBed::kWaitMs);
        QTRY_COMPARE(boxes.texts.size(), 1);
    }
    settingsRemove(QStringLiteral("custom_webserver_url"));
}

// The phone's lookup goes out as the service's caller-id command; its answer comes back to the
// box that asked, once, keyed by the number; a box closed before the answer is left alone.
void TestPz4Reports::callerIdReachesTheIncomingCallBox()
{
    XpsTestBed server(m_ca);
    settingsSetValue(QStringLiteral("custom_webserver_url"), XpsTestBed::Url(true, server.web.Port()).toString());
    server.api.SetVariable(QStringLiteral("TEST_HOST"), QStringLiteral("127.0.0.1"));
    server.api.SetVariable(QStringLiteral("TEST_PORT"), QString::number(connectivityTestPort()));
    {
        Pz4Bed bed;
        // Number and quick flag are joined to one text per lookup, the flag going out as 1 for
        // true. The number has to arrive with its plus sign and blanks intact.
        auto lookups = [&server] {
            QStringList sent;
            for (const RecordedRequest& request : server.Commands()) {
                if (StandInControlApi::Command(request) == QLatin1String("four11.lookup"))
                    sent << StandInControlApi::Value(request, QStringLiteral("number")) + QLatin1Char('/')
                                + StandInControlApi::Value(request, QStringLiteral("quick"));
            }
            return sent;
        };
        CallerIdReceiver box;
        // Success here means no more than that the lookup was accepted; the answer comes later
        // through the slot.
        QVERIFY(KX::Succeeded(phoneHost()->CallerIdLookup(QStringLiteral("+1 555 0100"), true, &box)));
        QTRY_COMPARE_WITH_TIMEOUT(box.heard, QStringList{"1|+1 555 0100|Ann O'Neil, Springfield"},
                                  XpsTestBed::kWaitMs);
        QCOMPARE(lookups(), QStringList{"+1 555 0100/1"});

        // A number the service does not know must still be answered: the box hears 0 and the
        // number it asked for, with no text, instead of waiting on.
        server.api.SetVariant(QStringLiteral("four11.lookup"), QStringLiteral("unknown"));
        QVERIFY(KX::Succeeded(phoneHost()->CallerIdLookup(QStringLiteral("5550199"), false, &box)));
        QTRY_COMPARE_WITH_TIMEOUT(box.heard.size(), 2, XpsTestBed::kWaitMs);
        QCOMPARE(box.heard.last(), QStringLiteral("0|5550199|"));

        // An empty number is refused on the spot and no command goes out. The count of three
        // lookups further down confirms it: the two before this and the one after.
        QCOMPARE(phoneHost()->CallerIdLookup(QString(), true, &box), KX::E_INVALIDARG);

        StandInControlApi::Behaviour slow;
        // The delay leaves time to delete the receiver while its answer is still on the way.
        slow.delayMs = 300;
        server.api.Set(QStringLiteral("four11.lookup"), slow);
        auto* closed = new CallerIdReceiver;
        QVERIFY(KX::Succeeded(phoneHost()->CallerIdLookup(QStringLiteral("5550100"), false, closed)));
        delete closed;
        QTRY_COMPARE_WITH_TIMEOUT(lookups().size(), 3, XpsTestBed::kWaitMs);
        // The command has reached the server by now, so twice its delay, 600 ms, is enough for the
        // answer to come back. It must neither be delivered to the deleted receiver nor turn up at
        // the other one, whose count stays at 2.
        QTest::qWait(slow.delayMs * 2);
        QCOMPARE(box.heard.size(), 2);
    }
    settingsRemove(QStringLiteral("custom_webserver_url"));
}

// The failure is an index into kFailures, 0 to 6, so an entry put in the middle of that list
// shifts the numbers here. An empty text means that no box may appear.
void TestPz4Reports::notices_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("inCall");
    QTest::addColumn<QString>("shown");

    // The article's id in the link is the same code the notice starts with.
    const QString kb = Setup::GetWebServerUrl() + QStringLiteral("/kb?id=E3010702");
    QTest::newRow("recorder time-out, no call") << 0 << false << QString();
    QTest::newRow("recorder time-out in a call")
        << 0 << true << "E2010502: Could not start/stop the recording.\r\nInformation Code: The operation timed out.";
    QTest::newRow("unrecognized media")
        << 1 << false
        << QStringLiteral("E3010702: There was an error processing data from the server. Please <a href=\"%1\">click "
                          "here</a> for assistance.")
               .arg(kb);
    // The signal carries a text of its own, which the notice must leave out; the corrupt tile row
    // checks the same.
    QTest::newRow("reboot") << 2 << false
                            << "E3010704: Your Presenter Module Driver requires a REBOOT before you can share your "
                               "desktop or applications.";
    QTest::newRow("UDP blocked") << 3 << false
                                 << "E3010603: Voice features disabled because UDP Traffic appears to be blocked.";
    QTest::newRow("audio subsystem") << 4 << false
                                     << "E3010604: You are experiencing a problem with your audio subsystem and may "
                                        "require that you restart your computer.";
    QTest::newRow("corrupt tile") << 5 << false
                                  << "E3010703: Corrupt tile detected.  Please update your client to the latest "
                                     "version to avoid problems viewing the remote image.";
    QTest::newRow("local view, not presenting") << 6 << false << "E3010105: You are not presenting";
}

void TestPz4Reports::notices()
{
    QFETCH(int, failure);
    QFETCH(bool, inCall);
    QFETCH(QString, shown);
    // Made on first use, so that a single row or test can also be run by itself.
    if (!m_bed)
        m_bed = std::make_unique<Pz4Bed>();
    Pz4Bed& bed = *m_bed;
    // The window keeps its call state from row to row, so each one sets it. The recorder time-out
    // depends on it: silent outside a call, explained within one.
    bed.window->SlotConnectedCall(inCall);
    BoxCollector boxes;
    kFailures.at(failure)(bed);
    if (shown.isEmpty()) {
        // That nothing happens cannot be waited for, so a box is given five polling intervals in
        // which to be noticed.
        QTest::qWait(5 * BoxCollector::kPollMs);
        QCOMPARE(boxes.texts, QStringList());
        return;
    }
    QTRY_COMPARE(boxes.texts, QStringList{shown});
    QCOMPARE(boxes.icons, QList<int>{int(QMessageBox::Critical)});
    // The refresh timer of the local view never explains itself.
    bed.window->SlotTimerUpdateBitmap();
    // This wait also catches a notice that the failure itself shows a second time.
    QTest::qWait(5 * BoxCollector::kPollMs);
    QCOMPARE(boxes.texts.size(), 1);
}

// The voice stack could not join the meeting: the window has left the meeting and hung up before
// the text, shown as it came, appears.
void TestPz4Reports::voiceErrorConnectingLeavesFirst()
{
    if (!m_bed)
        m_bed = std::make_unique<Pz4Bed>();
    Pz4Bed& bed = *m_bed;
    bed.window->SlotConnectedCall(true);
    // The agent is shared with the rows before, so its counter need not be at zero; what counts is
    // that it rises from here.
    const int hangUps = bed.agent->hangUps;
    bool leftWhenShown = false;
    QStringList shown;
    whenBoxShown([&](QMessageBox* box) {
        // Read at the moment the box is up. Checked after the box had closed, the counter could
        // not tell whether hanging up came before or after it.
        leftWhenShown = bed.agent->hangUps > hangUps;
        shown << KxTest::shownText(box);
        box->button(QMessageBox::Ok)->click();
    });
    LogCapture log;
    const QString text = QStringLiteral("<b>488</b> Not Acceptable Here");
    emit bed.phone->SignalVoipErrorConnecting(2, text);
    QTRY_COMPARE(shown.size(), 1);
    QVERIFY(leftWhenShown);
    // Markup in the stack's words is shown as the words themselves.
    QCOMPARE(shown.first(), text);
    QCOMPARE(log.Lines().filter(QStringLiteral("VoIP: There was an error connecting to the meeting: ") + text).size(), 1);
}

// The flags act on separate parts of the report: a voice call adds the first section, offline a
// line before the network section, a host account changes the account lines, and a start not yet
// done leaves out the audio section.
void TestPz4Reports::currentCallReport_data()
{
    QTest::addColumn<bool>("voiceCall");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("accountHost");
    QTest::addColumn<bool>("started");

    QTest::newRow("no call") << false << false << false << true;
    QTest::newRow("voice call") << true << false << false << true;
    QTest::newRow("offline, host account on a guest installation") << false << true << true << true;
    QTest::newRow("before the deferred start") << false << false << false << false;
}

// The report as the log receives it, golden but for what the machine itself answers; it goes to
// support, so neither the account password nor a PIN may be in it.
void TestPz4Reports::currentCallReport()
{
    QFETCH(bool, voiceCall);
    QFETCH(bool, offline);
    QFETCH(bool, accountHost);
    QFETCH(bool, started);
    if (!m_bed)
        m_bed = std::make_unique<Pz4Bed>();
    Pz4Bed& bed = *m_bed;
    // Both secrets are stored before the report is made, so that there is something to leak, and
    // are distinctive enough to be searched for as they stand.
    const QString password = QStringLiteral("Secret-Pa55");
    const QString pin = QStringLiteral("918273");
    Pref::SetValue(QStringLiteral("pref_acctUsername"), QStringLiteral("alice"), true, Pref::LeaveEnabled, true);
    Pref::SetValue(QStringLiteral("pref_acctPassword"), password, true, Pref::LeaveEnabled, true);
    settingsSetEncoded(QStringLiteral("custom_autoRemotePin"), pin);
    // The installation's login GUID as start-up stores it and hands it to the server client.
    settingsSetEncoded(QStringLiteral("pref_loginGuid"), QStringLiteral("{7e57-10c}"));
    // In this report the GUID appears with its braces as they are, unlike in an event report,
    // where they are percent-encoded.
    Xps::Instance()->SetLocationKey(QStringLiteral("{7e57-10c}"));
    settingsSetValue(QStringLiteral("pref_acctHost"), accountHost);
    bed.agent->callActive = voiceCall;
    Pz4TestAccess::SetOffline(bed.window, offline);
    Pz4TestAccess::SetInitialized(bed.window, started);

    // As the log window asks for it.
    const QString report = serviceLinks().statusReport(QStringLiteral("\r\n"));
    // The shared window is put back before the first check, because a failing check returns at
    // once and would leave the next row an offline or unstarted window.
    bed.agent->callActive = false;
    Pz4TestAccess::SetOffline(bed.window, false);
    Pz4TestAccess::SetInitialized(bed.window, true);

    // Without a skin both names stay empty, and the expected texts then begin with the blank
    // before "Host" or "Guest".
    Skin* skin = Skin::Instance();
    const QString installedName = skin ? skin->SkinDisplayName(Skin::FileSkinKey()) : QString();
    const QString accountName = skin ? skin->SkinDisplayName(Skin::AccountSkinKey()) : QString();
    const QString installed = installedName + (Skin::IsHost() ? " Host" : " Guest");
    const QString account = accountName + (accountHost ? " Host" : " Guest");
    QString expected;
    // The agent reports a voice call but no meeting was joined, so the values are empty and the
    // data server shows a bare ":0". The labels are printed and padded all the same.
    if (voiceCall) {
        expected += header("Current Call") + line("Access Code:", "") + line("Meeting GUID:", "")
                    + line("Data Server:", ":0") + line("Voice Server:", "") + line("DNS:", "") + line("NAT:", "")
                    + line("IP2:", "");
    }
    expected += header("General") + line("Location Id:", "{7e57-10c}")
                + line("Account Info:", accountHost ? "Not Validated  *[Installed: " + installed + "]" : "Not Validated")
                + line("Version:", GetAppVersion()) + line("OS:", getOsVersionString())
                + line("Memory:", KxMac::GetSystemMemoryInfo()) + line("DPI:", QString::number(bed.window->Dpi()))
                + line("Premium:", "false") + line("Username:", "alice")
                + line("Type:", "Account: " + account + ", Installed: " + installed)
                + line("Log Level:", QString::number(LogWindow::LogLevel())) + line("Path:", GetExecutablePath(true))
                + line("Options:", Options::GetOptionString());
    if (offline)
        expected += QStringLiteral("Currently in Offline mode!\r\n");
    // The exact comparison ends with this heading. What follows depends more on the machine, so
    // single lines are searched for there instead.
    expected += header("Network");
    QVERIFY2(report.startsWith(expected), qPrintable(report));
    // Cutting by length is right only because the line above has established that the report
    // begins with the expected text.
    const QString network = report.mid(expected.size());
    QVERIFY2(network.contains(line("Web  Server:", Setup::GetWebServerQUrl().toString())), qPrintable(network));
    QVERIFY(network.contains(line("VoIP Server:", "voice.example.com")));
    QVERIFY(network.contains(line("Private IPs:", getLocalIPv4Addresses().join(','))));
    QVERIFY(network.contains(line("User Proxy:", "No Proxies")));
    // Comparing with the flag tests both directions: the audio heading with its input line must be
    // there after the start and missing before it.
    QCOMPARE(network.contains(header("Audio") + line("Input:", Pref::GetString("pref_voiceInputdevice"))), started);
    QVERIFY(network.contains(header("Presentation") + line("Can Present:", "false")));
    // The closing rule is 79 dashes, as wide as the headings, followed by two blank lines.
    QVERIFY(network.endsWith("\r\n" + QString(79, '-') + "\r\n\r\n\r\n"));
    // The search covers the whole report, not just the network part, since the account's name is
    // printed in the general section.
    QVERIFY(!report.contains(password));
    QVERIFY(!report.contains(pin));
}

KX_TEST_MAIN_ISOLATED(TestPz4Reports)
#include "tst_pz4reports.moc"
