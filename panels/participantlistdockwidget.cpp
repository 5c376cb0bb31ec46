/*
 * Keeps the participant registry behind the dock: session code reaches it through installed
 * callbacks, other code through Instance(), and their lookups search four maps that index the same
 * records by name, channel, call and client. A lock covers the map access only, and the record
 * pointer is used after it is released, so records let go during a busy call are retired instead
 * of deleted. Table rows are tied to records by display name, which therefore has to be unique.
 * The registry works without a view; the layout code does nothing until one is attached.
 */
#include "panels/participantlistdockwidget.h"

#include "panels/ipanelhost.h"
#include "panels/kxlistmodel.h"
#include "panels/participantlistview.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "server/xps.h"
#include "session/sessionlinks.h"

#include <QHeaderView>
#include <QSet>

#include <utility>
#include <QResizeEvent>

using namespace KX;

namespace {

// Set by the constructor and read through Instance(); a dock built later takes the place of an
// earlier one.
ParticipantListDockWidget* g_registry = nullptr;
ParticipantRoleWords g_roleWords;

} // namespace

const ParticipantRoleWords& participantRoleWords()
{
    return g_roleWords;
}

void setParticipantRoleWords(const ParticipantRoleWords& words)
{
    g_roleWords = words;
    // With no dock yet the words are only stored; otherwise they are stored first and the listed
    // rows are refreshed afterwards.
    if (ParticipantListDockWidget* registry = ParticipantListDockWidget::Instance())
        registry->RefreshRoleTexts();
}

ParticipantListDockWidget::ParticipantListDockWidget(QWidget* parent)
    : KxDockWidget(parent, QStringLiteral("plist"))
    , m_model(new KxListModel(1, Qt::ItemIsSelectable | Qt::ItemIsEnabled))
    , m_title(tr("Participant List"))
    , m_debugRole(settingsGetBool(QStringLiteral("debug_role"), false, false))
{
    // Queued signal connections can carry a participant pointer only once its type is registered
    // with Qt.
    qRegisterMetaType<CParticipant*>("CParticipant*");
    Xps* xps = Xps::Instance();
    if (xps) {
        // The account known now is copied at once; the queued signal brings later changes.
        m_accountInfo = xps->GetAccount();
        connect(xps, &Xps::SignalXpsAccountInfo, this, &ParticipantListDockWidget::SlotXpsAccountInfo,
                Qt::QueuedConnection);
    }
    setWindowTitle(m_title);
    g_registry = this;
    connect(this, &QDockWidget::topLevelChanged, this, &ParticipantListDockWidget::SlotDockFloat, Qt::QueuedConnection);
    InstallSessionLinks();
}

ParticipantListDockWidget::~ParticipantListDockWidget()
{
    // The callbacks capture this dock, so they are taken out before any record is freed; one
    // called later would run on a destroyed object.
    updateSessionLinks([](SessionLinks& links) {
        links.setParticipantState = nullptr;
        links.participantNameByCall = nullptr;
        links.participantCallByClient = nullptr;
    });
    // A newer dock may already be registered, and its pointer must survive the end of this one.
    if (g_registry == this)
        g_registry = nullptr;
    m_localParticipant = nullptr;
    qDeleteAll(m_retired);
    delete m_recorderParticipant;
    delete m_playerParticipant;
    m_recorderParticipant = m_playerParticipant = nullptr;
    // One record can sit in several maps. The set reduces a participant indexed by name, call and
    // client from three entries to one, so it is deleted once.
    QSet<CParticipant*> records;
    {
        QWriteLocker lock(&m_registryLock);
        for (const Map* map : {&m_byName, &m_byChannel, &m_byCall, &m_byClient})
            for (CParticipant* p : *map)
                records.insert(p);
        m_byName.clear();
        m_byChannel.clear();
        m_byCall.clear();
        m_byClient.clear();
    }
    qDeleteAll(records);
    // The model was created without a parent, so the dock has to delete it.
    delete m_model;
}

ParticipantListDockWidget* ParticipantListDockWidget::Instance()
{
    return g_registry;
}

