/*
 * Starts and wires together the servers of a service that listens on loopback addresses only, and
 * writes down what clients need to reach it. Start opens the TLS material and the account store,
 * brings up each server, remembers the ports and connects the request handlers to the API and the
 * picture storage. Provision comes after a successful Start: it makes the two accounts and a
 * meeting and writes service.ini. The voice settings may come before or after Provision, and both
 * ways end in WriteVoice.
 */
#include "localservice/localservice.h"

#include "localservice/connectivityecho.h"
#include "localservice/controlapi.h"
#include "localservice/dataserver.h"
#include "localservice/httpserver.h"
#include "localservice/imagestorage.h"
#include "localservice/portalpages.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

const QString LocalService::kHostUser = QStringLiteral("host@panoptix.local");
const QString LocalService::kGuestUser = QStringLiteral("guest@panoptix.local");

namespace {
// These names begin with a slash because they are appended directly to the folder's path.
const QString kPasswordFile = QStringLiteral("/host-password");
const QString kGuestPasswordFile = QStringLiteral("/guest-password");
constexpr int kHostPasswordLength = 40;
const QString kServiceIni = QStringLiteral("/service.ini");
// The ports of the last start, taken again by the next one.
const QString kPortsIni = QStringLiteral("/ports.ini");
const QString kVoicePasswordFile = QStringLiteral("/voice-password");
// The multipart form's boundaries and part headers around a picture.
constexpr qint64 kFormOverheadBytes = 4096;
} // namespace

LocalService::LocalService(QObject* parent) : QObject(parent) {}

// The store is a plain member, destroyed only after this body, so the data server's meeting lookup
// and the API can still reach it while they are taken down.
LocalService::~LocalService()
{
    // The API refers to the data server; the servers go before what they call into.
    m_web.reset();
    m_files.reset();
    // Its handler calls into m_images, so the server has to go first.
    m_storageServer.reset();
    m_images.reset();
    m_echo.reset();
    m_api.reset();
    m_data.reset();
}

