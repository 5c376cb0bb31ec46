#pragma once

#include "localservice/localtls.h"
#include "localservice/servicestore.h"

#include <QHostAddress>
#include <QObject>

#include <memory>

class ConnectivityEcho;
class ControlApi;
class DataServer;
class HttpServer;
class ImageStorage;
class QSettings;

// The local stand-in of the service, for trying and testing the client on one machine: the
// command API over HTTPS, the file server, the image storage over HTTPS and the data server, all on
// one loopback address, keeping what it stores under one folder. Not a server to deploy.
class LocalService : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString folder;
        QHostAddress address{QHostAddress::LocalHost};
        quint16 webPort = 0;  // 0: any free port
        quint16 dataPort = 0;
        quint16 filePort = 0;
        quint16 storagePort = 0;
    };
    // What the first start makes, so that a client can sign in and join at once.
    struct Welcome
    {
        QString user;
        QString passwordFile;
        // The guest account, invited to the meeting.
        QString guestUser;
        QString guestPasswordFile;
        QString accessCode;
        QString title;
    };

    static const QString kHostUser;
    static const QString kGuestUser;

    explicit LocalService(QObject* parent = nullptr);
    ~LocalService() override;

    // Anything but a loopback address is refused before a socket opens.
    static bool IsLoopback(const QHostAddress& address) { return address.isLoopback(); }

    bool Start(const Options& options, QString* error);
    // Makes the host account (staff), a guest account invited to the host's meeting (each password
    // in a file only its owner can read) and a meeting, unless the store has them; writes "<folder>/service.ini" with every address a client needs.
    bool Provision(Welcome* out, QString* error);

    quint16 WebPort() const;
    quint16 DataPort() const;
    quint16 FilePort() const;
    quint16 TestPort() const;
    quint16 StoragePort() const;
    QString WebUrl() const;
    // The picture the client's cloud access test reads from the image storage.
    QString TestImageUrl() const;
    QString CaFile() const { return m_tls.CaFile(); }
    QSslCertificate CaCertificate() const { return m_tls.CaCertificate(); }
    ServiceStore& Store() { return m_store; }
    DataServer& Data() { return *m_data; }
    // The SIP server ("address:port", loopback only) that meetings dial for their voice, or none when
    // empty; false, changing nothing, when the address is not a loopback one.
    bool SetVoiceServer(const QString& address);
    // The SIP account that server knows, handed to the accounts that sign in; none when empty.
    void SetVoiceAccount(const QString& user, const QString& password);

private:
    bool MakeAccount(const QString& user, const QString& firstName, const QString& passwordFile, QString* error);
    // Writes the voice server and account into service.ini, where client profiles read them.
    void NoteVoice();
    void WriteVoice(QSettings& ini) const;
    // "https://address:port" on the service's address.
    QString UrlOf(quint16 port) const;

    Options m_options;
    QString m_voiceServer;
    QString m_voiceUser;
    QString m_voicePassword;
    LocalTls m_tls;
    ServiceStore m_store;
    std::unique_ptr<DataServer> m_data;
    std::unique_ptr<ControlApi> m_api;
    std::unique_ptr<HttpServer> m_web;
    std::unique_ptr<HttpServer> m_files;
    std::unique_ptr<HttpServer> m_storageServer;
    std::unique_ptr<ImageStorage> m_images;
    std::unique_ptr<ConnectivityEcho> m_echo;
};
