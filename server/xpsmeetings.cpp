#include "server/xps.h"

#include "server/xpsfields.h"
#include "server/xpslinks.h"

#include "core/services/settingsstore.h"

#include <QSettings>

using namespace KX;

namespace {

// The edition of the signed-in account: "pz" unless the account names one.
QString AccountSkinKey()
{
    const XpsLinks links = xpsLinks();
    if (links.accountSkinKey)
        return links.accountSkinKey();
    const QString stored = settingsGetValue(QStringLiteral("pref_acctSkin"), QVariant(), false).toString();
    return stored.trimmed().isEmpty() ? QStringLiteral("pz") : stored;
}

quint64 ReadId(const QString& tag, const QString& text)
{
    return Xps::ReadTagText(tag, text, QStringLiteral("0")).toULongLong();
}

CPlannedSession SentSession(const QVariant& userData)
{
    return userData.userType() == qMetaTypeId<CPlannedSession>() ? userData.value<CPlannedSession>()
                                                                  : CPlannedSession();
}

} // namespace

HRESULT Xps::GetMeetings(QObject* requester)
{
    Log(QStringLiteral("Requesting SessionList"));
    return SendCommand(QStringLiteral("getMeetings"), QString(), kGetMeetingsId, requester, QVariant(0));
}

HRESULT Xps::SendMeetingCommand(const QString& command, const CPlannedSession& session, bool withId, int requestId,
                                QObject* requester)
{
    QString parameters;
    if (withId)
        parameters = QStringLiteral("&i=%1").arg(session.meetingId);
    parameters += QStringLiteral("&vtn=%1&unmuteSelf=%2&l=%3&pr=%4&pu=%5&s=%6")
                      .arg(session.voiceOptions)
                      .arg(Flag(session.guestUnmuteSelf), Flag(session.guestSeeParticipantList),
                           Flag(session.guestPrivateChat), Flag(session.guestPublicChat))
                      .arg(session.speed);
    parameters += QStringLiteral("&n=%1&vp=%2&vn=%3&vg=%4&vf=%5")
                      .arg(PercentEncode(session.name), PercentEncode(session.moderatorPin),
                           PercentEncode(session.customDialIn), PercentEncode(session.customGuestAc),
                           PercentEncode(session.voiceFeatures));
    return SendCommand(command, parameters, requestId, requester, QVariant::fromValue(session));
}

HRESULT Xps::AddMeeting(const CPlannedSession& session, QObject* requester)
{
    return SendMeetingCommand(QStringLiteral("addMeeting"), session, false, kAddMeetingId, requester);
}

HRESULT Xps::UpdateMeeting(const CPlannedSession& session, QObject* requester)
{
    return SendMeetingCommand(QStringLiteral("updateMeeting"), session, true, kUpdateMeetingId, requester);
}

HRESULT Xps::RemoveMeeting(const CPlannedSession& session, QObject* requester)
{
    return SendCommand(QStringLiteral("removeMeeting"), QStringLiteral("&i=%1").arg(session.meetingId),
                       kRemoveMeetingId, requester, QVariant::fromValue(session));
}

HRESULT Xps::CreateMeeting(const QString& name, QObject* requester)
{
    // That edition makes its rooms elsewhere.
    if (AccountSkinKey() == QLatin1String("wrf"))
        return S_FALSE;
    const QString parameters = QStringLiteral("&n=") + PercentEncode(name);
    if (m_transport) {
        m_newMeetingName = name;
        return SendCommand(QStringLiteral("createMeeting"), parameters, kAddMeetingId, requester, QVariant(0));
    }
    QString path;
    const HRESULT built = BuildAccountRequest(path, QStringLiteral("createMeeting"), parameters);
    if (Failed(built))
        return built;
    m_newMeetingName = name;
    return Send(path, kAddMeetingId, requester, QVariant(0));
}

