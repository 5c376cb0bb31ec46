// A host and a guest of the local service in one meeting, as the journeys start them (each client
// in a profile of its own, driven through its windows): what each holds and how much of a core
// each uses idle in the meeting, then while the host shares its whole screen and the guest views
// it. Run on an X server of the screen's size without a window manager (benchmarks/meeting):
//   meeting_rows <idle seconds> <share seconds> name=client...
// Each client program takes its turn with a service of its own.
#include "localservice/dataserver.h"
#include "localservice/localservice.h"
#include "localservice/meetingroom.h"
#include "tests/engine-net/callpeer.h"
#include "tests/journeys/journeyclient.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

constexpr int kJoinMs = 120000;
constexpr int kShownMs = 40000;
constexpr int kSettleMs = 15000;
constexpr int kQuitMs = 30000;
// The host's participant list, row by row, in its main window (as the sharing journeys click it).
const QPoint kOwnRow(50, 103);
const QPoint kSecondRow(50, 117);
// While the host shares, the clients' main windows go to the screen's bottom right and the
// guests' viewers below the top left corner of the screen, which a viewer shows at first: what a
// viewer shows is the presenter's desktop, with neither a client's window nor the viewer itself in
// it.
const QPoint kMainAt(590, 290);
const QPoint kViewerAt(0, 500);
const QSize kViewerSize(590, 500);
// The burst of entries: so many lightweight participants come in, this far apart, while the host
// shares and the guest views.
constexpr int kBurstEntries = 20;
constexpr int kBurstGapMs = 500;
constexpr int kBurstSettleMs = 2000;

// What a guest viewing the screen and its presenter may hold (MB), and the idle share of a core (%).
constexpr double kViewingMb = 250;
constexpr double kPresentingMb = 300;
constexpr double kIdleCore = 0.30;
// A guest by access code in the meeting, and its first picture of a running share (s after exec).
constexpr double kJoinSeconds = 1.5;
constexpr double kPictureSeconds = 2.0;

QByteArray ReadProc(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 ParentOf(qint64 pid)
{
    const QByteArray stat = ReadProc(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

// The process and every process below it: what a client started counts as the client's.
QList<qint64> Tree(qint64 pid)
{
    QList<qint64> tree{pid};
    std::map<qint64, qint64> parents;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 each = entry.toLongLong(&ok);
        if (ok)
            parents[each] = ParentOf(each);
    }
    for (int i = 0; i < tree.size(); ++i) {
        for (const auto& [each, parent] : parents) {
            if (parent == tree.at(i))
                tree << each;
        }
    }
    return tree;
}

void MoveWindow(quint64 window, const QPoint& at)
{
    if (window)
        Xdotool({QStringLiteral("windowmove"), QString::number(window), QString::number(at.x()), QString::number(at.y())});
}

// The share of `image` (sampled) in the desktop's blue, as a viewer at 16 bits a pixel shows it.
double BlueShare(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int samples = 0, blue = 0;
    for (int y = 0; y < rgb.height(); y += 4) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); x += 4) {
            const QRgb pixel = line[x];
            ++samples;
            blue += std::abs(qRed(pixel) - 20) <= 8 && std::abs(qGreen(pixel) - 90) <= 8 && std::abs(qBlue(pixel) - 200) <= 10;
        }
    }
    return samples ? double(blue) / samples : 0;
}

// Seconds on the clock that `date +%s%N` reads.
double WallNow()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// The exec time a launch wrote (KX_EXEC_STAMP), in seconds; 0 when there is none.
double ExecStamp(const QString& path)
{
    return ReadProc(path).trimmed().toDouble() / 1e9;
}

double RssMb(qint64 pid)
{
    double kb = 0;
    for (qint64 each : Tree(pid)) {
        for (const QByteArray& line : ReadProc(QStringLiteral("/proc/%1/status").arg(each)).split('\n')) {
            if (line.startsWith("VmRSS:"))
                kb += line.mid(6).trimmed().split(' ').value(0).toDouble();
        }
    }
    return kb / 1024;
}

// Processor ticks of each thread of a process, by thread id, with the thread's name.
struct Ticks
{
    std::map<qint64, std::pair<qint64, QString>> threads;
    qint64 Total() const
    {
        qint64 total = 0;
        for (const auto& [id, thread] : threads)
            total += thread.first;
        return total;
    }
};

