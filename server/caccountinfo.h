#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>

// The signed-in account as the web server describes it. A plain value: every field is copied.
struct CAccountInfo
{
    bool validated = false;
    QString id;
    QString mid;
    bool isHost = false;
    QString username;
    QString password;
    QString firstName;
    QString lastName;
    QString eMail;
    bool createAdhoc = false;
    bool st = false;
    bool ge = false;
    bool sal = false;
    QString company;
    QString title;
    QString phone;
    QString skin;
    QString editionName;
    bool voipMailbox = false;
    QString alias;
    QString fixedAlias;
    QString voipUser;
    QString voipPassword;
    QString voipCallerId;
    QString basic;
    QString toll;
    QString tollFree;
    QString backup;
    int voiceQueueCount = 0;
    bool voipEnabled = false;
    bool voipTelephone = false;
    bool voipToll = false;
    bool voipTollFree = false;
    int speed = 2;
    bool guestPrivateChat = false;
    bool guestSeeParticipantList = false;
    bool guestPublicChat = false;
    bool isActive = false;
    int seats = 0;
    bool premium = false;
    bool wb = false;
    bool fm = false;
    int locationId = 0;
    QString authUrl;
    QString sesUrl;
    QString voipDns;
    QString voipIp;
    QString urlSyncSnr;
    QString msg;
    bool optJoinNoVoip = false;
    QString account;
    QString test;

    void Clear() { *this = CAccountInfo(); }
};

// The request context of "validateLogin": what a retry at another server and the answer need.
struct CCredentials
{
    QString user;
    QString password;
    QString context;
    // Where the request went when an authentication server other than the configured one was
    // asked; empty for the configured server. That server is adopted only once it accepted.
    QUrl server;
};

// The server's account types; the client names none of them.
enum EAccountType : qint32 {};

Q_DECLARE_METATYPE(CAccountInfo)
Q_DECLARE_METATYPE(CCredentials)
Q_DECLARE_METATYPE(EAccountType)
