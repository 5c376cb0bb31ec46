#pragma once

#include "server/caccountinfo.h"
#include "server/carchive.h"
#include "server/cfileinfo.h"
#include "server/cactivesession.h"
#include "server/cfour11.h"
#include "server/crecordedsession.h"
#include "server/cvoiceparticipant.h"
#include "server/cplannedsession.h"
#include "net/cprogressinfo.h"
#include "server/cserver.h"
#include "server/cvoipqueue.h"
#include "net/iconnectionnotify.h"

#include "core/result.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>

class IProgressUpdate;
class IXpsTransport;
class KxConnection;
class QPixmap;
class XpsSpeedTest;

// The client of the web server's command API. One per process, on the main thread: every command
// goes out as a request to "/Control" through KxConnection, and every reply comes back through
// SlotConnectionResponse, which hands the outcome to the object that asked as one of the signals
// below. While it exists, the process services reach its support upload and web server base.
class Xps : public QObject, public IConnectionNotify
{
    Q_OBJECT

public:
    enum RequestId {
        kValidateLoginId = 1,
        kSetMyInfoId = 4,
        kGetNearestServerId = 7,
        kAddModeratorId = 12,
        kRemoveModeratorId = 13,
        kMuteId = 14,
        kMuteAllId = 15,
        kZapId = 16,
        kLockId = 17,
        kUnlockId = 18,
        kCloseSessionId = 19,
        kGetId = 26,
        kDownloadId = 28,
        kUploadCommandId = 29,
        kUploadTransferId = 30,
        kUploadSuccessId = 31,
        kStartRecordingId = 40,
        kStopRecordingId = 41,
    };
    // The session lookup, the phone bridge, caller id and invitations, planned sessions and
    // recordings.
    enum SessionRequestId {
        kFour11Id = 5,
        kEmailInviteId = 8,
        kSessionGuidId = 10,
        kVoiceParticipantsId = 11,
        kGetMeetingsId = 20,
        kUpdateMeetingId = 21,
        kAddMeetingId = 22,
        kRemoveMeetingId = 23,
        kJoinVoiceQueueId = 24,
        kLeaveVoiceQueueId = 25,
        kGetVideosId = 38,
        kGetRecordingsId = 39,
        kDeleteRecordingId = 42,
        kUpdateRecordingId = 43,
        kUpdateDurationsId = 44,
        kPlayRecordingId = 45,
        kShareRecordingId = 47,
    };
    // The reply status of a session lookup: 0 found, -1 no reply, 99 an error without a number,
    // 100 a voice-only conference, else the server's own status number.
    enum EXpsRsp : qint32 {
        kRspOk = 0,
        kRspNoReply = -1,
        kRspOther = 99,
        kRspVoiceOnly = 100,
    };
    Q_ENUM(EXpsRsp)
    // The file-carrying commands (transfers: kDownloadId and the upload ids above).
    enum FileRequestId {
        kModuleDetailsId = 6,
        kGetDownloadKeyId = 27,
        kFileShareId = 32,
        kFileUnshareId = 33,
        kFileListId = 34,
        kFileDeleteId = 35,
        kFileArchiveId = 36,
        kFileEditId = 37,
        kSupportRequestId = 46,
        kOnEventId = 48,
        kS3Id = 49,
        kImageCheckId = 50,
    };
    // Kept for the log window's callers.
    static constexpr int kUploadReplyId = kUploadCommandId;

    // The codes a command answers when it cannot go out safely.
    static constexpr KX::HRESULT kErrorTlsUnavailable = static_cast<KX::HRESULT>(0x80090302u);
    static constexpr KX::HRESULT kErrorPlainServer = static_cast<KX::HRESULT>(0x80070005u);
    // A module whose digest did not come over verified TLS, or whose bytes do not match it.
    static constexpr KX::HRESULT kErrorModuleUnverified = static_cast<KX::HRESULT>(0x80096010u);