Ticks ThreadTicks(qint64 pid)
{
    Ticks ticks;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& entry : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray stat = ReadProc(tasks + QLatin1Char('/') + entry + QStringLiteral("/stat"));
        const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < 0)
            continue;
        // After the name: state, then utime and stime as the 12th and 13th fields.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        ticks.threads[entry.toLongLong()] = {fields.at(11).toLongLong() + fields.at(12).toLongLong(),
                                             QString::fromUtf8(stat.mid(open + 1, close - open - 1))};
    }
    return ticks;
}

struct Row
{
    double rssMb = 0;
    double core = 0;
    QString busiest;
};

// What `pid` used between `before` and now over `seconds`: its share of a core and its three
// busiest threads.
Row Used(qint64 pid, const Ticks& before, double seconds)
{
    const Ticks after = ThreadTicks(pid);
    const double hz = double(sysconf(_SC_CLK_TCK));
    Row row;
    row.rssMb = RssMb(pid);
    row.core = 100.0 * double(after.Total() - before.Total()) / hz / seconds;
    QList<std::pair<qint64, QString>> used;
    for (const auto& [id, thread] : after.threads) {
        const auto was = before.threads.find(id);
        const qint64 spent = thread.first - (was == before.threads.end() ? 0 : was->second.first);
        if (spent > 0)
            used.append({spent, thread.second});
    }
    std::sort(used.begin(), used.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList named;
    for (int i = 0; i < std::min<int>(3, used.size()); ++i)
        named << QStringLiteral("%1 %2%").arg(used.at(i).second).arg(100.0 * used.at(i).first / hz / seconds, 0, 'f', 2);
    row.busiest = named.join(QStringLiteral(", "));
    return row;
}

void Print(const QString& name, const char* role, const char* state, const Row& row)
{
    std::printf("%-10s %-6s %-11s %9.1f %9.2f   %s\n", qPrintable(name), role, state, row.rssMb, row.core,
                qPrintable(row.busiest));
    std::fflush(stdout);
}

// A desktop for the host to share, the size of the screen, below the clients' windows (it is shown
// first, and no window manager restacks): fields, lines and text as on a working screen, with one
// picture at the bottom left that changes every second, as a clock or a typed line would.
class Desktop : public QLabel
{
public:
    Desktop()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        m_image = QImage(screen.size(), QImage::Format_RGB32);
        m_image.fill(QColor(235, 238, 242));
        QPainter painter(&m_image);
        for (int y = 0; y < m_image.height(); y += 160) {
            for (int x = 0; x < m_image.width(); x += 240)
                painter.drawImage(x, y, TestPattern(QColor(40 + x % 200, 160, 90 + y % 150), QStringLiteral("%1,%2").arg(x).arg(y)));
        }
        painter.end();
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(screen);
        Change();
        show();
        m_ticks.start(1000);
        QObject::connect(&m_ticks, &QTimer::timeout, this, [this] { Change(); });
    }

private:
    void Change()
    {
        ++m_changes;
        QPainter painter(&m_image);
        painter.drawImage(kChangingAt, TestPattern(QColor::fromHsv(m_changes * 37 % 360, 200, 220), QString::number(m_changes)));
        painter.end();
        setPixmap(QPixmap::fromImage(m_image));
    }

public:
    // Within what a viewer of kViewerSize shows at first, so the guest's viewer has the change in
    // view; below the presenter's bar at the top left.
    static constexpr QPoint kChangingAt{300, 150};

private:
    QImage m_image;
    QTimer m_ticks;
    int m_changes = 0;
};

class Meeting
{
public:
    // `newcomerPicture`: the room gives a newcomer the running share's picture, as this tree's
    // data server does; off, as the previous one did, a newcomer waits for the presenter's frames.
    explicit Meeting(bool newcomerPicture) : m_newcomerPicture(newcomerPicture) {}
    ~Meeting()
    {
        m_burst.clear();
        for (JourneyClient* client : {m_late.get(), m_guest.get(), m_host.get()}) {
            QString output;
            if (client && client->ClientPid())
                client->Quit(kQuitMs, &output);
        }
    }

