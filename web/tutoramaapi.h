#pragma once

#include "qml/kxportalfileapi.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QQueue>
#include <QSslError>
#include <QString>
#include <QUrl>

class QAuthenticator;
class QNetworkReply;
class QNetworkRequest;
class QRandomGenerator;

namespace KX {

// The partner portal's grading pages: the files of a grading workflow live in a local grading
// folder, which the page lists, reads, writes and deletes, and moves to and from the portal.
// Every name a page gives is outside input: only its last component counts, and it must resolve
// inside the grading folder. Answers are JSON objects for the page, each through SignalResult.
class TutoramaApi : public KxPortalFileApi
{
    Q_OBJECT

public:
    // One file to send to the portal.
    struct UploadItem
    {
        QUrl url;
        qint32 size = 0;
        QString filename;
        QString extra;
        bool upload = false;
        quint32 id = 0;
    };
    // One file to fetch into the grading folder.
    struct DownloadItem
    {
        QUrl url;
        qint32 size = 0;
        QString filename;
    };

    static constexpr const char* kGradingFolderKey = "pref_gradingFolder";
    // Redirects followed for one transfer before it fails as a redirect loop.
    static constexpr int kMaxRedirects = 5;

    explicit TutoramaApi(QObject* parent = nullptr);
    ~TutoramaApi() override;

    // Stores the account and recomputes the grading folder below the chosen base folder.
    void gradingFolder(const QString& user, const QString& password, const QString& userAgent,
                       const QString& accountId);
    QString folder() const { return m_folder; }

    void setAccount(const QString& userName, const QString& password, const QString& userAgent,
                    const QString& accountId) override;
    void changeDirectory() override;
    QString getItem(const QString& fileName) override;
    void updateItem(const QString& fileName, const QString& text) override;
    void deleteFile(const QString& fileName) override;
    void listFiles() override;
    void openFile(const QString& fileName) override;
    void openFileDialog(const QString& fileName) override;
    void checkIfOnline(const QString& promiseId) override;
    void tryGoOnline() override;
    QString getAvailableDiskSpace() override;
    void uploadFiles(const QString& url, const QString& command) override;
    void downloadFiles(const QString& command) override;

    // The last component of a page's name; empty for "", "." and "..", which name no file.
    static QString pageFileName(const QString& name);
    // The path of the page's file inside the grading folder, or empty when the name is refused or
    // the path would lead out of the folder (a link pointing elsewhere).
    QString resolve(const QString& name) const;

    // The multipart body of an upload with boundary `boundary`; `content` is the file's bytes.
    static QByteArray multipartBody(const QByteArray& boundary, const UploadItem& item, const QByteArray& content);
    // A boundary drawn from `generator` that does not occur in `content`.
    static QByteArray newBoundary(const QByteArray& content, QRandomGenerator& generator);

signals:
    void SignalMethodResult(const QString& json);
    void SignalOnlineMode(const QString& json);
    void SignalOfflineMode(const QString& json);
    void SignalUploadFinished(const QString& json);
    void SignalDownloadFinished(const QString& json);

private slots:
    void SlotNAMFinished(QNetworkReply* reply);
    void SlotNAMUploadFinished(QNetworkReply* reply);
    void ExecuteDownload();
    void ExecuteUpload();
    void ExecuteListFilesToJson();
    void ExecuteDeleteFileToJson();
    void ExecuteUpdateItem();
    void handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

private:
    static constexpr int kLogLevel = 3;
    static void log(const QString& text);

    // A transfer in flight: its item and how many redirects led to it.
    template <typename Item>
    struct Transfer
    {
        Item item;
        int redirects = 0;
    };

    static QString answer(QJsonObject object);
    void AnswerUpdateFailed(const QString& name, const QString& reason);
    void createFolder(const QString& path) const;
    // Whether the account's headers and password may go with a request to `url`.
    static bool mayCarryCredentials(const QUrl& url);
    QNetworkRequest createRequest(const QUrl& url) const;
    // Sends one POST; null when the file to send cannot be read.
    QNetworkReply* postUpload(const UploadItem& item, int redirects);
    QNetworkReply* startDownload(const DownloadItem& item, int redirects);
    void uploadFinished(const UploadItem& item, bool ownsQueue, const QString& result, const QString& reason);
    void downloadFinished(const DownloadItem& item, bool ownsQueue, const QString& result, const QString& reason);
    QString localDownloadPath(const DownloadItem& item) const;
    qint64 writeReplyToFile(const QString& path, QNetworkReply* reply);
    // The next hop of a redirect reply, or an empty URL when the reply is no redirect.
    static QUrl redirectTarget(QNetworkReply* reply);

    QString m_user;
    QString m_password;
    QString m_userAgent;
    QString m_accountId;
    QString m_folder;
    // Each page command is kept until its turn comes.
    QQueue<QPair<QString, QString>> m_pendingUpdates;
    QQueue<QString> m_pendingDeletes;

    QNetworkAccessManager m_downloadManager;
    QNetworkAccessManager m_uploadManager;
    // The items of the page's last command, in its order; the first one is sent or fetched.
    QList<UploadItem> m_uploadQueue;
    QList<DownloadItem> m_downloadQueue;
    quint32 m_nextUploadId = 1;
    // Every reply answers the item it was sent for, also after a new command replaced the queue;
    // only the reply of the queue's own first item moves the queue on.
    QHash<QNetworkReply*, Transfer<UploadItem>> m_uploads;
    QHash<QNetworkReply*, Transfer<DownloadItem>> m_downloads;
    QNetworkReply* m_queueUpload = nullptr;
    QNetworkReply* m_queueDownload = nullptr;
};

} // namespace KX
