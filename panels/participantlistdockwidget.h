#pragma once

#include "panels/cparticipant.h"
#include "panels/iparticipantlist.h"
#include "panels/kxdockwidget.h"

#include "core/result.h"
#include "server/caccountinfo.h"
#include "server/cfour11.h"
#include "server/cvoiceparticipant.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QModelIndex>
#include <QReadWriteLock>

#include <functional>

class HandRaiseDockWidget;
class IPanelHost;
class KxListModel;
class ParticipantListView;

// The translated role words of the participant rows and models; the main window sets them with
// its other texts.
struct ParticipantRoleWords
{
    QString host = QStringLiteral("Host");
    QString guest = QStringLiteral("Guest");
    QString moderator = QStringLiteral("Moderator");
    QString presenting = QStringLiteral("Presenting");
    QString supported = QStringLiteral("Supported");
    QString supporting = QStringLiteral("Supporting");
};
const ParticipantRoleWords& participantRoleWords();
void setParticipantRoleWords(const ParticipantRoleWords& words);

// The rights and the client of a participant as lines of text (the menu's information box).
QString ParticipantRightsText(const CParticipant* p, const QString& prefix, const QString& suffix, bool withVoice);
QString ParticipantClientText(const CParticipant* p, const QString& prefix, const QString& suffix);

// The one registry of everybody in the current session, and the dock that shows them: records
// indexed by display name, channel, call and client, a five-column table of the real participants,
// and signals on every arrival, change and departure. GUI thread only. The lock guards the four
// maps and is never held while a signal is emitted or another object is called, so a listener may
// look participants up from any of these signals.
class ParticipantListDockWidget : public KxDockWidget, public IParticipantList
{
    Q_OBJECT

public:
    using HRESULT = KX::HRESULT;

    // Table columns.
    enum Column { ColumnState = 0, ColumnName = 1, ColumnRole = 2, ColumnArrival = 3, ColumnRank = 4, ColumnCount = 5 };
    static constexpr int kRowHeight = 14;
    static constexpr int kStateColumnWidth = 20;
    // The width the names keep beside the role column; a narrower view shows no role.
    static constexpr int kNameRoomBesideRole = 150;
    static constexpr int kIconSide = 12;
    // Longer caller ids are not worth a directory lookup.
    static constexpr int kMaxLookupCallerId = 20;

    explicit ParticipantListDockWidget(QWidget* parent = nullptr);
    ~ParticipantListDockWidget() override;

    // The registry of the process, or null.
    static ParticipantListDockWidget* Instance();

    void SetMainWindow(IPanelHost* host);
    IPanelHost* MainWindow() const { return m_host; }
    void SetHandRaiseDock(HandRaiseDockWidget* dock) { m_handRaiseDock = dock; }
    HandRaiseDockWidget* HandRaiseDock() const { return m_handRaiseDock; }
    void AttachTableView(ParticipantListView* view);
    ParticipantListView* View() const { return m_view; }
    KxListModel* Model() const { return m_model; }
    void SetLogParticipants(bool on) { m_logParticipants = on; }
    // Whether the meeting lets this participant see the list (the window decides, the view follows).
    void SetListVisible(bool visible) { m_listVisible = visible; }
    bool IsListVisible() const { return m_listVisible; }

    // Lookups: `*out` is null first; 0 when found (1 for the Player or the Recorder), else
    // 0x80004005.
    HRESULT FindParticipantByCall(const QString& callGuid, CParticipant** out);
    HRESULT FindParticipantByClient(const QString& clientGuid, CParticipant** out);
    HRESULT FindParticipantByChannel(const QString& channel, CParticipant** out);
    HRESULT FindParticipantByName(const QString& displayName, CParticipant** out);
    HRESULT FindVoiceParticipant(const CVoiceParticipant& voice, CParticipant** out);
    HRESULT FindParticipantByDescriptor(const ParticipantDescriptor& descriptor, CParticipant** out);
    HRESULT IsPlayerCall(const QString& callGuid) const;
    HRESULT IsRecorderCall(const QString& callGuid) const;
    bool FindParticipantRow(const CParticipant* p, int column, QModelIndex* index) const;
    HRESULT MakeUniqueName(const QString& name, QString* displayName);

