#include "localservice/controlapi.h"

#include "localservice/imagestorage.h"

#include "localservice/dataserver.h"
#include "localservice/logstamp.h"
#include "localservice/portalpages.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcApi, "panoptix.localservice.api")

constexpr int kNotHere = 501;

} // namespace

ControlApi::ControlApi(ServiceStore& store, DataServer& data, const Endpoints& endpoints)
    : m_store(store), m_data(data), m_endpoints(endpoints)
{
    AddCommands();
    AddSessionCommands();
    AddMeetingCommands();
    AddRecordingCommands();
    AddFileCommands();
}

ControlApi::Caller ControlApi::Identify(const HttpRequest& request, bool encrypted) const
{
    Caller caller;
    const QString user = QString::fromUtf8(request.Header("X-Kestrix-eMail"));
    const QString password = QString::fromUtf8(request.Header("X-Kestrix-pAssword"));
    if (user.isEmpty() || password.isEmpty())
        return caller;
    // A password that crossed in the clear signs nobody in.
    if (!encrypted || !m_store.CheckPassword(user, password)) {
        caller.refused = true;
        return caller;
    }
    caller.account = m_store.FindAccount(user);
    return caller;
}

XmlReply ControlApi::ServerAddresses() const
{
    XmlReply reply;
    reply.Add("fsDns", m_endpoints.host).Add("fsIp", m_endpoints.host).Add("fsPort", m_endpoints.filePort);
    return reply;
}

bool ControlApi::OwnsSession(const Caller& caller, const QString& sessionGuid) const
{
    const ServiceStore::Meeting* meeting = m_store.MeetingBySession(sessionGuid);
    return caller.account && meeting && meeting->owner.compare(caller.account->user, Qt::CaseInsensitive) == 0;
}

HttpReply ControlApi::AnswerCommand(const HttpRequest& request, bool encrypted)
{
    if (!request.Path().endsWith("/Control"))
        return HttpReply::Error(HttpReply::kNotFound, "Not Found");
    const QString word = request.Value(QStringLiteral("command"));
    const Caller caller = Identify(request, encrypted);
    // Which command came, from whom, and when: a client that gives up waiting shows here what it
    // asked last. Never the request's values: they carry passwords and names.
    qCInfo(lcApi).noquote() << "at" << LogStamp() << word << "from"
                            << (caller.account ? caller.account->user : caller.refused ? QStringLiteral("(refused)")
                                                                                         : QStringLiteral("(guest)"));
    XmlReply reply;
    if (word == QLatin1String("validateLogin")) {
        reply = ValidateLogin(request, caller, encrypted);
    } else if (caller.refused) {
        // The client turns this text into a failed sign-in, whatever it asked for.
        reply = XmlReply::Error(0, QStringLiteral("not logged in"));
    } else if (const auto command = m_commands.constFind(word); command != m_commands.constEnd()) {
        reply = (*command)(request, caller);
    } else {
        qCInfo(lcApi) << "unknown command" << word;
        reply = XmlReply::Error(kNotHere, QStringLiteral("The local service does not know the command '%1'.").arg(word));
    }
    HttpReply http;
    http.body = reply.Document();
    return http;
}

XmlReply ControlApi::ValidateLogin(const HttpRequest& request, const Caller& caller, bool encrypted)
{
    Q_UNUSED(request);
    if (!encrypted)
        return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("Sign-in needs https."));
    if (!caller.account)
        return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("Wrong user name or password."));
    const ServiceStore::Account& a = *caller.account;
    XmlReply reply;
    reply.Add("id", a.user).Add("username", a.user);
    // The client keeps the password it signs in with from this answer; it came over TLS from it.
    reply.Add("password", QString::fromUtf8(request.Header("X-Kestrix-pAssword")));
    reply.Add("firstname", a.firstName).Add("alias", a.alias).Add("guestaccount", a.guest ? 1 : 0);
    reply.Flag("st", a.staff);
    reply.Flag("isActive", true).Flag("createAdhoc", true).Flag("premium", true).Flag("wb", true);
    reply.Add("skin", QStringLiteral("pz")).Add("s", 2).Add("seats", 25);
    reply.Flag("pu", a.guestPublicChat).Flag("pr", a.guestPrivateChat).Flag("l", a.guestSeeParticipantList);
    if (!m_voiceServer.isEmpty())
        reply.Add("voipdns", m_voiceServer).Flag("voipEnabled", true);
    // A client places no call without a SIP account; this answer comes over TLS.
    if (!m_voiceServer.isEmpty() && !m_voiceUser.isEmpty())
        reply.Add("voipUser", m_voiceUser).Add("voipPassword", m_voicePassword);
    return reply;
}

