// Participant states, the counts summary, departures and the chat dock's re-announcement.
#include "panels/participantlistdockwidget.h"

#include "panels/ipanelhost.h"
#include "panels/kxlistmodel.h"

using namespace KX;

namespace {

using K = EParticipantState;

// The flags a kind's rule clears, and whether the rule runs even when the kind's own flag is
// unchanged (it runs on the value the flag holds afterwards).
void ApplyRule(CParticipant* p, K kind, bool value, bool changed, QList<K>& cleared)
{
    const auto clear = [p, &cleared](K flag) {
        if (p->Flag(flag)) {
            p->SetFlag(flag, false);
            cleared.append(flag);
        }
    };
    switch (kind) {
    case K::onVoice:
        if (changed)
            p->UpdateClientClass();
        if (!value && !p->muted) {
            p->muted = true;
            cleared.append(K::muted);
        }
        break;
    case K::dataConnected:
        if (changed)
            p->UpdateClientClass();
        break;
    case K::presenter:
        if (!value)
            clear(K::remoteSupport);
        break;
    case K::handAccepted:
        if (changed && value)
            clear(K::handRaised);
        break;
    case K::canPresent:
        if (!value) {
            clear(K::presenter);
            clear(K::remoteSupport);
        }
        break;
    case K::canModerate:
        if (!value)
            clear(K::moderator);
        break;
    case K::canControl:
        if (!value)
            clear(K::controller);
        break;
    default:
        break;
    }
}

} // namespace

// Every change, the side rules' included, is announced and shown: a listener never sees a flag
// move without a signal.
HRESULT ParticipantListDockWidget::UpdateParticipantState(CParticipant* p, EParticipantState kind, bool value)
{
    const int k = int(kind);
    // A record the list has let go (a listener cleared it during this call's caller) changes no
    // more: announcing it would hand listeners a record about to be freed.
    if (!p || k < 0 || k >= kParticipantStateCount || !Holds(p))
        return E_FAIL;
    const BusyScope busy(this);
    const bool changed = p->Flag(kind) != value;
    const bool wasOnVoice = p->onVoice;
    const bool wasDataConnected = p->dataConnected;
    QList<K> changedKinds;
    if (changed) {
        p->SetFlag(kind, value);
        changedKinds.append(kind);
    }
    ApplyRule(p, kind, value, changed, changedKinds);
    if (changedKinds.isEmpty())
        return S_FALSE;

    if (p->onVoice != wasOnVoice)
        m_onVoiceCount += p->onVoice ? 1 : -1;
    if (p->dataConnected != wasDataConnected)
        m_inPresentationCount += p->dataConnected ? 1 : -1;
    if (kind == K::onVoice || kind == K::dataConnected)
        UpdateSummary();
    // The Recorder and the Player are no people: the lists that follow updates never take them in.
    if (p != m_recorderParticipant && p != m_playerParticipant)
        emit SignalParticipantUpdate(p);
    if (!Holds(p))
        return S_OK;
    RefreshRow(p, changedKinds);

    if (changed && value && (kind == K::presenter || kind == K::controller)) {
        QString& holder = kind == K::presenter ? m_presenterCall : m_controllerCall;
        const QString previous = holder;
        holder = p->CallText();
        if (kind == K::presenter)
            m_presenterName = p->displayName;
        CParticipant* before = nullptr;
        if (!previous.isEmpty() && Succeeded(FindParticipantByCall(previous, &before)) && before && before != p)
            UpdateParticipantState(before, kind, false);
    }
    emit SignalUpdateActionsWidget(false);
    if (m_host && m_localParticipant == p)
        m_host->SendStatus(QString());
    return S_OK;
}

HRESULT ParticipantListDockWidget::SetParticipantState(const QString& callGuid, EParticipantState kind, bool value)
{
    if (callGuid.isEmpty())
        return E_UNEXPECTED;
    CParticipant* p = nullptr;
    const HRESULT found = FindParticipantByCall(callGuid, &p);
    if (Failed(found))
        return found;
    return UpdateParticipantState(p, kind, value);
}

