#include "dialogs/updateinstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kMaxVersionFolders = 100;

QString trInstaller(const char* text)
{
    return QCoreApplication::translate("KxUpdater", text);
}

bool IsPlainVersion(const QString& version)
{
    static const QRegularExpression plain(QStringLiteral("^[0-9A-Za-z][0-9A-Za-z._-]{0,63}$"));
    return plain.match(version).hasMatch() && !version.contains(QLatin1String(".."));
}

} // namespace

UpdateInstaller::UpdateInstaller(const QString& programPath)
{
    const QFileInfo program(QFileInfo(programPath).canonicalFilePath());
    // <prefix>/bin/panoptix
    m_prefix = QDir::cleanPath(program.absolutePath() + QStringLiteral("/.."));
    m_base = QFileInfo(m_prefix).absolutePath();
}

bool UpdateInstaller::IsPerUserInstall() const
{
    const QFileInfo current(m_base + QLatin1Char('/') + QLatin1String(kCurrentLink));
    return current.isSymLink() && current.canonicalFilePath() == m_prefix && QFileInfo(m_base).isWritable()
           && ::access(QFile::encodeName(m_base).constData(), W_OK) == 0;
}

bool UpdateInstaller::Install(const QString& package, const QString& version, QString* newProgram,
                              QString* error) const
{
    if (!IsPerUserInstall()) {
        *error = trInstaller("This copy of the client was not installed for this user alone.");
        return false;
    }
    if (!IsPlainVersion(version)) {
        *error = trInstaller("The update's version '%1' cannot name a folder.").arg(version);
        return false;
    }
    const QString tar = QStandardPaths::findExecutable(QStringLiteral("tar"));
    if (tar.isEmpty()) {
        *error = trInstaller("The program tar is missing.");
        return false;
    }
    QString folderName = QStringLiteral("panoptix-") + version;
    for (int n = 2; QFileInfo::exists(m_base + QLatin1Char('/') + folderName); ++n) {
        if (n > kMaxVersionFolders) {
            *error = trInstaller("Too many folders of version %1 exist already.").arg(version);
            return false;
        }
        folderName = QStringLiteral("panoptix-%1-%2").arg(version).arg(n);
    }

    QTemporaryDir unpacked(m_base + QStringLiteral("/.panoptix-unpack-XXXXXX"));
    if (!unpacked.isValid()) {
        *error = trInstaller("No folder can be made in %1.").arg(m_base);
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // GNU tar leaves out members with absolute names or "..": the archive stays in its folder.
    process.start(tar, {QStringLiteral("-x"), QStringLiteral("-f"), package, QStringLiteral("-C"), unpacked.path(),
                        QStringLiteral("--no-same-owner")});
    if (!process.waitForFinished(kUnpackTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        *error = trInstaller("The update could not be unpacked: %1")
                     .arg(QString::fromLocal8Bit(process.readAll()).trimmed().left(500));
        return false;
    }
    const QFileInfo program(unpacked.path() + QLatin1Char('/') + QLatin1String(kProgramInPrefix));
    if (!program.isFile() || program.isSymLink() || !program.isExecutable()) {
        *error = trInstaller("The update holds no program %1.").arg(QLatin1String(kProgramInPrefix));
        return false;
    }
    const QString target = m_base + QLatin1Char('/') + folderName;
    if (!QDir().rename(unpacked.path(), target)) {
        *error = trInstaller("The update could not be moved to %1.").arg(target);
        return false;
    }
    unpacked.setAutoRemove(false);

    // A new link beside the old one, renamed over it: the switch is one step.
    const QString current = m_base + QLatin1Char('/') + QLatin1String(kCurrentLink);
    const QString pending = current + QStringLiteral(".new");
    ::unlink(QFile::encodeName(pending).constData());
    if (::symlink(QFile::encodeName(folderName).constData(), QFile::encodeName(pending).constData()) != 0
        || ::rename(QFile::encodeName(pending).constData(), QFile::encodeName(current).constData()) != 0) {
        *error = trInstaller("The link %1 could not be switched: %2").arg(current, QString::fromLocal8Bit(std::strerror(errno)));
        ::unlink(QFile::encodeName(pending).constData());
        QDir(target).removeRecursively();
        return false;
    }
    *newProgram = current + QLatin1Char('/') + QLatin1String(kProgramInPrefix);
    return true;
}