void Xps::ParseMeetings(const QString& body, CPlannedSessionVector& sessions)
{
    for (const XpsFields& fields : XpsFields::Entries(body, QStringLiteral("r"))) {
        auto text = [&fields](const char* tag) { return fields.Text(QLatin1String(tag)); };
        auto flag = [&fields](const char* tag) { return fields.Bool(QLatin1String(tag), false); };
        auto number = [&fields](const char* tag) { return fields.Int(QLatin1String(tag), 0); };
        CPlannedSession s;
        s.meetingId = fields.Text(QStringLiteral("i"), QStringLiteral("0")).toULongLong();
        s.name = text("n");
        s.accessCode = text("p");
        s.canDelete = flag("cd");
        s.canEdit = flag("ce");
        s.persistent = flag("pn");
        s.voip = flag("v");
        s.voiceOptions = number("vtn");
        s.guestUnmuteSelf = flag("unmuteSelf");
        s.phone = number("vi");
        s.voiceFeatures = text("vf");
        s.moderatorPin = text("vp");
        s.customDialIn = text("vn");
        s.customGuestAc = text("vg");
        s.guestSeeParticipantList = flag("l");
        s.guestPrivateChat = flag("pr");
        s.guestPublicChat = flag("pu");
        s.speed = number("s");
        s.otp = flag("o");
        s.isOpen = flag("open");
        s.created = text("d");
        s.calcVoiceDialIn = text("cvn");
        s.calcGuestAc = text("cvg");
        s.seatCount = text("curSeat").toInt();
        s.moderatorCount = text("curMod");
        s.isRecording = text("curRec").contains(QLatin1String("true"), Qt::CaseInsensitive);
        s.ComputeVoiceTexts();
        sessions.append(s);
    }
}

void Xps::HandleMeetingReply(int requestId, const Reply& reply)
{
    const bool ok = reply.success;
    if (requestId == kGetMeetingsId) {
        Log(QStringLiteral("Received SessionList"));
        CPlannedSessionVector sessions;
        if (ok) {
            const XpsLinks links = xpsLinks();
            if (links.scheduleInitialDial && links.scheduleInitialDial() && links.hideRoomList)
                links.hideRoomList();
            ParseMeetings(reply.body, sessions);
        }
        Deliver(reply.requester, SIGNAL(SignalXpsGetSessions(bool, CPlannedSessionVector)),
                [&] { emit SignalXpsGetSessions(ok, sessions); });
        return;
    }

    // The answer names the record that was sent; only a new room learns its id and access code
    // from it. Update and remove answers carry no room (or another one), and the lists find the
    // row to change by the sent record's access code.
    CPlannedSession session = SentSession(reply.userData);
    switch (requestId) {
    case kAddMeetingId: {
        if (ok) {
            session.meetingId = ReadId(QStringLiteral("id"), reply.body);
            session.accessCode = ReadTagText(QStringLiteral("pin"), reply.body);
            // A reply that does not name the room leaves the name it was asked for, and the
            // recent room keeps a name.
            const QString name = ReadTagText(QStringLiteral("n"), reply.body);
            if (!name.isEmpty())
                session.name = name;
            QSettings recent(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"),
                             QStringLiteral("Panoptix"));
            if (!session.name.isEmpty())
                recent.setValue(QStringLiteral("qml_recent_room_name"), session.name);
            recent.setValue(QStringLiteral("qml_recent_room_number"), session.accessCode);
        }
        Deliver(reply.requester, SIGNAL(SignalXpsAddSession(bool, CPlannedSession)),
                [&] { emit SignalXpsAddSession(ok, session); });
        if (ok)
            GetMeetings(nullptr);
        break;
    }
    case kUpdateMeetingId:
        Deliver(reply.requester, SIGNAL(SignalXpsUpdateSession(bool, CPlannedSession)),
                [&] { emit SignalXpsUpdateSession(ok, session); });
        break;
    case kRemoveMeetingId:
        Deliver(reply.requester, SIGNAL(SignalXpsRemoveSession(bool, CPlannedSession)),
                [&] { emit SignalXpsRemoveSession(ok, session); });
        break;
    default:
        break;
    }
}