    // The host comes, then the guest by access code; `joinSeconds` gets the guest's exec to its
    // place in the room.
    bool Open(double* joinSeconds, QString* why);
    bool HostPresents(QString* why);
    // A second guest comes while the host shares: its exec to its viewer showing the screen.
    bool LateGuestSees(double* seconds, QString* why);
    // What the burst's entries cost: frame bytes the presenter sent and each participant got.
    struct Burst
    {
        double presenterMb = 0;
        double viewerMb = 0;
        double joinerMb = 0;
        int wholePictures = 0;
    };
    bool EntriesBurst(Burst* burst, QString* why);
    JourneyClient& Host() { return *m_host; }
    JourneyClient& Guest() { return *m_guest; }

private:
    const MeetingRoom* Room() const;
    int StandingCount() const;
    bool WaitInRoom(int members, int pollMs = 200);
    // Starts `client` as a guest by access code and answers its exec time.
    bool StartGuest(JourneyClient& client, double* exec, QString* why);

    bool m_newcomerPicture;
    QTemporaryDir m_folder;
    LocalService m_service;
    LocalService::Welcome m_welcome;
    std::unique_ptr<JourneyClient> m_host;
    std::unique_ptr<JourneyClient> m_guest;
    std::unique_ptr<JourneyClient> m_late;
    std::vector<std::unique_ptr<CallPeer>> m_burst;
};

const MeetingRoom* Meeting::Room() const
{
    const ServiceStore::Meeting* meeting = const_cast<LocalService&>(m_service).Store().MeetingByCode(m_welcome.accessCode);
    return meeting ? const_cast<LocalService&>(m_service).Data().Room(QUuid::fromString(meeting->sessionGuid)) : nullptr;
}

int Meeting::StandingCount() const
{
    const MeetingRoom* room = Room();
    int standing = 0;
    for (const MeetingRoom::Member& member : room ? room->Members() : QList<MeetingRoom::Member>())
        standing += member.standing ? 1 : 0;
    return standing;
}

bool Meeting::WaitInRoom(int members, int pollMs)
{
    return WaitUntil([&] { return StandingCount() >= members; }, kJoinMs, pollMs);
}

bool Meeting::StartGuest(JourneyClient& client, double* exec, QString* why)
{
    const QString stamp = m_folder.filePath(client.Name() + QStringLiteral(".exec"));
    qputenv("KX_EXEC_STAMP", stamp.toLocal8Bit());
    const bool started = client.Start(m_folder.filePath(QStringLiteral("service")), JourneyClient::Role::Guest,
                                      {QStringLiteral("panoptix:") + m_welcome.accessCode}, why);
    qunsetenv("KX_EXEC_STAMP");
    *exec = ExecStamp(stamp);
    if (started && *exec <= 0) {
        *why = QStringLiteral("no exec time of %1").arg(client.Name());
        return false;
    }
    return started;
}

bool Meeting::Open(double* joinSeconds, QString* why)
{
    LocalService::Options options;
    const QString service = m_folder.filePath(QStringLiteral("service"));
    options.folder = service;
    if (!m_service.Start(options, why) || !m_service.Provision(&m_welcome, why))
        return false;
    m_service.Data().SetNewcomerPicture(m_newcomerPicture);
    const QStringList link{QStringLiteral("panoptix:") + m_welcome.accessCode};
    // The guest comes once the host is in, as a host's list then holds its own row first.
    m_host = std::make_unique<JourneyClient>(QStringLiteral("Host"), m_folder.filePath(QStringLiteral("host")));
    if (!m_host->Start(service, JourneyClient::Role::Host, link, why))
        return false;
    if (!WaitInRoom(1)) {
        *why = QStringLiteral("the host did not join");
        return false;
    }
    m_guest = std::make_unique<JourneyClient>(QStringLiteral("Gina"), m_folder.filePath(QStringLiteral("gina")));
    double exec = 0;
    if (!StartGuest(*m_guest, &exec, why))
        return false;
    if (!WaitInRoom(2, 10)) {
        *why = QStringLiteral("the guest did not join");
        return false;
    }
    *joinSeconds = WallNow() - exec;
    return true;
}

