/*
 * Judges the web server's replies and passes each one to the handler of its request.
 * SlotConnectionResponse turns transport status and body into one Reply with success, code and
 * error text, records the last error and calls RunBranch, which picks the handler by request id.
 * Handlers answer mostly through Deliver, which emits the signal and lets the requester's matching
 * slot hear it. The tag readers at the end take values out of a body; they differ in whether they
 * decode the text, which match they take and whether they shorten the input.
 */
#include "server/xps.h"

#include "server/xpsfields.h"
#include "server/xpslinks.h"
#include "server/xpsxml.h"

#include "core/services/dialoghelpers.h"
#include "core/desktop/fileutils.h"
#include "net/kxconnection.h"

#include <QTextDocument>

using namespace KX;

namespace {

const QString kNoticePrefix = QStringLiteral("E2010505: ");
constexpr int kCodeDigits = 3;

// Redirects are not followed, so only a 2xx reply is the server's answer.
bool IsHttpError(int status)
{
    // Example: 204 passes, while 302 and 404 count as errors. Zero and negative values would count
    // too, so the callers first make sure there was an answer.
    constexpr int kFirstSuccess = 200;
    constexpr int kFirstRedirect = 300;
    return status < kFirstSuccess || status >= kFirstRedirect;
}

} // namespace

// Binds the requester for the length of one emission. For SignalXpsMute(bool,bool) it looks for
// SlotXpsMute(bool,bool) on the requester; without such a slot only the regular listeners hear the
// signal. A requester that is also connected permanently would be called twice.
void Xps::Deliver(QObject* requester, const char* signal, const std::function<void()>& emitSignal)
{
    QMetaObject::Connection binding;
    if (requester) {
        // SIGNAL() gives "2Name(args)"; the requester's slot has the same arguments.
        QByteArray slot = QMetaObject::normalizedSignature(signal + 1);
        slot.replace("SignalXps", "SlotXps");
        // Looked up first, since connect() would log a warning for a slot that does not exist. The
        // leading 1 is what SLOT() puts before a name.
        if (requester->metaObject()->indexOfMethod(slot.constData()) >= 0)
            binding = connect(this, signal, requester, QByteArray("1" + slot).constData());
    }
    // Runs before this function returns, which is why the callers' lambdas may capture their
    // locals by reference.
    emitSignal();
    if (binding)
        disconnect(binding);
}

void Xps::ShowServerNotice(const QString& text, bool once)
{
    // Server texts are shown as they stand: markup in them is text, never formatting.
    const QString shown = kNoticePrefix + text;
    // A reply's notice is shown, not waited for: the next reply must not be handled inside this one.
    if (once)
        openErrorOnce(shown, nullptr);
    else
        openErrorDialog(shown, nullptr);
}

