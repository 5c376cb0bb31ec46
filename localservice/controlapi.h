#pragma once

#include "localservice/httpserver.h"
#include "localservice/recordingfile.h"
#include "localservice/servicestore.h"
#include "localservice/xmlreply.h"

#include <QHash>
#include <QUuid>

#include <functional>
#include <memory>

class DataServer;
class ImageStorage;

// The service's command API ("/Control") and its file server. Every command word the client's
// server layer sends is answered in the form that layer reads. A request speaks for an account
// only with that account's password, over TLS; everything else is a guest's.
class ControlApi
{
public:
    struct Endpoints
    {
        QString host;
        quint16 dataPort = 0;
        quint16 filePort = 0;
        quint16 testPort = 0;
        QString webUrl; // where the portal pages are, "https://host:port"
    };

    static constexpr qint64 kMaxCommandBody = 64 * 1024;
    // Uploads stream to disk, so the cap is a policy, not memory: larger files are refused before
    // their first byte, as are files the disk has no room for.
    static constexpr qint64 kMaxUploadBytes = qint64(8) * 1024 * 1024 * 1024;

    ControlApi(ServiceStore& store, DataServer& data, const Endpoints& endpoints);

    // The web server: "/Control" commands.
    HttpReply AnswerCommand(const HttpRequest& request, bool encrypted);
    // The file server: uploads to a handle the API handed out (streamed to disk as they arrive),
    // downloads with its key (streamed from disk).
    HttpReply AnswerFile(const HttpRequest& request);
    std::unique_ptr<BodyStream> OpenUpload(const HttpRequest& head, HttpReply* refusal, bool* refused);
    // Where a file's upload goes; clients name the file by it.
    static QString UploadPath(const ServiceStore::File& file);
    // The SIP server ("host:port") that signed-in accounts register with and meetings dial for their
    // voice; empty: meetings without voice.
    void SetVoiceServer(const QString& address) { m_voiceServer = address; }
    // Where whiteboard pictures are stored; without one the storage commands answer that there is none.
    void SetImageStorage(ImageStorage* storage) { m_images = storage; }
    // The SIP account the voice server knows, handed to every account that signs in.
    void SetVoiceAccount(const QString& user, const QString& password)
    {
        m_voiceUser = user;
        m_voicePassword = password;
    }

private:
    struct Caller
    {
        const ServiceStore::Account* account = nullptr;
        bool refused = false; // credentials came and were wrong
    };
    using Command = std::function<XmlReply(const HttpRequest&, const Caller&)>;

    Caller Identify(const HttpRequest& request, bool encrypted) const;
    XmlReply ServerAddresses() const;
    bool OwnsSession(const Caller& caller, const QString& sessionGuid) const;
    void AddCommands();
    void AddSessionCommands();
    XmlReply VoiceParticipants(const HttpRequest& request) const;
    void AddMeetingCommands();
    void AddRecordingCommands();
    void AddFileCommands();
    void AddImageCommands();

    XmlReply ValidateLogin(const HttpRequest& request, const Caller& caller, bool encrypted);
    XmlReply SessionLookup(const HttpRequest& request, const Caller& caller);
    XmlReply Moderation(const QString& command, const HttpRequest& request, const Caller& caller);
    XmlReply MuteCaller(const HttpRequest& request, const Caller& caller);
    XmlReply StartUpload(const HttpRequest& request, const Caller& caller, bool support);
    XmlReply FileList(const HttpRequest& request, const Caller& caller) const;
    XmlReply FileEntry(const ServiceStore::File& file) const;
    const ServiceStore::Account* AccountOf(const QString& user) const;
    // An owner's file is its own to change; fetching it is also open to the guest account that
    // uploaded it and to those in a meeting it is offered in.
    static bool IsMine(const ServiceStore::File& file, const ServiceStore::Account& account);
    bool MayFetch(const ServiceStore::File& file, const ServiceStore::Account& account) const;
    static XmlReply MeetingEntry(const ServiceStore::Meeting& meeting);
    // The frames of a finished recording; false when its file is missing or no recording.
    bool ReadRecording(const ServiceStore::Recording& recording, QVector<RecordingFile::Record>* records) const;
    // A lookup of a recording's number: a playback session for its owner.
    XmlReply PlaybackLookup(const QString& number, const Caller& caller);
    // A lookup of the instructions recording's number: a playback session for anybody.
    XmlReply InstructionsLookup(const Caller& caller);
    // The lookup's answer for a playback session that `session` holds.
    XmlReply PlaybackReply(const QUuid& session, const QString& number, const QString& title, qint64 durationSecs,
                           const Caller& caller);

    ServiceStore& m_store;
    DataServer& m_data;
    Endpoints m_endpoints;
    QHash<QString, Command> m_commands;
    ImageStorage* m_images = nullptr;
    QString m_voiceServer;
    QString m_voiceUser;
    QString m_voicePassword;
    // The instructions recording's frames, made at its first lookup.
    QVector<RecordingFile::Record> m_instructions;
};
