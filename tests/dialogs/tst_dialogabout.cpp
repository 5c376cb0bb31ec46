#include "dialogs/support/dialogabout.h"
#include "dialogs/dialoglinks.h"

#include "core/desktop/fileutils.h"
#include "core/services/appversion.h"
#include "panels/kxprogressbar.h"
#include "tests/dialogs/boxcollector.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"

#include <QLabel>
#include <QPushButton>
#include <QUdpSocket>
#include <QtTest>

#include <pcap/pcap.h>

#include <unistd.h>

namespace {

// Upper limit for the polling checks, not a fixed delay: a check goes on as soon as its condition
// holds.
constexpr int kWaitMs = 10000;

// Frames in a capture file, or -1 when libpcap cannot read it.
int FramesIn(const QString& path)
{
    // libpcap writes its error text here and expects room for PCAP_ERRBUF_SIZE characters. The
    // text is dropped, as callers see a failure to open as -1.
    char error[PCAP_ERRBUF_SIZE] = {};
    pcap_t* file = pcap_open_offline(QFile::encodeName(path).constData(), error);
    if (!file)
        return -1;
    int frames = 0;
    pcap_pkthdr* header = nullptr;
    const u_char* data = nullptr;
    // pcap_next_ex gives 1 for a packet and a negative value both at the end of the file and on a
    // read error. A file cut off inside a frame therefore counts the frames before the cut and
    // does not give -1.
    while (pcap_next_ex(file, &header, &data) == 1)
        ++frames;
    pcap_close(file);
    return frames;
}

// Replaces what the file held before, because WriteOnly truncates. The file is closed when the
// local object goes out of scope, so the bytes are there for the dialog once this returns.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// Builds the expected event list for a pass that reports the same event for each archive, such as
// three times "crashdump/discarded"; a count of 0 gives an empty list.
QStringList Times(int count, const QString& text)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

} // namespace

class TestDialogAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each data row too, so no row of filter or crashArchives
    // sees the dialog of the row before.
    void init();
    void cleanup();
    void filter_data();
    void filter();
    void fileName();
    void helpLinkCarriesTheVersion();
    void startWithoutDetectOrConnection();
    void emptyFilterIsRefused();
    void detectWithoutTheRight();
    void captureOnLoopbackAndSend();
    void crashArchives_data();
    void crashArchives();
    void crashPassUploadsInNameOrder();
    void crashPassDeletesWhenToldTo();
    void failedCrashUploadEndsThePass();

private:
    // Searches the whole child tree by object name and widget type, and gives null when either
    // differs. The names used in the tests must therefore match the object names in the dialog.
    template <typename W>
    W* Child(const char* name) const
    {
        return m_dialog->findChild<W*>(QLatin1String(name));
    }
    // Makes the service name its own hosts (and a connection to it, whose local address a
    // capture uses).
    // Sends `hosts` as the service's own; the server client keeps `kept` (all of them when not given).
    void SetOwnHosts(const QStringList& hosts, const QStringList& kept);
    // For lists the server client takes over unchanged.
    void SetOwnHosts(const QStringList& hosts) { SetOwnHosts(hosts, hosts); }
    QList<RecordedRequest> Commands(const QString& command) const;
    QStringList PlaceArchives() const;

    // Every bed is built from this one, so it is declared before them and destroyed after them.
    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    std::unique_ptr<DialogAbout> m_dialog;
    // What the dialog reported, each entry as "reason/message", in the order of the reports.
    QStringList m_events;
    // Whether this process is expected to have the capture right; the capture tests choose between
    // running and skipping by it.
    bool m_root = false;
};

void TestDialogAbout::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestDialogAbout"));
    // Run once more by CTest without CAP_NET_RAW (setpriv), where root is root without the right.
    m_root = ::geteuid() == 0 && !qEnvironmentVariableIsSet("KX_CAPTURE_RIGHT_DROPPED");
    // The link is set once for the whole run and holds `this`, while dialogs come and go. That is
    // why init clears the list and does not set the link again.
    updateDialogLinks([this](DialogLinks& links) {
        links.reportEvent = [this](const QString& reason, const QString& message) {
            m_events << reason + QLatin1Char('/') + message;
        };
    });
}

void TestDialogAbout::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    // Picks the getNearestServer reply whose host list SetOwnHosts fills in through the IPS
    // variable.
    m_bed->api.SetVariant(QStringLiteral("getNearestServer"), QStringLiteral("hosts"));
    m_dialog = std::make_unique<DialogAbout>();
    m_events.clear();
}