// Every path below fills the one Reply and goes on to RunBranch, so a command gets its answer on
// failure too. The checks run from the outside in: unreadable reply, no answer, error page,
// expired account, and last the error element of a proper document.
void Xps::SlotConnectionResponse(const KxConnection* connection, const QString& urlText, int status,
                                 const QString& body, int requestId, QObject* requester, const QVariant& userData)
{
    Reply reply;
    reply.body = body;
    reply.status = status;
    reply.urlText = urlText;
    reply.requester = requester;
    reply.userData = userData;
    // HandleModuleDetailsReply keeps a digest only if this is set; without a connection it stays
    // false.
    reply.secure = connection && connection->Route().startsWith(QLatin1String("https://"));

    // Only the server's own document is read; anything else (no markup, another root, bytes cut
    // short, a NUL) is a failure of its own, and nothing from it is shown or kept.
    const bool answered = status > 0;
    // Also true where the question does not arise, that is, for no answer and for file transfers.
    // False therefore means that a command was answered with something other than the server's
    // document.
    const bool document = !answered || !ExpectsDocument(requestId) || IsReplyDocument(body);
    if (document) {
        const QString once = ReadTagText(QStringLiteral("iNbOuNdMsgOnce"), body);
        const QString always = ReadTagText(QStringLiteral("iNbOuNdMsgAlways"), body);
        if (!once.isEmpty())
            ShowServerNotice(once, true);
        if (!always.isEmpty())
            ShowServerNotice(always, false);
    }

    bool notLoggedIn = false;
    // kMalformedReply is tested before the missing answer, so it is not logged as a timeout.
    // Without a document the HTTP status picks the branch: 200 with plain text is malformed, 404
    // with a foreign page is reported as HTTP status 404.
    if (status == KxConnection::kMalformedReply || (answered && !document && !IsHttpError(status))) {
        Log(QStringLiteral("Xps: malformed reply (HTTP status %1) for request %2").arg(status).arg(requestId));
        reply.body.clear();
        reply.code = kCodeMalformedReply;
        reply.errorText = tr("The web server's reply could not be read.");
        m_lastErrorCode = reply.code;
    } else if (!answered) {
        // LogWindow::Log hides secret values of the logged query.
        QString line = QStringLiteral("Xps: Timeout(%2) Sending '%1'").arg(urlText).arg(status);
        const QString route = connection ? connection->Route() : QString();
        if (!route.isEmpty())
            line += QStringLiteral("\n\tvia: ") + route;
        Log(line);
        // An extra signal for recorder start and stop; the usual one still follows from RunBranch
        // with success false.
        if (requestId == kStartRecordingId || requestId == kStopRecordingId)
            emit SignalXPSRecorderCommandTimeOut();
        reply.code = kCodeNoReply;
        m_lastErrorCode = kCodeNoReply;
    } else if (!document) {
        // Only a reply the server meant counts: an error page is a failure.
        Log(QStringLiteral("Xps: HTTP status %1 for request %2").arg(status).arg(requestId));
        reply.body.clear();
        reply.code = kCodeOther;
        reply.errorText = tr("The web server answered HTTP status %1.").arg(status);
        m_lastErrorCode = reply.code;
    } else if (ReadTagText(QStringLiteral("errorType"), body) == QLatin1String("AuthenticationExpiredAccount")) {
        // The notice is the user's answer; the requester still gets the one answer its command
        // owes it, as a refusal, so nothing waits and nothing is left behind.
        ShowAccountNotActive(false);
        reply.code = kCodeAccountNotActive;
        reply.errorText = ReadTagText(QStringLiteral("error"), body);
    } else {
        // Example: "403 No access" gives code 403 and the text "No access". The first space must
        // be the fourth character, so "No access" alone keeps its text and gets kCodeOther.
        QString errorText = ReadTagText(QStringLiteral("error"), body);
        int code = 0;
        if (!errorText.isEmpty()) {
            bool numeric = false;
            const int leading = errorText.indexOf(QLatin1Char(' ')) == kCodeDigits
                ? errorText.leftRef(kCodeDigits).toInt(&numeric)
                : 0;
            // Rejects what toInt() accepts but is no code here, such as -12 or 000.
            const bool hasCode = numeric && leading != 0 && errorText.at(0).isDigit();
            if (hasCode) {
                code = leading;
                errorText = errorText.mid(kCodeDigits + 1).trimmed();
            }
            // Compared after a code was cut off, so "401 not logged in" is recognised as well, and
            // its number gives way to kCodeNotLoggedIn.
            if (errorText == QLatin1String("not logged in")) {
                Log(QStringLiteral("Xps: Error '%1'").arg(kCodeNotLoggedIn));
                code = kCodeNotLoggedIn;
                notLoggedIn = true;
            } else if (!hasCode) {
                Log(QStringLiteral("Xps: Error '%1'").arg(errorText));
                code = kCodeOther;
            }
        } else if (IsHttpError(status)) {
            // A proper document without an error element is still a failure if the HTTP status
            // says so.
            errorText = tr("The web server answered HTTP status %1.").arg(status);
            Log(QStringLiteral("Xps: HTTP status %1 for request %2").arg(status).arg(requestId));
            code = kCodeOther;
        }
        reply.code = code;
        reply.errorText = errorText;
        m_lastErrorCode = code;
        // Forced, so the notice appears for each such refusal, while the expired-account branch
        // above does not repeat one already shown.
        if (code == kCodeAccountNotActive)
            ShowAccountNotActive(true);
    }
    // Code 0 is the sole mark of success, so a new failure branch above has to set a code.
    reply.success = reply.code == 0;
    m_lastErrorText = reply.success ? QString() : reply.errorText;

    // A login check is left out because RunBranch has its own case calling HandleAccountReply,
    // which would then run twice for one reply.
    if (notLoggedIn && requestId != kValidateLoginId) {
        // The session is gone: everyone following the account hears of it, and the requester still
        // gets the one answer its own command owes it.
        Reply validation = reply;
        validation.requester = nullptr;
        validation.userData = QVariant();
        HandleAccountReply(validation);
    }
    // Comes last, so that slots asking for the last error code and text find them already updated.
    RunBranch(requestId, reply);
}

