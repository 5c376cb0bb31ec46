#pragma once

#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/skin.h"

#include "core/services/settingsstore.h"

#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace KxTest {

// A preferences dialog over fake neighbours that record what the dialog asks of them.
struct SetupFixture
{
    QStringList mics;
    QStringList speakers;
    QStringList ringers;
    QList<int> sourcePorts;
    QList<QUrl> webServerUrls;
    QStringList validations; // "user|password|context"
    QString locationKey;
    int webServerAnswer = 0;
    std::unique_ptr<Skin> skin;
    std::unique_ptr<Setup> setup;

    SetupLinks Links()
    {
        SetupLinks links;
        links.micNames = [this] { return mics; };
        links.speakerNames = [this] { return speakers; };
        links.ringerNames = [this] { return ringers; };
        links.setSourcePort = [this](int port) { sourcePorts << port; };
        links.setWebServerUrl = [this](const QUrl& url) {
            webServerUrls << url;
            return webServerAnswer;
        };
        links.setLocationKey = [this](const QString& key) { locationKey = key; };
        links.validateLogin = [this](const QString& user, const QString& password, QObject*, const QString& context) {
            validations << user + QLatin1Char('|') + password + QLatin1Char('|') + context;
            return 0;
        };
        return links;
    }

    Setup* Create(bool general = true, bool voice = true)
    {
        setup.reset();
        skin.reset();
        Pref::DeleteAll();
        skin = std::make_unique<Skin>();
        setup = std::make_unique<Setup>(nullptr, Links());
        if (general)
            setup->InitGeneralPreferences();
        if (voice)
            setup->InitVoicePreferences();
        return setup.get();
    }

    // Back to an empty store and registry.
    void Reset()
    {
        mics.clear();
        speakers.clear();
        ringers.clear();
        sourcePorts.clear();
        webServerUrls.clear();
        validations.clear();
        locationKey.clear();
        webServerAnswer = 0;
        setup.reset();
        skin.reset();
        Pref::DeleteAll();
        for (const QString& key : QSettings(settingsFileName(), QSettings::IniFormat).allKeys())
            settingsRemove(key);
    }
};

inline QVariant onDisk(const QString& key)
{
    settingsSync();
    return QSettings(settingsFileName(), QSettings::IniFormat).value(key);
}

} // namespace KxTest
