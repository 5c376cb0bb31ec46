// Arrival, departure, renaming and clearing of participant records.
#include "panels/participantlistdockwidget.h"

#include "panels/ipanelhost.h"
#include "panels/ipanelsession.h"
#include "panels/kxlistmodel.h"

#include "server/xps.h"

#include <QSet>

#include <utility>

using namespace KX;

namespace {

bool IsChatChannel(const QUuid& id)
{
    const QString text = id.toString();
    return text.compare(kPublicChatChannel, Qt::CaseInsensitive) == 0
           || text.compare(kModeratorsChatChannel, Qt::CaseInsensitive) == 0;
}

// Entries of the voice bridge itself (its own leg, the data server's, the streaming and
// recording services'), not people.
bool IsBridgeEntry(const CVoiceParticipant& v)
{
    const auto is = [](const QString& text, const char* word) {
        return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    return is(v.callerName, "PZ4") || is(v.callerId, "none") || is(v.callerName, "ruzuvevare")
           || is(v.callerName, "streamora");
}

QString LeaveLine(const CParticipant* p)
{
    return QStringLiteral("Data: Participant Leave: %1 (%2:%3)").arg(p->displayName, p->CallText(), p->ClientText());
}

} // namespace

void ParticipantListDockWidget::MapInsert(Map& map, const QString& key, CParticipant* p)
{
    QWriteLocker lock(&m_registryLock);
    map.insert(key, p);
}

void ParticipantListDockWidget::MapRemove(Map& map, const QString& key, const CParticipant* p)
{
    QWriteLocker lock(&m_registryLock);
    const auto it = map.find(key);
    if (it != map.end() && it.value() == p)
        map.erase(it);
}

HRESULT ParticipantListDockWidget::SlotParticipantEnter(const QString& callGuid, const QString& clientGuid,
                                                       ETerminalType type, const QString& name)
{
    ParticipantDescriptor d;
    d.name = name;
    d.terminalType = type;
    d.clientGuid = QUuid(clientGuid);
    d.callGuid = QUuid(callGuid);
    CParticipant* p = nullptr;
    AddOrUpdateDataParticipant(false, d, p);
    return S_OK;
}

HRESULT ParticipantListDockWidget::AddOrUpdateDataParticipant(bool isLocal, const ParticipantDescriptor& d,
                                                              CParticipant*& out)
{
    const BusyScope busy(this);
    const PanelRights rights = panelSession()->Rights();
    if (rights.moderator || rights.listDetail)
        Log(QStringLiteral("Data: Participant Enter: %1").arg(DescriptorText(d)));
    CParticipant* found = nullptr;
    if (Succeeded(FindParticipantByDescriptor(d, &found)) && found) {
        out = found;
        return RefreshDataParticipant(d, found);
    }
    const QString name = d.name.trimmed();
    QString displayName;
    const HRESULT named = MakeUniqueName(name, &displayName);
    if (Failed(named))
        return named;
    auto* p = new CParticipant(isLocal, name, displayName);
    // A client in the data session can be offered presenting, control and moderation; whether it
    // takes them is for its own end to check. Its status text cannot grant itself these.
    if (!isLocal && d.terminalType == TerminalType::Client)
        p->canPresent = p->canModerate = p->canControl = true;
    out = p;
    MapInsert(m_byName, displayName, p);
    RefreshDataParticipant(d, p);
    if (!Holds(p)) {
        out = nullptr;
        return S_FALSE;
    }
    if (!IsChatChannel(d.callGuid))
        AddParticipantRow(p);
    if (!isLocal)
        emit SignalParticipantEnter(p);
    return S_OK;
}

HRESULT ParticipantListDockWidget::AddLocalParticipant(const QString& callGuid, const QString& clientGuid,
                                                       const QString& name)
{
    if (m_localParticipant)
        return E_FAIL;
    const BusyScope busy(this);
    ParticipantDescriptor d;
    d.name = name;
    d.terminalType = TerminalType::Client;
    d.clientGuid = QUuid(clientGuid);
    d.callGuid = QUuid(callGuid);
    const HRESULT added = AddOrUpdateDataParticipant(true, d, m_localParticipant);
    if (Failed(added))
        return added;
    CParticipant* local = m_localParticipant;
    // A listener may have ended the call while the record was being made.
    if (!local)
        return S_FALSE;
    Log(QStringLiteral("Data: Participant Enter: %1").arg(DescriptorText(d)));
    IPanelSession* session = panelSession();
    const PanelRights rights = session->Rights();
    UpdateParticipantState(local, EParticipantState::moderator, rights.moderator);
    UpdateParticipantState(local, EParticipantState::host, rights.host);
    UpdateParticipantState(local, EParticipantState::canPresent, session->IsDriverInstalled());
    UpdateParticipantState(local, EParticipantState::canModerate, true);
    UpdateParticipantState(local, EParticipantState::canControl, true);
    emit SignalInit(this);
    if (m_host && m_localParticipant == local)
        m_host->ForwardWbParticipant(local->displayName, callGuid);
    if (m_localParticipant == local)
        emit SignalLocalParticipantEnter(local);
    return S_OK;
}

HRESULT ParticipantListDockWidget::AddVoiceParticipant(bool isLocal, const CVoiceParticipant& v, CParticipant*& out)
{
    const BusyScope busy(this);
    CParticipant* found = nullptr;
    const HRESULT lookup = FindVoiceParticipant(v, &found);
    if (Succeeded(lookup) && found) {
        out = found;
        return RefreshVoiceParticipant(v, found);
    }
    if (IsBridgeEntry(v))
        return lookup;
    QString name = v.callerId.trimmed();
    if (name.isEmpty())
        name = v.channel.startsWith(QLatin1String("sip"), Qt::CaseInsensitive) ? QStringLiteral("Phone")
                                                                                : QStringLiteral("PZ5 Voice");
    QString displayName;
    if (Failed(MakeUniqueName(name, &displayName)))
        return E_UNEXPECTED;
    auto* p = new CParticipant(isLocal, name, displayName);
    out = p;
    MapInsert(m_byName, displayName, p);
    RefreshVoiceParticipant(v, p);
    if (!Holds(p)) {
        out = nullptr;
        return S_FALSE;
    }
    if (!IsChatChannel(v.guid)) {
        AddParticipantRow(p);
        Xps* xps = Xps::Instance();
        if (xps && !v.callerId.isEmpty() && !p->dataConnected && v.callerId.size() <= kMaxLookupCallerId)
            xps->Four11Lookup(v.callerId, false, QVariant(v.channel.toUpper()), this);
    }
    emit SignalParticipantEnter(p);
    return S_OK;
}

HRESULT ParticipantListDockWidget::AddOrUpdateVoiceParticipant(const CVoiceParticipant& v)
{
    const BusyScope busy(this);
    CParticipant* p = nullptr;
    if (Succeeded(FindVoiceParticipant(v, &p)) && p)
        return RefreshVoiceParticipant(v, p);
    return AddVoiceParticipant(false, v, p);
}

HRESULT ParticipantListDockWidget::AddPseudo(CParticipant*& slot, const QString& callGuid, const QString& name,
                                             EParticipantState kind)
{
    Retire(std::exchange(slot, nullptr));
    Log(QStringLiteral("Data: Participant Enter: %1 %2)").arg(name, callGuid));
    auto* p = new (std::nothrow) CParticipant(false, name);
    if (!p)
        return E_OUTOFMEMORY;
    const QUuid id(callGuid);
    p->callGuid = id;
    p->clientGuid = id;
    p->SetFlag(kind, true);
    slot = p;
    UpdateSummary();
    return S_OK;
}

HRESULT ParticipantListDockWidget::AddPlayer(const QString& callGuid)
{
    if (Succeeded(IsPlayerCall(callGuid)))
        return S_FALSE;
    return AddPseudo(m_playerParticipant, callGuid, QStringLiteral("Player"), EParticipantState::playback);
}

HRESULT ParticipantListDockWidget::AddRecorder(const QString& callGuid)
{
    if (Succeeded(IsRecorderCall(callGuid)))
        return S_FALSE;
    return AddPseudo(m_recorderParticipant, callGuid, QStringLiteral("Recorder"), EParticipantState::recorder);
}

HRESULT ParticipantListDockWidget::RemovePseudo(CParticipant*& slot, const QString& callGuid, const QString& name)
{
    Log(QStringLiteral("Data: Participant Leave: %1 %2)").arg(name, callGuid));
    Retire(std::exchange(slot, nullptr));
    UpdateSummary();
    return S_OK;
}

HRESULT ParticipantListDockWidget::RemovePlayer(const QString& callGuid)
{
    const HRESULT is = IsPlayerCall(callGuid);
    return Failed(is) ? is : RemovePseudo(m_playerParticipant, callGuid, QStringLiteral("Player"));
}

HRESULT ParticipantListDockWidget::RemoveRecorder(const QString& callGuid)
{
    const HRESULT is = IsRecorderCall(callGuid);
    return Failed(is) ? is : RemovePseudo(m_recorderParticipant, callGuid, QStringLiteral("Recorder"));
}

HRESULT ParticipantListDockWidget::SlotParticipantLeave(const QString& callGuid)
{
    CParticipant* p = nullptr;
    const HRESULT found = FindParticipantByCall(callGuid, &p);
    if (Failed(found))
        return found;
    ParticipantLeft(p);
    return S_OK;
}

void ParticipantListDockWidget::SlotConnectedCall(bool connected)
{
    m_totalCount = m_inPresentationCount = m_onVoiceCount = 0;
    m_model->removeRows(0, m_model->rowCount());
    m_model->clear();
    m_model->setColumnCount(ColumnCount);
    m_localParticipant = nullptr;
    for (CParticipant** pseudo : {&m_recorderParticipant, &m_playerParticipant}) {
        if (*pseudo)
            Log(LeaveLine(*pseudo));
        Retire(std::exchange(*pseudo, nullptr));
    }
    // Taken out of the maps first, so the whiteboard is told with the registry unlocked.
    QList<CParticipant*> withCall;
    QList<CParticipant*> others;
    {
        QWriteLocker lock(&m_registryLock);
        withCall = m_byCall.values();
        QSet<CParticipant*> seen(withCall.begin(), withCall.end());
        for (const Map* map : {&m_byName, &m_byChannel, &m_byClient})
            for (CParticipant* p : *map)
                if (!seen.contains(p)) {
                    seen.insert(p);
                    others.append(p);
                }
        m_byName.clear();
        m_byChannel.clear();
        m_byCall.clear();
        m_byClient.clear();
    }
    for (CParticipant* p : withCall) {
        if (connected)
            Log(LeaveLine(p));
        if (m_host)
            m_host->RemoveRemotePointer(p->CallText());
        Retire(p);
    }
    for (CParticipant* p : others)
        Retire(p);
    UpdateSummary();
}

// One trimmed text is the name and the source of the display name; an empty name is refused.
HRESULT ParticipantListDockWidget::RenameParticipant(CParticipant* p, const QString& newName)
{
    const BusyScope busy(this);
    if (!p)
        return E_FAIL;
    const QString name = newName.trimmed();
    if (name.isEmpty())
        return E_FAIL;
    if (name.compare(p->name, Qt::CaseInsensitive) == 0)
        return S_FALSE;
    QString displayName;
    const HRESULT named = MakeUniqueName(name, &displayName);
    if (Failed(named))
        return named;
    p->name = name;
    const QString oldDisplayName = p->displayName;
    Log(QStringLiteral("VoIP: Participant Rename: '%1' to '%2'").arg(oldDisplayName, displayName));
    if (displayName == oldDisplayName)
        return S_OK;
    QModelIndex index;
    const bool hasRow = FindParticipantRow(p, ColumnName, &index);
    p->displayName = displayName;
    MapRemove(m_byName, oldDisplayName, p);
    MapInsert(m_byName, displayName, p);
    if (hasRow)
        m_model->setData(index, displayName, Qt::DisplayRole);
    // Listeners that show the name follow the record.
    emit SignalParticipantUpdate(p);
    return S_OK;
}
