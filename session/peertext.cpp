/*
 * Turns a peer's command text into a PeerText and decides whether to accept it. Parse applies the
 * limits on the whole text first, then picks a reader by the leading tag. The readers start from a
 * refused result and set the kind once their checks have passed, so a failed check needs no extra
 * handling. A refused text leaves a log line built by LogForm.
 */
#include "session/peertext.h"

#include "core/services/logwindow.h"

#include <QStringList>

namespace {

bool isPlainWord(const QString& text, int maxLength)
{
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    for (const QChar c : text) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            return false;
    }
    return true;
}

bool isFlagString(const QString& text)
{
    if (text.isEmpty() || text.size() > PeerText::kMaxStatusFlags)
        return false;
    for (const QChar c : text) {
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return false;
    }
    return true;
}

bool isPrintable(const QString& text, int maxLength)
{
    if (text.size() > maxLength)
        return false;
    for (const QChar c : text) {
        if (!c.isPrint())
            return false;
    }
    return true;
}

PeerText readStatusSetting(const QString& body)
{
    PeerText parsed;
    // The main window answers a command with the key "r:" followed by the command's key.
    const bool reply = body.startsWith(QLatin1String("r:"), Qt::CaseInsensitive);
    // For "r:mute:1" the search starts at 2 and finds the colon at 6: the checked word is "mute",
    // the key "r:mute" and the value "1". Without the offset the reply's own colon would end the
    // key.
    const int keyStart = reply ? 2 : 0;
    const int colon = body.indexOf(QLatin1Char(':'), keyStart);
    const QString word = colon < 0 ? body.mid(keyStart) : body.mid(keyStart, colon - keyStart);
    if (!isPlainWord(word, PeerText::kMaxKeyLength))
        return parsed;
    parsed.kind = PeerText::StatusSetting;
    parsed.key = colon < 0 ? body : body.left(colon);
    parsed.value = colon < 0 ? body : body.mid(colon + 1);
    return parsed;
}

PeerText readVersion(const QString& body)
{
    PeerText parsed;
    // Splitting an empty body still yields one empty part, so a bare "v:" counts as an
    // announcement with one part. "1.2:Linux" fills version and os and sets versionParts to 2.
    const QStringList parts = body.trimmed().split(QLatin1Char(':'));
    QString* fields[] = {&parsed.version, &parsed.os, &parsed.info, &parsed.build};
    const int kept = qMin(parts.size(), 4);
    for (int i = 0; i < kept; ++i) {
        const QString part = parts[i].trimmed();
        // Returns a fresh object, because earlier parts may already be stored in the one being
        // filled.
        if (!isPrintable(part, PeerText::kMaxVersionField))
            return PeerText();
        *fields[i] = part;
    }
    parsed.kind = PeerText::VersionAnnouncement;
    parsed.versionParts = kept;
    return parsed;
}

} // namespace

PeerText PeerText::Parse(const QString& text)
{
    PeerText parsed;
    if (!text.isEmpty() && text.size() <= kMaxLength && text.count(QLatin1Char(':')) < kMaxFields) {
        if (text.startsWith(QLatin1String("c:"), Qt::CaseInsensitive)) {
            parsed = readStatusSetting(text.mid(2));
        } else if (text.startsWith(QLatin1String("s:"), Qt::CaseInsensitive)) {
            if (isFlagString(text.mid(2))) {
                parsed.kind = ParticipantStatus;
                parsed.value = text.mid(2);
            }
        } else if (text.startsWith(QLatin1String("v:"), Qt::CaseInsensitive)) {
            parsed = readVersion(text.mid(2));
        } else {
            // An unknown tag is no reason to refuse: the whole text goes on, tag included.
            parsed.kind = FreeCommand;
            parsed.value = text;
        }
    }
    if (parsed.kind == Refused)
        LogWindow::Log(QStringLiteral("Session: Peer command ignored: %1").arg(LogForm(text)), 0);
    return parsed;
}

QString PeerText::LogForm(const QString& text)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    const QString tag = colon > 0 ? text.left(colon) : QString();
    const QString length = QStringLiteral("%1 characters").arg(text.size());
    // "c:name:x" is logged as "c" with 8 characters. A text without a colon, or with one in front,
    // gives its length alone.
    return isPlainWord(tag, 16) ? QStringLiteral("\"%1\", %2").arg(tag, length) : length;
}
