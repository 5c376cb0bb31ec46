#include "app/moduleini.h"

#include "app/launchname.h"

#include "prefs/pref.h"
#include "prefs/skin.h"

#include "core/services/settingsstore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kDone = QStringLiteral(".done");
// The digest of the provisioning file last applied. The install folder is usually read-only, so the
// file cannot be renamed to mark it applied; without this it would overwrite the user's changes at
// every start.
const QString kAppliedDigest = QStringLiteral("mem_moduleIniApplied");

bool isTrue(const QString& value)
{
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool accountStored()
{
    return !settingsGetEncoded(QStringLiteral("pref_acctUsername"), QString()).isEmpty()
           && !settingsGetEncoded(QStringLiteral("pref_acctPassword"), QString()).isEmpty();
}

void applyRecord(const QString& key, const QString& value, bool account, const QString& accountServer)
{
    settingsSetValue(QStringLiteral("file_") + key, value);
    if (key.compare(QLatin1String("_skin"), Qt::CaseInsensitive) == 0) {
        if (!account && Skin::Instance())
            Skin::Instance()->SelectSkin(value);
    } else if (key.compare(QLatin1String("_xps"), Qt::CaseInsensitive) == 0) {
        settingsSetValue(QStringLiteral("custom_webserver_url"),
                         account && !accountServer.isEmpty() ? accountServer : value);
    } else if (key.compare(QLatin1String("_preview"), Qt::CaseInsensitive) == 0) {
        settingsSetValue(QStringLiteral("pref_miscUpdateLevel2"), isTrue(value) ? 2 : 1);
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
    const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
    const bool provisioned = !settingsGetString(QStringLiteral("file__module"), QString(), false).isEmpty();
    // Applied before and the store still holds what it wrote: nothing to do.
    if (!keep && provisioned && settingsGetString(kAppliedDigest, QString(), false) == QLatin1String(digest))
        return;

    const QString accountServer = Pref::GetString(QStringLiteral("pref_acctServer"));
    const bool account = accountStored();
    bool keepNow = false;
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
        applyRecord(key, value, account, accountServer);
        if (key.compare(QLatin1String("_keep"), Qt::CaseInsensitive) == 0)
            keepNow = isTrue(value);
    }
    if (keep || keepNow) {
        settingsRemove(kAppliedDigest);
        return;
    }
    settingsSetValue(kAppliedDigest, QString::fromLatin1(digest));
    if (!path.endsWith(kDone))
        QFile::rename(path, path + kDone); // may fail in a read-only folder; the digest covers that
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
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(QLatin1Char('-'))) {
            if (CommandLineCommand(argument.mid(1)))
                goOn = true;
            else
                end = true;
        } else {
            candidate = argument;
        }
    }
    if (end && !goOn)
        return false;
    if (candidate.contains(QLatin1String(".kxd"), Qt::CaseInsensitive))
        SetLaunchText(candidate);
    else
        ParseLaunchName(candidate, true, LaunchSource::CommandLine);
    return true;
}
