/*
 * Formats a planned session as text for diagnostics: a first line with its name, access code and
 * creation time, then four lines, each begun by a newline and a tab, for general flags, guest
 * rules, telephone settings and calculated dial-in values. Values whose label calls for masking
 * pass through logSecret before Quoted wraps them.
 */
#include "sessions/session.h"

#include "core/services/logredaction.h"
#include "panels/participantlistdockwidget.h"

namespace {

QString Bool(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Quoted("name", "Demo") gives name: 'Demo'. Quotes inside the value are not escaped.
QString Quoted(const char* label, const QString& value)
{
    return QLatin1String(label) + QStringLiteral(": '") + value + QLatin1Char('\'');
}

} // namespace

// The PINs, and the codes the dial-in texts copy from them, are what a caller keys in to join as
// moderator or guest: a diagnostic line only says whether they are set.
QString Session::DebugText(const CPlannedSession& r)
{
    const QString line = QStringLiteral("\n\t");
    QString text;
    text += QLatin1Char(' ') + Quoted("name", r.name) + QLatin1Char(' ') + Quoted("ac", r.accessCode)
        + QLatin1Char(' ') + Quoted("created", r.created);
    text += line + QStringLiteral("pers:%1 speed:%2 meeting:%3 can-delete:%4 can-edit:%5")
                       .arg(Bool(r.persistent))
                       .arg(r.speed)
                       .arg(r.meetingId)
                       .arg(Bool(r.canDelete), Bool(r.canEdit));
    text += line + QStringLiteral("[GUEST plist:%1 privchat:%2 pubchat:%3] otp:%4")
                       .arg(Bool(r.guestSeeParticipantList), Bool(r.guestPrivateChat), Bool(r.guestPublicChat),
                            Bool(r.otp));
    // arg() applies to the literal alone, before the + joins the rest, so a percent sign in the
    // features or the dial-in number is not taken for a placeholder. The bracket opened here is
    // closed at the end of the next group.
    text += line + QStringLiteral("[PHONE phone:%1 voip:%2 ").arg(r.phone).arg(Bool(r.voip))
        + Quoted("options", ParticipantListDockWidget::PhoneFeaturesText(r.voiceOptions)) + QLatin1Char(' ')
        + Quoted("features", r.voiceFeatures) + QLatin1Char(' ') + Quoted("mod-pin", logSecret(r.moderatorPin))
        + QLatin1Char(' ') + Quoted("custom#", r.customDialIn);
    text += line + Quoted("calc-voice-mod-ac", logSecret(r.calcVoiceModAc)) + QLatin1Char(' ')
        + Quoted("calc-voice-mod-pin", logSecret(r.calcVoiceModPin)) + QLatin1Char(' ')
        + Quoted("cust-guest-ac", logSecret(r.customGuestAc)) + QLatin1Char(' ')
        + Quoted("calc-voice-dial-in", r.calcVoiceDialIn) + QLatin1Char(' ')
        + Quoted("calc-guest-ac", logSecret(r.calcGuestAc)) + QLatin1Char(']');
    return text;
}
