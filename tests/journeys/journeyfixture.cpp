#include "tests/journeys/journeyfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

namespace {

// The access code field on the start window's Join page.
const QPoint kStartAccessCode(315, 48);
constexpr int kCopyMs = 2000;
constexpr int kStartWindowWidth = 463;
constexpr int kStartWindowMs = 30000;

// The main window is never narrower; the login window is.
constexpr int kMeetingWindowWidth = 800;

// The service's TLS authority, made at the program's first row and handed to the rows after it, as
// a service started again over its folder keeps its own: making one (two RSA keys by openssl) cost
// about a second of processor time per row.
QTemporaryDir& MadeTls()
{
    static QTemporaryDir folder;
    return folder;
}

// The accounts and the meeting the service provisions, made likewise at the first row and handed
// on: the service derives each new account's password key, and under the sanitizers that cost
// about a fifth of a second of processor time per account and row.
QTemporaryDir& MadeAccounts()
{
    static QTemporaryDir folder;
    return folder;
}
const QStringList kAccountFiles{QStringLiteral("service.json"), QStringLiteral("host-password"),
                                QStringLiteral("guest-password")};

bool Made(const QTemporaryDir& folder)
{
    return folder.isValid() && !QDir(folder.path()).isEmpty();
}

void CopyFiles(const QString& from, const QString& to, const QStringList& names)
{
    QDir().mkpath(to);
    for (const QString& name : names)
        QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
}

// What of a client's output tells why it did not quit clean: a sanitizer's report whole, from its
// first line (QtTest cuts a failure's message at about a thousand characters, a leak's stacks run
// far longer), otherwise what it said last.
QString Unclean(const QString& output)
{
    const int report = output.indexOf(QRegularExpression(QStringLiteral("^==\\d+==ERROR|^\\S+:\\d+:\\d+: runtime error"),
                                                         QRegularExpression::MultilineOption));
    return report >= 0 ? output.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') + output.mid(report)
                       : output.right(4000);
}

void CopyFiles(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
}

} // namespace

void JourneyFixture::init()
{
    m_clock.start();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_service = std::make_unique<LocalService>();
    LocalService::Options options;
    m_serviceFolder = m_folder->filePath(QStringLiteral("service"));
    options.folder = m_serviceFolder;
    const QString tls = m_serviceFolder + QStringLiteral("/tls");
    const bool made = Made(MadeTls());
    if (made)
        CopyFiles(MadeTls().path(), tls);
    const bool accounts = Made(MadeAccounts());
    if (accounts)
        CopyFiles(MadeAccounts().path(), m_serviceFolder, kAccountFiles);
    QString error;
    QVERIFY2(m_service->Start(options, &error), qPrintable(error));
    if (!made && MadeTls().isValid())
        CopyFiles(tls, MadeTls().path());
    QVERIFY2(m_service->Provision(&m_welcome, &error), qPrintable(error));
    if (!accounts && MadeAccounts().isValid())
        CopyFiles(m_serviceFolder, MadeAccounts().path(), kAccountFiles);
}

void JourneyFixture::cleanup()
{
    // Every client quits as at a desktop logout; one that leaks or crashes on the way fails the row.
    QStringList unclean;
    // What each client shows when a row fails tells a modal box that stood in the way from a slow start.
    if (QTest::currentTestFailed()) {
        for (auto& client : m_clients)
            qInfo("%s shows: %s", qPrintable(client->Name()), qPrintable(client->WindowTitles().join(QStringLiteral(" | "))));
    }
    for (auto& client : m_clients) {
        QString output;
        if (QTest::currentTestFailed()) {
            const QString row = QStringLiteral("failed-%1").arg(QLatin1String(QTest::currentTestFunction()));
            client->Screenshot(row);
            // A box of the client's, raised again above its main window, so its text is in a picture.
            if (const quint64 box = client->WindowTitled(QStringLiteral("PZ5"))) {
                Xdotool({QStringLiteral("windowraise"), QString::number(box)});
                client->ScreenshotAsShown(row + QStringLiteral("-box"));
                // The box is modal: once it is answered the client's log window opens, and its log
                // says what the client waited for when it gave up.
                QString why;
                client->PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("Escape")}, &why);
                qInfo("%s", qPrintable(client->LogText().right(8000)));
            }
        }
        // A failed row also shows what each client said: one may have ended before its time.
        const bool clean = client->Quit(kQuitMs, &output);
        if (!clean || QTest::currentTestFailed())
            qInfo("%s said:\n%s", qPrintable(client->Name()), qPrintable(Unclean(output)));
        if (!clean)
            unclean << output.section(QLatin1Char('\n'), 0, 0);
    }
    m_clients.clear();
    m_meetingShown.clear();
    m_service.reset();
    m_folder.reset();
    qInfo("row %s took %lld ms", QTest::currentTestFunction(), qint64(m_clock.elapsed()));
    QVERIFY2(unclean.isEmpty(), qPrintable(unclean.join(QStringLiteral("; ")) + QStringLiteral(" (its output above)")));
}

