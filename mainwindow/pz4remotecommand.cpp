// The remote command executor: the small word table through which the local user, a moderator
// (by chat) or the session's server queries and adjusts this running client.
#include "mainwindow/pz4.h"

#include "app/launchname.h"
#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "session/panoptixclient.h"
#include "voip/pzphone.h"

#include "core/services/appversion.h"
#include "core/services/logwindow.h"
#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"

#include <QTimer>

using KX::E_FAIL;
using KX::HRESULT;
using KX::S_OK;

namespace {

constexpr HRESULT kAccessDenied = static_cast<HRESULT>(0x80070005u);

enum class Act {
    Version, Open, Mute, Unmute, VoipServer, VoipUser, VoipPassword, VoipCallerId, TestServer, UploadLogs,
    Debug, DebugConsole, DebugToLog, InLatency, OutLatency, ColorTolerance, UsePev, UseJp2k, UseDriver, UseGdi,
    NoUpdate,
};
// Whether a row acts with any argument, only with one, or only without.
enum class Argument { Any, Needed, None };

struct Word
{
    const char* word;
    Act act;
    Argument argument;
    // Rows a moderator may run by chat: they read or act on this run only, and change nowhere
    // calls or credentials go.
    bool fromChat;
};

const Word kWords[] = {
    {"version", Act::Version, Argument::Any, true},
    {"info", Act::Version, Argument::Any, true},
    {"stats", Act::Version, Argument::Any, true},
    {"open", Act::Open, Argument::Any, true},
    {"mute", Act::Mute, Argument::Any, true},
    {"unmute", Act::Unmute, Argument::Any, true},
    {"customvoipip", Act::VoipServer, Argument::Any, false},
    {"customvoipuser", Act::VoipUser, Argument::Any, false},
    {"customvoippwd", Act::VoipPassword, Argument::Any, false},
    {"customvoipcallid", Act::VoipCallerId, Argument::Any, false},
    {"testserver", Act::TestServer, Argument::Any, false},
    {"testsvr", Act::TestServer, Argument::Any, false},
    {"uploadlogs", Act::UploadLogs, Argument::Any, false},
    {"debug", Act::Debug, Argument::Needed, false},
    {"debug-console", Act::DebugConsole, Argument::Needed, false},
    {"debug-to-log", Act::DebugToLog, Argument::Needed, false},
    {"inlatency", Act::InLatency, Argument::Needed, false},
    {"outlatency", Act::OutLatency, Argument::Needed, false},
    {"colortolerance", Act::ColorTolerance, Argument::Needed, false},
    {"usepev", Act::UsePev, Argument::Needed, false},
    {"usejp2k", Act::UseJp2k, Argument::Needed, false},
    {"usedriver", Act::UseDriver, Argument::Needed, false},
    {"usegdi", Act::UseGdi, Argument::Needed, false},
    {"nc", Act::NoUpdate, Argument::None, false},
};

const QString kNoUpdateText = QStringLiteral("Could not find updated exe");

// Start-up words the server may not hand over: they store a data server for every later call, or
// ask for administrator rights at the next start.
const char* const kPersistingStartupWords[] = {"testsvr", "testserver", "dataip|", "dataguid|", "runasadmin"};

bool acts(Argument argument, bool hasArgument)
{
    return argument == Argument::Any || (argument == Argument::Needed) == hasArgument;
}

bool isStartupForm(const QString& word)
{
    return word.startsWith(QLatin1String("c:"), Qt::CaseInsensitive)
        || word.startsWith(QLatin1String("c="), Qt::CaseInsensitive);
}

// A refusal names the table's word, never the peer's text: an argument may hold a password.
void logRefusal(const char* word, pz4::CommandOrigin origin)
{
    LogWindow::Log(QStringLiteral("Remote command refused: '%1' from %2")
                       .arg(QLatin1String(word),
                            origin == pz4::CommandOrigin::Server ? QStringLiteral("the server")
                                                                 : QStringLiteral("chat")),
                   0);
}

} // namespace

