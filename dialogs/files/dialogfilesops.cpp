#include "dialogs/files/dialogfiles.h"

#include "dialogs/files/transferchoices.h"
#include "dialogs/uploadwatch.h"

#include "core/services/dialoghelpers.h"
#include "net/cprogressinfo.h"
#include "panels/kxprogressbar.h"
#include "server/xps.h"

#include <QFileInfo>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kErrorNothingSelected = QStringLiteral("E0010011: ");
constexpr int kFileListType = 0;

} // namespace

QStringList DialogFiles::selectedFiles()
{
    const QStringList ids = selectedFileIds(m_resultsModel, m_form.tableHidden) +
                            selectedFileIds(m_sessionModel, m_form.tableVisible);
    if (ids.isEmpty())
        showErrorDialog(kErrorNothingSelected + tr("No files currently selected."), this);
    return ids;
}

CArchive DialogFiles::findFileById(quint64 id) const
{
    for (const CArchive& file : m_files) {
        if (file.id == id)
            return file;
    }
    return CArchive();
}

bool DialogFiles::IsDownloadIndexValid() const
{
    return !m_downloadQueue.isEmpty() && m_downloadIndex >= 0 && m_downloadIndex < m_downloadQueue.size();
}

void DialogFiles::SlotPressedFileDelete()
{
    const QStringList ids = selectedFiles();
    if (ids.isEmpty() || !askYesNo(tr("DELETE %1 Selected File(s)?").arg(ids.size()), this, true, true))
        return;
    setBusy(true);
    if (m_xps)
        m_xps->FileDelete(kFileListType, m_lastLocation, m_lastFrom, m_lastTo, ids, this);
}

void DialogFiles::SlotXpsFileDelete(bool ok, const CArchiveList& files)
{
    setBusy(false);
    applyFileListReply(ok, files);
}

void DialogFiles::SlotPressedFileArchive()
{
    const QStringList ids = selectedFiles();
    if (ids.isEmpty() ||
        !askYesNo(tr("%1 %2 selected files?").arg(m_form.btnArchive->text()).arg(ids.size()), this, true, true))
        return;
    // Taken before the criteria are captured again: the search the user sees decides the direction.
    const bool restore = m_lastLocation != CurrentFiles;
    setBusy(true);
    if (m_xps)
        m_xps->FileArchive(kFileListType, m_lastLocation, m_lastFrom, m_lastTo, restore, ids, this);
}

void DialogFiles::SlotXpsFileArchive(bool ok, const CArchiveList& files)
{
    setBusy(false);
    applyFileListReply(ok, files);
}

void DialogFiles::SlotPressedFileUpload()
{
    const QString chosen = TransferChoices::chooseUploadFile(this);
    if (chosen.isEmpty())
        return;
    const QString path = TransferChoices::uploadSource(chosen);
    QStringList meetingIds;
    if (const qint64 session = selectedSessionId())
        meetingIds << QString::number(session);
    m_form.btnUpload->setEnabled(false);
    m_uploadWatch->StartTransfer(tr("Uploading %1").arg(path), path, true, nullptr);
    setBusy(true);
    if (!m_xps || KX::Failed(m_xps->FileUpload(QString(), QString(), meetingIds, path, m_uploadWatch.get()))) {
        m_uploadProgress->hide();
        endUpload();
    }
}

void DialogFiles::endUpload()
{
    m_form.btnUpload->setEnabled(true);
    setBusy(false);
}

void DialogFiles::SlotFileComplete(bool ok, const QString& remote, const QString& local, bool upload)
{
    Q_UNUSED(ok)
    Q_UNUSED(local)
    if (!upload) {
        if (!IsDownloadIndexValid())
            m_form.btnDownload->setEnabled(true);
        return;
    }
    m_lastUploadHandle = remote;
    endUpload();
    // The new file shows (and is selected) where the last search could list it.
    if (m_lastLocation == CurrentFiles || m_lastLocation == AllFiles)
        SlotLoadFiles();
}

void DialogFiles::SlotPressedDownloadFile()
{
    m_downloadQueue.clear();
    m_autoArchiveList.clear();
    m_downloadIndex = -1;
    m_downloadQueue = selectedFiles();
    if (m_downloadQueue.isEmpty())
        return;
    m_downloadIndex = 0;
    downloadNext();
}

void DialogFiles::downloadNext()
{
    if (!IsDownloadIndexValid()) {
        m_downloadQueue.clear();
        m_downloadIndex = -1;
        return;
    }
    const CArchive file = findFileById(m_downloadQueue.at(m_downloadIndex).toULongLong());
    const QString suggested = TransferChoices::suggestedDownloadName(file, m_account.ge, QString());
    const QString target = TransferChoices::chooseDownloadTarget(this, suggested, file.fn);
    if (target.isEmpty()) {
        // The run stops here; what came down before is archived as if the run had ended.
        m_downloadIndex = m_downloadQueue.size();
        finishDownloadRun();
        return;
    }
    m_downloadFileId = file.id;
    m_form.btnDownload->setEnabled(false);
    m_progress->StartTransfer(tr("Downloading %1").arg(file.fn), target, false, nullptr);
    ++m_downloadIndex;
    setBusy(true);
    if (!m_xps || KX::Failed(m_xps->FileGetDownloadKey(m_downloadFileId, file.h, target, m_progress.get(), this))) {
        m_progress->hide();
        SlotXpsDownloadFile(false, CProgressInfo());
    }
}

void DialogFiles::SlotXpsDownloadFile(bool ok, const CProgressInfo& info)
{
    Q_UNUSED(info)
    setBusy(false);
    if (!ok) {
        m_form.btnDownload->setEnabled(true);
        m_downloadQueue.clear();
        m_downloadIndex = -1;
        return;
    }
    if (m_autoArchive && m_lastLocation != ArchivedFiles)
        m_autoArchiveList << QString::number(m_downloadFileId);
    if (IsDownloadIndexValid()) {
        downloadNext();
        return;
    }
    finishDownloadRun();
}

void DialogFiles::finishDownloadRun()
{
    m_form.btnDownload->setEnabled(true);
    m_downloadQueue.clear();
    m_downloadIndex = -1;
    if (m_autoArchiveList.isEmpty())
        return;
    // Downloaded files move to the archive: the flag says "archive", as the Archive button does
    // after a search of current files.
    setBusy(true);
    if (m_xps)
        m_xps->FileArchive(kFileListType, m_lastLocation, m_lastFrom, m_lastTo, false, m_autoArchiveList, this);
    m_autoArchiveList.clear();
}