// As the sharing journeys do: the host makes itself presenter from its own row's menu, and starts
// sharing the whole screen from the share settings; the guest's viewer opens.
bool Meeting::HostPresents(QString* why)
{
    if (!WaitUntil([&] {
            const QImage shown = m_host->Grab();
            return ShowsRowName(shown, kOwnRow) && ShowsRowName(shown, kSecondRow);
        }, kShownMs)) {
        *why = QStringLiteral("the host's participant rows did not show");
        return false;
    }
    if (!m_host->ClickForPopup(kOwnRow, 3, why))
        return false;
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    const QString settings = QStringLiteral("Share Screen Settings");
    if (!WaitUntil([&] { return m_host->WindowTitled(settings) != 0; }, kShownMs)) {
        *why = QStringLiteral("the host's share settings did not open");
        return false;
    }
    const quint64 chooser = m_host->WindowTitled(settings);
    // Start Sharing is the big button at the settings' right.
    if (!m_host->Click({JourneyClient::WindowRect(chooser).width() - 78, 63}, 1, why, chooser))
        return false;
    // The viewer is titled as the meeting.
    quint64 viewer = 0;
    if (!WaitUntil([&] { return (viewer = m_guest->WindowTitled(m_welcome.title)) != 0; }, kShownMs)) {
        *why = QStringLiteral("the guest's viewer did not open");
        return false;
    }
    // The clients' windows out of the part of the screen the viewers show.
    for (JourneyClient* client : {m_guest.get(), m_host.get()}) {
        for (quint64 window : client->VisibleWindows()) {
            if (window != viewer)
                MoveWindow(window, kMainAt);
        }
    }
    MoveWindow(viewer, kViewerAt);
    Xdotool({QStringLiteral("windowsize"), QString::number(viewer), QString::number(kViewerSize.width()),
             QString::number(kViewerSize.height())});
    return true;
}

bool Meeting::LateGuestSees(double* seconds, QString* why)
{
    m_late = std::make_unique<JourneyClient>(QStringLiteral("Lena"), m_folder.filePath(QStringLiteral("lena")));
    double exec = 0;
    if (!StartGuest(*m_late, &exec, why))
        return false;
    // The viewer opens over the shared screen, showing it scaled: it shows the picture once the
    // desktop's blue fields fill some of it (its own bar and an empty view have none of that blue).
    quint64 viewer = 0;
    const bool seen = WaitUntil([&] {
        if (!viewer)
            viewer = m_late->WindowTitled(m_welcome.title);
        if (!viewer)
            return false;
        const QRect rect = JourneyClient::WindowRect(viewer).adjusted(0, 40, 0, 0);
        if (rect.isEmpty())
            return false;
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
        return BlueShare(shown) >= 0.02;
    }, kJoinMs, 20);
    if (!seen) {
        if (viewer && !qEnvironmentVariableIsEmpty("KX_SCREENSHOT_DIR"))
            Shown(viewer).save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/meeting-late-unseen.png"));
        *why = viewer ? QStringLiteral("the late guest's viewer did not show the screen")
                      : QStringLiteral("the late guest's viewer did not open");
        return false;
    }
    *seconds = WallNow() - exec;
    if (!qEnvironmentVariableIsEmpty("KX_SCREENSHOT_DIR"))
        m_late->Screenshot(QStringLiteral("meeting-late-viewer"));
    // Its windows join the others, out of what the viewers show.
    MoveWindow(viewer, kViewerAt);
    Xdotool({QStringLiteral("windowsize"), QString::number(viewer), QString::number(kViewerSize.width()),
             QString::number(kViewerSize.height())});
    for (quint64 window : m_late->VisibleWindows()) {
        if (window != viewer)
            MoveWindow(window, kMainAt);
    }
    return true;
}

