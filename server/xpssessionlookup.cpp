#include "server/xps.h"

#include "server/xpslinks.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QUuid>

using namespace KX;

namespace {

constexpr int kNoticeAcceptDelayMs = 5000;
constexpr int kNoticeQuietMs = 750;

const QString kLookupCode = QStringLiteral("ac");
const QString kLookupNumber = QStringLiteral("lookup");

// A notice the user must look at for a moment before it can be dismissed; not waited for.
void OpenDelayedAcceptBox(const QString& text, std::function<void()> closed)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, Xps::tr("Important Notice"), Qt::convertFromPlainText(text),
                                QMessageBox::Ok);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ok->setEnabled(false);
    QTimer::singleShot(kNoticeAcceptDelayMs, ok, [ok] { ok->setEnabled(true); });
    openRegistered(box, text, [closed](int) {
        if (closed)
            closed();
    });
}

} // namespace

HRESULT Xps::GetSessionGuid(const QString& accessCode, const QString& oneTimePassword, QObject* requester)
{
    if (accessCode.isEmpty()) {
        Log(QStringLiteral("Xps: Empty Pin in GetSessionGuid"));
        return E_INVALIDARG;
    }
    QString pin = accessCode;
    if (pin.startsWith(QLatin1Char('!')))
        pin.remove(0, 1);

    const XpsLinks links = xpsLinks();
    QString parameters = QStringLiteral("&pin=") + PercentEncode(pin);
    if (!m_account.username.isEmpty())
        parameters += QStringLiteral("&fn=") + PercentEncode(m_account.username);
    if (!m_account.eMail.isEmpty())
        parameters += QStringLiteral("&e=") + PercentEncode(m_account.eMail);
    if (!oneTimePassword.isEmpty())
        parameters += QStringLiteral("&otp=") + PercentEncode(oneTimePassword);
    if (links.autoRemoteMode && links.autoRemoteMode())
        parameters += QStringLiteral("&slavemode=true");
    parameters += QStringLiteral("&mic=") + PercentEncode(links.micDeviceName ? links.micDeviceName() : QString());
    parameters += QStringLiteral("&speaker=")
                  + PercentEncode(links.speakerDeviceName ? links.speakerDeviceName() : QString());

    // Numbered before it leaves, so that any reply to an earlier lookup is known to be stale.
    const quint64 lookup = ++m_sessionLookup;
    const QVariantMap context{{kLookupCode, accessCode}, {kLookupNumber, lookup}};
    return SendCommand(QStringLiteral("getSessionGuidFromPin"), parameters, kSessionGuidId, requester, context);
}

void Xps::ReadActiveSession(const QString& body, CActiveSession& s)
{
    auto text = [&body](const char* tag) { return ReadTagText(QLatin1String(tag), body); };
    auto flag = [&body](const char* tag, bool defaultValue = false) {
        return ReadTagBool(QLatin1String(tag), body, defaultValue);
    };
    auto number = [&body](const char* tag) { return ReadTagInt(QLatin1String(tag), body, 0); };

    s.accessCode = text("pin");
    s.title = text("title");
    s.fm = flag("fm");
    s.pointToPoint = flag("cid");
    s.voip = flag("v");
    s.vt = number("vt");
    s.lvRecordUserId = text("lvRecordUserId");
    s.ar = flag("ar");
    s.wasRecorded = flag("rec");
    s.playDuration = number("recduration");
    s.voiceFeatures = text("vf");
    s.muteOnJoin = flag("moj");
    s.guestUnmuteSelf = flag("unmuteSelf");
    s.calcVoiceDialIn = text("cvn");
    s.calcVoiceDialIn2 = text("cvn2");
    s.calcCustomDialIn = text("cvnCustom");
    s.calcAllDialIns = text("cvnAll");
    s.calcGuestAc = text("cvg");
    s.moderatorPin = text("vp");
    s.guestSeeParticipantList = flag("l");
    s.guestPrivateChat = flag("pr");
    s.prlm = flag("prlm");
    s.guestPublicChat = flag("pu");
    s.speed = number("s");
    s.app = text("app");
    s.dataServerDns = text("ipdns");
    s.dataServerIp = text("ip");
    s.dataServerNatIp = text("natip");
    s.dataServerIp2 = text("ip2");
    s.dataServerPort = number("port");
    s.adv = flag("adv");
    s.voipDns = text("voipdns");
    s.voipIp = text("voipip");
    s.voipPin = text("voippin");
    s.sessionGuid = text("guid");
    s.isHost = flag("host");
    s.isModerator = flag("mod");
    s.modLim = flag("modLim");
    s.valGuest = flag("valGuest");
    s.clientGuid = text("clientGuid");
    s.userType = number("userType");
    s.alias = text("alias");
    s.message = text("msg");
    s.recLimitControl = flag("recLimitControl");
    s.canSupAsk = flag("canSupAsk", true);
    s.canSupOffer = flag("canSupOffer", true);
    s.canRC = flag("canRC", true);
    s.canMakePresenter = flag("canMakePresenter", true);

    // The client must have an id of its own in the session, whatever the server sent.
    if (QUuid(s.clientGuid).isNull())
        s.clientGuid = QUuid::createUuid().toString();
    s.accountType = EAccountType(number("userType"));
}