    // Codes of the replies (lastErrorCode).
    static constexpr int kCodeNoReply = -1;
    static constexpr int kCodeOther = 99;
    // A reply that is not the server's document: no markup, another root, cut short or holding a NUL.
    static constexpr int kCodeMalformedReply = 98;
    static constexpr int kCodeNotLoggedIn = 421;
    static constexpr int kCodeAccountNotActive = 412;
    static constexpr int kCodeNoDataServers = 410;

    // `transport`, when given, carries the commands instead of the web server (the log window's
    // tests); the client never owns it.
    explicit Xps(IXpsTransport* transport = nullptr, QObject* parent = nullptr);
    ~Xps() override;

    // The client the process services reach (the newest one), or null.
    static Xps* Instance();

    // Configuration and state
    void Init();
    int SetWebServerQUrl(const QUrl& url);
    QUrl webServerUrl() const { return m_webServerUrl; }
    KX::HRESULT GetWebServerBase(QString& base) const;
    KX::HRESULT SetLocationKey(const QString& key);
    QString GetLocationKey() const { return m_locationKey; }
    KX::HRESULT SetLoginKey(int key);
    KX::HRESULT SetInSession(bool inSession);
    bool HasAccount() const { return !m_account.username.isEmpty(); }
    QString GetPublicIp() const { return m_natIp; }
    QStringList GetOwnHostList() const { return m_ownHosts; }
    QString SetAccountEMailIfEmpty(const QString& eMail);
    KX::HRESULT ClearAccount();
    KX::HRESULT SignalValidateAccountNow(const QString& message, QObject* requester);
    bool ResetAccountNotice();
    bool ShowAccountNotActive(bool force);
    int GetLastErrorCode() const { return m_lastErrorCode; }
    // The service's reason for the last failed reply, as it gave it; empty after a success.
    QString GetLastErrorText() const { return m_lastErrorText; }
    const CAccountInfo& GetAccount() const { return m_account; }
    // The signed-in account: the one the preferences keep, else the newest client's, else none.
    static CAccountInfo CurrentAccount();
    const CActiveSession& GetActiveSession() const { return m_activeSession; }
    void SetActiveSession(const CActiveSession& session) { m_activeSession = session; }
    quint64 GetCommandSequence() const { return m_commandSequence; }
    QHash<int, QString> GetSupportOptions() const { return m_supportOptions; }
    QString GetMinVersion() const { return m_minVersion; }
    QString GetRecommendedVersion() const { return m_recVersion; }
    QString GetSessionUrl() const { return m_sesUrl; }

    static void Log(const QString& text);

    // Requests
    static QString PercentEncode(const QString& text);
    // A request's flag parameter: "1" or "0".
    static QString Flag(bool on);
    static QString& AppendParam(QString& text, const char* prefix);
    KX::HRESULT BuildCommandPath(QString& path, const QString& command, const QString& version);
    KX::HRESULT BuildRequest(QString& path, const QString& eMail, const QString& command, const QString& parameters,
                             const QString& version);
    KX::HRESULT BuildAccountRequest(QString& path, const QString& command, const QString& parameters,
                                    const QString& version = QString());
    KX::HRESULT ConnectWebServer(KxConnection** connection);
    KX::HRESULT ConnectFileServer(KxConnection** connection);
    void GetCredentials(QString& identity, QString& password) const;
    KX::HRESULT SendWithCredentials(const QString& path, const QString& eMail, const QString& password, int requestId,
                                    QObject* requester, const QVariant& userData);
    KX::HRESULT Send(const QString& path, int requestId, QObject* requester, const QVariant& userData);
    KX::HRESULT DownloadFile(const QString& path, int requestId, const QString& localFile, IProgressUpdate* progress,
                             QObject* requester, const QVariant& userData);
    KX::HRESULT Get(const QString& path, QObject* requester);