bool Xps::ExpectsDocument(int requestId)
{
    // The file server's transfers are the transport's to judge; everything else is a command.
    return requestId != kUploadTransferId && requestId != kDownloadId;
}

bool Xps::IsReplyDocument(const QString& body)
{
    return XpsXml::IsDocument(body, QStringLiteral("kestrix"));
}

void Xps::RunBranch(int requestId, const Reply& reply)
{
    if (RunFileBranch(requestId, reply))
        return;
    // An id without a case ends in silence, with no signal, so a new request needs its case here
    // as well as in its handler.
    switch (requestId) {
    case kValidateLoginId:
        HandleAccountReply(reply);
        break;
    case kSetMyInfoId:
        // The remembered parameters are dropped only if they are still the ones this request sent;
        // a later request may have replaced them.
        if (!reply.success && reply.userData.toString() == m_lastMyInfoParams)
            m_lastMyInfoParams.clear();
        Deliver(reply.requester, SIGNAL(SignalXpsSetMyInfo(bool)), [&] { emit SignalXpsSetMyInfo(reply.success); });
        break;
    case kGetNearestServerId:
        HandleNearestServerReply(reply);
        break;
    case kGetId:
        Deliver(reply.requester, SIGNAL(SignalXpsGet(bool, QString)),
                [&] { emit SignalXpsGet(reply.success, reply.body); });
        break;
    case kAddModeratorId:
    case kRemoveModeratorId:
    case kMuteId:
    case kMuteAllId:
    case kZapId:
    case kLockId:
    case kUnlockId:
    case kCloseSessionId:
        HandleModerationReply(requestId, reply);
        break;
    case kSessionGuidId:
        HandleSessionGuidReply(reply);
        break;
    case kVoiceParticipantsId:
        HandleVoiceParticipantsReply(reply);
        break;
    case kFour11Id:
    case kEmailInviteId:
        HandleCallerIdReply(requestId, reply);
        break;
    case kGetMeetingsId:
    case kAddMeetingId:
    case kUpdateMeetingId:
    case kRemoveMeetingId:
        HandleMeetingReply(requestId, reply);
        break;
    case kGetVideosId:
    case kGetRecordingsId:
    case kStartRecordingId:
    case kStopRecordingId:
    case kDeleteRecordingId:
    case kUpdateRecordingId:
    case kUpdateDurationsId:
    case kPlayRecordingId:
    case kShareRecordingId:
        HandleRecordingReply(requestId, reply);
        break;
    case kUploadCommandId:
        HandleUploadCommandReply(reply);
        break;
    case kUploadTransferId:
        HandleUploadTransferReply(reply);
        break;
    case kUploadSuccessId: {
        CProgressInfo info = reply.userData.value<CProgressInfo>();
        Deliver(reply.requester, SIGNAL(SignalXpsUploadFileSuccess(bool, CProgressInfo)),
                [&] { emit SignalXpsUploadFileSuccess(reply.success, info); });
        break;
    }
    default:
        break;
    }
}