// The title counts every connection of the session, also those without a row (the Recorder and
// the Player, and participants announced under an id), so nobody watches unnoticed.
void ParticipantListDockWidget::UpdateSummary()
{
    const int hidden = (m_recorderParticipant ? 1 : 0) + (m_playerParticipant ? 1 : 0);
    m_totalCount = m_model->rowCount() + hidden;
    const int inPresentation = m_inPresentationCount + hidden;
    setWindowTitle(QStringLiteral("%1 %2/%3/%4").arg(m_title).arg(m_totalCount).arg(inPresentation).arg(m_onVoiceCount));
    setToolTip(tr("%1: %2 Total").arg(m_title).arg(m_totalCount) + QStringLiteral(", ")
               + tr("%1 in Presentation").arg(inPresentation) + QStringLiteral(", ")
               + tr("%1 on Voice Bridge").arg(m_onVoiceCount));
}

HRESULT ParticipantListDockWidget::RemoveParticipant(CParticipant* p)
{
    if (!p)
        return E_FAIL;
    QModelIndex index;
    if (FindParticipantRow(p, ColumnName, &index)) {
        m_model->removeRow(index.row());
        emit SignalParticipantRemovedFromList(p->Key());
    }
    {
        QWriteLocker lock(&m_registryLock);
        const auto drop = [p](Map& map, const QString& key) {
            const auto it = map.find(key);
            if (it != map.end() && it.value() == p)
                map.erase(it);
        };
        drop(m_byName, p->displayName);
        if (!p->channel.isEmpty())
            drop(m_byChannel, p->channel.toUpper());
        if (!p->callGuid.isNull())
            drop(m_byCall, p->CallText().toUpper());
        if (!p->clientGuid.isNull())
            drop(m_byClient, p->ClientText().toUpper());
    }
    for (CParticipant** slot : {&m_localParticipant, &m_recorderParticipant, &m_playerParticipant})
        if (*slot == p)
            *slot = nullptr;
    if (p->dataConnected)
        --m_inPresentationCount;
    if (p->onVoice)
        --m_onVoiceCount;
    Retire(p);
    UpdateSummary();
    return S_OK;
}

HRESULT ParticipantListDockWidget::ParticipantLeft(CParticipant* p)
{
    if (!p)
        return E_FAIL;
    const BusyScope busy(this);
    emit SignalParticipantLeave(p);
    if (Holds(p))
        RemoveParticipant(p);
    return S_OK;
}

HRESULT ParticipantListDockWidget::VoiceParticipantLeft(const CVoiceParticipant& v)
{
    const BusyScope busy(this);
    CParticipant* p = nullptr;
    const HRESULT found = FindVoiceParticipant(v, &p);
    if (Failed(found))
        return found;
    UpdateParticipantState(p, K::muted, true);
    if (!Holds(p))
        return S_OK;
    const HRESULT result = UpdateParticipantState(p, K::onVoice, false);
    if (Holds(p) && !p->dataConnected)
        ParticipantLeft(p);
    return result;
}

void ParticipantListDockWidget::ReannounceParticipants()
{
    const BusyScope busy(this);
    QList<QPair<QString, CParticipant*>> records;
    {
        QReadLocker lock(&m_registryLock);
        for (auto it = m_byCall.cbegin(); it != m_byCall.cend(); ++it)
            records.append({it.key(), it.value()});
    }
    // A listener may change the registry: each record is announced only while it is still there.
    const auto stillThere = [this](const QPair<QString, CParticipant*>& r) {
        QReadLocker lock(&m_registryLock);
        return m_byCall.value(r.first) == r.second;
    };
    for (const auto& r : records)
        if (stillThere(r))
            emit SignalReannounceLeave(r.second);
    const QString channels[] = {kPublicChatChannel.toUpper(), kModeratorsChatChannel.toUpper()};
    for (const QString& channel : channels)
        for (const auto& r : records)
            if (r.first == channel && stillThere(r))
                emit SignalReannounceEnter(r.second);
    for (const auto& r : records)
        if (r.first != channels[0] && r.first != channels[1] && stillThere(r))
            emit SignalReannounceEnter(r.second);
}