    // Replies
    static int MapServerStatus(int code);
    static QString ReadTagText(const QString& tag, const QString& text, const QString& defaultValue = QString());
    // A host name or address the server names: it reaches the settings, the voice agent and the
    // packet-capture filter, so anything else (blanks, a path, a second word) leaves the default
    // in place. With `port`, ":" and a port may follow.
    static QString ReadHostTag(const QString& tag, const QString& text, const QString& defaultValue = QString(),
                               bool port = false);
    static bool IsHostText(const QString& text, bool port = false);
    static QString ReadTag(const QString& tag, const QString& text, const QString& defaultValue = QString());
    static QString TakeTag(const QString& tag, QString& text);
    // The values a walk of TakeTag calls would take, in one pass over the text (a walk copies
    // what is left at every step); like such a walk it ends at the first empty value.
    static QStringList TakeAll(const QString& tag, const QString& text);
    static QString ReadTagDom(const QString& tag, const QString& text, const QString& defaultValue = QString());
    static int ReadTagInt(const QString& tag, const QString& text, int defaultValue);
    static bool ReadTagBool(const QString& tag, const QString& text, bool defaultValue);

    // Connectivity test
    KX::HRESULT TestNetwork(const QString& context, QObject* requester);
    KX::HRESULT ConnectTestServer(const QString& context, KxConnection** connection);
    int OnReadyRead(KxConnection* connection, QVariant* context) override;
    int OnConnected(KxConnection* connection, QVariant* context) override;
    int OnFinished(KxConnection* connection, QVariant* context) override;

    // Account
    KX::HRESULT ValidateLogin(const QString& user, const QString& password, QObject* requester,
                              const QString& context);
    KX::HRESULT SaveAccountSettings();
    KX::HRESULT SetMyInfo(const QString& firstName, const QString& lastName, const QString& alias,
                          const QString& company, const QString& phone, const QString& title, qint64 uploadSpeed,
                          bool guestPublicChat, bool guestPrivateChat, bool guestSeeParticipantList, int locationId,
                          bool forceLocation, QObject* requester);
    QString AliasOrGuest(const QString& alias);
    KX::HRESULT OpenAccountPage();
    KX::HRESULT ParseVoiceQueues(const QString& text);

    // Data servers
    KX::HRESULT GetNearestServer(const QString& server, const QString& context);
    int SetDataServer(const CServer& server);
    CServer GetDataServer() const { return m_dataServer; }
    CServerList GetDataServers() const { return m_dataServers; }
    QString GetTestServerHost() const { return m_testServerHost; }
    QString GetFileServerHost() const { return m_fileServerHost; }
    // The page address the last nearest-server reply named ("hvurl"), with its size query.
    QString GetHvUrl() const { return m_hvUrl; }
    quint16 GetFileServerPort() const { return m_fileServerPort; }

    // Moderation
    KX::HRESULT AddModerator(const QString& clientGuid, const QString& sessionGuid, QObject* requester);
    KX::HRESULT RemoveModerator(const QString& clientGuid, const QString& sessionGuid, QObject* requester);
    KX::HRESULT Mute(const QString& session, const QString& participantId, bool mute, QObject* requester);
    KX::HRESULT MuteAll(const QString& session, bool mute, bool alsoModerators, const QStringList& excluded,
                        QObject* requester);
    KX::HRESULT Zap(const QString& participantId, QObject* requester);
    KX::HRESULT LockSession(QObject* requester);
    KX::HRESULT UnlockSession(QObject* requester);
    KX::HRESULT CloseSession(QObject* requester);

    // Session lookup
    KX::HRESULT GetSessionGuid(const QString& accessCode, const QString& oneTimePassword, QObject* requester);
    // The session record a successful lookup reply describes (without the settings it takes).
    static void ReadActiveSession(const QString& body, CActiveSession& session);

    // Phone bridge
    KX::HRESULT GetVoiceParticipants(const QString& accessCode, QObject* requester);
    KX::HRESULT JoinVoiceQueue(const QString& queue, QObject* requester);
    KX::HRESULT LeaveVoiceQueue(const QString& queue, QObject* requester);
    // Appends the callers of a participants reply.
    static void ParseVoiceParticipants(const QString& body, CVoiceParticipantList& participants);