bool LocalService::Start(const Options& options, QString* error)
{
    m_options = options;
    if (!IsLoopback(options.address)) {
        *error = QStringLiteral("%1 is not a loopback address: the local service serves this computer only")
                     .arg(options.address.toString());
        return false;
    }
    if (options.folder.isEmpty() || !QDir().mkpath(options.folder)) {
        *error = QStringLiteral("cannot use the folder '%1'").arg(options.folder);
        return false;
    }
    // Closes the folder to other users before Provision puts password files into it.
    QFile::setPermissions(options.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!m_tls.Prepare(options.folder, error) || !m_store.Open(options.folder, error))
        return false;
    // The data server knows a session only by its id and asks here for the meeting's title and
    // chat rules. False means that no meeting in the store has that session. The callback reads
    // m_store through this, so it must not outlive the service.
    m_data = std::make_unique<DataServer>([this](const QUuid& session, QString* title, MeetingRoom::Rules* rules) {
        const ServiceStore::Meeting* meeting = m_store.MeetingBySession(session.toString());
        if (!meeting)
            return false;
        *title = meeting->title;
        *rules = {meeting->guestPublicChat, meeting->guestPrivateChat};
        return true;
    });
    // A folder's service comes back on the addresses it had, so that clients that kept them (a
    // guest's link, a profile's server) reach it again after a restart; a port that another
    // program took meanwhile gives way to any free one.
    QSettings kept(options.folder + kPortsIni, QSettings::IniFormat);
    // A port given in the options wins; 0 there means the one kept from the last start, or 0
    // again, any free port, when none was kept.
    const auto port = [&kept](quint16 asked, const char* key) {
        return asked ? asked : quint16(kept.value(QLatin1String(key), 0).toUInt());
    };
    const QSslConfiguration tls = m_tls.ServerConfiguration();
    const quint16 dataPort = port(options.dataPort, "ports/data");
    if (!m_data->Start(options.address, dataPort, tls, error, !options.dataPort))
        return false;
    m_web = std::make_unique<HttpServer>(&tls, ControlApi::kMaxCommandBody);
    // Uploads stream to disk; any other request to the file server is small.
    m_files = std::make_unique<HttpServer>(nullptr, ControlApi::kMaxCommandBody);
    // Pictures go over TLS only: the client fetches them from https storage alone.
    m_storageServer = std::make_unique<HttpServer>(&tls, ImageStorage::kMaxPictureBytes + kFormOverheadBytes);
    const auto listen = [&](QTcpServer& server, quint16 asked, const char* key, const char* what) {
        const quint16 wanted = port(asked, key);
        // Only a remembered port may be given up for another. If the options ask for 8443 and it
        // is taken, the start fails; if they ask for nothing and the kept 50123 is taken, the
        // second call takes any free port. When wanted is already 0, a second try would only
        // repeat the first.
        if (server.listen(options.address, wanted) || (!asked && wanted && server.listen(options.address, 0)))
            return true;
        *error = QStringLiteral("the %1 cannot listen on %2 port %3: %4")
                     .arg(QLatin1String(what), options.address.toString())
                     .arg(wanted)
                     .arg(server.errorString());
        return false;
    };
    if (!listen(*m_web, options.webPort, "ports/web", "command API")
        || !listen(*m_files, options.filePort, "ports/files", "file server")
        || !listen(*m_storageServer, options.storagePort, "ports/storage", "image storage"))
        return false;
    // The picture addresses contain the real port, which is known only once the storage server
    // listens.
    m_images = std::make_unique<ImageStorage>(UrlOf(m_storageServer->serverPort()));
    m_storageServer->SetHandler([this](const HttpRequest& request, bool) { return m_images->Answer(request); });
    m_echo = std::make_unique<ConnectivityEcho>();
    if (!listen(*m_echo, 0, "ports/test", "connectivity test"))
        return false;
    // Reached only when all servers listen, so a failed start leaves the ports of the last good
    // one in the file. The values are the ports really taken, not those asked for.
    kept.setValue(QStringLiteral("ports/web"), m_web->serverPort());
    kept.setValue(QStringLiteral("ports/data"), m_data->Port());
    kept.setValue(QStringLiteral("ports/files"), m_files->serverPort());
    kept.setValue(QStringLiteral("ports/storage"), m_storageServer->serverPort());
    kept.setValue(QStringLiteral("ports/test"), m_echo->serverPort());
    kept.sync();
    // Made last because its endpoints need the ports of the servers above. Qt reports new
    // connections from the event loop, so handlers may be set after listening as long as that
    // happens before control returns to the loop.
    m_api = std::make_unique<ControlApi>(m_store, *m_data,
                                         ControlApi::Endpoints{options.address.toString(), m_data->Port(),
                                                               m_files->serverPort(), m_echo->serverPort(), WebUrl()});
    m_web->SetHandler([this](const HttpRequest& request, bool encrypted) {
        // The pages only over TLS, like everything the client's web views may trust.
        if (encrypted) {
            if (std::optional<HttpReply> page = PortalPages::Answer(request))
                return *page;
        }
        return m_api->AnswerCommand(request, encrypted);
    });
    m_files->SetHandler([this](const HttpRequest& request, bool) { return m_api->AnswerFile(request); });
    // The opener sees an upload's head before its body, so the large limit holds for streamed
    // bodies alone; other requests to this server keep the small one from its constructor. The
    // overhead leaves room for the form around a file of the full permitted size.
    m_files->SetStreamOpener([this](const HttpRequest& head, HttpReply* refusal,
                                    bool* refused) { return m_api->OpenUpload(head, refusal, refused); },
                             ControlApi::kMaxUploadBytes + kFormOverheadBytes);
    m_api->SetImageStorage(m_images.get());
    return true;
}

