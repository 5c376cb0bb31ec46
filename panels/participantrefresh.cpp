// A record brought up to date by later data and voice-bridge announcements.
#include "panels/participantlistdockwidget.h"

#include "panels/ipanelhost.h"

using namespace KX;

// The three-argument arg() replaces all markers in one pass, so a name that contains "%2" is not
// itself expanded.
QString ParticipantListDockWidget::DescriptorText(const ParticipantDescriptor& d)
{
    return QStringLiteral("'%1' client-guid:'%2' call-guid:'%3'")
        .arg(d.name, d.clientGuid.toString(), d.callGuid.toString());
}

// field is the record's own member, so the old key must be removed before the new value overwrites
// it. Keys are the GUID's text in upper case, and a null GUID is not entered at all.
void ParticipantListDockWidget::Rekey(Map& map, QUuid& field, const QUuid& value, CParticipant* p)
{
    QWriteLocker lock(&m_registryLock);
    if (!field.isNull()) {
        const auto it = map.find(field.toString().toUpper());
        // Another record may have taken over this key by now; its entry must stay.
        if (it != map.end() && it.value() == p)
            map.erase(it);
    }
    field = value;
    if (!value.isNull())
        map.insert(value.toString().toUpper(), p);
}

// Returns S_OK if anything changed and S_FALSE if not. An empty name leaves the old one in place,
// whereas a null GUID replaces the old GUID and drops its key.
HRESULT ParticipantListDockWidget::RefreshDataParticipant(const ParticipantDescriptor& d, CParticipant* p)
{
    bool changed = false;
    // The name and terminal type have to be current before the row is tried below:
    // AddParticipantRow refuses a name that is still a GUID.
    if (!d.name.isEmpty() && RenameParticipant(p, d.name) == S_OK)
        changed = true;
    if (d.terminalType != p->terminalType) {
        p->terminalType = d.terminalType;
        changed = true;
    }
    if (d.clientGuid != p->clientGuid) {
        Rekey(m_byClient, p->clientGuid, d.clientGuid, p);
        changed = true;
    }
    if (d.callGuid != p->callGuid) {
        Rekey(m_byCall, p->callGuid, d.callGuid, p);
        changed = true;
        // A desktop client's voice record gets its row once its data announcement named it.
        CParticipant* onChannel = nullptr;
        // AddParticipantRow returns S_FALSE for a participant already listed, so the signal is
        // sent just for a new row.
        if (!d.callGuid.isNull() && p->terminalType == TerminalType::Client && !p->isLocal
            && Succeeded(FindParticipantByChannel(p->channel, &onChannel)) && AddParticipantRow(p) == S_OK)
            emit SignalParticipantUpdate(p);
    }
    // For the local participant, being connected is derived from having both GUIDs. The state of
    // others is left alone here.
    if (p->isLocal) {
        const bool connected = !d.callGuid.isNull() && !d.clientGuid.isNull();
        if (connected != p->dataConnected) {
            UpdateParticipantState(p, EParticipantState::dataConnected, connected);
            changed = true;
        }
    }
    return changed ? S_OK : S_FALSE;
}

// Takes over what the voice bridge reports, with the same results as RefreshDataParticipant.
HRESULT ParticipantListDockWidget::RefreshVoiceParticipant(const CVoiceParticipant& v, CParticipant* p)
{
    bool changed = false;
    if (p->channel.compare(v.channel, Qt::CaseInsensitive) != 0) {
        {
            // The lock covers just this block: Rekey below takes the same lock itself.
            QWriteLocker lock(&m_registryLock);
            if (!p->channel.isEmpty()) {
                const auto it = m_byChannel.find(p->channel.toUpper());
                if (it != m_byChannel.end() && it.value() == p)
                    m_byChannel.erase(it);
            }
            p->channel = v.channel;
            p->UpdateClientClass();
            if (!v.channel.isEmpty())
                m_byChannel.insert(v.channel.toUpper(), p);
        }
        changed = true;
    }
    if (p->callerId.compare(v.callerId, Qt::CaseInsensitive) != 0) {
        p->callerId = v.callerId;
        changed = true;
    }
    if (p->clientGuid != v.guid) {
        Rekey(m_byClient, p->clientGuid, v.guid, p);
        changed = true;
    }
    // An empty channel means the participant has left the bridge.
    const bool onBridge = !v.channel.isEmpty();
    if (onBridge != p->onVoice) {
        UpdateParticipantState(p, EParticipantState::onVoice, onBridge);
        changed = true;
    }
    // Kept from before the host is called, so the change is still noticed if that call alters the
    // record.
    const bool mutedBefore = p->muted;
    if (p->isLocal && m_host) {
        bool micMuted = true;
        m_host->GetMicMuted(&micMuted);
        // The host is told when either the microphone or the record disagrees with the bridge.
        // With an open microphone and a muted announcement it gets SetPhoneMuted(true); if all
        // three agree, it is not called.
        if (micMuted != v.muted || p->muted != v.muted)
            m_host->SetPhoneMuted(v.muted);
    }
    if (mutedBefore != v.muted) {
        UpdateParticipantState(p, EParticipantState::muted, v.muted);
        changed = true;
    }
    return changed ? S_OK : S_FALSE;
}