    // Caller id and e-mail invitation
    KX::HRESULT Four11Lookup(const QString& number, bool quick, const QVariant& context, QObject* requester);
    KX::HRESULT EmailInvite(const QString& accessCode, const QString& eMail, bool ask, bool conf, bool support,
                            QObject* requester);
    static bool IsMailAddress(const QString& address);
    static void ReadFour11(const QString& body, CFour11& entry);

    // Planned sessions
    KX::HRESULT GetMeetings(QObject* requester);
    KX::HRESULT AddMeeting(const CPlannedSession& session, QObject* requester);
    KX::HRESULT UpdateMeeting(const CPlannedSession& session, QObject* requester);
    KX::HRESULT RemoveMeeting(const CPlannedSession& session, QObject* requester);
    // `requester` (may be null) hears this one answer as well as the lists do.
    KX::HRESULT CreateMeeting(const QString& name, QObject* requester = nullptr);
    void SetNewMeetingName(const QString& name) { m_newMeetingName = name; }
    QString GetNewMeetingName() const { return m_newMeetingName; }
    // Appends the planned sessions of a list reply, their dial-in texts derived.
    static void ParseMeetings(const QString& body, CPlannedSessionVector& sessions);

    // Recorder and recordings
    KX::HRESULT StartRecording(const CRecordedSession& recording, QObject* requester);
    KX::HRESULT StopRecording(const CRecordedSession& recording, QObject* requester);
    KX::HRESULT DeleteRecording(const CRecordedSession& recording, QObject* requester);
    KX::HRESULT RestoreRecording(const CRecordedSession& recording);
    KX::HRESULT UpdateRecording(const CRecordedSession& recording, QObject* requester);
    KX::HRESULT UpdateRecordingDurations(bool all, QObject* requester);
    KX::HRESULT PlayRecording(const QString& accessCode, const QString& key, QObject* requester);
    KX::HRESULT ShareRecording(const QString& accessCode, const QString& key, bool share);
    KX::HRESULT GetVideos(QObject* requester);
    KX::HRESULT GetRecordings(QObject* requester, const QString& accessCode);
    KX::HRESULT RefreshRecordings(QObject* requester);
    KX::HRESULT OpenRecordingsPage();
    // 0 when the reply held at least one recording, else 1.
    static int ParseRecordings(const QString& body, CRecordedSessionVector& recordings);

    // Transfers
    KX::HRESULT UploadTextForSupport(const QString& fileName, const QString& name, const QString& description,
                                     const QString& text, IProgressUpdate* sink);
    KX::HRESULT FileUploadSuccess(const QString& handle, bool ok, QObject* requester);

    // File transfers
    KX::HRESULT FileUpload(const QString& name, const QString& description, const QStringList& meetingIds,
                           const QString& localFile, IProgressUpdate* sink);
    KX::HRESULT UploadFileForSupport(const QString& fileName, const QString& name, const QString& description,
                                     const QString& localFile, IProgressUpdate* sink);
    KX::HRESULT SupportUpload(const QString& fileName, const QString& name, const QString& description,
                              const QPixmap& image, IProgressUpdate* sink);
    KX::HRESULT FileGetDownloadKey(quint64 id, const QString& h, const QString& localFile, IProgressUpdate* sink,
                                   QObject* requester);

    // File archive
    KX::HRESULT FileList(int t, int a, const QDate& from, const QDate& to, QObject* requester);
    KX::HRESULT GuestFileList(QObject* requester);
    KX::HRESULT FileShare(int t, int a, const QDate& from, const QDate& to, const QStringList& fileIds,
                          const QStringList& meetingIds, QObject* requester);
    KX::HRESULT FileUnshare(int t, int a, const QDate& from, const QDate& to, const QStringList& fileIds,
                            const QStringList& meetingIds, QObject* requester);
    KX::HRESULT FileDelete(int t, int a, const QDate& from, const QDate& to, const QStringList& fileIds,
                           QObject* requester);
    KX::HRESULT FileArchive(int t, int a, const QDate& from, const QDate& to, bool b, const QStringList& fileIds,
                            QObject* requester);
    KX::HRESULT FileEdit(quint64 id, const QString& h, const QString& n, const QString& desc, QObject* requester);
    static CArchiveList ParseArchiveList(const QString& body);

