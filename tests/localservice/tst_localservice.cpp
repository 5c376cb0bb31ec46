// The local service driven by the client's own layers: the server command API client signs in and
// looks sessions up over HTTPS, and two session clients with real engines meet through its data
// server.
#include "localservice/clientprofile.h"
#include "localservice/dataserver.h"
#include "localservice/imagestorage.h"
#include "localservice/instructionsrecording.h"
#include "localservice/localservice.h"
#include "localservice/recordingfile.h"
#include "localservice/recordingplayer.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "tests/engine-net/callpeer.h"
#include "tests/session/clientrecorder.h"

#include "core/services/settingsstore.h"
#include "engine/net/packetheader.h"
#include "net/kxconnection.h"
#include "server/xps.h"

#include <QBuffer>
#include <QFile>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPasswordDigestor>
#include <QTcpServer>
#include <QScreen>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;
const QString kLocationKey = QStringLiteral("LK-local");

// Hears the replies of the server command API client.
class Replies : public QObject
{
    Q_OBJECT

public:
    int validations = 0;
    int serverStatus = -2;
    CAccountInfo account;
    int lookups = 0;
    Xps::EXpsRsp response = Xps::kRspNoReply;
    QString reason;
    CActiveSession session;
    int moderatorAnswers = 0;
    bool moderatorChanged = false;
    int networkTests = 0;
    bool networkPassed = false;
    int voiceLists = 0;
    CVoiceParticipantList voice;

public slots:
    void SlotXpsTestNetwork(bool passed, const QString&, const QString&, bool&)
    {
        ++networkTests;
        networkPassed = passed;
    }
    void SlotXpsValidateAccount(int, int server, const CAccountInfo& info, const QString&)
    {
        ++validations;
        serverStatus = server;
        account = info;
    }
    void SlotXpsSessionGuid(Xps::EXpsRsp rsp, const QString& text, const CActiveSession& record)
    {
        ++lookups;
        response = rsp;
        reason = text;
        session = record;
    }
    void SlotXpsVoiceParticipants(bool ok, const CVoiceParticipantList& callers)
    {
        voiceLists += ok ? 1 : 0;
        voice = callers;
    }
    void SlotXpsModeratorStatus(bool changed, const QString&, bool)
    {
        ++moderatorAnswers;
        moderatorChanged = changed;
    }
    void SlotXpsMute(bool ok, bool)
    {
        ++muteAnswers;
        muteDone += ok ? 1 : 0;
    }

public:
    int muteAnswers = 0;
    int muteDone = 0;
};

} // namespace

class TestLocalService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusesAddressesBeyondLoopback_data();
    void refusesAddressesBeyondLoopback();
    void keepsWhatItMadeAcrossStarts();
    void comesBackOnItsAddresses();
    void signsInWithADigestStoredBefore();
    void signInAndLookUp();
    void voiceServer_data();
    void voiceServer();
    void moderationCommandsNeedTheHost();
    void connectivityTestPasses();
    void dataServerWantsATicket();
    void meetingThroughTheDataServer();
    void statusTextsPassAsWrittenAndTheEndIsTheServers();
    void lockHoldsUntilTheHostLeaves();
    void joinerHearsWhoPresents();
    void silentPresenterEndsItsShare();
    void newcomerGetsThePictureAlone();
    void rolesAreTheServersWord();
    void voiceCallersFromTheRoom();
    void clientProfileFromTheService();
    void imageStorage();
    void recordingFile_data();
    void recordingFile();
    void playerFollowsCommands();
    void recordAndPlayBack();

private:
    // One participant: its command API client, state store, session client and what it hears.
    struct Party
    {
        std::unique_ptr<Xps> xps;
        std::unique_ptr<KxStateEngine> store;
        std::unique_ptr<PanoptixClient> client;
        std::unique_ptr<ClientRecorder> recorder;

        ~Party()
        {
            recorder.reset();
            client.reset();
            KxStateEngine::SetInstance(nullptr);
            store.reset();
            xps.reset();
        }
        bool Heard(const QString& line) const { return recorder->lines.contains(line); }
    };

    std::unique_ptr<Xps> NewXps() const;
    // Signs the host in when `host`; the session client joins the meeting by its access code.
    // `code` is the meeting's access code, or a recording's number to play it.
    void Join(Party& party, bool host, const QString& alias, const QString& code = QString());
    // Hanna, the signed-in host, then Gus, a guest, in the meeting.
    void JoinHostAndGuest(Party& host, Party& guest);

    QTemporaryDir m_folder;
    std::unique_ptr<LocalService> m_service;
    LocalService::Welcome m_welcome;
    QString m_password;
};

void TestLocalService::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestLocalService")), KX::S_OK);
    QCOMPARE(settingsSetValue(QStringLiteral("pref_encryption"), true), KX::S_OK);
    m_service = std::make_unique<LocalService>();
    LocalService::Options options;
    options.folder = m_folder.path();
    QString error;
    QVERIFY2(m_service->Start(options, &error), qPrintable(error));
    QVERIFY2(m_service->Provision(&m_welcome, &error), qPrintable(error));
    QFile password(m_welcome.passwordFile);
    QVERIFY(password.open(QIODevice::ReadOnly));
    m_password = QString::fromUtf8(password.readAll()).trimmed();
    QVERIFY(!m_password.isEmpty());
    QCOMPARE(password.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // The service's own authority is the only one the clients trust, as the run profile does.
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.setCaCertificates({m_service->CaCertificate()});
    QSslConfiguration::setDefaultConfiguration(trust);
    KxConnection::SetTimeouts(0, 0);
}

void TestLocalService::cleanupTestCase()
{
    m_service.reset();
    KxConnection::DestroyAll();
    KxConnection::PurgeFinished();
}

void TestLocalService::refusesAddressesBeyondLoopback_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("every IPv4 interface") << "0.0.0.0";
    QTest::newRow("every IPv6 interface") << "::";
    QTest::newRow("a private network") << "10.1.2.3";
    QTest::newRow("a public address") << "192.0.2.7";
}

void TestLocalService::refusesAddressesBeyondLoopback()
{
    QFETCH(QString, address);
    QTemporaryDir folder;
    LocalService service;
    LocalService::Options options;
    options.folder = folder.path();
    options.address = QHostAddress(address);
    QString error;
    QVERIFY(!service.Start(options, &error));
    QVERIFY2(error.contains(QLatin1String("loopback")), qPrintable(error));
    QCOMPARE(service.WebPort(), quint16(0));
    QCOMPARE(service.DataPort(), quint16(0));
    // Refused before anything was made or opened.
    QVERIFY(QDir(folder.path()).isEmpty());
}