bool Meeting::EntriesBurst(Burst* burst, QString* why)
{
    const ServiceStore::Meeting* meeting = m_service.Store().MeetingByCode(m_welcome.accessCode);
    const MeetingRoom* room = Room();
    if (!meeting || !room) {
        *why = QStringLiteral("no room for the burst");
        return false;
    }
    const QUuid session = QUuid::fromString(meeting->sessionGuid);
    const auto guestBytes = [&] {
        for (const MeetingRoom::Member& member : Room()->Members()) {
            if (member.name == m_guest->Name())
                return member.frameBytes;
        }
        return qint64(0);
    };
    const qint64 presenterBefore = room->PresenterFrameBytes();
    const qint64 viewerBefore = guestBytes();
    const int wholeBefore = room->Picture().WholeFrames();
    const int standingBefore = StandingCount();
    for (int i = 0; i < kBurstEntries; ++i) {
        auto peer = std::make_unique<CallPeer>(QStringLiteral("Burst %1").arg(i + 1));
        KX::EndpointDescriptor* own = peer->manager->GetNetworkContext()->GetEndpointDescriptor();
        own->SetSessionGuid(session);
        own->SetClientGuid(m_service.Data().IssueTicket(session, false, false));
        if (peer->manager->Connect(QStringLiteral("127.0.0.1"), m_service.DataPort(), false, QString()) != KX::S_OK) {
            *why = QStringLiteral("entry %1 did not call").arg(i + 1);
            return false;
        }
        m_burst.push_back(std::move(peer));
        QTest::qWait(kBurstGapMs);
    }
    if (!WaitUntil([&] { return StandingCount() >= standingBefore + kBurstEntries; }, kJoinMs)) {
        *why = QStringLiteral("the burst's entries did not all come in");
        return false;
    }
    QTest::qWait(kBurstSettleMs);
    qint64 joiners = 0;
    for (const MeetingRoom::Member& member : Room()->Members()) {
        if (member.name.startsWith(QLatin1String("Burst ")))
            joiners += member.frameBytes;
    }
    burst->presenterMb = double(Room()->PresenterFrameBytes() - presenterBefore) / 1e6;
    burst->viewerMb = double(guestBytes() - viewerBefore) / 1e6;
    burst->joinerMb = double(joiners) / kBurstEntries / 1e6;
    burst->wholePictures = Room()->Picture().WholeFrames() - wholeBefore;
    m_burst.clear();
    return true;
}