    // Modules
    KX::HRESULT GetModuleDetails(const QString& module, const QString& skin, QObject* requester,
                                 const QString& version = QString());
    KX::HRESULT DownloadModule(const QString& module, const QString& skin, const QString& localFile,
                               IProgressUpdate* progress, QObject* requester);
    static CFileInfo ParseModuleDetails(const QString& body);

    // Support request
    void SupportRequest(int optionId, const QString& eMail, const QString& subject, const QString& details,
                        bool uploadLogs, bool uploadScreenshot, const QString& logName, const QString& screenName);

    // Image storage, client events, speed test
    KX::HRESULT S3Upload(const QString& fileName, const QString& mimeType, int size, QObject* requester,
                         const QVariant& userData, const QString& guid);
    KX::HRESULT OnEvent(const QString& json);
    KX::HRESULT SpeedTestUpload(qint64 size, IProgressUpdate* progress, QObject* requester);
    // The most the speed test sends and how long it may take; tests shorten them.
    void SetSpeedTestLimits(qint64 maxBytes, int maxMs);
    // The sink given to SpeedTestUpload is going away; the running upload hears nothing more of it.
    void DetachSpeedTest(IProgressUpdate* progress);

signals:
    void SignalXpsUploadFile(bool success, const CProgressInfo& info);
    void SignalXpsUploadFileSuccess(bool success, const CProgressInfo& info);
    void SignalXpsGetClosestServers(bool success, const CServerList& servers, const QString& context,
                                    const QString& error);
    void SignalXpsSetMyInfo(bool success);
    void SignalXpsVoiceQueues(const CAccountInfo& account, const CVoipQueueList& queues);
    void SignalXpsAccountInfo(const CAccountInfo& account);
    void SignalXpsValidateAccount(int httpStatus, int serverStatus, const CAccountInfo& account,
                                  const QString& context);
    void SignalXpsGet(bool success, const QString& reply);
    void SignalXpsModeratorStatus(bool bSuccess, const QString& strClientGuid, bool bModerator);
    void SignalXpsMute(bool bSuccess, bool bMute);
    void SignalXpsMuteAll(bool bSuccess, bool bMuteAll);
    void SignalXpsZap(bool bSuccess, const QString& strClientGuid);
    void SignalXpsLock(bool bSuccess, const QString& strAccessCode);
    void SignalXpsUnLock(bool bSuccess, const QString& strAccessCode);
    void SignalXpsEndSession(bool bSuccess, const QString& strAccessCode);
    void SignalXpsSessionGuid(Xps::EXpsRsp eResponse, const QString& strReason, const CActiveSession& rSession);
    void SignalXpsVoiceParticipants(bool bSuccess, const CVoiceParticipantList& rVoiceParticipantList);
    void SignalXpsFour11(bool bSuccess, const QString& strLookupKey, const CFour11& rFour11);
    void SignalXpsSendEmailInvite(bool bSuccess);
    void SignalXpsGetSessions(bool success, const CPlannedSessionVector& sessions);
    void SignalXpsAddSession(bool success, const CPlannedSession& session);
    void SignalXpsUpdateSession(bool success, const CPlannedSession& session);
    void SignalXpsRemoveSession(bool success, const CPlannedSession& session);
    void SignalXpsStartRecording(bool success, const CRecordedSession& recording);
    void SignalXpsStopRecording(bool success, const CRecordedSession& recording);
    void SignalXpsDeleteRecording(bool success, const CRecordedSession& recording);
    void SignalXpsUpdateRecording(bool success, const CRecordedSession& recording);
    void SignalXpsUpdateRecordingDurations(bool success, bool all);
    void SignalXpsPlayRecordingIntoSession(bool success, const QString& accessCode, const QString& key);
    void SignalXpsShareRecording(bool success, const QString& accessCode, const QString& key, bool share);
    void SignalXpsGetVideos(bool success, const CRecordedSessionVector& videos);
    void SignalXpsGetRecordings(bool success, const CRecordedSessionVector& recordings);
    void SignalXpsTestNetwork(bool passed, const QString& errorMessage, const QString& context, bool& keep);
    void SignalXPSRecorderCommandTimeOut();