// A store written earlier, its digest made by Qt's PBKDF2, still signs its user in: the digests are
// worked out the same way since they are no longer made by Qt.
void TestLocalService::signsInWithADigestStoredBefore()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray digest = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "Päss word", salt,
                                                                 ServiceStore::kDigestIterations, 32);
    const QJsonObject account{{"user", "host@local"}, {"salt", QString::fromLatin1(salt.toBase64())},
                              {"digest", QString::fromLatin1(digest.toBase64())}, {"firstName", "Host"}};
    QFile file(folder.filePath("service.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"nextId", 2}, {"accounts", QJsonArray{account}}}).toJson());
    file.close();
    ServiceStore store;
    QString error;
    QVERIFY2(store.Open(folder.path(), &error), qPrintable(error));
    QVERIFY(store.CheckPassword("host@local", QStringLiteral("Päss word")));
    QVERIFY(!store.CheckPassword("host@local", QStringLiteral("Pass word")));
    // A password that passed passes again, and only it: a wrong one after it is still refused.
    QVERIFY(store.CheckPassword("host@local", QStringLiteral("Päss word")));
    QVERIFY(!store.CheckPassword("host@local", QStringLiteral("Päss word ")));
    // A new account's digest is checked the same way.
    QVERIFY(store.AddAccount("gina@local", QStringLiteral("another"), "Gina"));
    QVERIFY(store.CheckPassword("gina@local", QStringLiteral("another")));
    QVERIFY(!store.CheckPassword("gina@local", QStringLiteral("anothe")));
    QVERIFY(!store.CheckPassword("gina@local", QStringLiteral("Päss word")));
}

// A second start over the same folder finds the account, the meeting and the authority it made.
void TestLocalService::keepsWhatItMadeAcrossStarts()
{
    const QByteArray ca = [&] {
        QFile file(m_service->CaFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!ca.isEmpty());
    QVERIFY2(!QFile::exists(m_folder.path() + "/tls/ca.key"), "the authority's key outlived its one signature");
    LocalService again;
    LocalService::Options options;
    options.folder = m_folder.path();
    QString error;
    QVERIFY2(again.Start(options, &error), qPrintable(error));
    LocalService::Welcome welcome;
    QVERIFY2(again.Provision(&welcome, &error), qPrintable(error));
    QCOMPARE(welcome.accessCode, m_welcome.accessCode);
    QVERIFY(again.Store().CheckPassword(welcome.user, m_password));
    QFile file(again.CaFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), ca);
    // Every address a client needs, for the run command.
    QSettings ini(m_folder.path() + "/service.ini", QSettings::IniFormat);
    QCOMPARE(ini.value("meeting/accessCode").toString(), m_welcome.accessCode);
    QCOMPARE(ini.value("service/web").toString(), again.WebUrl());
    // Leave the file as the service under test wrote it.
    QVERIFY(m_service->Provision(&welcome, &error));
}

// A service started again over its folder listens where it did, so that a client that kept the
// addresses (a guest's profile, a link) reaches it again; a port another program took meanwhile
// gives way to a free one.
void TestLocalService::comesBackOnItsAddresses()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    LocalService::Options options;
    options.folder = folder.path();
    QString error;
    quint16 web = 0, data = 0, files = 0, test = 0;
    {
        LocalService first;
        QVERIFY2(first.Start(options, &error), qPrintable(error));
        web = first.WebPort();
        data = first.DataPort();
        files = first.FilePort();
        test = first.TestPort();
    }
    {
        LocalService again;
        QVERIFY2(again.Start(options, &error), qPrintable(error));
        QCOMPARE(again.WebPort(), web);
        QCOMPARE(again.DataPort(), data);
        QCOMPARE(again.FilePort(), files);
        QCOMPARE(again.TestPort(), test);
    }
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::LocalHost, web));
    LocalService displaced;
    QVERIFY2(displaced.Start(options, &error), qPrintable(error));
    QVERIFY(displaced.WebPort() != 0 && displaced.WebPort() != web);
    QCOMPARE(displaced.DataPort(), data);
}

std::unique_ptr<Xps> TestLocalService::NewXps() const
{
    auto xps = std::make_unique<Xps>();
    xps->SetWebServerQUrl(QUrl(m_service->WebUrl()));
    xps->SetLocationKey(kLocationKey);
    return xps;
}