// Returns false if the notice was held back: without force it is not shown again once it has
// appeared, with force it is.
bool Xps::ShowAccountNotActive(bool force)
{
    if (!force && m_accountNoticeShown)
        return false;
    QString base;
    GetWebServerBase(base);
    const QString link = base + QStringLiteral("/enroll");
    // Shown as rich text, so the link is escaped here; the page to open is built from the
    // unescaped link.
    const QString message = QStringLiteral("%1<br><br>%2<br>%3")
                                .arg(tr("Your account is not active."), tr("Please click OK to open a browser to:"),
                                     link.toHtmlEscaped());
    m_accountNoticeShown = true;
    const XpsLinks links = xpsLinks();
    const QString language = links.language ? links.language() : QStringLiteral("en");
    const QString page = QStringLiteral("%1?pz4=true&locale=%2&eMail=%3")
                             .arg(link, PercentEncode(language), PercentEncode(m_account.username));
    // The browser opens once the user pressed OK; the reply's handling does not wait for it.
    openErrorDialog(QStringLiteral("E0010104: ") + message, nullptr, Qt::RichText, [page] { shellOpen(page); });
    return true;
}

// Example: 0 stays 0, -1 becomes 700, and a code without an entry, such as 404, falls to 900.
int Xps::MapServerStatus(int code)
{
    switch (code) {
    case 0: return 0;
    case -1: return 700;
    case 100: return 701;
    case 101: return 702;
    case 102: return 703;
    case 103: return 704;
    case 403: return 705;
    case 410: return 706;
    case 411: return 707;
    case 412: return 708;
    case 413: return 709;
    case 414: return 802;
    case 415: return 711;
    case 416: return 712;
    case 417: return 713;
    default: return 900;
    }
}

// Returns the content without decoding it, so that elements inside it can be searched further. The
// default stands in only for an absent element; one that is present but empty gives an empty
// string.
QString Xps::ReadTag(const QString& tag, const QString& text, const QString& defaultValue)
{
    const XpsXml::Element element = XpsXml::FindShallowest(text, tag);
    if (element.start < 0)
        return defaultValue;
    return text.mid(element.contentStart, element.contentEnd - element.contentStart).trimmed();
}

QString Xps::ReadTagText(const QString& tag, const QString& text, const QString& defaultValue)
{
    return XpsFields::TextOf(text, XpsXml::FindShallowest(text, tag), defaultValue);
}

// Cuts text just behind the element found, so calls have to follow the order of the document. A
// missing element gives an empty string, the same as an empty one, but leaves text untouched.
QString Xps::TakeTag(const QString& tag, QString& text)
{
    const XpsXml::Element element = XpsXml::FindFirst(text, tag);
    if (element.start < 0)
        return QString();
    const QString value = text.mid(element.contentStart, element.contentEnd - element.contentStart).trimmed();
    text = text.mid(element.end);
    return value;
}

QStringList Xps::TakeAll(const QString& tag, const QString& text)
{
    QStringList values;
    for (const XpsXml::Element& element : XpsXml::FindAll(text, tag)) {
        const QString value = text.mid(element.contentStart, element.contentEnd - element.contentStart).trimmed();
        // The first empty value ends the list: the values a, empty, b give only a.
        if (value.isEmpty())
            break;
        values.append(value);
    }
    return values;
}

QString Xps::ReadTagDom(const QString& tag, const QString& text, const QString& defaultValue)
{
    QString value;
    return XpsXml::ReadRootChild(text, tag, &value) ? value : defaultValue;
}

int Xps::ReadTagInt(const QString& tag, const QString& text, int defaultValue)
{
    return XpsFields::IntOf(ReadTagText(tag, text), defaultValue);
}

bool Xps::ReadTagBool(const QString& tag, const QString& text, bool defaultValue)
{
    return XpsFields::BoolOf(ReadTagText(tag, text), defaultValue);
}