// Commands of the account, the servers, modules and the client's reports.
void ControlApi::AddCommands()
{
    const auto ok = [](const HttpRequest&, const Caller&) { return XmlReply(); };
    m_commands.insert(QStringLiteral("setMyInfo"), [this](const HttpRequest& request, const Caller& caller) {
        if (!caller.account)
            return XmlReply::Error(0, QStringLiteral("not logged in"));
        ServiceStore::Account* account = m_store.EditAccount(caller.account->user);
        account->firstName = request.Value(QStringLiteral("fn"));
        account->alias = request.Value(QStringLiteral("a"));
        account->guestPrivateChat = request.Value(QStringLiteral("pr")) == QLatin1String("1");
        account->guestPublicChat = request.Value(QStringLiteral("pu")) == QLatin1String("1");
        account->guestSeeParticipantList = request.Value(QStringLiteral("l")) == QLatin1String("1");
        m_store.Save();
        return XmlReply();
    });
    m_commands.insert(QStringLiteral("getNearestServer"), [this](const HttpRequest&, const Caller&) {
        XmlReply reply = ServerAddresses();
        reply.Add("ipdns", m_endpoints.host).Add("ip", m_endpoints.host).Add("port", m_endpoints.testPort);
        // The meeting page and the start page the client's web views load.
        reply.Add("sesurl", m_endpoints.webUrl + QLatin1String(PortalPages::kMeetingPath))
            .Add("hvurl", m_endpoints.webUrl + QLatin1String(PortalPages::kStartPath));
        XmlReply server;
        server.Add("OS_ID", 1).Add("OS_NAME", QStringLiteral("local")).Add("OS_NAMESHOW", QStringLiteral("This computer"));
        XmlReply servers;
        servers.Nest("server", server);
        reply.Nest("servers", servers);
        XmlReply ips;
        ips.Add("ip", m_endpoints.host);
        reply.Nest("ips", ips);
        return reply;
    });
    // Whatever the client has is the newest: the local service offers no downloads.
    m_commands.insert(QStringLiteral("getModuleDetails"), [](const HttpRequest& request, const Caller&) {
        XmlReply reply;
        reply.Add("module", request.Value(QStringLiteral("module")));
        reply.Add("version", request.Value(QStringLiteral("version")));
        return reply;
    });
    for (const char* word : {"onEvent", "supportRequest", "emailInvite", "four11.lookup", "muteAll",
                             "asterisk.joinQ", "asterisk.leaveQ"})
        m_commands.insert(QLatin1String(word), ok);
    AddImageCommands();
}

// Whiteboard pictures: a storage slot for one, and the check that its upload arrived.
void ControlApi::AddImageCommands()
{
    m_commands.insert(QStringLiteral("s3"), [this](const HttpRequest& request, const Caller&) {
        ImageStorage::Slot slot;
        if (!m_images)
            return XmlReply::Error(kNotHere, QStringLiteral("This service stores no images."));
        if (request.Value(QStringLiteral("mimetype")) != QLatin1String("image/png"))
            return XmlReply::Error(kNotHere, QStringLiteral("Only PNG images are stored."));
        if (!m_images->NewSlot(request.Value(QStringLiteral("guid")), &slot))
            return XmlReply::Error(HttpReply::kNotAllowed, QStringLiteral("The image storage is full."));
        XmlReply reply;
        reply.Add("url_upload", slot.uploadUrl).Add("url_image", slot.imageUrl).Add("expire", slot.expire);
        return reply;
    });
    m_commands.insert(QStringLiteral("wbImageCheck"), [this](const HttpRequest& request, const Caller&) {
        if (!m_images || !m_images->IsStored(request.Value(QStringLiteral("guid"))))
            return XmlReply::Error(HttpReply::kNotFound, QStringLiteral("The image is not stored."));
        return XmlReply();
    });
}