bool RunClient(const QString& name, const QString& program, bool newcomerPicture, int idleSeconds,
               int shareSeconds, std::map<QString, double>* worst)
{
    JourneyClient::UseProgram(program);
    Meeting meeting(newcomerPicture);
    QString why;
    double joinSeconds = 0;
    if (!meeting.Open(&joinSeconds, &why)) {
        std::printf("%-10s could not meet: %s\n", qPrintable(name), qPrintable(why));
        return false;
    }
    std::printf("%-10s guest      in the meeting %.2f s after its exec\n", qPrintable(name), joinSeconds);
    (*worst)[name + QStringLiteral(" join")] = joinSeconds;
    const qint64 host = meeting.Host().ClientPid(), guest = meeting.Guest().ClientPid();
    QTest::qWait(kSettleMs);
    Ticks hostBefore = ThreadTicks(host), guestBefore = ThreadTicks(guest);
    QTest::qWait(idleSeconds * 1000);
    const Row hostIdle = Used(host, hostBefore, idleSeconds), guestIdle = Used(guest, guestBefore, idleSeconds);
    if (!qEnvironmentVariableIsEmpty("KX_SCREENSHOT_DIR"))
        meeting.Host().Screenshot(QStringLiteral("meeting-%1-idle").arg(name));
    Print(name, "host", "idle", hostIdle);
    Print(name, "guest", "idle", guestIdle);
    (*worst)[name + QStringLiteral(" idle")] = std::max(hostIdle.core, guestIdle.core);

    if (!meeting.HostPresents(&why)) {
        std::printf("%-10s could not share: %s\n", qPrintable(name), qPrintable(why));
        return false;
    }
    QTest::qWait(kSettleMs);
    hostBefore = ThreadTicks(host);
    guestBefore = ThreadTicks(guest);
    QTest::qWait(shareSeconds * 1000);
    const Row presenting = Used(host, hostBefore, shareSeconds), viewing = Used(guest, guestBefore, shareSeconds);
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        // The screen as the host shares it, with the guest's viewer on it.
        QDir().mkpath(folder);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("%1/meeting-%2-sharing.png").arg(folder, name));
    }
    Print(name, "host", "presenting", presenting);
    Print(name, "guest", "viewing", viewing);
    (*worst)[name + QStringLiteral(" presenting")] = presenting.rssMb;
    (*worst)[name + QStringLiteral(" viewing")] = viewing.rssMb;

    double pictureSeconds = 0;
    if (!meeting.LateGuestSees(&pictureSeconds, &why)) {
        std::printf("%-10s late guest: %s\n", qPrintable(name), qPrintable(why));
        return false;
    }
    std::printf("%-10s late guest first picture of the share %.2f s after its exec\n", qPrintable(name),
                pictureSeconds);
    (*worst)[name + QStringLiteral(" picture")] = pictureSeconds;

    QTest::qWait(kSettleMs);
    hostBefore = ThreadTicks(host);
    guestBefore = ThreadTicks(guest);
    QElapsedTimer burstClock;
    burstClock.start();
    Meeting::Burst burst;
    if (!meeting.EntriesBurst(&burst, &why)) {
        std::printf("%-10s burst: %s\n", qPrintable(name), qPrintable(why));
        return false;
    }
    const double burstSeconds = double(burstClock.elapsed()) / 1000.0;
    const Row hostBurst = Used(host, hostBefore, burstSeconds), guestBurst = Used(guest, guestBefore, burstSeconds);
    std::printf("%-10s burst of %d entries in %.1f s: presenter sent %.2f MB (%d whole pictures), %.2f %% of a core;"
                " the viewer got %.2f MB, %.2f %% of a core; each newcomer %.2f MB\n",
                qPrintable(name), kBurstEntries, double(kBurstEntries * kBurstGapMs) / 1000.0, burst.presenterMb,
                burst.wholePictures, hostBurst.core, burst.viewerMb, guestBurst.core, burst.joinerMb);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The service's own log of each request would bury the rows.
    QLoggingCategory::setFilterRules(QStringLiteral("panoptix.localservice.*=false"));
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: meeting_rows <idle seconds> <share seconds> name=client...\n");
        return 2;
    }
    const int idleSeconds = arguments.at(0).toInt(), shareSeconds = arguments.at(1).toInt();
    Desktop desktop;
    QTest::qWait(500);
    std::printf("%-10s %-6s %-11s %9s %9s   %s\n", "client", "role", "state", "RSS (MB)", "core (%)", "busiest threads");
    std::map<QString, double> worst;
    bool all = true;
    QStringList names;
    // The clients whose turn has the previous data server's rooms, which give a newcomer no picture.
    const QStringList previousService = qEnvironmentVariable("KX_PREVIOUS_SERVICE").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& entry : arguments.mid(2)) {
        const QString name = entry.section(QLatin1Char('='), 0, 0), program = entry.section(QLatin1Char('='), 1);
        names << name;
        all = RunClient(name, program, !previousService.contains(name), idleSeconds, shareSeconds, &worst) && all;
    }
    const QString first = names.value(0);
    const auto verdict = [&](const QString& key, double goal, const char* unit) {
        const auto found = worst.find(first + QLatin1Char(' ') + key);
        if (found == worst.end())
            return std::printf("goal: %s <= %g %s: not measured\n", qPrintable(key), goal, unit);
        return std::printf("goal: %s <= %g %s: %.2f, %s\n", qPrintable(key), goal, unit, found->second,
                           found->second <= goal ? "met" : "missed");
    };
    verdict(QStringLiteral("idle"), kIdleCore, "% of a core");
    verdict(QStringLiteral("viewing"), kViewingMb, "MB (the guest)");
    verdict(QStringLiteral("presenting"), kPresentingMb, "MB (the host)");
    verdict(QStringLiteral("join"), kJoinSeconds, "s from the guest's exec into the meeting");
    verdict(QStringLiteral("picture"), kPictureSeconds, "s from a late guest's exec to its first picture");
    for (int i = 1; i < names.size(); ++i) {
        for (const char* key : {"join", "picture"}) {
            const auto ours = worst.find(first + QLatin1Char(' ') + QLatin1String(key));
            const auto theirs = worst.find(names.at(i) + QLatin1Char(' ') + QLatin1String(key));
            if (ours != worst.end() && theirs != worst.end() && theirs->second > 0)
                std::printf("%s / %s %s: %.2f\n", qPrintable(first), qPrintable(names.at(i)), key,
                            ours->second / theirs->second);
        }
    }
    return all ? 0 : 1;
}
