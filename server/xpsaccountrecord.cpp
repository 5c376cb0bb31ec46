#include "server/xps.h"

#include "server/xpsfields.h"
#include "server/xpslinks.h"

#include "core/desktop/fileutils.h"
#include "core/services/settingsstore.h"

using namespace KX;

namespace {

const QString kGuest = QStringLiteral("Guest");

} // namespace

void Xps::ReadAccount(const QString& body)
{
    auto text = [&body](const char* tag, const QString& fallback = QString()) {
        return ReadTagText(QLatin1String(tag), body, fallback);
    };
    auto flag = [&body](const char* tag, bool fallback = false) { return ReadTagBool(QLatin1String(tag), body, fallback); };
    auto number = [&body](const char* tag) { return ReadTagInt(QLatin1String(tag), body, 0); };

    CAccountInfo& a = m_account;
    a.Clear();
    a.validated = true;
    a.authUrl = text("authurl");
    a.createAdhoc = flag("createAdhoc");
    a.isHost = !flag("guestaccount");
    a.id = text("id");
    a.fm = flag("fm");
    a.mid = text("mid");
    a.ge = flag("ge");
    a.sal = flag("sal", a.ge);
    a.username = text("username");
    a.eMail = a.username;
    a.password = text("password");
    a.st = flag("st");
    a.firstName = text("firstname");
    a.lastName = text("lastname");
    a.company = text("company");
    a.title = text("title");
    a.phone = text("phone");
    a.skin = text("skin", QStringLiteral("pz"));
    const XpsLinks links = xpsLinks();
    a.editionName = links.skinFromServer ? links.skinFromServer(a.skin) : a.skin;
    a.voipDns = ReadHostTag(QStringLiteral("voipdns"), body, QString(), true);
    a.voipIp = ReadHostTag(QStringLiteral("voipip"), body);
    a.voipEnabled = flag("voipEnabled");
    a.voipTelephone = flag("voipTelephone");
    a.voipToll = flag("voipToll");
    a.voipTollFree = flag("voipTollfree");
    a.voipMailbox = flag("voipMailbox");
    a.voipUser = text("voipUser");
    a.voipPassword = text("voipPassword");
    a.voipCallerId = text("voipCallerid");
    a.voiceQueueCount = 0;
    a.alias = text("alias");
    a.fixedAlias = text("fixedAlias");
    a.isActive = flag("isActive");
    a.seats = number("seats");
    a.premium = flag("premium");
    a.wb = flag("wb");
    a.urlSyncSnr = ReadTagDom(QStringLiteral("urlsync_snr"), body);
    a.basic = text("basic");
    a.toll = text("toll");
    a.tollFree = text("tollfree");
    a.backup = text("backup");
    a.speed = number("s");
    a.guestPrivateChat = flag("pr");
    a.guestSeeParticipantList = flag("l");
    a.guestPublicChat = flag("pu");
    a.optJoinNoVoip = flag("optJoinNoVoip");
    a.locationId = number("OS_ID");
    a.sesUrl = text("sesurl");
    a.msg = text("msg");
    a.account = text("account");
    a.test = text("test");

    for (const CServer& server : qAsConst(m_dataServers)) {
        if (server.id == a.locationId) {
            SetDataServer(server);
            break;
        }
    }
    if (!a.fixedAlias.isEmpty())
        a.alias = a.fixedAlias;
    else if (a.alias.isEmpty())
        a.alias = a.firstName.isEmpty() ? kGuest : a.firstName;
    if (a.voipUser.isEmpty()) {
        a.voipPassword.clear();
        a.voipCallerId.clear();
        a.voiceQueueCount = 0;
    }
    if (!a.skin.isEmpty())
        settingsSetValue(QStringLiteral("file__skin"), a.skin);
    SaveAccountSettings();
}

HRESULT Xps::SaveAccountSettings()
{
    if (m_account.validated) {
        settingsSetValue(QStringLiteral("file__host"), m_account.isHost);
        settingsSetEncoded(QStringLiteral("pref_voipUser"), m_account.voipUser);
        settingsSetEncoded(QStringLiteral("pref_voipPassword"), m_account.voipPassword);
        settingsSetEncoded(QStringLiteral("pref_voipCallerid"), m_account.voipCallerId);
        settingsSetEncoded(QStringLiteral("pref_voipFixedAlias"), m_account.fixedAlias);
        settingsSetValue(QStringLiteral("pref_couldWb"), m_account.wb);
    } else if (m_account.username.isEmpty()) {
        // Signed out: the previous account's SIP credentials must not stay behind.
        for (const char* key : {"pref_voipUser", "pref_voipPassword", "pref_voipCallerid"}) {
            if (!settingsGetEncoded(QLatin1String(key), QString()).isEmpty())
                settingsSetEncoded(QLatin1String(key), QString());
        }
    }
    if (!m_account.voipDns.isEmpty())
        settingsSetValue(QStringLiteral("pref_voipServerAddress_Pz5"), m_account.voipDns);
    return S_OK;
}