// Takes down in the reverse order of init, and removes the directory last, when no dialog is left
// to use it. Archives that a test leaves behind on purpose, as failedCrashUploadEndsThePass does,
// would otherwise turn up in the next crash pass.
void TestDialogAbout::cleanup()
{
    m_dialog.reset();
    m_bed.reset();
    QDir(getDataDirectory()).removeRecursively();
}

// Runs a whole getNearestServer exchange and returns once the client holds the expected list. The
// checks inside return from this helper only, so after a failure the calling test still runs on,
// already marked as failed.
void TestDialogAbout::SetOwnHosts(const QStringList& hosts, const QStringList& kept)
{
    QString ips;
    // Two hosts a and b become "<ip>a</ip><ip>b</ip>"; an empty list gives an empty string.
    for (const QString& host : hosts)
        ips += QStringLiteral("<ip>%1</ip>").arg(host);
    m_bed->api.SetVariable(QStringLiteral("IPS"), ips);
    // WaitForCommands is given a total, not an increase, so the count is taken before the request
    // goes out.
    const int before = m_bed->Commands().size();
    QVERIFY(KX::Succeeded(m_bed->xps->GetNearestServer(QString(), QString())));
    QVERIFY(m_bed->WaitForCommands(before + 1));
    // The command's arrival says nothing yet about its reply, so the client's list is polled until
    // the reply has been taken in.
    QTRY_COMPARE_WITH_TIMEOUT(m_bed->xps->GetOwnHostList(), kept, kWaitMs);
}

// Keeps the order in which the requests were recorded; crashPassUploadsInNameOrder relies on that
// to compare the order of uploads.
QList<RecordedRequest> TestDialogAbout::Commands(const QString& command) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : m_bed->Commands()) {
        if (StandInControlApi::Command(request) == command)
            found << request;
    }
    return found;
}

void TestDialogAbout::filter_data()
{
    // The server client already drops what is no host name or address; the dialog's filter is
    // built from what it kept and checks each name again.
    QTest::addColumn<QStringList>("hosts");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("filter");
    QTest::newRow("one name") << QStringList{"data1.example.com"} << QStringList{"data1.example.com"}
                              << "host data1.example.com";
    // Each host gets a `host` term of its own, and the terms are joined with " or ", so three
    // hosts make two joints.
    QTest::newRow("two names and an address")
        << QStringList{"web.example.com", "data-2.example.com", "192.0.2.7"}
        << QStringList{"web.example.com", "data-2.example.com", "192.0.2.7"}
        << "host web.example.com or host data-2.example.com or host 192.0.2.7";
    QTest::newRow("a name that would widen the filter is left out")
        << QStringList{"web.example.com", "x or port 22"} << QStringList{"web.example.com"} << "host web.example.com";
    QTest::newRow("names with filter syntax are left out")
        << QStringList{"a.example.com)", "b.example.com"} << QStringList{"b.example.com"} << "host b.example.com";
    // The library would refuse the whole filter for a name it reads as one of its words: such a
    // name is escaped, whichever words the library has.
    QTest::newRow("names spelled as filter words are escaped")
        << QStringList{"not", "es-is", "TCP", "mask", "msu", "not.example.com"}
        << QStringList{"not", "es-is", "TCP", "mask", "msu", "not.example.com"}
        << "host \\not or host \\es-is or host TCP or host \\mask or host \\msu or host not.example.com";
    // Both names are dropped, and the filter is then empty. emptyFilterIsRefused covers what Start
    // does with such a filter.
    QTest::newRow("nothing usable") << QStringList{"a b", "-x"} << QStringList{} << "";
}

// The expected values show that escaping goes by the whole name in its exact case: `not` gets a
// backslash, while TCP and not.example.com stay as they are.
void TestDialogAbout::filter()
{
    QFETCH(QStringList, hosts);
    QFETCH(QStringList, kept);
    QFETCH(QString, filter);
    SetOwnHosts(hosts, kept);
    QCOMPARE(m_dialog->captureFilter(), filter);
}

// The dots of the version and the colons of the time both become underscores, and date and time
// parts are padded to two digits: 7 March at 14:05:09 gives 2011_03_07-14_05_09.
void TestDialogAbout::fileName()
{
    QCOMPARE(DialogAbout::captureFileName(QStringLiteral("5.0.63.26"), QDateTime(QDate(2011, 3, 7), QTime(14, 5, 9))),
             QStringLiteral("pz5-5_0_63_26-2011_03_07-14_05_09.cap"));
}

