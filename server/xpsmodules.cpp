/*
 * Fetches installer modules in two steps, first the details and then the file. GetModuleDetails
 * asks for a module's description; HandleModuleDetailsReply parses it, passes on the version
 * limits and keeps digest and size under the module's name. DownloadModule sends nothing until
 * such a digest exists, so the details reply has to come first. It then creates a private target
 * file and records it with the digest in m_moduleDownloads before the transfer starts.
 * VerifyModule compares a file on disk with such a digest.
 */
#include "server/xps.h"

#include "server/xpslinks.h"

#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace KX;

namespace {

constexpr int kPreviewLevel = 2;
constexpr int kDigestHexChars = 64;

// Gives the digest in the lower-case form that toHex() produces, since VerifyModule compares the
// strings exactly. Text of another length, say 63 characters, or with a letter past f gives an
// empty string, which the callers treat as no digest.
QString Sha256Text(const QString& text)
{
    const QString digest = text.trimmed().toLower();
    if (digest.size() != kDigestHexChars)
        return QString();
    for (const QChar c : digest) {
        if (!c.isDigit() && (c < QLatin1Char('a') || c > QLatin1Char('f')))
            return QString();
    }
    return digest;
}

// The installer's own name, never a path: the server's or caller's text cannot leave the folder.
QString SafeFileName(const QString& wanted)
{
    // fileName() keeps what follows the last slash: a/b/setup.exe gives setup.exe, while a/b/
    // gives an empty name and so module.bin.
    const QString name = QFileInfo(wanted).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("module.bin");
    return name;
}

} // namespace

QString Xps::ModuleParameters(const QString& module, const QString& skin) const
{
    const bool preview = settingsGetInt(QStringLiteral("pref_miscUpdateLevel2"), 1, false) == kPreviewLevel;
    return QStringLiteral("&module=%1&skin=%2&host=%3&preview=%4")
        .arg(PercentEncode(module), PercentEncode(skin), m_account.isHost ? QStringLiteral("1") : QStringLiteral("0"),
             preview ? QStringLiteral("1") : QStringLiteral("0"));
}

HRESULT Xps::GetModuleDetails(const QString& module, const QString& skin, QObject* requester, const QString& version)
{
    QString path;
    const HRESULT status = BuildAccountRequest(path, QStringLiteral("getModuleDetails"), ModuleParameters(module, skin),
                                               version);
    if (Failed(status))
        return status;
    // The module asked for names the digest the reply brings.
    return Send(path, kModuleDetailsId, requester, QVariant(module));
}

CFileInfo Xps::ParseModuleDetails(const QString& body)
{
    // Cut in the server's order: each cut drops what came before the element it read.
    CFileInfo info;
    // TakeTag shortens rest, ReadTagText leaves it alone. An absent filename cuts nothing, so the
    // later fields can still be found.
    QString rest = body;
    info.module = ReadTagText(QStringLiteral("module"), rest);
    info.fileName = TakeTag(QStringLiteral("filename"), rest);
    info.url = ReadTagText(QStringLiteral("url"), rest);
    info.version = TakeTag(QStringLiteral("version"), rest);
    info.lastModified = TakeTag(QStringLiteral("last-modified"), rest);
    bool ok = false;
    // Packages past 2 GiB exist: a size is read as 64 bits, never cut down to 0.
    const qint64 size = TakeTag(QStringLiteral("size"), rest).toLongLong(&ok, 10);
    // Zero stands for an unknown size; VerifyModule then skips the length comparison.
    info.size = ok ? size : 0;
    info.minVersion = ReadTagText(QStringLiteral("minversion"), rest);
    info.recVersion = ReadTagText(QStringLiteral("recversion"), rest);
    // Read from the whole body, so digest and signature may stand anywhere in the reply.
    info.sha256 = Sha256Text(ReadTagText(QStringLiteral("sha256"), body));
    info.signature = ReadTagText(QStringLiteral("signature"), body).trimmed();
    return info;
}