// Like the other port getters, gives 0 as long as Start has not made the server.
quint16 LocalService::WebPort() const
{
    return m_web ? m_web->serverPort() : 0;
}

quint16 LocalService::DataPort() const
{
    return m_data ? m_data->Port() : 0;
}

quint16 LocalService::FilePort() const
{
    return m_files ? m_files->serverPort() : 0;
}

quint16 LocalService::TestPort() const
{
    return m_echo ? m_echo->serverPort() : 0;
}

quint16 LocalService::StoragePort() const
{
    return m_storageServer ? m_storageServer->serverPort() : 0;
}

QString LocalService::UrlOf(quint16 port) const
{
    QString host = m_options.address.toString();
    if (m_options.address.protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("https://%1:%2").arg(host).arg(port);
}

QString LocalService::WebUrl() const
{
    return UrlOf(WebPort());
}

QString LocalService::TestImageUrl() const
{
    return m_images ? m_images->TestImageUrl() : QString();
}

// May run on every start: existing accounts, their password files and the first meeting are kept,
// so a known password and access code stay valid. Needs a successful Start, since it uses the open
// store and writes the ports in use.
bool LocalService::Provision(Welcome* out, QString* error)
{
    out->user = kHostUser;
    out->passwordFile = m_options.folder + kPasswordFile;
    out->guestUser = kGuestUser;
    out->guestPasswordFile = m_options.folder + kGuestPasswordFile;
    if (!MakeAccount(kHostUser, QStringLiteral("Host"), out->passwordFile, error)
        || !MakeAccount(kGuestUser, QStringLiteral("Guest"), out->guestPasswordFile, error))
        return false;
    QList<ServiceStore::Meeting> meetings = m_store.MeetingsOf(kHostUser);
    if (meetings.isEmpty())
        meetings.append(m_store.AddMeeting(kHostUser, QStringLiteral("Local meeting")));
    out->accessCode = meetings.first().accessCode;
    out->title = meetings.first().title;
    // The host account is staff (it has the file manager); the guest account takes part in the
    // host's meeting, so its files go there.
    m_store.EditAccount(kHostUser)->staff = true;
    // Relies on MakeAccount having found or made both accounts above.
    ServiceStore::Account* guest = m_store.EditAccount(kGuestUser);
    guest->guest = true;
    // Without this test each start would add the same access code to the guest's list again.
    if (!guest->invitedTo.contains(out->accessCode))
        guest->invitedTo << out->accessCode;
    if (!m_store.Save()) {
        *error = QStringLiteral("cannot keep the accounts in %1").arg(m_options.folder);
        return false;
    }

    QSettings ini(m_options.folder + kServiceIni, QSettings::IniFormat);
    // Drops keys of an earlier run, the voice group included; WriteVoice puts the current voice
    // settings back below.
    ini.clear();
    ini.setValue(QStringLiteral("service/web"), WebUrl());
    ini.setValue(QStringLiteral("service/data"), DataPort());
    ini.setValue(QStringLiteral("service/files"), FilePort());
    ini.setValue(QStringLiteral("service/testImage"), TestImageUrl());
    ini.setValue(QStringLiteral("service/ca"), CaFile());
    ini.setValue(QStringLiteral("host/user"), out->user);
    ini.setValue(QStringLiteral("host/passwordFile"), out->passwordFile);
    ini.setValue(QStringLiteral("guest/user"), out->guestUser);
    ini.setValue(QStringLiteral("guest/passwordFile"), out->guestPasswordFile);
    ini.setValue(QStringLiteral("meeting/accessCode"), out->accessCode);
    ini.setValue(QStringLiteral("meeting/title"), out->title);
    WriteVoice(ini);
    // QSettings writes lazily, so a full disk or a missing permission shows in status() only after
    // the sync.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        *error = QStringLiteral("cannot write %1").arg(ini.fileName());
        return false;
    }
    return true;
}

