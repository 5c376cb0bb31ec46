#pragma once

// Shared by the SIP agent suites: the agent against sipp on loopback, with the stack on file
// audio (no sound card).
#include "../support/boxanswerer.h"
#include "../support/isolatedhome.h"
#include "core/services/settingsstore.h"
#include "sipppeer.h"
#include "voip/sipx.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace SipxTest {

inline const QString kUser = QStringLiteral("ann");
inline const QString kPassword = QStringLiteral("Qx7-secret-pw");

inline QStringList vars(std::initializer_list<std::pair<const char*, QString>> list)
{
    QStringList args;
    for (const auto& v : list)
        args << QStringLiteral("-set") << QString::fromLatin1(v.first) << v.second;
    return args;
}

// A started agent whose voice server is `server`.
inline std::unique_ptr<sipx> makeAgent(const QString& server, const QString& user = kUser,
                                       const QString& password = kPassword)
{
    auto agent = std::make_unique<sipx>();
    if (agent->Initialize() != KX::S_OK)
        return nullptr;
    agent->SetAccount(false, user, password, QStringLiteral("Ann"), QString(), QStringLiteral("127.0.0.1"), server);
    return agent;
}

inline void prepare()
{
    QCOMPARE(settingsOpen(), KX::S_OK);
    settingsSetValue(QStringLiteral("pref_voipTcp"), false);
    // Signalling over TCP asks a STUN server; the tests reach nothing outside the machine.
    settingsSetValue(QStringLiteral("pref_stunServer"), QString());
    settingsSetValue(QStringLiteral("custom_debug"), true);
    sipx::SetAudioFiles(QString(), QString());
}

} // namespace SipxTest

using namespace SipxTest;