    // File-carrying commands
    void SignalXpsDownloadFile(bool bSuccess, const CProgressInfo& rProgressInfo);
    void SignalXpsListMyFiles(bool bSuccess, const CArchiveList& files);
    void SignalXpsFileVisibleTo(bool bSuccess, const CArchiveList& files);
    void SignalXpsFileHiddenFrom(bool bSuccess, const CArchiveList& files);
    void SignalXpsFileDelete(bool bSuccess, const CArchiveList& files);
    void SignalXpsFileArchive(bool bSuccess, const CArchiveList& files);
    void SignalXpsFileEditInfo(bool bSuccess, const CArchive& file);
    void SignalXpsModuleInfo(bool bSuccess, const CFileInfo& rFileInfo);
    void SignalXpsSupportRequest(bool bSuccess, const QString& strResponse);
    void SignalXpsS3(bool success, const QString& urlUpload, const QString& urlImage, const QString& expire,
                     const QVariant& userData);
    void SignalXpsImageCheck(bool success, const QVariantMap& map);

public slots:
    void SlotSslAvailable(bool available);
    void SlotSslEnabled(bool enabled);
    // Ends the quiet that a session notice imposed on connection-failure messages.
    void SlotDisableSuppressingErrorMessaged();
    void SlotwbImageCheck(const QString& guid, const QVariantMap& map);
    void SlotConnectionResponse(const KxConnection* connection, const QString& urlText, int status,
                                const QString& body, int requestId, QObject* requester, const QVariant& userData);

private:
    static constexpr quint16 kHttpPort = 80;
    static constexpr quint16 kHttpsPort = 443;

    // What every reply branch is given.
    struct Reply
    {
        bool success = false;
        int code = 0;
        QString errorText;
        QString body;
        int status = 0;
        QString urlText;
        QObject* requester = nullptr;
        QVariant userData;
        bool secure = false; // came over TLS
    };

    // Runs `emitSignal` with `signal` bound to the requester's slot of the matching name.
    void Deliver(QObject* requester, const char* signal, const std::function<void()>& emitSignal);
    KX::HRESULT SendCommand(const QString& command, const QString& parameters, int requestId, QObject* requester,
                            const QVariant& userData);
    // `withServer` false: the command names a data server of its own.
    KX::HRESULT BuildPath(QString& path, const QString& command, const QString& version, bool withServer);
    KX::HRESULT ConnectTo(const QUrl& server, KxConnection** connection, bool* secure);
    KX::HRESULT SendTo(const QUrl& server, const QString& path, const QString& eMail, const QString& password,
                       int requestId, QObject* requester, const QVariant& userData);
    void ShowServerNotice(const QString& text, bool once);
    void RunBranch(int requestId, const Reply& reply);
    static bool ExpectsDocument(int requestId);
    static bool IsReplyDocument(const QString& body);

