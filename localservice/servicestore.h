#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the local service keeps under its folder: the accounts (with salted password digests), the
// meetings, the recordings and the files people uploaded. One JSON file, written whole and
// atomically after every change, so a service stopped at any moment loses nothing it confirmed.
class ServiceStore
{
public:
    struct Account
    {
        QString user;
        QString salt;   // base64
        QString digest; // base64 PBKDF2-SHA256 of the password
        QString firstName;
        QString alias;
        bool guestPublicChat = true;
        bool guestPrivateChat = true;
        bool guestSeeParticipantList = true;
        bool staff = false;
        // A guest account hosts nothing: it takes part in the meetings it was invited to.
        bool guest = false;
        QStringList invitedTo; // access codes
    };
    struct Meeting
    {
        quint64 id = 0;
        QString accessCode;
        QString sessionGuid;
        QString title;
        QString owner;
        bool guestPublicChat = true;
        bool guestPrivateChat = true;
        bool guestSeeParticipantList = true;
        bool guestUnmuteSelf = true;
        int speed = 2;
        int voiceOptions = 0;
        QString moderatorPin;
        QString created;
    };
    struct Recording
    {
        QString key;
        QString accessCode;
        QString owner;
        QString name;
        QString description;
        QDateTime started;
        qint64 durationSecs = -1; // -1 while it runs
        QStringList shares;       // the access codes of the meetings it is shared with
    };
    struct File
    {
        quint64 id = 0;
        QString handle;    // where it was uploaded, and how it is asked for
        QString key;       // the download key handed out with the handle
        QString owner;
        QString name;
        QString fileName;
        QString description;
        qint64 size = 0;
        QDateTime uploaded;
        bool complete = false;
        // The guest account that put it into a meeting of the owner's; empty for the owner's own.
        QString guest;
        QStringList meetings; // access codes of the meetings it is offered in
        bool archived = false;
    };

    static constexpr int kDigestIterations = 100000;
    static constexpr int kAccessCodeDigits = 9;

    // Reads "<folder>/service.json" when it exists; false with `error` when it cannot be read.
    bool Open(const QString& folder, QString* error);
    bool Save();
    QString Folder() const { return m_folder; }

    // Accounts
    bool AddAccount(const QString& user, const QString& password, const QString& firstName);
    bool CheckPassword(const QString& user, const QString& password) const;
    const Account* FindAccount(const QString& user) const;
    Account* EditAccount(const QString& user);
    // The meetings an account hosts, or, for a guest account, those it was invited to.
    QList<Meeting> MeetingsFor(const Account& account) const;

    // Meetings
    Meeting& AddMeeting(const QString& owner, const QString& title);
    const Meeting* MeetingByCode(const QString& accessCode) const;
    const Meeting* MeetingBySession(const QString& sessionGuid) const;
    Meeting* EditMeeting(quint64 id);
    bool RemoveMeeting(quint64 id);
    QList<Meeting> MeetingsOf(const QString& owner) const;

    // Recordings
    Recording& StartRecording(const QString& accessCode, const QString& owner, const QString& name,
                              const QString& description);
    Recording* EditRecording(const QString& key);
    bool RemoveRecording(const QString& key);
    QList<Recording> RecordingsOf(const QString& owner, const QString& accessCode) const;
    // Where a recording's frames are kept: named by its key alone, under the folder's "recordings".
    QString RecordingPath(const Recording& recording) const;
    static constexpr int kRecordingNumberDigits = 8;

    // Files
    File& AddFile(const QString& owner, const QString& name, const QString& fileName, const QString& description);
    File* FileByHandle(const QString& handle);
    File* FileById(quint64 id);
    bool RemoveFile(quint64 id);
    QList<File> FilesOf(const QString& owner) const;
    const QList<File>& Files() const { return m_files; }
    QString FilePath(const File& file) const;

    // A fresh random token: letters and digits only, so it can stand in a path or a query as it is.
    static QString Token();

private:
    QString NewAccessCode() const;
    // Recordings are played by number like a meeting's access code, one digit shorter.
    QString NewRecordingNumber() const;
    QByteArray Digest(const QString& password, const QByteArray& salt) const;

    QString m_folder;
    QList<Account> m_accounts;
    QList<Meeting> m_meetings;
    QList<Recording> m_recordings;
    QList<File> m_files;
    quint64 m_nextId = 1;
    // The password each account last signed in with, as a quick hash with its salt beside the
    // stored digest it matched. A client sends its password with every command, and the key
    // derivation, slow on purpose, took tenths of a second of the service's processor time for each.
    struct Passed
    {
        QString digest;
        QByteArray quick;
    };
    mutable QHash<QString, Passed> m_passed;
};
