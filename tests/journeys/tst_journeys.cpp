// Journeys end to end: real client processes, each in a profile of its own, meet through the local
// service running in this process. Each row ends with a screenshot of every side and a clean quit
// (status 0, no sanitizer report).
#include "localservice/dataserver.h"
#include "localservice/localservice.h"
#include "tests/journeys/journeyclient.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kJoinMs = 60000;
constexpr int kQuitMs = 60000;

} // namespace

class TestJourneys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void signInAndJoin();
    void hostSignsOut();

private:
    JourneyClient& AddClient(const QString& name);
    // The participants of the meeting the service holds, by name; empty while nobody is in.
    QList<MeetingRoom::Member> Members() const;
    QStringList InRoom() const;
    bool WaitInRoom(const QStringList& names, int timeoutMs) const;
    MeetingRoom::Member Member(const QString& name) const;
    QString Link() const { return QStringLiteral("panoptix:") + m_welcome.accessCode; }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalService> m_service;
    QString m_serviceFolder;
    LocalService::Welcome m_welcome;
    std::vector<std::unique_ptr<JourneyClient>> m_clients;
    QElapsedTimer m_clock;
};

void TestJourneys::init()
{
    m_clock.start();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_service = std::make_unique<LocalService>();
    LocalService::Options options;
    m_serviceFolder = m_folder->filePath(QStringLiteral("service"));
    options.folder = m_serviceFolder;
    QString error;
    QVERIFY2(m_service->Start(options, &error), qPrintable(error));
    QVERIFY2(m_service->Provision(&m_welcome, &error), qPrintable(error));
}

void TestJourneys::cleanup()
{
    // Every client quits as at a desktop logout; one that leaks or crashes on the way fails the row.
    QStringList unclean;
    for (auto& client : m_clients) {
        QString output;
        if (!client->Quit(kQuitMs, &output))
            unclean << output.right(4000);
    }
    m_clients.clear();
    m_service.reset();
    m_folder.reset();
    qInfo("row %s took %lld ms", QTest::currentTestFunction(), qint64(m_clock.elapsed()));
    QVERIFY2(unclean.isEmpty(), qPrintable(unclean.join(QStringLiteral("\n----\n"))));
}

JourneyClient& TestJourneys::AddClient(const QString& name)
{
    m_clients.push_back(std::make_unique<JourneyClient>(name, m_folder->filePath(name.toLower())));
    return *m_clients.back();
}

QList<MeetingRoom::Member> TestJourneys::Members() const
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

QStringList TestJourneys::InRoom() const
{
    QStringList names;
    for (const MeetingRoom::Member& member : Members())
        names << member.name;
    names.sort();
    return names;
}

MeetingRoom::Member TestJourneys::Member(const QString& name) const
{
    for (const MeetingRoom::Member& member : Members()) {
        if (member.name == name)
            return member;
    }
    return {};
}

bool TestJourneys::WaitInRoom(const QStringList& names, int timeoutMs) const
{
    QStringList sorted = names;
    sorted.sort();
    QElapsedTimer clock;
    clock.start();
    while (InRoom() != sorted && clock.elapsed() < timeoutMs)
        QTest::qWait(100);
    return InRoom() == sorted;
}

// The host signs in and opens its meeting; one guest joins by the access code it was started
// with, another by a link handed to its running client.
void TestJourneys::signInAndJoin()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    // The service seats a caller as the host only after the account signed in.
    QVERIFY(Member(QStringLiteral("Host")).host);

    JourneyClient& byCode = AddClient(QStringLiteral("Gina"));
    QVERIFY2(byCode.Start(m_serviceFolder, JourneyClient::Role::Guest, {m_welcome.accessCode}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs),
             qPrintable(InRoom().join(',')));
    QVERIFY(!Member(QStringLiteral("Gina")).host);
    QVERIFY(!Member(QStringLiteral("Gina")).moderator);

    // A client that runs in its profile takes the link a second start hands it.
    JourneyClient& byLink = AddClient(QStringLiteral("Gus"));
    QVERIFY2(byLink.Start(m_serviceFolder, JourneyClient::Role::Guest, {}, &why), qPrintable(why));
    QCOMPARE(InRoom().size(), 2);
    QVERIFY2(byLink.HandOver({Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina"), QStringLiteral("Gus")}, kJoinMs),
             qPrintable(InRoom().join(',')));
    QCOMPARE(byLink.VisibleWindows().size(), 1);

    for (const auto& client : m_clients)
        client->Screenshot(QStringLiteral("1"));
}

// The host signs out by its File menu: it leaves the meeting, which the guest stays in, and its
// window closes; both clients then quit cleanly.
void TestJourneys::hostSignsOut()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    host.Screenshot(QStringLiteral("8-before"));

    // File > Logout: below the language, the recording and the leave entries (the account
    // profiles' entry is disabled and skipped).
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
                             QStringLiteral("Down"), QStringLiteral("Return")},
                            &why),
             qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    QTRY_VERIFY_WITH_TIMEOUT(host.VisibleWindows().isEmpty(), kJoinMs);
    guest.Screenshot(QStringLiteral("8"));
}

QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
