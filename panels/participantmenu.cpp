/*
 * Works out what the local user may do with one participant, fills the options menu from that, and
 * writes the texts that describe a participant. A ParticipantMenu holds copies of the rights and
 * of a ParticipantSnapshot, and its answers are computed from these alone, so they stay the same
 * while the menu is open. Fill stores an Entry in each action and EntryOf reads it back once the
 * user has chosen. VoiceOf is the one place that picks the voice entry's wording and group, and
 * both Fill and VoiceMutes depend on it. The text functions read the live record instead of the
 * snapshot.
 */
#include "panels/participantmenu.h"

#include "panels/cparticipant.h"
#include "panels/participanticons.h"
#include "panels/participantlistdockwidget.h"

#include "core/services/textutils.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMenu>

namespace {

constexpr qint32 kUserTypeWithModeration = 2;
const QString kIcons = QStringLiteral(":/Images/Resources/");

// lupdate reads ParticipantMenuTexts::tr as the context the texts are looked up in.
struct ParticipantMenuTexts
{
    Q_DECLARE_TR_FUNCTIONS(ParticipantListView)
};

// QT_TRANSLATE_NOOP in VoiceOf just marks a text for lupdate and returns it untranslated; the
// lookup happens here. Both must name the same context, ParticipantListView, or the translation is
// not found.
QString Tr(const char* text)
{
    return ParticipantMenuTexts::tr(text);
}

QString PeerEntryText(const QString& text, const QFont& font)
{
    return peerMenuText(text, font);
}

// The pointers refer to string literals, so an entry can be returned by value without owning
// anything. The group selects the enabling rule in Fill and the branch taken in VoiceMutes.
struct VoiceEntry
{
    const char* text;
    const char* icon;
    bool firstGroup;
};

} // namespace

// Copies values and keeps no pointer to the record, so the snapshot may outlive it. p must not be
// null. callNull is stored separately because Perform needs to know whether callText names a real
// call.
ParticipantSnapshot::ParticipantSnapshot(const CParticipant* p)
    : isLocal(p->isLocal)
    , onVoice(p->onVoice)
    , dataConnected(p->dataConnected)
    , muted(p->muted)
    , presenter(p->presenter)
    , controller(p->controller)
    , moderator(p->moderator)
    , handRaised(p->handRaised)
    , handAccepted(p->handAccepted)
    , support(p->support)
    , canPresent(p->canPresent)
    , displayName(p->displayName)
    , channel(p->channel)
    , callerId(p->callerId)
    , clientVersion(p->clientVersion)
    , clientOs(p->clientOs)
    , callText(p->CallText())
    , callNull(p->callGuid.isNull())
    , clientText(p->ClientText())
    , key(p->Key())
{
}

ParticipantMenu::ParticipantMenu(const PanelRights& rights, const ParticipantSnapshot& target, bool sorting)
    : m_rights(rights)
    , m_target(target)
    , m_sorting(sorting)
{
}

// A limited moderator is not included; callers that accept one add that right themselves.
bool ParticipantMenu::L() const
{
    return m_rights.host || m_rights.moderator || m_rights.localPresenter;
}

// Narrower than L(): being host is not enough. Fill uses it to enable the control entry.
bool ParticipantMenu::P() const
{
    return m_rights.moderator || m_rights.localPresenter;
}

bool ParticipantMenu::M() const
{
    return m_rights.moderator || m_rights.limitedModerator;
}

bool ParticipantMenu::T() const
{
    return m_rights.userType == kUserTypeWithModeration;
}

// A limited moderator may act even on a participant who is not on voice. Everyone else needs the
// target on voice, plus either a right from L() or the target being themselves.
bool ParticipantMenu::IconActionAllowed() const
{
    return m_rights.limitedModerator || (m_target.onVoice && (L() || m_target.isLocal));
}

// Gives the same answer as VoiceMutes for every combination of flags, so the icon and the voice
// entry act alike; change both together. An accepted, open microphone is muted even if the hand is
// raised again, so that test comes first.
bool ParticipantMenu::IconMutes() const
{
    const ParticipantSnapshot& t = m_target;
    if (t.handAccepted && !t.muted)
        return true;
    if (t.handRaised || t.muted)
        return false;
    return true;
}