// The session client reaches the registry through these: the presenter, voice and moderator
// marks it learns from the engine and the server, and the names and calls it shows and addresses.
void ParticipantListDockWidget::InstallSessionLinks()
{
    // The state kind arrives as a plain int. A value below zero or at kParticipantStateCount and
    // above is dropped before the cast, so no invalid state reaches SetParticipantState.
    updateSessionLinks([this](SessionLinks& links) {
        links.setParticipantState = [this](const QString& callGuid, int kind, bool on) {
            if (kind >= 0 && kind < kParticipantStateCount)
                SetParticipantState(callGuid, EParticipantState(kind), on);
        };
        // The Player and the Recorder are found with S_FALSE, which still counts as success, so
        // their names are returned as well; an unknown call gives a null string.
        links.participantNameByCall = [this](const QString& callGuid) {
            CParticipant* p = nullptr;
            return Succeeded(FindParticipantByCall(callGuid, &p)) && p ? p->displayName : QString();
        };
        // Fails with the lookup's own code for an unknown client, and with E_FAIL for a
        // participant without a call id. A null callGuid is allowed and turns the call into a mere
        // test.
        links.participantCallByClient = [this](const QString& clientGuid, QString* callGuid) {
            CParticipant* p = nullptr;
            const HRESULT found = FindParticipantByClient(clientGuid, &p);
            if (Failed(found))
                return found;
            if (p->callGuid.isNull())
                return E_FAIL;
            if (callGuid)
                *callGuid = p->CallText();
            return S_OK;
        };
    });
}

void ParticipantListDockWidget::Log(const QString& text) const
{
    if (m_logParticipants)
        LogWindow::Log(text, 0);
}

// The host and the view may be set in either order: this passes the host to a view already
// attached, and AttachTableView passes a host already known.
void ParticipantListDockWidget::SetMainWindow(IPanelHost* host)
{
    m_host = host;
    if (m_view)
        m_view->SetPanelHost(host);
}

// Attaching empties the table, so it belongs before the first row is added. Null only forgets the
// view and leaves the model as it is.
void ParticipantListDockWidget::AttachTableView(ParticipantListView* view)
{
    m_view = view;
    if (!view)
        return;
    view->SetParticipantSource(this);
    view->SetPanelHost(m_host);
    m_model->setColumnCount(ColumnCount);
    view->setModel(m_model);
    m_model->removeRows(0, m_model->rowCount());
    view->setIconSize(QSize(kIconSide, kIconSide));
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->setMinimumSectionSize(kRowHeight);
    view->verticalHeader()->setDefaultSectionSize(kRowHeight);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view is sized by whoever holds it, not by the dock.
    connect(view, &ParticipantListView::SignalResized, this, &ParticipantListDockWidget::ApplyColumnWidths,
            Qt::UniqueConnection);
}

void ParticipantListDockWidget::SlotXpsAccountInfo(const CAccountInfo& account)
{
    m_accountInfo = account;
}

void ParticipantListDockWidget::SlotDockFloat(bool floating)
{
    if (m_view)
        m_view->SetFloating(floating, false);
}

void ParticipantListDockWidget::ApplyColumnWidths()
{
    if (!m_view)
        return;
    // The name takes what the state icon and the role leave, so short names need no scroll bar;
    // the arrival's long date text only sorts. A model emptied at a call's end has new sections.
    QHeaderView* header = m_view->horizontalHeader();
    // All five sections must exist, since the calls below address columns up to ColumnRank.
    if (header->count() <= ColumnRank)
        return;
    // A section cannot be set narrower than the header's minimum, so the minimum is lowered before
    // the narrow state column gets its width.
    header->setMinimumSectionSize(kStateColumnWidth);
    header->setSectionResizeMode(ColumnState, QHeaderView::Fixed);
    header->setSectionResizeMode(ColumnName, QHeaderView::Stretch);
    header->setSectionResizeMode(ColumnRole, QHeaderView::ResizeToContents);
    m_view->setColumnWidth(ColumnState, kStateColumnWidth);
    m_view->setColumnHidden(ColumnArrival, true);
    m_view->setColumnHidden(ColumnRank, true);
    // The role shows only where the names keep room beside it: cut to its first letters, or
    // pushing the names under a scroll bar, it told nothing.
    int role = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        role = qMax(role, m_view->sizeHintForIndex(m_model->index(row, ColumnRole)).width());
    // With a viewport of 300 and a widest role of 60, the names keep 300 - 20 - 60 = 220 and the
    // role shows; at 220 wide they would keep 140, below 150, and the role is hidden.
    const int room = m_view->viewport()->width() - kStateColumnWidth - role;
    m_view->setColumnHidden(ColumnRole, room < kNameRoomBesideRole);
}

