#include "dialogs/support/dialogabout.h"

#include "dialogs/dialoglinks.h"

#include "core/desktop/fileutils.h"
#include "core/services/dialoghelpers.h"
#include "panels/kxprogressbar.h"
#include "server/xps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace {

const QString kCrashReason = QStringLiteral("crashdump");
const QString kCrashPrefix = QStringLiteral("PZ5");

} // namespace

bool DialogAbout::isCrashArchive(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0
           && info.fileName().startsWith(kCrashPrefix, Qt::CaseInsensitive);
}

void DialogAbout::sendCrashReports()
{
    m_sentCrashReports.clear();
    emit SignalCrashSend();
}

void DialogAbout::EndCrashPass()
{
    m_crashUpload.clear();
    emit SignalCrashSendComplete(m_sentCrashReports);
}

void DialogAbout::SlotCrashSend()
{
    const QFileInfoList entries =
        QDir(getDataDirectory()).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList archives;
    for (const QFileInfo& entry : entries) {
        if (isCrashArchive(entry.fileName()))
            archives.append(entry.fileName());
    }
    for (const QFileInfo& entry : entries) {
        if (!isCrashArchive(entry.fileName()))
            continue;
        if (m_crashAnswer == CrashAnswer::NotAsked) {
            const QString text =
                tr("%1 Crash Reports found on your system.\nPress 'Save' to upload reports to Kestrix, or press "
                   "'Discard' to delete the reports.")
                    .arg(kCrashPrefix)
                + QStringLiteral("\n\n") + archives.join(QLatin1Char('\n'));
            QMessageBox* box = showMessageBoxWithLogo(QString(), text, this, true, QMessageBox::Question,
                                                      QMessageBox::Save | QMessageBox::Discard, true);
            box->setTextFormat(Qt::PlainText);
            box->setDefaultButton(QMessageBox::Discard);
            const int answer = box->exec();
            dialogParentRemove(box);
            m_crashAnswer = answer == QMessageBox::Save ? CrashAnswer::Upload : CrashAnswer::Delete;
        }
        const QString path = entry.absoluteFilePath();
        if (m_crashAnswer == CrashAnswer::Delete) {
            DialogServices::reportEvent(kCrashReason, QStringLiteral("discarded"));
            QFile::remove(path);
            continue;
        }
        m_progress->StartTransfer(tr("Uploading %1").arg(entry.fileName()), path, true, nullptr);
        m_crashUpload = path;
        if (!m_xps
            || KX::Failed(m_xps->UploadFileForSupport(entry.fileName(), QStringLiteral("Crash Report"),
                                                      QStringLiteral("Zip containing crash details"), path,
                                                      m_progress->ProgressSink()))) {
            // Refused (the client said why); the archive stays for a later run.
            DialogServices::reportEvent(kCrashReason, QStringLiteral("upload_failed"));
            EndCrashPass();
            return;
        }
        DialogServices::reportEvent(kCrashReason, QStringLiteral("upload_initiated"));
        return;
    }
    EndCrashPass();
}

void DialogAbout::SlotFileComplete(bool ok, const QString& remote, const QString& local, bool upload)
{
    Q_UNUSED(remote)
    Q_UNUSED(upload)
    if (!m_crashUpload.isEmpty() && local == m_crashUpload) {
        m_crashUpload.clear();
        if (ok) {
            m_sentCrashReports.append(local);
            QFile::remove(local);
            emit SignalCrashSend();
        } else {
            // Kept for a later run; offering it again now would only fail again.
            DialogServices::reportEvent(kCrashReason, QStringLiteral("upload_failed"));
            EndCrashPass();
        }
    }
    btnCaptureStart->setEnabled(true);
    emit SignalUploadComplete();
}