    CParticipant* LocalParticipant() const { return m_localParticipant; }
    CParticipant* RecorderParticipant() const { return m_recorderParticipant; }
    CParticipant* PlayerParticipant() const { return m_playerParticipant; }
    QString PresenterCall() const { return m_presenterCall; }
    QString PresenterName() const { return m_presenterName; }
    QString ControllerCall() const { return m_controllerCall; }
    QString WhiteboardPresenterCall() const { return m_whiteboardPresenterCall; }
    // The four indexes, one "index key = display name" line per entry, for the log and tests.
    QStringList IndexReport() const;
    int TotalCount() const { return m_totalCount; }
    int InPresentationCount() const { return m_inPresentationCount; }
    int OnVoiceCount() const { return m_onVoiceCount; }

    // IParticipantList: the table's rows.
    HRESULT GetCount(int* count) override;
    HRESULT GetParticipant(int row, CParticipant** out) override;

    // Arrival, departure, renaming.
    HRESULT AddOrUpdateDataParticipant(bool isLocal, const ParticipantDescriptor& descriptor, CParticipant*& out);
    HRESULT AddLocalParticipant(const QString& callGuid, const QString& clientGuid, const QString& name);
    HRESULT AddVoiceParticipant(bool isLocal, const CVoiceParticipant& voice, CParticipant*& out);
    HRESULT AddOrUpdateVoiceParticipant(const CVoiceParticipant& voice);
    HRESULT AddPlayer(const QString& callGuid);
    HRESULT AddRecorder(const QString& callGuid);
    HRESULT RemovePlayer(const QString& callGuid);
    HRESULT RemoveRecorder(const QString& callGuid);
    HRESULT RenameParticipant(CParticipant* p, const QString& newName);

    // States and rows.
    HRESULT UpdateParticipantState(CParticipant* p, EParticipantState kind, bool value);
    HRESULT SetParticipantState(const QString& callGuid, EParticipantState kind, bool value);
    // The role the service gave a participant.
    HRESULT SetToldRole(CParticipant* p, bool host, bool moderator);
    // The role column again, in the words of the current language.
    void RefreshRoleTexts();
    HRESULT AddParticipantRow(CParticipant* p);
    void UpdateSummary();
    HRESULT RemoveParticipant(CParticipant* p);
    HRESULT ParticipantLeft(CParticipant* p);
    HRESULT VoiceParticipantLeft(const CVoiceParticipant& voice);
    void ReannounceParticipants();
    static QString StateIconPath(const CParticipant* p);
    static QString RoleIconPath(const CParticipant* p);
    static QString RoleText(const CParticipant* p);
    static int RoleRank(const CParticipant* p);
    static QColor PresenceColour(const CParticipant* p);
    static QFont NameFont(const CParticipant* p);

    // Status texts of peers, caller-id details.
    HRESULT SetParticipantStatus(const QString& callGuid, const QString& status);
    HRESULT GetLocalStatusString(QString& text) const;
    static QString CallerIdText(const CFour11& details, const QString& separator, const QString& newline);

    // Refresh from later announcements.
    HRESULT RefreshDataParticipant(const ParticipantDescriptor& descriptor, CParticipant* p);
    HRESULT RefreshVoiceParticipant(const CVoiceParticipant& voice, CParticipant* p);
    static QString DescriptorText(const ParticipantDescriptor& descriptor);