// The main window sets the role words before the change reaches its docks: the rows already
// listed take them, and the title its own word.
void ParticipantListDockWidget::changeEvent(QEvent* event)
{
    KxDockWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_title = tr("Participant List");
    // The records are collected under the read lock and refreshed after it is released, because
    // refreshing a row may need the lock or call other objects.
    QSet<CParticipant*> records;
    {
        QReadLocker lock(&m_registryLock);
        for (const Map* map : {&m_byName, &m_byChannel, &m_byCall, &m_byClient})
            for (CParticipant* p : *map)
                records.insert(p);
    }
    for (CParticipant* p : qAsConst(records))
        RefreshRow(p, {});
    UpdateSummary();
}

void ParticipantListDockWidget::resizeEvent(QResizeEvent* event)
{
    if (!event)
        return;
    KxDockWidget::resizeEvent(event);
    if (!m_view)
        return;
    ApplyColumnWidths();
    m_view->resizeColumnToContents(ColumnRole);
    m_view->setColumnHidden(ColumnRank, true);
    m_view->resizeColumnToContents(ColumnArrival);
    event->accept();
}

// Lookups.

HRESULT ParticipantListDockWidget::Lookup(const Map& map, const QString& key, CParticipant** out)
{
    // The output is cleared before any test, so a caller never keeps a pointer from an earlier
    // search after a failure.
    if (out)
        *out = nullptr;
    if (key.isEmpty())
        return E_FAIL;
    // The lock protects the map, not the record: the pointer handed out stays valid only as long
    // as the registry keeps or retires the record.
    QReadLocker lock(&m_registryLock);
    CParticipant* p = map.value(key);
    if (!p)
        return E_FAIL;
    if (out)
        *out = p;
    return S_OK;
}

// Call this once the record is out of the maps. While a BusyScope is open the record is only
// queued, since a caller further up may still use it.
void ParticipantListDockWidget::Retire(CParticipant* p)
{
    if (m_busy > 0)
        m_retired.append(p);
    else
        delete p;
}

void ParticipantListDockWidget::FreeRetired()
{
    // The member list is emptied before the deletes begin, so a nested call finds nothing left to
    // free a second time.
    qDeleteAll(std::exchange(m_retired, {}));
}

bool ParticipantListDockWidget::Holds(const CParticipant* p) const
{
    if (!p)
        return false;
    if (p == m_recorderParticipant || p == m_playerParticipant)
        return true;
    QReadLocker lock(&m_registryLock);
    // The name is read from the record itself, so its memory must still be alive, as it is for a
    // retired record within a BusyScope. Another record listed under the same name fails the
    // pointer comparison.
    return m_byName.value(p->displayName) == p;
}

HRESULT ParticipantListDockWidget::FindParticipantByCall(const QString& callGuid, CParticipant** out)
{
    if (out)
        *out = nullptr;
    if (callGuid.isEmpty())
        return E_FAIL;
    // The Player and the Recorder are tested before the maps, and S_FALSE lets a caller tell them
    // from an ordinary participant while Succeeded still holds.
    if (Succeeded(IsPlayerCall(callGuid))) {
        if (out)
            *out = m_playerParticipant;
        return S_FALSE;
    }
    if (Succeeded(IsRecorderCall(callGuid))) {
        if (out)
            *out = m_recorderParticipant;
        return S_FALSE;
    }
    // The local call also matches as part of a longer text and in either case, and is answered
    // without the maps. The null test keeps a local participant without a call from matching.
    if (m_localParticipant && !m_localParticipant->callGuid.isNull()
        && callGuid.contains(m_localParticipant->CallText(), Qt::CaseInsensitive)) {
        if (out)
            *out = m_localParticipant;
        return S_OK;
    }
    // Call, client and channel searches use upper-case keys, so "ab1" is looked up as "AB1";
    // entries must be stored the same way to be found.
    const QString key = callGuid.toUpper();
    if (Succeeded(Lookup(m_byCall, key, out)))
        return S_OK;
    // A telephone caller has no call id: it is named by its channel (CParticipant::Key).
    if (QUuid(callGuid).isNull())
        return Lookup(m_byChannel, key, out);
    // A well-formed call id that is not in the call map ends here and is never tried as a channel.
    return E_FAIL;
}