// Compares the parts of the link one by one, so the order of the query items is left open.
void TestDialogAbout::helpLinkCarriesTheVersion()
{
    const QUrl help(m_dialog->captureHelpUrl());
    QCOMPARE(help.path(), QStringLiteral("/capture"));
    QCOMPARE(help.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(QUrlQuery(help).queryItemValue(QStringLiteral("version")), GetAppVersion());
    QCOMPARE(QUrlQuery(help).queryItemValue(QStringLiteral("client")), QStringLiteral("pz5"));
    QVERIFY(Child<QLabel>("lblCaptureInfo")->text().contains(QStringLiteral("Get more details")));
}

void TestDialogAbout::startWithoutDetectOrConnection()
{
    // Before any detection there is no capture object: Start does nothing and stays safe.
    m_dialog->SlotCaptureStart();
    QVERIFY(!Child<QPushButton>("btnCaptureSend")->isEnabled());
    QVERIFY(!m_dialog->capture());
    // Stop is called with no capture object as well, since capture() was null just above.
    m_dialog->SlotCaptureStop();
    QVERIFY(!Child<QPushButton>("btnCaptureStop")->isEnabled());
}

void TestDialogAbout::emptyFilterIsRefused()
{
    if (!m_root)
        QSKIP("detecting needs the right to capture (CAP_NET_RAW)");
    // The client drops the name for its blanks, which leaves an empty list and so an empty filter.
    // To libpcap an empty filter matches every packet, which is the case Start has to refuse.
    SetOwnHosts({QStringLiteral("not a host")}, {});
    // Detecting is what creates the capture object; without it Start would do nothing, and the
    // isRunning check below would have no object to ask.
    m_dialog->SlotCaptureDetect();
    QVERIFY(Child<QPushButton>("btnCaptureStart")->isEnabled());
    BoxCollector boxes;
    m_dialog->SlotCaptureStart();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("capture of all traffic is not made")));
    QVERIFY(!Child<QPushButton>("btnCaptureStop")->isEnabled());
    QVERIFY(!m_dialog->capture()->isRunning());
}

// The counterpart of the tests that skip without the right: the failed detection has to explain
// itself in a box, leave Detect available for another try and keep Start disabled.
void TestDialogAbout::detectWithoutTheRight()
{
    if (m_root)
        QSKIP("the capture right is there; tst_dialogabout_noright runs this without it");
    BoxCollector boxes;
    m_dialog->SlotCaptureDetect();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("CAP_NET_RAW")));
    QVERIFY(boxes.texts.first().contains(QStringLiteral("Get more details")));
    QVERIFY(Child<QPushButton>("btnCaptureDetect")->isEnabled());
    QVERIFY(!Child<QPushButton>("btnCaptureStart")->isEnabled());
    QVERIFY(!DialogAbout::isCaptureDriverInstalled());
}