JourneyClient& JourneyFixture::AddClient(const QString& name)
{
    m_clients.push_back(std::make_unique<JourneyClient>(name, m_folder->filePath(name.toLower())));
    return *m_clients.back();
}

QList<MeetingRoom::Member> JourneyFixture::Members() const
{
    const ServiceStore::Meeting* meeting = m_service->Store().MeetingByCode(m_welcome.accessCode);
    const MeetingRoom* room = meeting ? m_service->Data().Room(QUuid::fromString(meeting->sessionGuid)) : nullptr;
    QList<MeetingRoom::Member> standing;
    for (const MeetingRoom::Member& member : room ? room->Members() : QList<MeetingRoom::Member>()) {
        if (member.standing)
            standing << member;
    }
    return standing;
}

QStringList JourneyFixture::InRoom() const
{
    QStringList names;
    for (const MeetingRoom::Member& member : Members())
        names << member.name;
    names.sort();
    return names;
}

MeetingRoom::Member JourneyFixture::Member(const QString& name) const
{
    for (const MeetingRoom::Member& member : Members()) {
        if (member.name == name)
            return member;
    }
    return {};
}

bool JourneyFixture::WaitInRoom(const QStringList& names, int timeoutMs) const
{
    QStringList sorted = names;
    sorted.sort();
    QElapsedTimer clock;
    clock.start();
    while (InRoom() != sorted && clock.elapsed() < timeoutMs)
        QTest::qWait(100);
    if (InRoom() != sorted)
        return false;
    // The room seats a client before its window hears the call is up: until then it shows the
    // login window alone, as at start. Seated for the first time, a client is in once its meeting
    // window (no narrower than the main window's least width) has come up.
    const auto meetingShown = [](const JourneyClient& client) {
        const quint64 window = client.LargestWindow();
        return window && JourneyClient::WindowRect(window).width() >= kMeetingWindowWidth;
    };
    for (const auto& client : m_clients) {
        if (!names.contains(client->Name()) || m_meetingShown.contains(client.get()))
            continue;
        while (!meetingShown(*client) && clock.elapsed() < timeoutMs)
            QTest::qWait(100);
        if (!meetingShown(*client))
            return false;
        m_meetingShown.insert(client.get());
    }
    return true;
}

const MeetingRoom* JourneyFixture::Room() const
{
    const ServiceStore::Meeting* meeting = m_service->Store().MeetingByCode(m_welcome.accessCode);
    return meeting ? m_service->Data().Room(QUuid::fromString(meeting->sessionGuid)) : nullptr;
}

QString JourneyFixture::StartWindowCode(const JourneyClient& client)
{
    QString why;
    QGuiApplication::clipboard()->clear();
    if (!client.Click(kStartAccessCode, 1, &why) || !XdotoolKeys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}))
        return why;
    // An empty field copies nothing.
    (void)WaitUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }, kCopyMs);
    return QGuiApplication::clipboard()->text();
}

quint64 JourneyFixture::StartWindow(const JourneyClient& client)
{
    for (quint64 window : client.VisibleWindows()) {
        if (JourneyClient::WindowRect(window).width() == kStartWindowWidth)
            return window;
    }
    return 0;
}

quint64 JourneyFixture::GoOnline(const JourneyClient& client, QString* why)
{
    // The third entry from the File menu's end (above Login... and Exit).
    if (!client.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"),
                           QStringLiteral("Return")},
                          why))
        return 0;
    quint64 start = 0;
    if (!WaitUntil([&] { return (start = StartWindow(client)) != 0; }, kStartWindowMs))
        *why = QStringLiteral("no start window; ") + client.Name() + QStringLiteral(" shows ")
               + client.WindowTitles().join('|');
    return start;
}