HRESULT ParticipantListDockWidget::FindParticipantByClient(const QString& clientGuid, CParticipant** out)
{
    return Lookup(m_byClient, clientGuid.toUpper(), out);
}

HRESULT ParticipantListDockWidget::FindParticipantByChannel(const QString& channel, CParticipant** out)
{
    return Lookup(m_byChannel, channel.toUpper(), out);
}

HRESULT ParticipantListDockWidget::FindParticipantByName(const QString& displayName, CParticipant** out)
{
    // Names are searched exactly as given, so "Ann" and "ann" are different participants.
    return Lookup(m_byName, displayName, out);
}

HRESULT ParticipantListDockWidget::FindVoiceParticipant(const CVoiceParticipant& voice, CParticipant** out)
{
    // The client id decides first; the channel is tried only when no record has that client.
    const HRESULT byClient = FindParticipantByClient(voice.guid.toString(), out);
    if (Succeeded(byClient))
        return byClient;
    return FindParticipantByChannel(voice.channel, out);
}

HRESULT ParticipantListDockWidget::FindParticipantByDescriptor(const ParticipantDescriptor& d, CParticipant** out)
{
    if (out)
        *out = nullptr;
    // A null id still converts to non-empty text, which Lookup would accept as a key, so it is
    // ruled out here.
    if (!d.clientGuid.isNull() && Succeeded(FindParticipantByClient(d.clientGuid.toString(), out)))
        return S_OK;
    if (d.callGuid.isNull())
        return E_FAIL;
    return FindParticipantByCall(d.callGuid.toString(), out);
}

HRESULT ParticipantListDockWidget::IsPlayerCall(const QString& callGuid) const
{
    if (!m_playerParticipant || m_playerParticipant->callGuid.isNull())
        return E_FAIL;
    return callGuid.compare(m_playerParticipant->CallText(), Qt::CaseInsensitive) == 0 ? S_OK : E_FAIL;
}

HRESULT ParticipantListDockWidget::IsRecorderCall(const QString& callGuid) const
{
    if (!m_recorderParticipant || m_recorderParticipant->callGuid.isNull())
        return E_FAIL;
    return callGuid.compare(m_recorderParticipant->CallText(), Qt::CaseInsensitive) == 0 ? S_OK : E_FAIL;
}

// Compares the shown names row by row, so a row must carry the record's current displayName to be
// found. The index is left untouched when there is no match.
bool ParticipantListDockWidget::FindParticipantRow(const CParticipant* p, int column, QModelIndex* index) const
{
    if (!p)
        return false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, ColumnName).data().toString() == p->displayName) {
            if (index)
                *index = m_model->index(row, column);
            return true;
        }
    }
    return false;
}

