#include "app/moduleini.h"

#include "app/launchname.h"

#include "prefs/pref.h"
#include "prefs/skin.h"

#include "core/services/settingsstore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString kDone = QStringLiteral(".done");
// The digest of the provisioning file last applied. A file is applied once: the install folder is
// often read-only, so it cannot always be renamed, and a file without a "_module" line leaves
// nothing else behind to say it was applied; without this it would overwrite the user's changes at
// every start. A store that lost its settings lost this too, and the file is applied again.
const QString kAppliedDigest = QStringLiteral("mem_moduleIniApplied");

using Writes = QVector<QPair<QString, QVariant>>;

bool isTrue(const QString& value)
{
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool accountStored()
{
    return !settingsGetEncoded(QStringLiteral("pref_acctUsername"), QString()).isEmpty()
           && !settingsGetEncoded(QStringLiteral("pref_acctPassword"), QString()).isEmpty();
}

void applyRecord(const QString& key, const QString& value, bool account, const QString& accountServer, Writes& writes)
{
    writes.append({QStringLiteral("file_") + key, value});
    if (key.compare(QLatin1String("_skin"), Qt::CaseInsensitive) == 0) {
        if (!account && Skin::Instance())
            Skin::Instance()->SelectSkin(value);
    } else if (key.compare(QLatin1String("_xps"), Qt::CaseInsensitive) == 0) {
        writes.append({QStringLiteral("custom_webserver_url"), account && !accountServer.isEmpty() ? accountServer : value});
    } else if (key.compare(QLatin1String("_preview"), Qt::CaseInsensitive) == 0) {
        writes.append({QStringLiteral("pref_miscUpdateLevel2"), isTrue(value) ? 2 : 1});
    }
}

void applyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QByteArray content = file.readAll();
    file.close();
    const bool keep = Pref::GetBool(QStringLiteral("file__keep"));
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
    if (!keep && settingsGetString(kAppliedDigest, QString(), false) == digest)
        return;

    const QString accountServer = Pref::GetString(QStringLiteral("pref_acctServer"));
    const bool account = accountStored();
    bool keepNow = false;
    Writes writes;
    for (QByteArray line : content.split('\n')) {
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        const QString text = QString::fromLocal8Bit(line);
        const int eq = text.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = text.left(eq);
        const QString value = text.mid(eq + 1).trimmed();
        applyRecord(key, value, account, accountServer, writes);
        if (key.compare(QLatin1String("_keep"), Qt::CaseInsensitive) == 0)
            keepNow = isTrue(value);
    }
    const bool keepFile = keep || keepNow;
    // A kept file is applied at every start, so it has no digest to remember.
    writes.append({kAppliedDigest, keepFile ? QString() : digest});
    settingsSetValues(writes);
    if (!keepFile && !path.endsWith(kDone))
        QFile::rename(path, path + kDone); // may fail in a read-only folder; the digest covers that
}

// A text from outside: a local document (the desktop may hand it over as a file URL) or an access code.
void takeOutsideText(const QString& text)
{
    const QUrl url(text);
    const QString path = url.isLocalFile() ? url.toLocalFile() : text;
    if (IsWhiteboardDocument(path))
        SetLaunchText(path, LaunchSource::Outside);
    else
        ParseLaunchName(text, true, LaunchSource::Outside);
}

} // namespace

QString ModuleIniPath(const QString& appDirectory)
{
    // ".../Contents/MacOS/" → ".../Contents": the directory ends in "/", so two cuts at the last "/".
    QString base = appDirectory;
    for (int i = 0; i < 2; ++i)
        base.truncate(qMax(0, base.lastIndexOf(QLatin1Char('/'))));
    return base + QStringLiteral("/Resources/mod.ini");
}

bool ReadModuleIni(const QStringList& arguments)
{
    SetProgramPaths(arguments.value(0));
    QString path = ModuleIniPath(GetAppDirectory(true));
    if (settingsGetString(QStringLiteral("file__module"), QString(), false).isEmpty() && !QFileInfo::exists(path))
        path += kDone;
    applyFile(path);

    bool goOn = false;
    bool end = false;
    QString candidate;
    LaunchSource source = LaunchSource::CommandLine;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String(kLinkArgument)) {
            if (++i < arguments.size()) {
                candidate = arguments[i];
                source = LaunchSource::Outside;
            }
        } else if (argument.startsWith(QLatin1Char('-'))) {
            if (CommandLineCommand(argument.mid(1)))
                goOn = true;
            else
                end = true;
        } else {
            candidate = argument;
            source = LaunchSource::CommandLine;
        }
    }
    if (end && !goOn)
        return false;
    if (source == LaunchSource::Outside)
        takeOutsideText(candidate);
    else if (candidate.contains(QLatin1String(".kxd"), Qt::CaseInsensitive))
        SetLaunchText(candidate);
    else
        ParseLaunchName(candidate, true, LaunchSource::CommandLine);
    return true;
}