    void HandleAccountReply(const Reply& reply);
    bool CheckAuthenticationServer(const Reply& reply, const CCredentials& credentials);
    void ReadAccount(const QString& body);
    void ParseVoiceQueueList(const QString& text, CVoipQueueList& queues);
    void HandleNearestServerReply(const Reply& reply);
    void ReadServerAddresses(const QString& body);
    void HandleModerationReply(int requestId, const Reply& reply);
    KX::HRESULT SendSessionCommand(const QString& command, int requestId, QObject* requester);
    void HandleSessionGuidReply(const Reply& reply);
    // Shows the notice without waiting for it; `closed` runs once it is closed.
    void ShowSessionNotice(const QString& text, std::function<void()> closed);
    void HandleVoiceParticipantsReply(const Reply& reply);
    void HandleCallerIdReply(int requestId, const Reply& reply);
    KX::HRESULT SendMeetingCommand(const QString& command, const CPlannedSession& session, bool withId,
                                   int requestId, QObject* requester);
    void HandleMeetingReply(int requestId, const Reply& reply);
    void HandleRecordingReply(int requestId, const Reply& reply);
    void HandleUploadCommandReply(const Reply& reply);
    void HandleUploadTransferReply(const Reply& reply);
    void ReportNetworkTest(KxConnection* connection, const QVariant& context);

    struct ModuleDigest
    {
        QString sha256;
        qint64 size = 0;
    };

    // File-carrying commands; true when the id was theirs.
    bool RunFileBranch(int requestId, const Reply& reply);
    static void RegisterFileTypes();
    KX::HRESULT StartUpload(const QString& command, CProgressInfo info, const QString& fileName,
                            const QString& displayName, const QStringList& meetingIds, const QString& shownName,
                            KX::HRESULT refused);
    KX::HRESULT SendFileCommand(const QString& command, const QString& parameters, int requestId, QObject* requester,
                                const QStringList& fileIds, const QStringList& meetingIds);
    void HandleArchiveReply(int requestId, const Reply& reply);
    void HandleDownloadKeyReply(const Reply& reply);
    void HandleDownloadReply(const Reply& reply);
    void HandleModuleDetailsReply(const Reply& reply);
    void HandleSupportReply(const Reply& reply);
    void HandleImageReply(int requestId, const Reply& reply);
    QString ModuleParameters(const QString& module, const QString& skin) const;
    static bool VerifyModule(const QString& path, const ModuleDigest& digest);
    void FinishSpeedTest(CProgressInfo& info);
    // A new file readable by this user only, holding `bytes`; its path.
    static QString WriteTemporary(const QByteArray& bytes);

    QHash<QString, ModuleDigest> m_moduleDigests;   // by module, only from replies over TLS
    QHash<QString, ModuleDigest> m_moduleDownloads; // by private download path
    XpsSpeedTest* m_speedTest = nullptr;          // a child; one test at a time
    qint64 m_speedTestMaxBytes = 8 * 1024 * 1024;
    int m_speedTestMaxMs = 30000;

    int m_lastErrorCode = -1;
    QString m_lastErrorText;
    QUrl m_webServerUrl;
    QString m_fileServerHost;
    QString m_fileServerIp;
    quint16 m_fileServerPort = 80;
    QString m_testServerHost;
    QString m_testServerIp;
    quint16 m_testServerPort = 443;
    QHash<int, QString> m_supportOptions;
    CServer m_dataServer;
    CServerList m_dataServers;
    CAccountInfo m_account;
    CVoipQueueList m_voiceQueues;
    CActiveSession m_activeSession;
    // Numbers the session lookups: only the reply to the newest one counts.
    quint64 m_sessionLookup = 0;
    QString m_locationKey;
    QString m_natIp;
    QString m_sesUrl;
    QString m_hvUrl;
    QString m_minVersion;
    QString m_recVersion;
    bool m_accountNoticeShown = false;
    bool m_inSession = false;
    bool m_networkTestPassed = false;
    QByteArray m_networkTestBytes;
    KxConnection* m_networkTestConnection = nullptr;
    QPointer<QObject> m_networkTestRequester;
    bool m_sslAvailable = true;
    bool m_sslEnabled = true;
    QStringList m_ownHosts;
    QString m_lastMyInfoParams;
    quint64 m_commandSequence = 0;
    QString m_newMeetingName;
    int m_loginKey = 0;
    QUrl m_plainWarnedFor;
    IXpsTransport* m_transport = nullptr;
};