void TestDialogAbout::captureOnLoopbackAndSend()
{
    if (!m_root)
        QSKIP("capturing needs the right to capture (CAP_NET_RAW)");
    SetOwnHosts({QStringLiteral("127.0.0.1")});
    QVERIFY(DialogAbout::isCaptureDriverInstalled());
    m_dialog->SlotCaptureDetect();
    QVERIFY(!Child<QPushButton>("btnCaptureDetect")->isEnabled());
    QSignalSpy capturing(m_dialog.get(), &DialogAbout::SignalCapturingPackets);
    QStringList files;
    // Two captures within one second each get a file of their own.
    for (int round = 0; round < 2; ++round) {
        m_dialog->SlotCaptureStart();
        QVERIFY(Child<QPushButton>("btnCaptureStop")->isEnabled());
        QVERIFY(!Child<QPushButton>("btnCaptureSend")->isEnabled());
        // The spy counts over both rounds: the first goes from 1 to 2, the second from 3 to 4.
        // Traffic is made only after the start signal, since frames sent earlier could be missed.
        QTRY_COMPARE_WITH_TIMEOUT(capturing.size(), 2 * round + 1, kWaitMs);
        // Traffic to the service's host: another command to the stand-in.
        const int before = m_bed->Commands().size();
        m_bed->xps->GetNearestServer(QString(), QString());
        QVERIFY(m_bed->WaitForCommands(before + 1));
        // The count in the dialog rises some time after the traffic, so it is polled; stopping
        // before it did could leave a file without frames.
        QTRY_VERIFY_WITH_TIMEOUT(Child<QLabel>("lblCount")->text().toInt() > 0, kWaitMs);
        m_dialog->SlotCaptureStop();
        QTRY_COMPARE_WITH_TIMEOUT(capturing.size(), 2 * round + 2, kWaitMs);
        QCOMPARE(capturing.last().first().toBool(), false);
        QVERIFY(Child<QPushButton>("btnCaptureSend")->isEnabled());
        QVERIFY(Child<QPushButton>("btnCaptureStart")->isEnabled());
        files << m_dialog->captureFilePath();
        // Reads the file back through libpcap, which proves a readable capture with frames in it
        // and not just a file that exists.
        QVERIFY(FramesIn(files.last()) > 0);
    }
    QVERIFY(files.first() != files.last());
    QVERIFY(Child<QLabel>("lblCaptureDetails")->text().contains(QFileInfo(files.last()).fileName()));
    QCOMPARE(Child<QLabel>("lblCaptureDetails")->toolTip(), files.last());

    // Both spies are in place before Send, because the start signal comes during that call and is
    // compared right after it without waiting.
    QSignalSpy started(m_dialog.get(), &DialogAbout::SignalUploadStarted);
    QSignalSpy complete(m_dialog.get(), &DialogAbout::SignalUploadComplete);
    m_dialog->SlotCaptureSend();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toBool(), true);
    QVERIFY(!Child<QPushButton>("btnCaptureStart")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, kWaitMs);
    QVERIFY(Child<QPushButton>("btnCaptureStart")->isEnabled());
    // A sent capture cannot be sent twice, while Start is available again for a new one.
    QVERIFY(!Child<QPushButton>("btnCaptureSend")->isEnabled());
    const RecordedRequest upload = Commands(QStringLiteral("file.uploadForSupport")).first();
    QVERIFY(StandInControlApi::Value(upload, QStringLiteral("fn")).startsWith(QStringLiteral("pz5-")));
    QCOMPARE(StandInControlApi::Value(upload, QStringLiteral("n")), QStringLiteral("Packet Capture"));
    // The upload leaves the capture on disk, so its bytes can be compared with what arrived. It is
    // the second file that must have gone, not the first.
    QFile sent(files.last());
    QVERIFY(sent.open(QIODevice::ReadOnly));
    QCOMPARE(m_bed->api.Uploads().first(), sent.readAll());
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        m_dialog->grab().save(dir + QStringLiteral("/dialogabout.png"));
    }
}

void TestDialogAbout::crashArchives_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("archive");
    QTest::newRow("upper case") << "PZ5-2026-12-01.zip" << true;
    QTest::newRow("lower-case prefix") << "pz5crash.zip" << true;
    QTest::newRow("upper-case suffix") << "PZ5crash.ZIP" << true;
    QTest::newRow("another suffix") << "PZ5crash.txt" << false;
    QTest::newRow("another name") << "crash-PZ5.zip" << false;
    QTest::newRow("zip inside the name only") << "PZ5.zip.part" << false;
}

void TestDialogAbout::crashArchives()
{
    QFETCH(QString, name);
    QFETCH(bool, archive);
    QCOMPARE(DialogAbout::isCrashArchive(name), archive);
}

// Writes the archives in the order b, a, c and returns them as a, b, c, the order a pass has to
// use. A case-sensitive sort would put pz5-a.ZIP last, because capital P sorts before small p, so
// the mixed case checks that case is ignored.
QStringList TestDialogAbout::PlaceArchives() const
{
    const QString folder = getDataDirectory();
    const QStringList names{QStringLiteral("PZ5-b.zip"), QStringLiteral("pz5-a.ZIP"), QStringLiteral("PZ5-c.zip")};
    for (const QString& name : names)
        WriteFile(folder + QLatin1Char('/') + name, "crash of " + name.toLatin1());
    // These two must survive a pass: one has the prefix without the suffix, the other the suffix
    // without the prefix.
    WriteFile(folder + QStringLiteral("/PZ5-notes.txt"), "not an archive");
    WriteFile(folder + QStringLiteral("/other.zip"), "not a crash report");
    return {folder + QStringLiteral("/pz5-a.ZIP"), folder + QStringLiteral("/PZ5-b.zip"),
            folder + QStringLiteral("/PZ5-c.zip")};
}

