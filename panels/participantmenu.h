#pragma once

#include "panels/ipanelsession.h"

#include <QString>

class CParticipant;
class QAction;
class QMenu;

// The participant as the menu saw it when it opened; the chosen entry acts on these values even
// if the participant changes while the menu is open.
struct ParticipantSnapshot
{
    explicit ParticipantSnapshot(const CParticipant* p);

    bool isLocal;
    bool onVoice;
    bool dataConnected;
    bool muted;
    bool presenter;
    bool controller;
    bool moderator;
    bool handRaised;
    bool handAccepted;
    bool support;
    bool canPresent;
    QString displayName;
    QString channel;
    QString callerId;
    QString clientVersion;
    QString clientOs;
    QString callText;
    bool callNull;
    QString clientText;
    QString key;
};

// The entries of "Participant Options" for one participant, which are shown and which enabled
// by the local user's rights, and the quick action of the state icon. The rights are a
// convenience here: whoever receives a request checks the sender's rights itself.
class ParticipantMenu
{
public:
    enum Entry {
        EntryNone,
        EntryName,
        EntryInformation,
        EntryVoice,
        EntryControl,
        EntryPresenter,
        EntrySupport,
        EntryModeratorRights,
        EntryDisconnect,
        EntrySortName,
        EntrySortRole,
        EntrySortArrival,
    };

    // "SUPT": the remote-support medium.
    static constexpr quint32 kMediumSupport = 0x54505553;

    ParticipantMenu(const PanelRights& rights, const ParticipantSnapshot& target, bool sorting);

    const PanelRights& Rights() const { return m_rights; }
    const ParticipantSnapshot& Target() const { return m_target; }

    // Adds the entries to `menu`; each action carries its Entry as data.
    void Fill(QMenu* menu) const;
    static Entry EntryOf(const QAction* action);

    // The state icon's action: whether it may act, and whether it mutes (else unmutes).
    bool IconActionAllowed() const;
    bool IconMutes() const;
    // The voice entry: its group (first: hand and unmute requests; second: plain mute and open)
    // and whether choosing it mutes.
    bool VoiceInFirstGroup() const;
    bool VoiceMutes() const;
    // The control entry grants (else revokes).
    bool GrantsControl() const { return m_target.presenter || !m_target.controller; }

    // The text of the information entry's box for the participant.
    static QString InformationText(const CParticipant* p);

private:
    bool L() const;
    bool P() const;
    bool M() const;
    bool T() const;

    PanelRights m_rights;
    ParticipantSnapshot m_target;
    bool m_sorting;
};
