#pragma once

// The participant replay scripts (tests/data/panels/<name>.script): one session event a line,
// carried out on a registry. The registry's own golden replay and the QML models' tests both run
// them.
#include "panelsfixture.h"

namespace PanelsTest {

inline QString ScriptCall(const QString& word)
{
    if (word == QLatin1String("public"))
        return kPublicChatChannel;
    if (word == QLatin1String("moderators"))
        return kModeratorsChatChannel;
    return word == QLatin1String("-") ? QString() : Id(word);
}

inline CFour11 ScriptDetails(const QString& fields)
{
    CFour11 d;
    for (const QString& field : fields.split(';', Qt::SkipEmptyParts)) {
        const QString key = field.section('=', 0, 0);
        const QString value = field.section('=', 1);
        QString* target = key == "cnam" ? &d.cnam : key == "number" ? &d.number : key == "company" ? &d.company
                          : key == "fname" ? &d.firstName : key == "lname" ? &d.lastName : key == "country" ? &d.country
                          : key == "id" ? &d.id : key == "city" ? &d.city : nullptr;
        if (target)
            *target = value;
    }
    return d;
}

// The script's lines without blanks and comments.
inline QStringList ScriptLines(const QString& script)
{
    QFile in(qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/panels/") + script + QStringLiteral(".script"));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    for (const QString& raw : QString::fromUtf8(in.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            lines << line;
    }
    return lines;
}

// Carries out one line; `result` gets " -> <status>" for a step with a status. False for an
// unknown step. "show" does nothing here: what it shows is the caller's.
inline bool RunScriptStep(ParticipantListDockWidget& dock, const QString& line, QString* result)
{
    // The words after the first `count`, joined: a name may hold blanks.
    const QStringList w = line.split(' ');
    const auto rest = [&w](int count) { return w.mid(count).join(' '); };
    const QString& c = w[0];
    const auto hr = [result](KX::HRESULT code) { *result = QStringLiteral(" -> %1").arg(quint32(code), 0, 16); };
    result->clear();
    if (c == "local") {
        hr(dock.AddLocalParticipant(ScriptCall(w[1]), ScriptCall(w[2]), rest(3)));
    } else if (c == "enter") {
        hr(dock.SlotParticipantEnter(ScriptCall(w[1]), ScriptCall(w[2]), ETerminalType(w[3].toInt()), rest(4)));
    } else if (c == "voice" || c == "voiceleft") {
        CVoiceParticipant v;
        v.channel = w[1] == "-" ? QString() : w[1];
        v.guid = QUuid(ScriptCall(w[2]));
        v.muted = w.value(3) == "1";
        v.callerId = rest(4);
        hr(c == "voice" ? dock.AddOrUpdateVoiceParticipant(v) : dock.VoiceParticipantLeft(v));
    } else if (c == "four11") {
        hr(dock.SlotXpsFour11(true, w[1].toUpper(), ScriptDetails(rest(2))));
    } else if (c == "status") {
        hr(dock.SetParticipantStatus(ScriptCall(w[1]), w[2]));
    } else if (c == "state") {
        hr(dock.SetParticipantState(ScriptCall(w[1]), EParticipantState(w[2].toInt()), w[3] == "1"));
    } else if (c == "leave") {
        hr(dock.SlotParticipantLeave(ScriptCall(w[1])));
    } else if (c == "connected") {
        dock.SlotConnectedCall(w[1] == "1");
    } else if (c == "player" || c == "recorder") {
        hr(c == "player" ? dock.AddPlayer(ScriptCall(w[1])) : dock.AddRecorder(ScriptCall(w[1])));
    } else if (c == "unplayer" || c == "unrecorder") {
        hr(c == "unplayer" ? dock.RemovePlayer(ScriptCall(w[1])) : dock.RemoveRecorder(ScriptCall(w[1])));
    } else if (c == "reannounce") {
        dock.ReannounceParticipants();
    } else if (c != "show") {
        return false;
    }
    return true;
}

} // namespace PanelsTest