void Xps::HandleModuleDetailsReply(const Reply& reply)
{
    CFileInfo info;
    // A failed reply changes neither the version limits nor a digest already held; the signal then
    // carries a default CFileInfo.
    if (reply.success) {
        info = ParseModuleDetails(reply.body);
        m_minVersion = info.minVersion;
        m_recVersion = info.recVersion;
        const XpsLinks links = xpsLinks();
        if (links.setVersionLimits)
            links.setVersionLimits(m_minVersion, m_recVersion);
        // The latest successful reply decides: one without a usable digest also removes the entry
        // an earlier reply left, and DownloadModule refuses the module again.
        const QString module = reply.userData.toString();
        // Only a digest that came over verified TLS may later vouch for downloaded code.
        if (reply.secure && !info.sha256.isEmpty())
            m_moduleDigests.insert(module, {info.sha256, info.size});
        else
            m_moduleDigests.remove(module);
    }
    Deliver(reply.requester, SIGNAL(SignalXpsModuleInfo(bool, CFileInfo)),
            [&] { emit SignalXpsModuleInfo(reply.success, info); });
}

HRESULT Xps::DownloadModule(const QString& module, const QString& skin, const QString& localFile,
                            IProgressUpdate* progress, QObject* requester)
{
    if (m_webServerUrl.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        Log(QStringLiteral("Xps: module %1 is fetched only over https; nothing sent").arg(module));
        return kErrorTlsUnavailable;
    }
    // value() gives a default entry for a module that has none, and its empty digest is refused
    // below.
    const ModuleDigest digest = m_moduleDigests.value(module);
    if (digest.sha256.isEmpty()) {
        Log(QStringLiteral("Xps: no digest of module %1 came over TLS; nothing sent").arg(module));
        return kErrorModuleUnverified;
    }
    QString path;
    HRESULT status = BuildAccountRequest(path, QStringLiteral("getModule"), ModuleParameters(module, skin));
    if (Failed(status))
        return status;

    // A folder of our own (0700) holding a file only we can read (0600): nobody can swap the
    // installer between its download and its check.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kx-module-XXXXXX"));
    // The transfer may still be running when this function returns, so the folder must not vanish
    // with the local object. Removal is done by hand instead.
    folder.setAutoRemove(false);
    if (!folder.isValid())
        return E_FAIL;
    const QString target = folder.path() + QLatin1Char('/') + SafeFileName(localFile);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        // rmdir() deletes only an empty folder, so the file has to go first.
        file.remove();
        QDir().rmdir(folder.path());
        return E_FAIL;
    }
    file.close();

    CProgressInfo info;
    info.localFile = target;
    info.progressSink = progress;
    // Registered before the transfer starts, because an answer may come while DownloadFile is
    // still running; the remove() below then finds no entry.
    m_moduleDownloads.insert(target, digest);
    status = DownloadFile(path, kDownloadId, target, progress, requester, QVariant::fromValue(info));
    // Unless the transport already answered, nothing will come back to clear up.
    if (Failed(status) && m_moduleDownloads.remove(target) > 0) {
        QFile::remove(target);
        QDir().rmdir(folder.path());
    }
    return status;
}

// Gives a verdict and deletes nothing itself. The length is compared first, which spares hashing a
// file that was cut short.
bool Xps::VerifyModule(const QString& path, const ModuleDigest& digest)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (digest.size > 0 && file.size() != digest.size) {
        Log(QStringLiteral("Xps: module %1 has %2 bytes, the service named %3; removed")
                .arg(QFileInfo(path).fileName())
                .arg(file.size())
                .arg(digest.size));
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData() reads the device to its end; a read error counts as a mismatch.
    if (!hash.addData(&file))
        return false;
    if (QString::fromLatin1(hash.result().toHex()) == digest.sha256)
        return true;
    Log(QStringLiteral("Xps: module %1 does not match the digest the service gave; removed")
            .arg(QFileInfo(path).fileName()));
    return false;
}