// The order of the tests decides: accepted and speaking, then hand raised, then muted. mayUnmute
// changes just the wording and icon, not the group. A muted, data-connected participant with no
// hand up reads "Unmute Mic" with the right and "Raise Hand" without it.
static VoiceEntry VoiceOf(const ParticipantSnapshot& t, bool mayUnmute)
{
    if (t.handAccepted && !t.muted) {
        if (t.isLocal || (mayUnmute && !t.handRaised))
            return {QT_TRANSLATE_NOOP("ParticipantListView", "Done Speaking"), "microphone2_off.png", true};
        return {QT_TRANSLATE_NOOP("ParticipantListView", "Lower Hand"), "hand_offer.png", true};
    }
    if (t.handRaised) {
        if (mayUnmute && t.muted)
            return {QT_TRANSLATE_NOOP("ParticipantListView", "Unmute Mic"), "microphone2.png", true};
        return {QT_TRANSLATE_NOOP("ParticipantListView", "Lower Hand"), "hand_offer.png", true};
    }
    if (t.muted && t.dataConnected) {
        if (mayUnmute)
            return {QT_TRANSLATE_NOOP("ParticipantListView", "Unmute Mic"), "microphone2.png", true};
        return {QT_TRANSLATE_NOOP("ParticipantListView", "Raise Hand"), "hand_stop.png", true};
    }
    // Without a data connection there is no hand to raise, so a muted participant gets the plain
    // "Open Mic" of the second group.
    if (t.muted)
        return {QT_TRANSLATE_NOOP("ParticipantListView", "Open Mic"), "microphone2.png", false};
    return {QT_TRANSLATE_NOOP("ParticipantListView", "Mute"), "microphone2_off.png", false};
}

bool ParticipantMenu::VoiceInFirstGroup() const
{
    return VoiceOf(m_target, L() || m_rights.limitedModerator).firstGroup;
}

// The result is passed on as the mute argument of SetParticipantMuted. "Raise Hand" therefore
// travels as a wish to unmute: muted, not raised and data-connected ends at !t.muted, which is
// false.
bool ParticipantMenu::VoiceMutes() const
{
    const ParticipantSnapshot& t = m_target;
    if (!VoiceInFirstGroup())
        return !t.muted;
    if (t.handAccepted && !t.muted)
        return true;
    if (t.handRaised)
        return false;
    return !t.muted;
}

// Expects an empty menu, since entries are appended in display order. Whether an entry is shown
// and whether it is enabled are decided separately, so some appear greyed out.
void ParticipantMenu::Fill(QMenu* menu) const
{
    const ParticipantSnapshot& t = m_target;
    const PanelRights& r = m_rights;
    const auto add = [menu](Entry entry, const QString& text, const char* icon, bool enabled) {
        QAction* action = icon ? menu->addAction(ParticipantIcon(kIcons + QLatin1String(icon)), text)
                               : menu->addAction(text);
        // EntryOf depends on this value; an action without it would be read as EntryNone.
        action->setData(int(entry));
        action->setEnabled(enabled);
        return action;
    };

    // The name heads the menu as its title: choosing it would do nothing, so it cannot be chosen.
    QAction* name = add(EntryName, QString(), nullptr, false);
    // The font is set before the text because PeerEntryText prepares the name for the font it is
    // drawn in.
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    name->setText(QStringLiteral("'%1'").arg(PeerEntryText(t.displayName, bold)));
    // Version and system are shown just when both are known. "6.1" with "Linux" gives "PZ6.1
    // Linux"; if either is missing, the fallback "PZ5" is used and the other value is left out
    // too.
    const bool known = !t.clientVersion.isEmpty() && !t.clientOs.isEmpty();
    QAction* information = add(EntryInformation, QString(), "information.png", true);
    QFont italic = information->font();
    italic.setItalic(true);
    information->setFont(italic);
    information->setText(PeerEntryText(
        QStringLiteral("%1 %2").arg(known ? QStringLiteral("PZ") + t.clientVersion : QStringLiteral("PZ5"),
                                    known ? t.clientOs : QString()),
        italic));
    menu->addSeparator();

    // Takes the same second argument as VoiceInFirstGroup, so label and action come from the same
    // case.
    const VoiceEntry voice = VoiceOf(t, L() || r.limitedModerator);
    // Hand and unmute requests need a data connection and are disabled in a point-to-point call.
    // Plain muting needs neither for the local participant, who can still mute there, while muting
    // someone else needs a moderator and more than a point-to-point call.
    const bool voiceEnabled = voice.firstGroup
                                  ? t.onVoice && t.dataConnected && !r.pointToPoint && (t.isLocal || r.moderator)
                                  : t.onVoice && (t.isLocal || (r.moderator && !r.pointToPoint));
    add(EntryVoice, Tr(voice.text), voice.icon, voiceEnabled);

    // For a presenter the entry can be visible but is never enabled, because control is granted to
    // somebody other than the one presenting.
    if ((t.presenter && r.canSupAsk) || r.canRC) {
        add(EntryControl, GrantsControl() ? ParticipantMenuTexts::tr("Grant Control") : ParticipantMenuTexts::tr("Revoke Control"),
            GrantsControl() ? "remotecontrol.png" : "remotecontrol_not.png",
            P() && !t.presenter && r.presentationGranted && t.dataConnected);
    }
    // A local presenter without moderator rights can use this on their own entry, which lets them
    // stop. While support is running the entry is disabled, as support grants and withdraws the
    // presentation itself.
    if (t.presenter || r.canMakePresenter) {
        add(EntryPresenter, t.presenter ? ParticipantMenuTexts::tr("Stop Presenting") : ParticipantMenuTexts::tr("Make Presenter"),
            t.presenter ? "scroll_stop.png" : "scroll_add.png",
            (M() || (r.localPresenter && t.isLocal)) && t.dataConnected && t.canPresent && !t.support);
    }
    // Support that is running can be stopped whatever the rights are. Starting it needs moderator
    // or limited moderator rights and a remote, data-connected target who can present and is not
    // presenting yet.
    if (t.support || (!t.isLocal && r.canSupOffer)) {
        add(EntrySupport, t.support ? ParticipantMenuTexts::tr("Stop Remote Support") : ParticipantMenuTexts::tr("Provide Remote Support"),
            t.support ? "support_not.png" : "remotesupport.png",
            t.support || (M() && !t.isLocal && t.dataConnected && t.canPresent && !t.presenter));
    }
    if (T()) {
        add(EntryModeratorRights, t.moderator ? ParticipantMenuTexts::tr("Revoke Moderator Rights") : ParticipantMenuTexts::tr("Grant Moderator Rights"),
            t.moderator ? "moderate_not.png" : "moderate.png", M() && !t.isLocal && t.dataConnected);
    }
    // A target who is a moderator gets this entry even when T() is false, but it is then disabled.
    if (T() || t.moderator) {
        menu->addSeparator();
        add(EntryDisconnect, ParticipantMenuTexts::tr("Disconnect"), "error.png", T() && M() && !t.isLocal);
    }
    menu->addSeparator();
    if (m_sorting) {
        add(EntrySortName, ParticipantMenuTexts::tr("Sort by Name"), nullptr, true);
        add(EntrySortRole, ParticipantMenuTexts::tr("Sort by Role"), nullptr, true);
        add(EntrySortArrival, ParticipantMenuTexts::tr("Sort by Arrival"), nullptr, true);
    }
}