// An account that exists is left alone and its password file is not rewritten. For a new one the
// file is committed before the account is added, so no account can exist whose password was never
// kept. If adding fails, the next call finds no account and replaces the file with a new password.
bool LocalService::MakeAccount(const QString& user, const QString& firstName, const QString& passwordFile,
                               QString* error)
{
    if (m_store.FindAccount(user))
        return true;
    // 160 bits in 40 characters: the client's login window takes no longer password.
    const QString password = ServiceStore::Token().left(kHostPasswordLength);
    QSaveFile file(passwordFile);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1").arg(passwordFile);
        return false;
    }
    // Set before the password is written, so the text is never in a file that others may read.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(password.toUtf8() + '\n');
    if (!file.commit() || !m_store.AddAccount(user, password, firstName)) {
        *error = QStringLiteral("cannot keep the account %1 in %2").arg(user, m_options.folder);
        return false;
    }
    return true;
}

// Has no effect before Start has succeeded: the values are not remembered for later.
void LocalService::SetVoiceAccount(const QString& user, const QString& password)
{
    if (!m_api)
        return;
    m_api->SetVoiceAccount(user, password);
    m_voiceUser = user;
    m_voicePassword = password;
    NoteVoice();
}

// Takes "host:port" with a loopback host, or an empty text to clear the server. A refused address
// returns false and leaves the earlier server in force. Clearing keeps the voice account, so it is
// written out again once a server is set.
bool LocalService::SetVoiceServer(const QString& address)
{
    if (m_api && address.isEmpty()) {
        m_api->SetVoiceServer(QString());
        m_voiceServer.clear();
        NoteVoice();
        return true;
    }
    // The last colon separates the port, because an IPv6 host has colons of its own: "::1:5060"
    // gives ::1 and 5060. A missing colon gives -1 and an empty host gives 0, both refused below,
    // as is a port such as 70000.
    const int colon = address.lastIndexOf(QLatin1Char(':'));
    bool portOk = false;
    const uint port = address.mid(colon + 1).toUInt(&portOk);
    if (!m_api || colon <= 0 || !portOk || port == 0 || port > 0xFFFF || !IsLoopback(QHostAddress(address.left(colon))))
        return false;
    m_api->SetVoiceServer(address);
    m_voiceServer = address;
    NoteVoice();
    return true;
}

// Client profiles written from now on name the voice server and account too: a guest has no
// account of its own to learn them from. The password goes into a file only the owner reads.
void LocalService::NoteVoice()
{
    // A service.ini left by an earlier run has the key as well, so it is updated at once and then
    // rewritten by Provision.
    QSettings ini(m_options.folder + kServiceIni, QSettings::IniFormat);
    // Before provisioning there is no service.ini yet: Provision writes them then.
    if (ini.contains(QStringLiteral("service/web")))
        WriteVoice(ini);
}

// Rebuilds the voice entries from nothing: the old group and password file go first, so a removed
// server or account leaves no trace. Without a server nothing is written, and without a user only
// the server is.
void LocalService::WriteVoice(QSettings& ini) const
{
    const QString passwordFile = m_options.folder + kVoicePasswordFile;
    ini.remove(QStringLiteral("voice"));
    QFile::remove(passwordFile);
    if (m_voiceServer.isEmpty())
        return;
    ini.setValue(QStringLiteral("voice/server"), m_voiceServer);
    if (m_voiceUser.isEmpty())
        return;
    QSaveFile file(passwordFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(m_voicePassword.toUtf8() + '\n');
    // The user and the file's path are named only once the password is in place. If the file
    // cannot be written, the ini names the server without an account, and the caller is not told.
    if (file.commit()) {
        ini.setValue(QStringLiteral("voice/user"), m_voiceUser);
        ini.setValue(QStringLiteral("voice/passwordFile"), passwordFile);
    }
}
