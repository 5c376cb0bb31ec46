#include "dialogs/updater/updateinstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxVersionFolders = 100;

// lupdate reads InstallerTexts::tr as the context the texts are looked up in.
struct InstallerTexts
{
    Q_DECLARE_TR_FUNCTIONS(KxUpdater)
};

bool IsPlainVersion(const QString& version)
{
    static const QRegularExpression plain(QStringLiteral("^[0-9A-Za-z][0-9A-Za-z._-]{0,63}$"));
    return plain.match(version).hasMatch() && !version.contains(QLatin1String(".."));
}

QString runTar(const QString& tar, const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // the listing's type letters
    process.setProcessEnvironment(environment);
    process.start(tar, arguments);
    const bool finished = process.waitForFinished(UpdateInstaller::kUnpackTimeoutMs);
    *output = process.readAllStandardOutput();
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString();
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().left(500);
    process.kill();
    process.waitForFinished();
    return said.isEmpty() ? InstallerTexts::tr("tar did not finish") : said;
}

// Only folders and plain files: a link, device, pipe or socket could make what is started or
// written lie outside the verified folder. The listing's first letter is the member's type.
QString UnsafeMember(const QByteArray& listing)
{
    for (const QByteArray& line : listing.split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.at(0) != '-' && line.at(0) != 'd')
            return QString::fromLocal8Bit(line).left(300);
    }
    return QString();
}

// The first member whose name, as the archive stores it, is no plain path inside the folder:
// absolute, or with a ".." step. One name a line (tar escapes control characters in them).
QString UnsafeName(const QByteArray& names)
{
    for (const QByteArray& line : names.split('\n')) {
        if (line.isEmpty())
            continue;
        const QString name = QString::fromLocal8Bit(line);
        if (name.startsWith(QLatin1Char('/')) || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            return name.left(300);
    }
    return QString();
}

// What was unpacked, checked again on disk: every entry a folder or a file with one name only,
// inside the folder.
QString UnsafeEntry(const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        struct stat info{};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return path;
        const bool folderEntry = S_ISDIR(info.st_mode);
        const bool plainFile = S_ISREG(info.st_mode) && info.st_nlink == 1;
        if ((!folderEntry && !plainFile) || !QFileInfo(path).canonicalFilePath().startsWith(root))
            return path.mid(folder.size() + 1);
    }
    return QString();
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
        *error = InstallerTexts::tr("This copy of the client was not installed for this user alone.");
        return false;
    }
    if (!IsPlainVersion(version)) {
        *error = InstallerTexts::tr("The update's version '%1' cannot name a folder.").arg(version);
        return false;
    }
    const QString tar = QStandardPaths::findExecutable(QStringLiteral("tar"));
    if (tar.isEmpty()) {
        *error = InstallerTexts::tr("The program tar is missing.");
        return false;
    }
    QString folderName = QStringLiteral("panoptix-") + version;
    for (int n = 2; QFileInfo::exists(m_base + QLatin1Char('/') + folderName); ++n) {
        if (n > kMaxVersionFolders) {
            *error = InstallerTexts::tr("Too many folders of version %1 exist already.").arg(version);
            return false;
        }
        folderName = QStringLiteral("panoptix-%1-%2").arg(version).arg(n);
    }

    QTemporaryDir unpacked(m_base + QStringLiteral("/.panoptix-unpack-XXXXXX"));
    if (!unpacked.isValid()) {
        *error = InstallerTexts::tr("No folder can be made in %1.").arg(m_base);
        return false;
    }
    QByteArray listing;
    QString failure = runTar(tar, {QStringLiteral("-t"), QStringLiteral("-v"), QStringLiteral("-f"), package}, &listing);
    if (failure.isEmpty()) {
        const QString unsafe = UnsafeMember(listing);
        if (!unsafe.isEmpty()) {
            *error = InstallerTexts::tr("The update holds a link or special file: %1").arg(unsafe);
            return false;
        }
        // The names as stored ("-P"): tar would unpack an absolute one inside the folder with its
        // "/" taken off, but such an archive was not made as a package is.
        QByteArray names;
        failure = runTar(tar, {QStringLiteral("-t"), QStringLiteral("-P"), QStringLiteral("-f"), package}, &names);
        const QString outside = failure.isEmpty() ? UnsafeName(names) : QString();
        if (!outside.isEmpty()) {
            *error = InstallerTexts::tr("The update holds a member outside its folder: %1").arg(outside);
            return false;
        }
    }
    if (failure.isEmpty()) {
        failure = runTar(tar, {QStringLiteral("-x"), QStringLiteral("-f"), package, QStringLiteral("-C"), unpacked.path(),
                               QStringLiteral("--no-same-owner")},
                         &listing);
    }
    if (!failure.isEmpty()) {
        *error = InstallerTexts::tr("The update could not be unpacked: %1").arg(failure);
        return false;
    }
    const QString unsafe = UnsafeEntry(unpacked.path());
    if (!unsafe.isEmpty()) {
        *error = InstallerTexts::tr("The update holds a link or special file: %1").arg(unsafe);
        return false;
    }
    const QFileInfo program(unpacked.path() + QLatin1Char('/') + QLatin1String(kProgramInPrefix));
    if (!program.isFile() || program.isSymLink() || !program.isExecutable()) {
        *error = InstallerTexts::tr("The update holds no program %1.").arg(QLatin1String(kProgramInPrefix));
        return false;
    }
    const QString target = m_base + QLatin1Char('/') + folderName;
    if (!QDir().rename(unpacked.path(), target)) {
        *error = InstallerTexts::tr("The update could not be moved to %1.").arg(target);
        return false;
    }
    unpacked.setAutoRemove(false);

    // A new link beside the old one, renamed over it: the switch is one step.
    const QString current = m_base + QLatin1Char('/') + QLatin1String(kCurrentLink);
    const QString pending = current + QStringLiteral(".new");
    ::unlink(QFile::encodeName(pending).constData());
    if (::symlink(QFile::encodeName(folderName).constData(), QFile::encodeName(pending).constData()) != 0
        || ::rename(QFile::encodeName(pending).constData(), QFile::encodeName(current).constData()) != 0) {
        *error = InstallerTexts::tr("The link %1 could not be switched: %2").arg(current, QString::fromLocal8Bit(std::strerror(errno)));
        ::unlink(QFile::encodeName(pending).constData());
        QDir(target).removeRecursively();
        return false;
    }
    *newProgram = current + QLatin1Char('/') + QLatin1String(kProgramInPrefix);
    return true;
}
