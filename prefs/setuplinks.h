#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// A data server the user may choose (id 0 is the automatic choice).
struct SetupDataServer
{
    int id = 0;
    QString name;
    QString description;
};

// What the preferences dialog needs of the server command client and the phone controller. The
// layer that owns both installs these when it creates the dialog; an empty entry does nothing
// (getters answer nothing, SetWebServerUrl answers "unchanged").
struct SetupLinks
{
    // Server command client.
    std::function<int(const QUrl& url)> setWebServerUrl; // 1: already in use, 0: taken
    std::function<void(const QString& locationKey)> setLocationKey;
    std::function<void(const SetupDataServer& server)> setDataServer;
    std::function<int(const QString& user, const QString& password, QObject* requester, const QString& context)>
        validateLogin;
    // Phone controller.
    std::function<void(bool resetServer)> reinitialisePhone;
    std::function<QStringList()> micNames;
    std::function<QStringList()> speakerNames;
    std::function<QStringList()> ringerNames;
    std::function<void(int port)> setSourcePort;
    std::function<void(bool on)> setPhoneDebug;
};