// A null action gives EntryNone. So does an action without data, because toInt() returns 0;
// EntryNone must therefore keep the value 0.
ParticipantMenu::Entry ParticipantMenu::EntryOf(const QAction* action)
{
    return action ? Entry(action->data().toInt()) : EntryNone;
}

QString ParticipantMenu::InformationText(const CParticipant* p)
{
    QString text = QLatin1Char('\'') + p->displayName + QLatin1Char('\'');
    if (p->isLocal)
        text += QStringLiteral(" (me)");
    text += QLatin1Char('\n');
    if (!p->callerId.isEmpty())
        text += QStringLiteral("Caller-Id: ") + p->callerId + QLatin1Char('\n');
    // Only the first character of the version is used: "6.2" gives "= PZ6 =", and an unknown
    // version gives "= PZ5 =".
    const QString generation = p->clientVersion.isEmpty() ? QStringLiteral("5") : p->clientVersion.left(1);
    text += QStringLiteral("= PZ") + generation + QStringLiteral(" =\n");
    text += QLatin1Char('\n');
    text += ParticipantRightsText(p, QString(), QStringLiteral("\n"), true);
    text += QLatin1Char('\n');
    text += ParticipantClientText(p, QString(), QStringLiteral("\n"));
    return text;
}

// Each fact becomes one line between prefix and suffix. Host and RemoteSupport appear just when
// they hold, while the other facts have a wording for the negative case too.
QString ParticipantRightsText(const CParticipant* p, const QString& prefix, const QString& suffix, bool withVoice)
{
    QString text;
    const auto line = [&](const QString& word) { text += prefix + word + suffix; };
    if (p->host)
        line(QStringLiteral("Host"));
    line(p->moderator ? QStringLiteral("Moderator")
                      : p->canModerate ? QStringLiteral("Not Moderator") : QStringLiteral("Can Not Moderate"));
    line(p->controller ? QStringLiteral("Controller")
                       : p->canControl ? QStringLiteral("Can Control") : QStringLiteral("Can Not Control"));
    if (p->presenter) {
        const QString how = !p->presenting      ? QStringLiteral("Paused")
                            : p->sharingDesktop ? QStringLiteral("Sharing Desktop")
                                                : QStringLiteral("Sharing Application");
        line(QStringLiteral("Presenter ") + prefix + how);
    } else {
        line(p->canPresent ? QStringLiteral("Can Present") : QStringLiteral("Can Not Present"));
    }
    if (p->remoteSupport)
        line(QStringLiteral("RemoteSupport"));
    line(p->dataConnected ? QStringLiteral("Can Text Chat") : QStringLiteral("Can Not Text Chat"));
    if (withVoice) {
        // The first match wins. The hand is mentioned just for a muted participant, and an
        // accepted hand hides a raised one.
        line(!p->onVoice        ? QStringLiteral("Can Not Speak")
             : !p->muted        ? QStringLiteral("UnMuted")
             : p->handAccepted  ? QStringLiteral("Hand Raise Accepted")
             : p->handRaised    ? QStringLiteral("Hand Raised")
                                : QStringLiteral("Muted"));
    }
    return text;
}

// Empty values are skipped without leaving a blank line, so the result is empty when nothing is
// known about the client.
QString ParticipantClientText(const CParticipant* p, const QString& prefix, const QString& suffix)
{
    QString text;
    for (const QString* value : {&p->clientVersion, &p->clientOs, &p->clientInfo, &p->clientBuild})
        if (!value->isEmpty())
            text += prefix + *value + suffix;
    return text;
}