HRESULT pz4::ExecuteRemoteCommand(const QString& callGuid, const QString& command, QString& reply,
                                  CommandOrigin origin)
{
    if (!reply.isNull())
        reply = QString();
    const int blank = command.indexOf(QLatin1Char(' '));
    const QString word = blank < 0 ? command : command.left(blank);
    const QString argumentText = blank < 0 ? QString() : command.mid(blank + 1).trimmed();
    const QString argument = argumentText.section(QLatin1Char(' '), 0, 0);
    const bool hasArgument = !argument.isEmpty();

    if (isStartupForm(word)) {
        if (hasArgument)
            return E_FAIL;
        return RunStartupWord(word.mid(2), origin);
    }
    const Word* row = nullptr;
    for (const Word& candidate : kWords) {
        if (word.compare(QLatin1String(candidate.word), Qt::CaseInsensitive) == 0
            && acts(candidate.argument, hasArgument)) {
            row = &candidate;
            break;
        }
    }
    if (!row)
        return E_FAIL;
    if (origin == CommandOrigin::Moderator && !row->fromChat) {
        logRefusal(row->word, origin);
        return kAccessDenied;
    }

    const int number = argument.toInt();
    switch (row->act) {
    case Act::Version:
        reply = ReportedVersionText();
        return S_OK;
    case Act::Open:
        emit SignalRestoreWindow();
        return S_OK;
    case Act::Mute:
        return MuteMyself(true);
    case Act::Unmute:
        return MuteMyself(false);
    case Act::VoipServer:
        return SetRemoteSetting(QStringLiteral("custom_voipServerAddress"), argument, origin, true);
    case Act::VoipUser:
        return SetRemoteSetting(QStringLiteral("custom_voipUser"), argument, origin, true);
    case Act::VoipPassword:
        return SetRemoteSetting(QStringLiteral("custom_voipPassword"), argument, origin, true);
    case Act::VoipCallerId:
        return SetRemoteSetting(QStringLiteral("custom_voipCallerid"), argument, origin, true);
    case Act::TestServer:
        SetRemoteSetting(QStringLiteral("custom_voipTestServerAddress"), argument, origin, false);
        return S_OK;
    case Act::UploadLogs:
        QTimer::singleShot(kUploadLogsDelayMs, this, [] {
            if (LogWindow* log = LogWindow::Instance())
                log->SlotPressedUpload();
        });
        return S_OK;
    case Act::Debug:
        return SetRemoteSetting(QStringLiteral("custom_debug"), argument == QLatin1String("on"), origin, false);
    case Act::DebugConsole:
        return SetRemoteSetting(QStringLiteral("custom_debug_console"), argument == QLatin1String("on"), origin,
                                false);
    case Act::DebugToLog:
        return SetRemoteSetting(QStringLiteral("custom_debug_to_log"), argument == QLatin1String("on"), origin,
                                false);
    case Act::InLatency:
        if (origin == CommandOrigin::Local)
            Setup::SetAudioInLatency(number);
        else
            SetRemoteSetting(QStringLiteral("pref_audioInlatency"), number, origin, false);
        return S_OK;
    case Act::OutLatency:
        if (origin == CommandOrigin::Local)
            Setup::SetAudioOutLatency(number);
        else
            SetRemoteSetting(QStringLiteral("pref_audioOutlatency"), number, origin, false);
        return S_OK;
    case Act::ColorTolerance:
        if (client)
            client->SetPevLevels(number);
        return S_OK;
    case Act::UsePev:
        if (client)
            client->SetUsePev2(number != 0);
        return S_OK;
    case Act::UseJp2k:
        if (client)
            client->SetUseJp2k(number != 0);
        return S_OK;
    case Act::UseDriver:
    case Act::UseGdi:
        if (client)
            client->SetUseGdiCapture2((row->act == Act::UseDriver) == (number != 0));
        return S_OK;
    case Act::NoUpdate:
        emit SignalPXSendChat(callGuid, kNoUpdateText);
        return S_OK;
    }
    return E_FAIL;
}

// The local user's adjustments are kept; the server's hold for this run only, so nothing a
// remote party sets outlives the process.
HRESULT pz4::SetRemoteSetting(const QString& key, const QVariant& value, CommandOrigin origin, bool orRemove)
{
    const bool password = key == QLatin1String("custom_voipPassword");
    const bool text = value.type() == QVariant::String;
    const QString trimmed = text ? value.toString().trimmed() : QString();
    if (origin != CommandOrigin::Local) {
        settingsSetRunValue(key, orRemove && text && trimmed.isEmpty() ? QVariant() : value);
        return S_OK;
    }
    if (password)
        return trimmed.isEmpty() ? settingsRemoveEncoded(key) : settingsSetEncoded(key, trimmed);
    if (orRemove)
        return settingsSetOrRemoveString(key, trimmed);
    Pref::SetValue(key, text ? QVariant(trimmed) : value, true);
    return S_OK;
}

HRESULT pz4::RunStartupWord(const QString& word, CommandOrigin origin)
{
    if (origin == CommandOrigin::Moderator) {
        logRefusal("c:", origin);
        return kAccessDenied;
    }
    if (origin == CommandOrigin::Server) {
        for (const char* persisting : kPersistingStartupWords) {
            if (word.startsWith(QLatin1String(persisting), Qt::CaseInsensitive)) {
                logRefusal(persisting, origin);
                return kAccessDenied;
            }
        }
    }
    CommandLineCommand(word);
    return S_OK;
}

QString pz4::ReportedVersionText()
{
    return tr("PZ%1 on %2").arg(GetAppVersion(), getOsVersionString());
}