QString Xps::AliasOrGuest(const QString& alias)
{
    if (!m_account.fixedAlias.trimmed().isEmpty())
        return m_account.alias;
    const QString trimmed = alias.trimmed();
    m_account.alias = trimmed.isEmpty() ? kGuest : trimmed;
    return m_account.alias;
}

HRESULT Xps::SetMyInfo(const QString& firstName, const QString& lastName, const QString& alias,
                       const QString& company, const QString& phone, const QString& title, qint64 uploadSpeed,
                       bool guestPublicChat, bool guestPrivateChat, bool guestSeeParticipantList, int locationId,
                       bool forceLocation, QObject* requester)
{
    const QString a = AliasOrGuest(alias);
    if (!HasAccount() || m_account.st)
        return E_FAIL;
    QString parameters;
    parameters += QStringLiteral("&fn=") + PercentEncode(firstName);
    parameters += QStringLiteral("&ln=") + PercentEncode(lastName);
    parameters += QStringLiteral("&a=") + PercentEncode(a);
    parameters += QStringLiteral("&c=") + PercentEncode(company);
    parameters += QStringLiteral("&p=") + PercentEncode(phone);
    parameters += QStringLiteral("&t=") + PercentEncode(title);
    parameters += QStringLiteral("&us=") + QString::number(uploadSpeed);
    parameters += QStringLiteral("&pr=") + Flag(guestPrivateChat);
    parameters += QStringLiteral("&pu=") + Flag(guestPublicChat);
    parameters += QStringLiteral("&l=") + Flag(guestSeeParticipantList);
    parameters += QStringLiteral("&OS_ID=") + QString::number(locationId);
    parameters += QStringLiteral("&fs=") + Flag(forceLocation);
    if (parameters == m_lastMyInfoParams)
        return S_FALSE;
    // Only a profile that went out is remembered as sent, and one the server did not take is
    // forgotten again (see the reply), so an unchanged profile is never withheld unsent.
    const HRESULT status = SendCommand(QStringLiteral("setMyInfo"), parameters, kSetMyInfoId, requester, QVariant(parameters));
    if (Succeeded(status))
        m_lastMyInfoParams = parameters;
    return status;
}

HRESULT Xps::OpenAccountPage()
{
    const XpsLinks links = xpsLinks();
    const QString language = links.language ? links.language() : QStringLiteral("en");
    shellOpen(QStringLiteral("%1/account?pz4=true&locale=%2&eMail=%3")
                  .arg(m_webServerUrl.toString(QUrl::StripTrailingSlash), PercentEncode(language),
                       PercentEncode(m_account.username)));
    return S_OK;
}

void Xps::ParseVoiceQueueList(const QString& text, CVoipQueueList& queues)
{
    m_account.voiceQueueCount = 0;
    const QString content = ReadTag(QStringLiteral("qs"), text);
    for (const XpsFields& fields : XpsFields::Entries(content, QStringLiteral("q"))) {
        ++m_account.voiceQueueCount;
        CVoipQueue queue;
        queue.i = fields.Text(QStringLiteral("i"));
        queue.d = fields.Text(QStringLiteral("d"));
        queue.n = fields.Text(QStringLiteral("n"));
        queue.ac = fields.Int(QStringLiteral("ac"), 0);
        queue.vm = fields.Text(QStringLiteral("vm"));
        queue.l = fields.Bool(QStringLiteral("l"), false);
        queue.vc = fields.Int(QStringLiteral("vc"), 0);
        queue.vco = fields.Int(QStringLiteral("vco"), 0);
        queue.hc = fields.Int(QStringLiteral("hc"), 0);
        queues.append(queue);
    }
}

HRESULT Xps::ParseVoiceQueues(const QString& text)
{
    CVoipQueueList queues;
    ParseVoiceQueueList(text, queues);
    m_voiceQueues = queues;
    emit SignalXpsVoiceQueues(m_account, queues);
    return S_OK;
}