void TestLocalService::signInAndLookUp()
{
    std::unique_ptr<Xps> xps = NewXps();
    Replies replies;
    QVERIFY(KX::Succeeded(xps->ValidateLogin(m_welcome.user, QStringLiteral("not the password"), &replies, QString())));
    QTRY_COMPARE_WITH_TIMEOUT(replies.validations, 1, kWaitMs);
    QCOMPARE(replies.serverStatus, 403);
    QVERIFY(!xps->HasAccount());

    QVERIFY(KX::Succeeded(xps->ValidateLogin(m_welcome.user, m_password, &replies, QString())));
    QTRY_COMPARE_WITH_TIMEOUT(replies.validations, 2, kWaitMs);
    QCOMPARE(replies.serverStatus, 0);
    QCOMPARE(replies.account.username, m_welcome.user);
    QVERIFY(replies.account.isHost);
    // Later commands go with the same credentials, so the password must come back.
    QCOMPARE(xps->GetAccount().password, m_password);

    QVERIFY(KX::Succeeded(xps->GetSessionGuid(m_welcome.accessCode, QString(), &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.lookups, 1, kWaitMs);
    QCOMPARE(replies.response, Xps::kRspOk);
    QCOMPARE(replies.session.title, m_welcome.title);
    QCOMPARE(replies.session.dataServerDns, QStringLiteral("127.0.0.1"));
    QCOMPARE(replies.session.dataServerPort, int(m_service->DataPort()));
    QVERIFY(replies.session.isHost);
    QVERIFY(replies.session.isModerator);
    QVERIFY(m_service->Data().HasTicket(QUuid::fromString(replies.session.clientGuid)));

    QVERIFY(KX::Succeeded(xps->GetSessionGuid(QStringLiteral("111222333"), QString(), &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.lookups, 2, kWaitMs);
    QCOMPARE(replies.response, Xps::kRspOther);
    QCOMPARE(replies.reason, QStringLiteral("Invalid Access Code."));

    // A guest gets a ticket of its own, without rights.
    std::unique_ptr<Xps> guest = NewXps();
    QVERIFY(KX::Succeeded(guest->GetSessionGuid(m_welcome.accessCode, QString(), &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.lookups, 3, kWaitMs);
    QCOMPARE(replies.response, Xps::kRspOk);
    QVERIFY(!replies.session.isHost);
    QVERIFY(!replies.session.isModerator);

    // The instructions recording is everybody's, a guest's too: a playback session of its own.
    QVERIFY(KX::Succeeded(guest->GetSessionGuid(InstructionsRecording::kAccessCode, QString(), &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.lookups, 4, kWaitMs);
    QCOMPARE(replies.response, Xps::kRspOk);
    QVERIFY(replies.session.wasRecorded);
    QCOMPARE(replies.session.title, InstructionsRecording::kTitle);
    QVERIFY(m_service->Data().IsPlayback(QUuid::fromString(replies.session.sessionGuid)));
}

void TestLocalService::voiceServer_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("taken");
    QTest::newRow("loopback") << QStringLiteral("127.0.0.1:5070") << true;
    QTest::newRow("beyond loopback") << QStringLiteral("192.0.2.7:5070") << false;
    QTest::newRow("no port") << QStringLiteral("127.0.0.1") << false;
    QTest::newRow("port out of range") << QStringLiteral("127.0.0.1:70000") << false;
}

// A meeting has voice once the service knows a voice server: signed-in accounts are sent to it
// and a lookup names the conference to dial there.
void TestLocalService::voiceServer()
{
    QFETCH(QString, address);
    QFETCH(bool, taken);
    QCOMPARE(m_service->SetVoiceServer(address), taken);
    m_service->SetVoiceAccount(QStringLiteral("conf"), QStringLiteral("sip-pw"));
    std::unique_ptr<Xps> xps = NewXps();
    Replies replies;
    QVERIFY(KX::Succeeded(xps->ValidateLogin(m_welcome.user, m_password, &replies, QString())));
    QTRY_COMPARE_WITH_TIMEOUT(replies.validations, 1, kWaitMs);
    QCOMPARE(replies.account.voipDns, taken ? address : QString());
    // The SIP account goes only with a voice server to use it at.
    QCOMPARE(replies.account.voipUser, taken ? QStringLiteral("conf") : QString());
    QCOMPARE(replies.account.voipPassword, taken ? QStringLiteral("sip-pw") : QString());
    QVERIFY(KX::Succeeded(xps->GetSessionGuid(m_welcome.accessCode, QString(), &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.lookups, 1, kWaitMs);
    QCOMPARE(replies.session.voip, taken);
    QCOMPARE(replies.session.voipIp, taken ? address : QString());
    QCOMPARE(replies.session.voipPin, taken ? m_welcome.accessCode : QString());
    // A guest's profile names the voice server, which it has no account to learn from.
    ClientProfile::Service written;
    QString error;
    QVERIFY2(ClientProfile::ReadService(m_folder.path(), &written, &error), qPrintable(error));
    QCOMPARE(written.voiceServer, taken ? address : QString());
    QCOMPARE(written.voiceUser, taken ? QStringLiteral("conf") : QString());
    if (taken) {
        // With the service's voice account, kept where only the owner reads it.
        QFile secret(written.voicePasswordFile);
        QCOMPARE(secret.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QVERIFY2(ClientProfile::Write(written, ClientProfile::Role::Guest, QStringLiteral("Gus"), &error),
                 qPrintable(error));
        QCOMPARE(settingsGetString(QStringLiteral("pref_voipServerAddress_Pz5"), QString(), false), address);
        QCOMPARE(settingsGetString(QStringLiteral("custom_voipFallbackUser"), QString(), false), QStringLiteral("conf"));
        QCOMPARE(settingsGetEncoded(QStringLiteral("custom_voipFallbackPassword"), QString()), QStringLiteral("sip-pw"));
    }
    QVERIFY(m_service->SetVoiceServer(QString()));
    QVERIFY(ClientProfile::ReadService(m_folder.path(), &written, &error));
    QVERIFY(written.voiceServer.isEmpty());
    QVERIFY(written.voiceUser.isEmpty());
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("voice-password"))));
    m_service->SetVoiceAccount(QString(), QString());
}

void TestLocalService::moderationCommandsNeedTheHost()
{
    std::unique_ptr<Xps> guest = NewXps();
    Replies replies;
    QVERIFY(KX::Succeeded(guest->GetSessionGuid(m_welcome.accessCode, QString(), &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.lookups, 1, kWaitMs);
    const CActiveSession ticket = replies.session;
    const QUuid session = QUuid::fromString(ticket.sessionGuid);
    const QUuid client = QUuid::fromString(ticket.clientGuid);

    // The guest cannot make itself a moderator.
    QVERIFY(KX::Succeeded(guest->AddModerator(ticket.clientGuid, ticket.sessionGuid, &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.moderatorAnswers, 1, kWaitMs);
    QVERIFY(!replies.moderatorChanged);
    QVERIFY(!m_service->Data().IsModerator(session, client));

    std::unique_ptr<Xps> host = NewXps();
    QVERIFY(KX::Succeeded(host->ValidateLogin(m_welcome.user, m_password, &replies, QString())));
    QTRY_COMPARE_WITH_TIMEOUT(replies.validations, 1, kWaitMs);
    QVERIFY(KX::Succeeded(host->AddModerator(ticket.clientGuid, ticket.sessionGuid, &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.moderatorAnswers, 2, kWaitMs);
    QVERIFY(replies.moderatorChanged);
    QVERIFY(m_service->Data().IsModerator(session, client));
    QVERIFY(KX::Succeeded(host->RemoveModerator(ticket.clientGuid, ticket.sessionGuid, &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.moderatorAnswers, 3, kWaitMs);
    QVERIFY(!m_service->Data().IsModerator(session, client));
}

// The client's start-up network test: the server list names the echo port, and the marker comes
// back from it; without that the client reports a failed connectivity test at every start.
void TestLocalService::connectivityTestPasses()
{
    std::unique_ptr<Xps> xps = NewXps();
    QSignalSpy servers(xps.get(), &Xps::SignalXpsGetClosestServers);
    QVERIFY(KX::Succeeded(xps->GetNearestServer(QString(), QStringLiteral("startup"))));
    QVERIFY(servers.wait(kWaitMs));
    QVERIFY(servers.first().at(0).toBool());
    Replies replies;
    QVERIFY(KX::Succeeded(xps->TestNetwork(QStringLiteral("startup"), &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.networkTests, 1, kWaitMs);
    QVERIFY(replies.networkPassed);
}

// A caller that names the meeting but holds no ticket of the command API is turned away, and so is
// one that names no meeting of the service.
void TestLocalService::dataServerWantsATicket()
{
    const ServiceStore::Meeting* meeting = m_service->Store().MeetingByCode(m_welcome.accessCode);
    QVERIFY(meeting);
    struct Row
    {
        QUuid session;
        int state;
    } rows[] = {{QUuid::fromString(meeting->sessionGuid), KX::CallState::Rejected},
                {QUuid::createUuid(), KX::CallState::InvalidSession}};
    for (const Row& row : rows) {
        CallPeer peer(QStringLiteral("Intruder"));
        peer.manager->GetNetworkContext()->GetEndpointDescriptor()->SetSessionGuid(row.session);
        QCOMPARE(peer.manager->Connect(QStringLiteral("127.0.0.1"), m_service->DataPort(), false, QString()), KX::S_OK);
        QTRY_COMPARE_WITH_TIMEOUT(peer.facade->LastState(), row.state, kWaitMs);
    }
    QVERIFY(!m_service->Data().Room(QUuid::fromString(meeting->sessionGuid)));
}

void TestLocalService::Join(Party& party, bool host, const QString& alias, const QString& code)
{
    party.xps = NewXps();
    if (host) {
        Replies replies;
        QVERIFY(KX::Succeeded(party.xps->ValidateLogin(m_welcome.user, m_password, &replies, QString())));
        QTRY_COMPARE_WITH_TIMEOUT(replies.validations, 1, kWaitMs);
        QCOMPARE(replies.serverStatus, 0);
    }
    QCOMPARE(settingsSetEncoded(QStringLiteral("pref_acctAlias"), alias), KX::S_OK);
    party.store = std::make_unique<KxStateEngine>();
    QVERIFY(party.store->StartHub());
    // The client takes the newest command API client and the store that is the instance now.
    KxStateEngine::SetInstance(party.store.get());
    party.client = std::make_unique<PanoptixClient>(nullptr);
    QVERIFY(party.client->Engine());
    party.client->SetCallTimeout(kWaitMs);
    party.recorder = std::make_unique<ClientRecorder>(party.client.get(), party.store->GetEvent());
    QVERIFY(KX::Succeeded(party.client->SlotCallNow(code.isEmpty() ? m_welcome.accessCode : code, false)));
    QTRY_VERIFY_WITH_TIMEOUT(party.client->IsConnected(), kWaitMs);
    QVERIFY(party.client->Encrypted());
    if (code.isEmpty())
        QCOMPARE(party.client->Moderator(), host);
}

void TestLocalService::JoinHostAndGuest(Party& host, Party& guest)
{
    Join(host, true, QStringLiteral("Hanna Host"));
    if (!QTest::currentTestFailed())
        Join(guest, false, QStringLiteral("Gus Guest"));
}

void TestLocalService::meetingThroughTheDataServer()
{
    Party host;
    Party guest;
    JoinHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    const QString hostCall = host.client->MyCallGuid();
    const QString guestCall = guest.client->MyCallGuid();
    const QUuid session = QUuid::fromString(host.client->SessionGuid());
    const MeetingRoom* room = m_service->Data().Room(session);
    QVERIFY(room);
    QCOMPARE(room->Size(), 2);

    // Each hears of the other: the host under its account's name, the guest under its profile's.
    QTRY_VERIFY_WITH_TIMEOUT(host.Heard("ParticipantEnter " + guestCall + " client 1 Gus Guest"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("ParticipantEnter " + hostCall + " client 1 Host"), kWaitMs);

    // The host moderates and takes the presenter role; both ends learn it from the server.
    QVERIFY(KX::Succeeded(host.client->SlotGrantPresentation(hostCall, true)));
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("PresentationGranted " + hostCall + " 1"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(host.client->IAmPresenter(), kWaitMs);
    QCOMPARE(guest.client->PresenterCallGuid(), hostCall);

    // A guest cannot hand the role to itself: the grant goes nowhere, the chat after it arrives.
    QVERIFY(KX::Succeeded(guest.client->Engine()->GrantPresentation(PanoptixClient::CallIdFromText(guestCall), true)));
    QVERIFY(KX::Succeeded(guest.client->Engine()->SendChat(QUuid(), QStringLiteral("hello everybody"))));
    QTRY_VERIFY_WITH_TIMEOUT(host.Heard("Chat " + guestCall + " 0 hello everybody"), kWaitMs);
    QVERIFY(!host.Heard("PresentationGranted " + guestCall + " 1"));
    QCOMPARE(room->Presenter(), PanoptixClient::CallIdFromText(hostCall));
    QVERIFY(host.client->IAmPresenter());

    // A private line reaches its one recipient.
    QVERIFY(KX::Succeeded(host.client->Engine()->SendChat(PanoptixClient::CallIdFromText(guestCall),
                                                          QStringLiteral("just for you"))));
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("Chat " + hostCall + " 1 just for you"), kWaitMs);

    // The guest's hand goes up, the host sees it and lowers it.
    QVERIFY(KX::Succeeded(guest.client->RequestMedia(PanoptixClient::kMediaHand, true)));
    QTRY_VERIFY_WITH_TIMEOUT(host.Heard("MediaRequested " + guestCall + " 444e4148 1"), kWaitMs);
    // The raiser hears its own hand, as its client lists it among the others.
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("MediaRequested " + guestCall + " 444e4148 1"), kWaitMs);
    QVERIFY(room->RaisedHands().contains(PanoptixClient::CallIdFromText(guestCall)));
    QVERIFY(KX::Succeeded(host.client->GrantMedia(guestCall, PanoptixClient::kMediaHand, false)));
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("MediaGranted " + guestCall + " 444e4148 0"), kWaitMs);
    QVERIFY(room->RaisedHands().isEmpty());

    // The presenter shares; the viewer receives the screen's format and frames.
    QVERIFY(KX::Succeeded(host.client->SlotStartPresentation(true)));
    const QScreen* screen = QGuiApplication::primaryScreen();
    QTRY_VERIFY_WITH_TIMEOUT(guest.recorder->lines.filter(QStringLiteral("DisplayChanged %1 %2 ")
                                                                   .arg(screen->geometry().width())
                                                                   .arg(screen->geometry().height()))
                                 .size()
                                 > 0,
                             kWaitMs);
    QVERIFY(KX::Succeeded(host.client->SlotStopPresentation()));

    // The host hands the role to the guest.
    QVERIFY(KX::Succeeded(host.client->SlotGrantPresentation(guestCall, true)));
    QTRY_VERIFY_WITH_TIMEOUT(guest.client->IAmPresenter(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(host.client->PresenterCallGuid(), guestCall, kWaitMs);
    QVERIFY(!host.client->IAmPresenter());

    // The guest leaves: the host is told, and the role the guest held is free again.
    QCOMPARE(guest.client->Engine()->HangUp(), KX::S_OK);
    QTRY_VERIFY_WITH_TIMEOUT(host.Heard("ParticipantLeave " + guestCall), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!host.client->HasPresenter(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(room->Size(), 1, kWaitMs);
    QCOMPARE(host.client->Engine()->HangUp(), KX::S_OK);
    QTRY_VERIFY_WITH_TIMEOUT(!m_service->Data().Room(session), kWaitMs);
}

// The room is a relay for status texts: what a participant says of itself reaches the others as
// it was written, and only their clients judge it. Ending the meeting tells the others in the
// server's own word, which no participant can give.
void TestLocalService::statusTextsPassAsWrittenAndTheEndIsTheServers()
{
    Party host;
    Party guest;
    JoinHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    const QString hostCall = host.client->MyCallGuid();
    const QString guestCall = guest.client->MyCallGuid();
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("ParticipantEnter " + hostCall + " client 1 Host"), kWaitMs);

    QVERIFY(KX::Succeeded(guest.client->SendStatusText(QString(), QStringLiteral("0000111000000000"))));
    QTRY_VERIFY_WITH_TIMEOUT(host.Heard("ClientCommand " + guestCall + " 0 s:0000111000000000"), kWaitMs);
    QVERIFY(KX::Succeeded(host.client->SendStatusText(guestCall, QStringLiteral("0000000000000000"))));
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("ClientCommand " + hostCall + " 1 s:0000000000000000"), kWaitMs);

    const QUuid session = QUuid::fromString(host.client->SessionGuid());
    QCOMPARE(m_service->Data().EndMeeting(session), 2);
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("ServerCommand end 0"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("Disconnected"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(host.Heard("Disconnected"), kWaitMs);
    QVERIFY(host.recorder->lines.filter(QStringLiteral(" end")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!m_service->Data().Room(session), kWaitMs);
}

// The lock reaches every participant as the server's word, and a guest who comes in later hears it
// too; it keeps new guests out until the host unlocks or leaves, since nobody else can unlock.
void TestLocalService::lockHoldsUntilTheHostLeaves()
{
    Party host;
    Party guest;
    JoinHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    const QUuid session = QUuid::fromString(host.client->SessionGuid());
    m_service->Data().SetLocked(session, true);
    QTRY_VERIFY_WITH_TIMEOUT(guest.client->Locked() && host.client->Locked(), kWaitMs);
    m_service->Data().SetLocked(session, false);
    QTRY_VERIFY_WITH_TIMEOUT(!guest.client->Locked() && !host.client->Locked(), kWaitMs);

    m_service->Data().SetLocked(session, true);
    QTRY_VERIFY_WITH_TIMEOUT(guest.client->Locked(), kWaitMs);
    QCOMPARE(host.client->Engine()->HangUp(), KX::S_OK);
    QTRY_VERIFY_WITH_TIMEOUT(!guest.client->Locked(), kWaitMs);
    Party late;
    Join(late, false, QStringLiteral("Lena Late"));
    QCOMPARE(m_service->Data().Room(session)->Size(), 2);
}

// A participant who comes in hears who presents the screen and who presents the board, as the
// grants went out before it came; the board's presenter is forgotten once it gives the board up.
void TestLocalService::joinerHearsWhoPresents()
{
    Party host;
    Party guest;
    JoinHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    const QUuid session = QUuid::fromString(host.client->SessionGuid());
    const QString own = host.client->MyCallGuid();
    constexpr quint32 kBoard = 0x4B585742;
    QVERIFY(KX::Succeeded(host.client->SlotGrantPresentation(own, true)));
    QVERIFY(KX::Succeeded(host.client->GrantMedia(own, kBoard, true)));
    const MeetingRoom* room = m_service->Data().Room(session);
    QTRY_VERIFY_WITH_TIMEOUT(room->BoardPresenter() == PanoptixClient::CallIdFromText(own)
                                 && room->Presenter() == PanoptixClient::CallIdFromText(own), kWaitMs);

    Party late;
    Join(late, false, QStringLiteral("Lena Late"));
    const QString board = QStringLiteral("MediaGranted %1 %2 1").arg(own).arg(kBoard, 0, 16);
    const QString screen = QStringLiteral("PresentationGranted %1 1").arg(own);
    QTRY_VERIFY2_WITH_TIMEOUT(late.Heard(board) && late.Heard(screen), qPrintable(late.recorder->lines.join('\n')),
                              kWaitMs);

    QVERIFY(KX::Succeeded(host.client->GrantMedia(own, kBoard, false)));
    QTRY_VERIFY_WITH_TIMEOUT(room->BoardPresenter().isNull(), kWaitMs);
    Party later;
    Join(later, false, QStringLiteral("Leo Later"));
    QTRY_VERIFY_WITH_TIMEOUT(later.Heard(screen), kWaitMs);
    QVERIFY(!later.Heard(board));
}

// A presenter that goes silent (its client stopped) leaves its viewers a picture that no longer
// changes: past the allowance they are told, once, that its share ended, as a pause tells them,
// and it keeps the presenter role. Its next frame starts the share again for them.
void TestLocalService::silentPresenterEndsItsShare()
{
    Party host;
    Party guest;
    JoinHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    const QString own = host.client->MyCallGuid();
    QVERIFY(KX::Succeeded(host.client->SlotGrantPresentation(own, true)));
    QTRY_VERIFY_WITH_TIMEOUT(host.client->IAmPresenter(), kWaitMs);
    QVERIFY(KX::Succeeded(host.client->SlotStartPresentation(true)));
    const auto shown = [&] { return guest.recorder->lines.filter(QStringLiteral("DisplayChanged ")).size(); };
    QTRY_VERIFY_WITH_TIMEOUT(shown() == 1, kWaitMs);
    // The screen stands still: the presenter sends nothing until its keep-alive, thirty seconds on.
    QTest::qWait(1000);
    QVERIFY(!guest.Heard("PausePresentation"));

    const struct Allowance
    {
        DataServer& data;
        ~Allowance() { data.SetPresenterSilenceAllowance(DataServer::kPresenterSilenceMs); }
    } allowance{m_service->Data()};
    m_service->Data().SetPresenterSilenceAllowance(300);
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("PausePresentation"), kWaitMs);
    QTest::qWait(1000);
    QCOMPARE(guest.recorder->lines.filter(QStringLiteral("PausePresentation")).size(), 1);
    QVERIFY(!host.Heard("PausePresentation"));
    // The viewers hear why, in the server's word: the presenter is not answering.
    const QString silent = QStringLiteral("ServerCommand silent:\ncall:%1 0").arg(QUuid(own).toString());
    QVERIFY2(guest.Heard(silent), qPrintable(guest.recorder->lines.join(QLatin1Char('\n'))));
    QVERIFY(host.recorder->lines.filter(QStringLiteral("ServerCommand silent:")).isEmpty());
    const MeetingRoom* room = m_service->Data().Room(QUuid::fromString(host.client->SessionGuid()));
    QCOMPARE(room->Presenter(), PanoptixClient::CallIdFromText(own));
    QCOMPARE(guest.client->PresenterCallGuid(), own);

    m_service->Data().SetPresenterSilenceAllowance(DataServer::kPresenterSilenceMs);
    QVERIFY(KX::Succeeded(host.client->Engine()->RestartCapture()));
    QTRY_VERIFY_WITH_TIMEOUT(shown() == 2, kWaitMs);
}

// A participant who comes in while the screen is shared gets the picture from the room, alone: the
// display format, the shared area and every tile as the room last passed them on. The presenter
// sends no whole picture for it, so the viewers who were there already get nothing more of it.
void TestLocalService::newcomerGetsThePictureAlone()
{
    Party host;
    Party guest;
    JoinHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    const QString own = host.client->MyCallGuid();
    QVERIFY(KX::Succeeded(host.client->SlotGrantPresentation(own, true)));
    QTRY_VERIFY_WITH_TIMEOUT(host.client->IAmPresenter(), kWaitMs);
    QVERIFY(KX::Succeeded(host.client->SlotStartPresentation(true)));
    QTRY_VERIFY_WITH_TIMEOUT(!guest.recorder->lines.filter(QStringLiteral("DisplayChanged ")).isEmpty(), kWaitMs);
    const MeetingRoom* room = m_service->Data().Room(QUuid::fromString(host.client->SessionGuid()));
    QVERIFY(room);
    // The share's first frame is a whole picture; the room keeps it.
    QTRY_VERIFY_WITH_TIMEOUT(room->Picture().WholeFrames() >= 1 && room->Picture().Ready(), kWaitMs);
    const auto bytesTo = [room](const Party& party) {
        const QUuid call = PanoptixClient::CallIdFromText(party.client->MyCallGuid());
        for (const MeetingRoom::Member& member : room->Members()) {
            if (member.callId == call)
                return member.frameBytes;
        }
        return qint64(-1);
    };
    const int wholeBefore = room->Picture().WholeFrames();
    const qint64 guestBefore = bytesTo(guest);
    const qint64 pictureBytes = room->Picture().Bytes();
    QVERIFY(pictureBytes > 0);

    Party late;
    Join(late, false, QStringLiteral("Lena Late"));
    QTRY_VERIFY2_WITH_TIMEOUT(!late.recorder->lines.filter(QStringLiteral("DisplayChanged ")).isEmpty(),
                              qPrintable(late.recorder->lines.join('\n')), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(late.Heard(QStringLiteral("PresentationGranted %1 1").arg(own)), kWaitMs);
    // Past two of the presenter's frame ticks: a whole picture for the newcomer would have gone out.
    QTest::qWait(2500);
    QVERIFY(bytesTo(late) >= pictureBytes);
    // What changed on the test's screen meanwhile still goes to both; a whole picture does not.
    QCOMPARE(room->Picture().WholeFrames(), wholeBefore);
    QVERIFY2(bytesTo(guest) - guestBefore < bytesTo(late),
             qPrintable(QStringLiteral("%1 bytes more to the guest").arg(bytesTo(guest) - guestBefore)));
}

// Who is host and who moderates is the room's word to every participant: the guest hears the
// host's role on entry, and both hear the guest's when the host makes it moderator and back; the
// guest's client takes its own role from that word.
void TestLocalService::rolesAreTheServersWord()
{
    Party host;
    Party guest;
    JoinHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    const auto role = [](const QString& call, bool isHost, bool moderator) {
        const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
        return QStringLiteral("ServerCommand role:\ncall:%1\nhost:%2\nmod:%3 0")
            .arg(QUuid(call).toString(), flag(isHost), flag(moderator));
    };
    const QString hostCall = host.client->MyCallGuid();
    const QString guestCall = guest.client->MyCallGuid();
    QTRY_VERIFY2_WITH_TIMEOUT(guest.Heard(role(hostCall, true, true)),
                              qPrintable(guest.recorder->lines.join(QLatin1Char('\n'))), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(host.Heard(role(guestCall, false, false)), kWaitMs);
    QVERIFY(!guest.client->Moderator());
    const QUuid session = QUuid::fromString(host.client->SessionGuid());
    const QUuid guestClient = QUuid::fromString(guest.client->MyClientGuid());
    QVERIFY(m_service->Data().SetModerator(session, guestClient, true));
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard(role(guestCall, false, true)), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(host.Heard(role(guestCall, false, true)), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(guest.client->Moderator(), kWaitMs);
    QVERIFY(m_service->Data().SetModerator(session, guestClient, false));
    QTRY_VERIFY_WITH_TIMEOUT(!guest.client->Moderator(), kWaitMs);
}

// The voice bridge's callers reach every participant as server commands, one field a line, the host
// mutes one through the command API, which lists them for the meeting's access code.
void TestLocalService::voiceCallersFromTheRoom()
{
    Party host;
    Party guest;
    JoinHostAndGuest(host, guest);
    if (QTest::currentTestFailed())
        return;
    const QUuid session = QUuid::fromString(host.client->SessionGuid());
    const QUuid guestClient = QUuid::fromString(guest.client->MyClientGuid());
    MeetingRoom::VoiceCaller caller;
    caller.channel = QStringLiteral("SIP/local-0001");
    caller.callerId = QStringLiteral("5550100");
    // A name cannot start a line, so it cannot pass for another field.
    caller.callerName = QStringLiteral("Gus\nguid:{00000000-0000-0000-0000-000000000001}");
    caller.client = guestClient;
    caller.muted = true;
    QVERIFY(!m_service->Data().VoiceEnter(QUuid::createUuid(), caller));
    QVERIFY(m_service->Data().VoiceEnter(session, caller));
    const QString entered = QStringLiteral("ServerCommand enter:\nchan:SIP/local-0001\ncid:5550100\n"
                                           "cname:Gusguid:{00000000-0000-0000-0000-000000000001}\nguid:%1\nmute:true 0")
                                .arg(guestClient.toString());
    QTRY_VERIFY2_WITH_TIMEOUT(host.Heard(entered), qPrintable(host.recorder->lines.join(QLatin1Char('\n'))), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard(entered), kWaitMs);

    // The same channel again is a change of state.
    caller.muted = false;
    QVERIFY(m_service->Data().VoiceEnter(session, caller));
    QTRY_COMPARE_WITH_TIMEOUT(host.recorder->lines.filter(QStringLiteral("ServerCommand state:")).size(), 1, kWaitMs);
    QVERIFY(host.recorder->lines.filter(QStringLiteral("ServerCommand state:")).first().contains(QLatin1String("\nmute:false")));

    // The host mutes the caller through the command API: everybody hears of its state, its own
    // client is told in the server's word. A guest may not.
    Replies replies;
    QVERIFY(KX::Succeeded(guest.xps->Mute(m_welcome.accessCode, caller.channel, false, &replies)));
    QVERIFY(KX::Succeeded(host.xps->Mute(m_welcome.accessCode, caller.channel, true, &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.muteAnswers, 2, kWaitMs);
    QCOMPARE(replies.muteDone, 1);
    QTRY_VERIFY_WITH_TIMEOUT(guest.Heard(QStringLiteral("ServerCommand cmd:mute 0")), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(host.recorder->lines.filter(QStringLiteral("ServerCommand state:")).size(), 2, kWaitMs);
    QVERIFY(host.recorder->lines.filter(QStringLiteral("ServerCommand state:")).last().contains(QLatin1String("\nmute:true")));
    QVERIFY(host.recorder->lines.filter(QStringLiteral("ServerCommand cmd:")).isEmpty());
    QVERIFY(guest.recorder->lines.filter(QStringLiteral("ServerCommand cmd:unmute")).isEmpty());
    caller.muted = true;

    QVERIFY(KX::Succeeded(host.xps->GetVoiceParticipants(m_welcome.accessCode, &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.voiceLists, 1, kWaitMs);
    QCOMPARE(replies.voice.size(), 1);
    QCOMPARE(replies.voice.first().channel, caller.channel);
    QCOMPARE(replies.voice.first().callerId, caller.callerId);
    QCOMPARE(replies.voice.first().guid, guestClient);
    QVERIFY(replies.voice.first().muted);

    QVERIFY(m_service->Data().VoiceLeave(session, QStringLiteral("sip/LOCAL-0001")));
    QVERIFY(!m_service->Data().VoiceLeave(session, caller.channel));
    QTRY_COMPARE_WITH_TIMEOUT(guest.recorder->lines.filter(QStringLiteral("ServerCommand leave:")).size(), 1, kWaitMs);
    QVERIFY(KX::Succeeded(guest.xps->GetVoiceParticipants(m_welcome.accessCode, &replies)));
    QTRY_COMPARE_WITH_TIMEOUT(replies.voiceLists, 2, kWaitMs);
    QVERIFY(replies.voice.isEmpty());
}

// What the run command writes into a client profile: the host's account in the Secret Service and
// the service's address and authority; a guest's profile loses any account it held. A folder
// without a complete service.ini is refused with the reason.
void TestLocalService::clientProfileFromTheService()
{
    ClientProfile::Service service;
    QString error;
    QVERIFY2(ClientProfile::ReadService(m_folder.path(), &service, &error), qPrintable(error));
    QCOMPARE(service.accessCode, m_welcome.accessCode);
    QCOMPARE(service.caFile, m_service->CaFile());

    QVERIFY2(ClientProfile::Write(service, ClientProfile::Role::Host, QStringLiteral("Hanna"), &error),
             qPrintable(error));
    QCOMPARE(settingsGetString(QStringLiteral("custom_webserver_url"), QString(), false), m_service->WebUrl());
    QCOMPARE(settingsGetString(QStringLiteral("custom_trustedCertificates"), QString(), false), m_service->CaFile());
    QCOMPARE(settingsGetString(QStringLiteral("custom_wbCloudTestImageUrl"), QString(), false), m_service->TestImageUrl());
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctUsername"), QString()), m_welcome.user);
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QString()), m_password);
    // Protected values never reach the settings file.
    QFile file(settingsFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(m_password.toUtf8()));

    QVERIFY2(ClientProfile::Write(service, ClientProfile::Role::Guest, QStringLiteral("Gus"), &error),
             qPrintable(error));
    QVERIFY(settingsGetEncoded(QStringLiteral("pref_acctUsername"), QString()).isEmpty());
    QVERIFY(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QString()).isEmpty());
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctAlias"), QString()), QStringLiteral("Gus"));

    QTemporaryDir empty;
    QVERIFY(!ClientProfile::ReadService(empty.path(), &service, &error));
    QVERIFY2(error.contains(QLatin1String("service.ini")), qPrintable(error));
    {
        QSettings partial(empty.filePath(QStringLiteral("service.ini")), QSettings::IniFormat);
        partial.setValue(QStringLiteral("service/web"), m_service->WebUrl());
    }
    QVERIFY(!ClientProfile::ReadService(empty.path(), &service, &error));
    QVERIFY2(error.contains(QLatin1String("lacks")), qPrintable(error));
}

namespace {

// A screen frame packet as a presenter's engine sends it, its payload one byte repeated.
QByteArray FramePacket(char fill, int payload = 16)
{
    using KX::PacketHeader;
    QByteArray packet(PacketHeader::kSize + 4 + payload, fill);
    auto* data = reinterpret_cast<std::uint8_t*>(packet.data());
    PacketHeader::Write(data, KX::PacketType::MediaData, 0, std::uint16_t(packet.size()));
    PacketHeader::PutU32(data + PacketHeader::kSize, KX::MediaTag::Presentation);
    return packet;
}

QByteArray ChatPacket()
{
    using KX::PacketHeader;
    QByteArray packet(PacketHeader::kSize + 6 + 2, 'x');
    auto* data = reinterpret_cast<std::uint8_t*>(packet.data());
    PacketHeader::Write(data, KX::PacketType::MediaData, 0, std::uint16_t(packet.size()));
    PacketHeader::PutU32(data + PacketHeader::kSize, KX::MediaTag::Chat);
    PacketHeader::PutU16(data + PacketHeader::kSize + 4, 2);
    return packet;
}

// A finished request's status and body; status 0 when the request failed before an answer.
struct Answer
{
    int status = 0;
    QByteArray body;
    QString reason;
};

Answer Finish(QNetworkReply* reply)
{
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        done.wait(kWaitMs);
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                  reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()};
    reply->deleteLater();
    return answer;
}

// The whiteboard's upload form: an empty "extra" field and the picture as "file".
QHttpMultiPart* UploadForm(const QByteArray& png)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart extra;
    extra.setHeader(QNetworkRequest::ContentDispositionHeader, QByteArray("form-data; name=\"extra\""));
    form->append(extra);
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader, QByteArray("form-data; name=\"file\"; filename=\"a.png\""));
    file.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("image/png"));
    file.setBody(png);
    form->append(file);
    return form;
}

} // namespace

void TestLocalService::imageStorage()
{
    std::unique_ptr<Xps> xps = NewXps();
    QSignalSpy storageSlots(xps.get(), &Xps::SignalXpsS3);
    QSignalSpy checks(xps.get(), &Xps::SignalXpsImageCheck);
    QVERIFY(KX::Succeeded(xps->S3Upload(QStringLiteral("slide1-3"), QStringLiteral("image/png"), 100, nullptr,
                                        QVariantMap{{"itemId", 3}}, QString())));
    QVERIFY(storageSlots.wait(kWaitMs));
    QVERIFY(storageSlots.first().at(0).toBool());
    const QUrl upload(storageSlots.first().at(1).toString());
    const QUrl image(storageSlots.first().at(2).toString());
    QCOMPARE(upload.scheme(), QStringLiteral("https"));
    QCOMPARE(image.scheme(), QStringLiteral("https"));
    QCOMPARE(upload.host(), QUrl(m_service->WebUrl()).host());
    QCOMPARE(image.port(), int(m_service->StoragePort()));
    QVERIFY(QDateTime::fromString(storageSlots.first().at(3).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss")) >
            QDateTime::currentDateTime());
    QCOMPARE(storageSlots.first().at(4).toMap().value("itemId").toInt(), 3);
    const QString guid = upload.path().section(QLatin1Char('/'), -1);
    QVERIFY(image.path().contains(guid));

    // Nothing stored yet: the check fails and the picture is not there.
    QNetworkAccessManager network;
    xps->SlotwbImageCheck(guid, {{"itemId", 3}});
    QVERIFY(checks.wait(kWaitMs));
    QVERIFY(!checks.takeFirst().at(0).toBool());
    QCOMPARE(Finish(network.get(QNetworkRequest(image))).status, 404);

    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QHttpMultiPart* form = UploadForm(png);
    QNetworkReply* posted = network.post(QNetworkRequest(upload), form);
    form->setParent(posted);
    QCOMPARE(Finish(posted).status, 200);
    xps->SlotwbImageCheck(guid, {{"itemId", 3}});
    QVERIFY(checks.wait(kWaitMs));
    QVERIFY(checks.first().at(0).toBool());
    QCOMPARE(checks.first().at(1).toMap().value("itemId").toInt(), 3);
    QCOMPARE(Finish(network.get(QNetworkRequest(image))).body, png);

    // Only storageSlots it handed out take pictures; the storage speaks TLS alone; the test picture is there.
    QUrl forged = upload;
    forged.setPath(QStringLiteral("/upload/") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    QHttpMultiPart* other = UploadForm(png);
    QNetworkReply* refused = network.post(QNetworkRequest(forged), other);
    other->setParent(refused);
    QCOMPARE(Finish(refused).status, 404);
    QUrl plain = image;
    plain.setScheme(QStringLiteral("http"));
    QCOMPARE(Finish(network.get(QNetworkRequest(plain))).status, 0);
    QVERIFY(!QImage::fromData(Finish(network.get(QNetworkRequest(QUrl(m_service->TestImageUrl())))).body).isNull());

    // A picture larger than the storage takes is refused before its bytes are read, and the answer
    // says why: the client shows it.
    QHttpMultiPart* huge = UploadForm(QByteArray(int(ImageStorage::kMaxPictureBytes) + 1024 * 1024, 'x'));
    QNetworkReply* tooLarge = network.post(QNetworkRequest(upload), huge);
    huge->setParent(tooLarge);
    const Answer refusedAsTooLarge = Finish(tooLarge);
    QCOMPARE(refusedAsTooLarge.status, 413);
    QCOMPARE(refusedAsTooLarge.reason, QStringLiteral("Payload Too Large"));
}

void TestLocalService::recordingFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("records");
    const QByteArray head = RecordingFile::Header();
    const QByteArray two = head + RecordingFile::Encode(0, FramePacket('a')) + RecordingFile::Encode(40, FramePacket('b'));
    QTest::newRow("as written") << two << true << 2;
    QTest::newRow("header alone") << head << true << 0;
    // The service stopped while it wrote: every whole record before the cut plays.
    QTest::newRow("cut in the last record") << two.left(two.size() - 3) << true << 1;
    QTest::newRow("cut in a record's head") << head + RecordingFile::Encode(0, FramePacket('a')) + QByteArray(3, '\0')
                                            << true << 1;
    QTest::newRow("no header") << two.mid(head.size()) << false << 0;
    QTest::newRow("time runs back")
        << head + RecordingFile::Encode(50, FramePacket('a')) + RecordingFile::Encode(10, FramePacket('b')) << false << 0;
    QTest::newRow("not a frame") << head + RecordingFile::Encode(0, ChatPacket()) << false << 0;
    QByteArray lying = FramePacket('a');
    lying[KX::PacketHeader::kLengthOffset] = 0x7F;
    QTest::newRow("packet length lies") << head + RecordingFile::Encode(0, lying) << false << 0;
}

void TestLocalService::recordingFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(int, records);
    QVector<RecordingFile::Record> read;
    QCOMPARE(RecordingFile::Read(bytes, &read), valid);
    QCOMPARE(read.size(), records);
}

// The player answers the recorder commands a viewer sends; a jump sends every frame up to the new
// place at once, a jump back starts over.
void TestLocalService::playerFollowsCommands()
{
    const QByteArray f0 = FramePacket('0'), f1 = FramePacket('1'), f2 = FramePacket('2');
    QList<QByteArray> sent;
    QStringList answers;
    RecordingPlayer player({{0, f0}, {300, f1}, {2500, f2}}, [&](const QByteArray& p) { sent.append(p); },
                           [&](const QString& text) { answers.append(text); });
    QVERIFY(!player.OnCommand(QStringLiteral("hello")));
    QVERIFY(!player.OnCommand(QStringLiteral("recorder:jumpto:soon")));
    QVERIFY(player.OnCommand(QStringLiteral("recorder:getduration")));
    QCOMPARE(answers, QStringList{QStringLiteral("recorder:duration:3")});

    QVERIFY(player.OnCommand(QStringLiteral("recorder:jumpto:1")));
    QCOMPARE(sent, (QList<QByteArray>{f0, f1}));
    QVERIFY(player.OnCommand(QStringLiteral("recorder:pause")));
    QVERIFY(player.OnCommand(QStringLiteral("recorder:jumpto:0")));
    QCOMPARE(sent, (QList<QByteArray>{f0, f1, f0}));
    QVERIFY(player.OnCommand(QStringLiteral("recorder:jumpforward")));
    QCOMPARE(sent, (QList<QByteArray>{f0, f1, f0, f1, f2}));
    QCOMPARE(player.PositionMs(), 2500);

    sent.clear();
    QVERIFY(player.OnCommand(QStringLiteral("recorder:playfromstart")));
    QCOMPARE(sent, QList<QByteArray>{f0});
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 2, kWaitMs);
    QVERIFY(player.OnCommand(QStringLiteral("recorder:pause")));
    const qint64 pausedAt = player.PositionMs();
    QTest::qWait(300);
    QCOMPARE(player.PositionMs(), pausedAt);
    QCOMPARE(sent.size(), 2);
    QVERIFY(player.OnCommand(QStringLiteral("recorder:unpause")));
    QVERIFY(player.OnCommand(QStringLiteral("recorder:playfast")));
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 3, kWaitMs);
    QVERIFY(player.OnCommand(QStringLiteral("recorder:stop")));
    QVERIFY(!player.Running());
}

// The host records its share; the recording is listed, kept under the folder, and its owner plays
// it back in a session of its own: the player enters, tells the length and shows the screen.
void TestLocalService::recordAndPlayBack()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QString display =
        QStringLiteral("DisplayChanged %1 %2 ").arg(screen->geometry().width()).arg(screen->geometry().height());
    const auto heard = [](const Party& party, const char* pattern) {
        return !party.recorder->lines.filter(QRegularExpression(QLatin1String(pattern))).isEmpty();
    };
    QString key;
    {
        Party host;
        Party guest;
        JoinHostAndGuest(host, guest);
        if (QTest::currentTestFailed())
            return;
        const QString hostCall = host.client->MyCallGuid();
        const QUuid session = QUuid::fromString(host.client->SessionGuid());
        QVERIFY(KX::Succeeded(host.client->SlotGrantPresentation(hostCall, true)));
        QTRY_VERIFY_WITH_TIMEOUT(host.client->IAmPresenter(), kWaitMs);
        QVERIFY(KX::Succeeded(host.client->SlotStartPresentation(true)));
        // The share's first frames have passed before the recording starts: the recording begins with them.
        QTRY_VERIFY_WITH_TIMEOUT(!guest.recorder->lines.filter(display).isEmpty(), kWaitMs);

        QSignalSpy started(host.xps.get(), &Xps::SignalXpsStartRecording);
        CRecordedSession record;
        record.number = m_welcome.accessCode;
        record.name = QStringLiteral("Demo");
        QVERIFY(KX::Succeeded(host.xps->StartRecording(record, nullptr)));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, kWaitMs);
        QVERIFY(started.at(0).at(0).toBool());
        key = started.at(0).at(1).value<CRecordedSession>().key;
        QVERIFY2(QRegularExpression(QStringLiteral("^[1-9][0-9]{7}$")).match(key).hasMatch(), qPrintable(key));
        QTRY_VERIFY_WITH_TIMEOUT(heard(guest, "^ParticipantEnter \\S+ client 4 Recorder$"), kWaitMs);
        // One recorder at a time: a second start is refused and leaves no record behind.
        QVERIFY(KX::Succeeded(host.xps->StartRecording(record, nullptr)));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, kWaitMs);
        QVERIFY(!started.at(1).at(0).toBool());
        QCOMPARE(m_service->Store().RecordingsOf(m_welcome.user, m_welcome.accessCode).size(), 1);

        QTest::qWait(1100);
        QSignalSpy stopped(host.xps.get(), &Xps::SignalXpsStopRecording);
        CRecordedSession stop;
        stop.number = m_welcome.accessCode;
        stop.key = key;
        QVERIFY(KX::Succeeded(host.xps->StopRecording(stop, nullptr)));
        QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, kWaitMs);
        QVERIFY(stopped.at(0).at(0).toBool());
        QTRY_COMPARE_WITH_TIMEOUT(guest.recorder->lines.filter(QStringLiteral("ParticipantLeave ")).size(), 1, kWaitMs);
        // A stop that names no recording stops nothing, and starts no recording either.
        stop.key.clear();
        QVERIFY(KX::Succeeded(host.xps->StopRecording(stop, nullptr)));
        QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 2, kWaitMs);
        QVERIFY(!stopped.at(1).at(0).toBool());
        QCOMPARE(m_service->Store().RecordingsOf(m_welcome.user, m_welcome.accessCode).size(), 1);

        QSignalSpy listed(host.xps.get(), &Xps::SignalXpsGetRecordings);
        QVERIFY(KX::Succeeded(host.xps->GetRecordings(nullptr, m_welcome.accessCode)));
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, kWaitMs);
        const CRecordedSessionVector recordings = listed.at(0).at(1).value<CRecordedSessionVector>();
        QCOMPARE(recordings.size(), 1);
        QCOMPARE(recordings.at(0).key, key);
        QVERIFY(recordings.at(0).duration >= 1);

        // Shared with the meeting, which the list then says; not with a meeting that does not
        // exist, and a guest may not unshare the host's recording.
        QSignalSpy shared(host.xps.get(), &Xps::SignalXpsShareRecording);
        QVERIFY(KX::Succeeded(host.xps->ShareRecording(m_welcome.accessCode, key, true)));
        QTRY_COMPARE_WITH_TIMEOUT(shared.size(), 1, kWaitMs);
        QCOMPARE(shared.at(0), (QVariantList{true, m_welcome.accessCode, key, true}));
        QVERIFY(KX::Succeeded(host.xps->ShareRecording(QStringLiteral("000000001"), key, true)));
        QTRY_COMPARE_WITH_TIMEOUT(shared.size(), 2, kWaitMs);
        QVERIFY(!shared.at(1).at(0).toBool());
        QSignalSpy guestShared(guest.xps.get(), &Xps::SignalXpsShareRecording);
        QVERIFY(KX::Succeeded(guest.xps->ShareRecording(m_welcome.accessCode, key, false)));
        QTRY_COMPARE_WITH_TIMEOUT(guestShared.size(), 1, kWaitMs);
        QVERIFY(!guestShared.at(0).at(0).toBool());
        QVERIFY(KX::Succeeded(host.xps->GetRecordings(nullptr, m_welcome.accessCode)));
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 2, kWaitMs);
        QCOMPARE(listed.at(1).at(1).value<CRecordedSessionVector>().value(0).shares, QStringList{m_welcome.accessCode});
        QFile file(m_folder.path() + QStringLiteral("/recordings/") + key + QStringLiteral(".kxrec"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVector<RecordingFile::Record> frames;
        QVERIFY(RecordingFile::Read(file.readAll(), &frames));
        QVERIFY(!frames.isEmpty());
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        // Only its owner may play it: to a guest the number is no meeting.
        Replies replies;
        QVERIFY(KX::Succeeded(guest.xps->GetSessionGuid(key, QString(), &replies)));
        QTRY_COMPARE_WITH_TIMEOUT(replies.lookups, 1, kWaitMs);
        QCOMPARE(replies.response, Xps::kRspOther);

        // The host plays it into the running meeting: a player enters for everybody and presents,
        // and a viewer's stop sends it away. A guest may not play the host's recording.
        QSignalSpy intoMeeting(host.xps.get(), &Xps::SignalXpsPlayRecordingIntoSession);
        QVERIFY(KX::Succeeded(host.xps->PlayRecording(m_welcome.accessCode, key, nullptr)));
        QTRY_COMPARE_WITH_TIMEOUT(intoMeeting.size(), 1, kWaitMs);
        QVERIFY(intoMeeting.at(0).at(0).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(heard(guest, "^ParticipantEnter \\S+ client 3 Playback$"), kWaitMs);
        const QString player = m_service->Data().Room(session)->PlayerCall().toString().toUpper();
        QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("PresentationGranted " + player + " 1"), kWaitMs);
        QVERIFY(KX::Succeeded(guest.client->RecorderStopPlayback(false)));
        QTRY_VERIFY_WITH_TIMEOUT(guest.Heard("ParticipantLeave " + player), kWaitMs);
        QVERIFY(!m_service->Data().Room(session)->Player());
        QSignalSpy refused(guest.xps.get(), &Xps::SignalXpsPlayRecordingIntoSession);
        QVERIFY(KX::Succeeded(guest.xps->PlayRecording(m_welcome.accessCode, key, nullptr)));
        QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, kWaitMs);
        QVERIFY(!refused.at(0).at(0).toBool());

        QCOMPARE(host.client->Engine()->HangUp(), KX::S_OK);
        QCOMPARE(guest.client->Engine()->HangUp(), KX::S_OK);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->Data().Room(session), kWaitMs);
    }

    Party viewer;
    Join(viewer, true, QStringLiteral("Hanna Host"), key);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(viewer.client->ActiveSession().wasRecorded);
    const QUuid playback = QUuid::fromString(viewer.client->SessionGuid());
    QVERIFY(m_service->Data().IsPlayback(playback));
    QTRY_VERIFY_WITH_TIMEOUT(heard(viewer, "^ParticipantEnter \\S+ client 3 Playback$"), kWaitMs);
    const QString player = m_service->Data().Room(playback)->PlayerCall().toString().toUpper();
    QTRY_VERIFY_WITH_TIMEOUT(viewer.Heard("PresentationGranted " + player + " 1"), kWaitMs);
    QVERIFY(KX::Succeeded(viewer.client->RecorderGetDuration()));
    QTRY_VERIFY_WITH_TIMEOUT(heard(viewer, "^ClientCommand \\S+ . recorder:duration:[1-9]"), kWaitMs);
    QVERIFY(viewer.recorder->lines.filter(display).isEmpty());
    QVERIFY(KX::Succeeded(viewer.client->RecorderStopPlayback(true)));
    QTRY_VERIFY_WITH_TIMEOUT(!viewer.recorder->lines.filter(display).isEmpty(), kWaitMs);
    QVERIFY(KX::Succeeded(viewer.client->RecorderStopPlayback(false)));
    QTRY_VERIFY_WITH_TIMEOUT(viewer.Heard("ParticipantLeave " + player), kWaitMs);
    QCOMPARE(viewer.client->Engine()->HangUp(), KX::S_OK);
    QTRY_VERIFY_WITH_TIMEOUT(!m_service->Data().IsPlayback(playback), kWaitMs);
}

QTEST_MAIN(TestLocalService)
#include "tst_localservice.moc"