void Xps::HandleSessionGuidReply(const Reply& reply)
{
    const QVariantMap context = reply.userData.toMap();
    const quint64 lookup = context.value(kLookupNumber).toULongLong();
    const QString requested = context.value(kLookupCode).toString();
    if (lookup != m_sessionLookup) {
        // The user has dialled again since: this answer must not replace the newer one.
        Log(QStringLiteral("Xps: reply to an earlier session lookup ignored (%1)").arg(reply.code));
        return;
    }

    const XpsLinks links = xpsLinks();
    if (links.scheduleInitialDial && links.scheduleInitialDial() && links.hideRoomList)
        links.hideRoomList();

    m_activeSession = CActiveSession();
    m_activeSession.requestedAccessCode = requested;
    if (reply.success) {
        ReadActiveSession(reply.body, m_activeSession);
        if (links.setSessionUrls)
            links.setSessionUrls(ReadTagText(QStringLiteral("urlFeedback"), reply.body),
                                 ReadTagText(QStringLiteral("urlSurvey"), reply.body));
        m_activeSession.useEncryption = settingsGetBool(QStringLiteral("pref_encryption"), false, false);
    } else if (reply.code == kRspNoReply || reply.code == kRspVoiceOnly) {
        m_activeSession.accessCode = requested.startsWith(QLatin1Char('!')) ? requested.mid(1) : requested;
    }

    QString reason = reply.errorText;
    if (MapServerStatus(reply.code) == 900 && reason.isEmpty())
        reason = tr("Unknown Server Response (%1).  Please try again.").arg(reply.code);

    const EXpsRsp response = EXpsRsp(reply.code);
    const QPointer<QObject> requester = reply.requester;
    const auto deliver = [this, lookup, requester, response, reason] {
        if (lookup != m_sessionLookup) {
            // Dialled again while the notice was up: the newer lookup answers for itself.
            Log(QStringLiteral("Xps: session lookup superseded while its notice was shown"));
            return;
        }
        const CActiveSession& session = m_activeSession;
        Deliver(requester.data(), SIGNAL(SignalXpsSessionGuid(Xps::EXpsRsp, QString, CActiveSession)),
                [&] { emit SignalXpsSessionGuid(response, reason, session); });
    };
    // The notice is read before the meeting opens: the answer goes on once it is closed, and the
    // reply's handling does not wait for it.
    if (!m_activeSession.message.isEmpty()) {
        ShowSessionNotice(m_activeSession.message, [deliver, watch = QPointer<Xps>(this)] {
            if (watch)
                deliver();
        });
        return;
    }
    deliver();
}

void Xps::ShowSessionNotice(const QString& text, std::function<void()> closed)
{
    const XpsLinks links = xpsLinks();
    if (links.suppressConnectionFailures)
        links.suppressConnectionFailures(true);
    const auto done = [this, closed, watch = QPointer<Xps>(this)] {
        if (!watch)
            return;
        QTimer::singleShot(kNoticeQuietMs, this, &Xps::SlotDisableSuppressingErrorMessaged);
        if (closed)
            closed();
    };
    if (links.showSessionNotice)
        links.showSessionNotice(text, done);
    else
        OpenDelayedAcceptBox(text, done);
}

void Xps::SlotDisableSuppressingErrorMessaged()
{
    const XpsLinks links = xpsLinks();
    if (links.suppressConnectionFailures)
        links.suppressConnectionFailures(false);
}
