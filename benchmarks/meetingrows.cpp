// A host and a guest of the local service in one meeting, as the journeys start them (each client
// in a profile of its own, driven through its windows): what each holds and how much of a core
// each uses idle in the meeting, then while the host shares its whole screen and the guest views
// it. Run on an X server of the screen's size without a window manager (benchmarks/meeting):
//   meeting_rows <idle seconds> <share seconds> name=client...
// Each client program takes its turn with a service of its own.
#include "localservice/dataserver.h"
#include "localservice/localservice.h"
#include "tests/journeys/journeyclient.h"

#include <QApplication>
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
#include <map>

namespace {

constexpr int kJoinMs = 120000;
constexpr int kShownMs = 40000;
constexpr int kSettleMs = 15000;
constexpr int kQuitMs = 30000;
// The host's participant list, row by row, in its main window (as the sharing journeys click it).
const QPoint kOwnRow(50, 103);
const QPoint kSecondRow(50, 117);
// Where the guest's viewer is moved, and its size.
const QPoint kViewerAt(300, 200);
const QSize kViewerSize(960, 800);

// What a guest viewing the screen and its presenter may hold (MB), and the idle share of a core (%).
constexpr double kViewingMb = 250;
constexpr double kPresentingMb = 300;
constexpr double kIdleCore = 0.30;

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

    // Below the clients' main windows and left of the guest's viewer, so none covers it.
    static constexpr QPoint kChangingAt{20, 760};
    QImage m_image;
    QTimer m_ticks;
    int m_changes = 0;
};

class Meeting
{
public:
    Meeting() = default;
    ~Meeting()
    {
        for (JourneyClient* client : {m_guest.get(), m_host.get()}) {
            QString output;
            if (client && client->ClientPid())
                client->Quit(kQuitMs, &output);
        }
    }

    bool Open(QString* why);
    bool HostPresents(QString* why);
    JourneyClient& Host() { return *m_host; }
    JourneyClient& Guest() { return *m_guest; }

private:
    bool WaitInRoom(int members);

    QTemporaryDir m_folder;
    LocalService m_service;
    LocalService::Welcome m_welcome;
    std::unique_ptr<JourneyClient> m_host;
    std::unique_ptr<JourneyClient> m_guest;
};

bool Meeting::WaitInRoom(int members)
{
    return WaitUntil([&] {
        const ServiceStore::Meeting* meeting = m_service.Store().MeetingByCode(m_welcome.accessCode);
        const MeetingRoom* room = meeting ? m_service.Data().Room(QUuid::fromString(meeting->sessionGuid)) : nullptr;
        int standing = 0;
        for (const MeetingRoom::Member& member : room ? room->Members() : QList<MeetingRoom::Member>())
            standing += member.standing ? 1 : 0;
        return standing >= members;
    }, kJoinMs, 200);
}

bool Meeting::Open(QString* why)
{
    LocalService::Options options;
    const QString service = m_folder.filePath(QStringLiteral("service"));
    options.folder = service;
    if (!m_service.Start(options, why) || !m_service.Provision(&m_welcome, why))
        return false;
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
    if (!m_guest->Start(service, JourneyClient::Role::Guest, link, why))
        return false;
    if (!WaitInRoom(2)) {
        *why = QStringLiteral("the guest did not join");
        return false;
    }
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
    const QList<quint64> before = m_guest->VisibleWindows();
    // Start Sharing is the big button at the settings' right.
    if (!m_host->Click({JourneyClient::WindowRect(chooser).width() - 78, 63}, 1, why, chooser))
        return false;
    quint64 viewer = 0;
    if (!WaitUntil([&] { return (viewer = NewWindow(*m_guest, before)) != 0; }, kShownMs)) {
        *why = QStringLiteral("the guest's viewer did not open");
        return false;
    }
    // As the journeys place it, clear of the changing picture: the guest sees it change, and most
    // of the viewer shows the desktop rather than a view of itself.
    const QString id = QString::number(viewer);
    Xdotool({QStringLiteral("windowmove"), id, QString::number(kViewerAt.x()), QString::number(kViewerAt.y())});
    Xdotool({QStringLiteral("windowsize"), id, QString::number(kViewerSize.width()), QString::number(kViewerSize.height())});
    return true;
}

bool RunClient(const QString& name, const QString& program, int idleSeconds, int shareSeconds,
               std::map<QString, double>* worst)
{
    JourneyClient::UseProgram(program);
    Meeting meeting;
    QString why;
    if (!meeting.Open(&why)) {
        std::printf("%-10s could not meet: %s\n", qPrintable(name), qPrintable(why));
        return false;
    }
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
    for (const QString& entry : arguments.mid(2)) {
        const QString name = entry.section(QLatin1Char('='), 0, 0), program = entry.section(QLatin1Char('='), 1);
        names << name;
        all = RunClient(name, program, idleSeconds, shareSeconds, &worst) && all;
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
    return all ? 0 : 1;
}