// A name that only the streaming and recording services use is no reason to hide anybody: a
// participant stays visible whatever it calls itself.
HRESULT ParticipantListDockWidget::MakeUniqueName(const QString& name, QString* displayName)
{
    if (name.isEmpty())
        return E_FAIL;
    // The number is always added to the original name: with "Ann" and "Ann (1)" taken, the result
    // is "Ann (2)". Nothing is reserved, so the name must be registered before the next one is
    // requested.
    QString candidate = name;
    for (int n = 1; Succeeded(FindParticipantByName(candidate, nullptr)); ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    if (displayName)
        *displayName = candidate;
    return S_OK;
}

QStringList ParticipantListDockWidget::IndexReport() const
{
    QStringList lines;
    QReadLocker lock(&m_registryLock);
    const QPair<const char*, const Map*> indexes[] = {
        {"name", &m_byName}, {"channel", &m_byChannel}, {"call", &m_byCall}, {"client", &m_byClient}};
    for (const auto& index : indexes)
        for (auto it = index.second->cbegin(); it != index.second->cend(); ++it)
            lines << QStringLiteral("%1 %2 = %3").arg(QLatin1String(index.first), it.key(), it.value()->displayName);
    return lines;
}

// IParticipantList.

HRESULT ParticipantListDockWidget::GetCount(int* count)
{
    if (count)
        *count = m_model->rowCount();
    return S_OK;
}

HRESULT ParticipantListDockWidget::GetParticipant(int row, CParticipant** out)
{
    if (out)
        *out = nullptr;
    // A row outside the table yields an empty name, which the lookup rejects, so no separate range
    // check is needed.
    return FindParticipantByName(m_model->index(row, ColumnName).data().toString(), out);
}

// Small operations.

void ParticipantListDockWidget::SetWhiteboardPresenter(CParticipant* p)
{
    // Null means nobody presents: every listed name goes back to black.
    if (!p) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            m_model->setData(m_model->index(row, ColumnName), QColor(Qt::black), Qt::ForegroundRole);
        return;
    }
    m_whiteboardPresenterCall = p->CallText();
    QModelIndex index;
    if (FindParticipantRow(p, ColumnName, &index))
        m_model->setData(index, QColor(Qt::red), Qt::ForegroundRole);
    const bool localHost = m_localParticipant && m_localParticipant->host;
    // The rights are updated only for a remote presenter. An ordinary participant is enough; for a
    // moderator or host, the local participant must be host.
    if (p != m_localParticipant && (!(p->moderator || p->host) || localHost) && m_host)
        m_host->UpdateWbRights(true);
}

// A telephone caller has no call to address: a text sent to the null call would reach everybody.
HRESULT ParticipantListDockWidget::SendToRows(const std::function<void(CParticipant*)>& send)
{
    if (!m_host)
        return S_OK;
    // The row count and the record are read again at each step, so no stored pointer is used if
    // sending changes the list.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        CParticipant* p = nullptr;
        if (Succeeded(GetParticipant(row, &p)) && p && !p->callGuid.isNull())
            send(p);
    }
    return S_OK;
}

HRESULT ParticipantListDockWidget::SendToEveryone(const QString& text)
{
    // SendToRows runs this at once and only with a host set, so the captured text reference and
    // m_host are both valid inside.
    return SendToRows([this, &text](CParticipant* p) { m_host->SendCommandToCall(p->CallText(), text); });
}

HRESULT ParticipantListDockWidget::SendChatToAll(const QString& text)
{
    return SendToRows([this, &text](CParticipant* p) { m_host->SendChatToCall(p->CallText(), text); });
}

HRESULT ParticipantListDockWidget::SendChatToModerators(const QString& text)
{
    // Only the moderator mark counts here, so a host without it is passed over; the local
    // participant is left out too.
    return SendToRows([this, &text](CParticipant* p) {
        if (p->moderator && !p->isLocal)
            m_host->SendChatToCall(p->CallText(), text);
    });
}

HRESULT ParticipantListDockWidget::GetLocalStatusString(QString& text) const
{
    text = QString();
    if (!m_localParticipant)
        return E_FAIL;
    text.reserve(kParticipantStateCount);
    // Each state gives one character at the position of its enum value: with only state 2 on, the
    // text starts "001". Reordering the enum would change the meaning of the text.
    for (int kind = 0; kind < kParticipantStateCount; ++kind)
        text.append(m_localParticipant->Flag(EParticipantState(kind)) ? QLatin1Char('1') : QLatin1Char('0'));
    return S_OK;
}

QString ParticipantListDockWidget::PhoneFeaturesText(int bits)
{
    if (bits == 0)
        return QStringLiteral("None");
    static const QPair<int, const char*> kFeatures[] = {
        {1, " Basic"}, {2, " Voip"}, {4, " Toll"}, {8, " TollFree"}, {64, " Custom"}};
    QString text;
    // Each word brings its own leading space and the first is trimmed at the end: 6 gives "Voip
    // Toll". A value with only unlisted bits, such as 16, gives an empty text, not "None".
    for (const auto& feature : kFeatures)
        if (bits & feature.first)
            text += QLatin1String(feature.second);
    return text.trimmed();
}