void TestDialogAbout::crashPassUploadsInNameOrder()
{
    const QStringList archives = PlaceArchives();
    QSignalSpy complete(m_dialog.get(), &DialogAbout::SignalCrashSendComplete);
    BoxCollector boxes(QMessageBox::Save);
    m_dialog->sendCrashReports();
    // The signal comes once for each pass and carries the full paths of the archives that were
    // uploaded.
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, kWaitMs);
    QCOMPARE(complete.first().first().toStringList(), archives);
    QCOMPARE(boxes.texts.size(), 1);
    // The question names what it found.
    QVERIFY(boxes.texts.first().contains(QStringLiteral("pz5-a.ZIP\nPZ5-b.zip\nPZ5-c.zip")));
    QStringList sentNames;
    for (const RecordedRequest& upload : Commands(QStringLiteral("file.uploadForSupport"))) {
        sentNames << StandInControlApi::Value(upload, QStringLiteral("fn"));
        QCOMPARE(StandInControlApi::Value(upload, QStringLiteral("n")), QStringLiteral("Crash Report"));
    }
    QCOMPARE(sentNames, (QStringList{"pz5-a.ZIP", "PZ5-b.zip", "PZ5-c.zip"}));
    QCOMPARE(m_events, Times(3, QStringLiteral("crashdump/upload_initiated")));
    for (const QString& archive : archives)
        QVERIFY(!QFileInfo::exists(archive));
    QVERIFY(QFileInfo::exists(getDataDirectory() + QStringLiteral("/PZ5-notes.txt")));
    QVERIFY(QFileInfo::exists(getDataDirectory() + QStringLiteral("/other.zip")));

    // A second pass applies the answer without asking, and finds nothing left.
    WriteFile(getDataDirectory() + QStringLiteral("/PZ5-d.zip"), "later crash");
    m_dialog->sendCrashReports();
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 2, kWaitMs);
    // The list holds the new archive alone, so the three from the first pass were not taken again.
    QCOMPARE(complete.last().first().toStringList(), QStringList{getDataDirectory() + QStringLiteral("/PZ5-d.zip")});
    QCOMPARE(boxes.texts.size(), 1);
}

void TestDialogAbout::crashPassDeletesWhenToldTo()
{
    const QStringList archives = PlaceArchives();
    QSignalSpy complete(m_dialog.get(), &DialogAbout::SignalCrashSendComplete);
    BoxCollector boxes(QMessageBox::Discard);
    m_dialog->sendCrashReports();
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, kWaitMs);
    // The signal lists uploads, not handled files, so a pass that deletes all three archives
    // reports an empty list.
    QCOMPARE(complete.first().first().toStringList(), QStringList());
    QCOMPARE(m_events, Times(3, QStringLiteral("crashdump/discarded")));
    for (const QString& archive : archives)
        QVERIFY(!QFileInfo::exists(archive));
    // That nothing was sent can only be seen after a quiet period; checking at once would miss an
    // upload on its way.
    QTest::qWait(XpsTestBed::kSilenceMs);
    QVERIFY(Commands(QStringLiteral("file.uploadForSupport")).isEmpty());
}

void TestDialogAbout::failedCrashUploadEndsThePass()
{
    const QStringList archives = PlaceArchives();
    m_bed->api.SetVariant(QStringLiteral("file.uploadForSupport"), QStringLiteral("refused"));
    QSignalSpy complete(m_dialog.get(), &DialogAbout::SignalCrashSendComplete);
    BoxCollector boxes(QMessageBox::Save);
    m_dialog->sendCrashReports();
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, kWaitMs);
    QCOMPARE(complete.first().first().toStringList(), QStringList());
    QCOMPARE(m_events,
             (QStringList{QStringLiteral("crashdump/upload_initiated"), QStringLiteral("crashdump/upload_failed")}));
    // Three archives were waiting and one command went out: the first refusal ends the pass, and
    // the other two are not tried.
    QCOMPARE(Commands(QStringLiteral("file.uploadForSupport")).size(), 1);
    // The failure was shown, and the archive kept for a later run.
    QTRY_VERIFY_WITH_TIMEOUT(boxes.texts.join(QLatin1Char('\n')).contains(QStringLiteral("E3010706")), kWaitMs);
    for (const QString& archive : archives)
        QVERIFY(QFileInfo::exists(archive));
}

KX_TEST_MAIN_ISOLATED(TestDialogAbout)
#include "tst_dialogabout.moc"