    // Whiteboard presenter, senders to every row, the planned-session editor's feature words.
    void SetWhiteboardPresenter(CParticipant* p);
    HRESULT SendToEveryone(const QString& text);
    HRESULT SendChatToAll(const QString& text);
    HRESULT SendChatToModerators(const QString& text);
    static QString PhoneFeaturesText(int bits);

signals:
    void SignalParticipantEnter(CParticipant* p);
    void SignalParticipantUpdate(CParticipant* p);
    void SignalParticipantLeave(CParticipant* p);
    void SignalLocalParticipantEnter(CParticipant* p);
    void SignalInit(ParticipantListDockWidget* registry);
    void SignalUpdateActionsWidget(bool);
    // `key`: CParticipant::Key() of the participant.
    void SignalParticipantAddedToList(const QString& key, const QString& displayName, bool isLocal);
    void SignalParticipantRemovedFromList(const QString& key);
    // The chat targets are rebuilt (its permissions changed): every record leaves, then the two
    // channels and every other record enter again. Only the chat dock follows these, so the other
    // listeners keep their lists.
    void SignalReannounceLeave(CParticipant* p);
    void SignalReannounceEnter(CParticipant* p);

public slots:
    void SlotDockFloat(bool floating);
    void SlotConnectedCall(bool connected);
    void SlotXpsAccountInfo(const CAccountInfo& account);
    HRESULT SlotParticipantEnter(const QString& callGuid, const QString& clientGuid, ETerminalType type,
                                 const QString& name);
    HRESULT SlotParticipantLeave(const QString& callGuid);
    HRESULT SlotXpsFour11(bool success, const QString& key, const CFour11& details);
    HRESULT SlotParticipantStatus(const QString& callGuid, const QString& status);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Map = QMap<QString, CParticipant*>;

    void Log(const QString& text) const;
    void InstallSessionLinks();
    // Map changes under the write lock.
    void MapInsert(Map& map, const QString& key, CParticipant* p);
    void MapRemove(Map& map, const QString& key, const CParticipant* p);
    void Rekey(Map& map, QUuid& field, const QUuid& value, CParticipant* p);
    HRESULT Lookup(const Map& map, const QString& key, CParticipant** out);
    // Whether the record is still the registry's: a listener may have let it go.
    bool Holds(const CParticipant* p) const;
    bool ShowsRoleDetails() const;
    void FillRow(int row, CParticipant* p);
    void RefreshRow(CParticipant* p, const QList<EParticipantState>& changed);
    void ApplyColumnWidths();
    HRESULT AddPseudo(CParticipant*& slot, const QString& callGuid, const QString& name, EParticipantState kind);
    HRESULT RemovePseudo(CParticipant*& slot, const QString& callGuid, const QString& name);
    HRESULT SendToRows(const std::function<void(CParticipant*)>& send);
    // A listener of the list's signals may clear or shrink it, also from a nested event loop, while
    // a call of the list still holds a record: records let go then live on, unlisted, until the
    // outermost call ends.
    class BusyScope
    {
    public:
        explicit BusyScope(ParticipantListDockWidget* list) : m_list(list) { ++m_list->m_busy; }
        ~BusyScope()
        {
            if (--m_list->m_busy == 0)
                m_list->FreeRetired();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        ParticipantListDockWidget* m_list;
    };
    void Retire(CParticipant* p);
    void FreeRetired();

    KxListModel* m_model;
    ParticipantListView* m_view = nullptr;
    IPanelHost* m_host = nullptr;
    HandRaiseDockWidget* m_handRaiseDock = nullptr;
    CAccountInfo m_accountInfo;
    mutable QReadWriteLock m_registryLock;
    Map m_byName;
    Map m_byChannel;
    Map m_byCall;
    Map m_byClient;
    CParticipant* m_localParticipant = nullptr;
    CParticipant* m_recorderParticipant = nullptr;
    CParticipant* m_playerParticipant = nullptr;
    QString m_presenterCall;
    QString m_presenterName;
    QString m_controllerCall;
    QString m_title;
    int m_totalCount = 0;
    int m_inPresentationCount = 0;
    int m_onVoiceCount = 0;
    bool m_debugRole = false;
    bool m_logParticipants = false;
    bool m_listVisible = false;
    QString m_whiteboardPresenterCall;
    int m_busy = 0;
    QList<CParticipant*> m_retired;
};
