#include "dialogs/files/transferchoices.h"

#include "core/desktop/fileutils.h"
#include "core/services/settingsstore.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString kUploadFolderKey = QStringLiteral("pref_lastPathUpload");
const QString kDownloadFolderKey = QStringLiteral("pref_lastPathDownload");
const QString kPartSeparator = QStringLiteral(" - ");
const QString kStaffRecordingPrefix = QStringLiteral("pz4-");
const QString kFallbackName = QStringLiteral("download");

QString chooseIn(QFileDialog& dialog)
{
    // Qt's own dialog: the same on every desktop, and answerable by the tests.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void rememberFolder(const QString& key, const QString& path)
{
    settingsSetOrRemoveString(key, path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
}

QString uploaderOf(const CArchive& file)
{
    if (!file.ou.isEmpty())
        return file.ou;
    if (!file.of.isEmpty())
        return file.of;
    return file.oid != 0 ? QStringLiteral("User%1").arg(file.oid) : QString();
}

} // namespace

namespace TransferChoices {

QString chooseUploadFile(QWidget* parent)
{
    QFileDialog dialog(parent, QObject::tr("Open File"), settingsGetString(kUploadFolderKey, getDataDirectory(), false));
    dialog.setObjectName(QStringLiteral("uploadFileDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QString path = chooseIn(dialog);
    rememberFolder(kUploadFolderKey, path);
    return path;
}

QString uploadSource(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.canonicalFilePath() : path;
}

QString chooseDownloadTarget(QWidget* parent, const QString& suggestedName, const QString& fileName)
{
    const QString folder = settingsGetString(kDownloadFolderKey, getDataDirectory(), false);
    const QString start = QStringLiteral("%1%2%3").arg(folder, QDir::separator(), suggestedName);
    QFileDialog dialog(parent, QObject::tr("Save File"), start, safeFileName(fileName));
    dialog.setObjectName(QStringLiteral("downloadFileDialog"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(start);
    const QString path = chooseIn(dialog);
    if (!path.isEmpty())
        rememberFolder(kDownloadFolderKey, path);
    return path;
}

QString suggestedDownloadName(const CArchive& file, bool staff, const QString& sessionName)
{
    QString date = file.date;
    date.replace(QLatin1Char(':'), QLatin1Char('.'));
    const QString uploader = uploaderOf(file);
    if (staff && file.fn.startsWith(kStaffRecordingPrefix, Qt::CaseInsensitive)) {
        if (uploader.isEmpty())
            return safeFileName(file.fn);
        const QFileInfo name(file.fn);
        return safeFileName(QStringLiteral("%1_%2.%3").arg(name.baseName(), uploader, name.completeSuffix()));
    }
    QStringList parts;
    for (const QString& part : {sessionName, uploader, date}) {
        if (!part.isEmpty())
            parts << part;
    }
    if (parts.isEmpty())
        return safeFileName(file.fn);
    parts << file.fn;
    return safeFileName(parts.join(kPartSeparator));
}

QString safeFileName(const QString& name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\');
        safe += separator || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                    ? QLatin1Char('_')
                    : c;
    }
    // A leading dot would hide the file, and ".." names the folder above; blanks in front of
    // them hide them too, so both go until a name begins.
    while (!safe.isEmpty() && (safe.front() == QLatin1Char('.') || safe.front().isSpace()))
        safe.remove(0, 1);
    safe = safe.trimmed();
    if (safe.size() > kMaxNameLength) {
        // Cut from the middle: the end keeps the file's own extension.
        const QString suffix = QFileInfo(safe).suffix().left(kMaxNameLength / 2);
        QString head = safe.left(kMaxNameLength - (suffix.isEmpty() ? 0 : suffix.size() + 1));
        if (head.at(head.size() - 1).isHighSurrogate())
            head.chop(1);
        safe = suffix.isEmpty() ? head : head + QLatin1Char('.') + suffix;
    }
    return safe.isEmpty() ? kFallbackName : safe;
}

} // namespace TransferChoices
