// Saving workbooks: ".kxd" documents with a backup of the file they replace, PDF export, the
// autosave copies and the question when the window closes.
#include "whiteboard/window/sharedwhiteboard.h"

#include "core/services/dialoghelpers.h"
#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbdocumentfile.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

namespace KX {

namespace {

const QString kPdfSuffix = QStringLiteral(".pdf");
const QString kBackupSuffix = QStringLiteral(".bak");
// Used both to build the filter list of the save dialog and to recognise the chosen filter by
// exact comparison, so the two places must keep sharing this constant.
const QString kPdfFilter = QStringLiteral("PDF files (*.pdf)");

// Whether a slide of the workbook holds anything at all, done or undone.
bool holdsItems(Workbook* book)
{
    for (int i = 0; i < book->count(); ++i)
        if (GraphicsScene* slide = book->sceneAt(i); slide && slide->getUndoStack()->count() > 0)
            return true;
    return false;
}

// Removes all stars, not just a trailing one. setWorkbookName() can then add its own mark without
// doubling it: "Plan*" becomes "Plan" and, if modified, "Plan*" again.
QString withoutStars(QString text)
{
    return text.remove(QLatin1Char('*'));
}

} // namespace

// Hands out a reference to one static function, so assigning to it replaces the file dialog for
// later open and save requests alike. A replacement must return an empty path for a cancelled
// choice, as the callers test for that.
std::function<SharedWhiteBoard::FileChoice(QWidget*, const SharedWhiteBoard::FileRequest&)>&
SharedWhiteBoard::fileDialogRunner()
{
    static std::function<FileChoice(QWidget*, const FileRequest&)> runner = [](QWidget* parent,
                                                                               const FileRequest& request) {
        QFileDialog dialog(parent, request.caption, request.directory, request.filter);
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // The dialog stays silent about existing files because the final name is not known yet:
        // saveCurrentWorkbook() may still add a suffix, and it deals with an existing file itself.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // The push must be matched by the take below on both outcomes, which is why the result is
        // kept in a variable and examined only afterwards.
        dialogParentPush(&dialog, request.caption, false);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        dialogParentTake(&dialog);
        if (!accepted || dialog.selectedFiles().isEmpty())
            return FileChoice();
        return FileChoice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
    };
    return runner;
}

void SharedWhiteBoard::setWorkbookName(int workbookId)
{
    Workbook* book = workbook(workbookId);
    const int index = book && m_workbookBar ? m_workbookBar->indexOf(book) : -1;
    if (index >= 0)
        m_workbookBar->setWorkbookTitle(index, withoutStars(book->name) + (book->isModified() ? QStringLiteral("*") : QString()));
}

QString SharedWhiteBoard::autosavePath(Workbook* book) const
{
    // A workbook that has a file, or for which no path can be formed, uses this answer directly.
    // The search for a free name below concerns never-saved workbooks only.
    const QString named = WorkbookBar::autosavePath(autosaveFolder(), book->name, book->fileName, book->id());
    if (named.isEmpty() || !book->fileName.isEmpty())
        return named;
    // A never-saved workbook's copy is named after the workbook alone, as the one an earlier run
    // left may be: that copy stays until it was offered, and this one takes the next free name.
    const auto kept = m_autosaveCopies.constFind(book->id());
    // The remembered path holds only while the base name is the same. After a rename the names
    // differ and a new free path is looked for.
    if (kept != m_autosaveCopies.constEnd() && kept->first == named)
        return kept->second;
    QString path = named;
    // If "Plan.kxd.autosave" exists and was not written by this window, the stem is "Plan" and
    // "Plan_2.kxd.autosave" is tried next, then "Plan_3.kxd.autosave". Paths in m_ownAutosaves
    // count as free, since overwriting them loses no earlier work.
    const QString stem = named.left(named.size() - int(qstrlen(".kxd.autosave")));
    for (int n = 2; QFileInfo::exists(path) && !m_ownAutosaves.contains(path); ++n)
        path = QStringLiteral("%1_%2.kxd.autosave").arg(stem).arg(n);
    // Remembering the pair keeps later calls on the same file. Without it, a copy could move on to
    // another number from one autosave to the next.
    m_autosaveCopies.insert(book->id(), {named, path});
    return path;
}

// Collects slides, tab titles and pictures into one content object and writes it in a single call.
// The autosave flag does not change what is written, only whether the slides are marked as saved
// afterwards.
bool SharedWhiteBoard::saveWorkbookData(const QString& path, Workbook* book, bool autosave, bool compress,
                                        QString* error)
{
    WbDocumentContent content;
    content.fileName = path;
    content.clientInfo = m_version;
    content.ownerDisplayName = m_displayName;
    content.compress = compress;
    if (GraphicsScene* current = book->currentView())
        content.currentSlideId = current->slideId;
    for (int i = 0; i < book->count(); ++i)
        if (GraphicsScene* slide = book->sceneAt(i))
            content.slides.append({slide, book->tabText(i)});
    WorkbookImageCache& cache = book->imageCache();
    for (int id : cache.imageIds())
        content.pictures.append({id, cache.image(id).format, cache.image(id).data});
    if (!WbDocumentFile::save(path, content, error))
        return false;
    // The undo positions are recorded only after a successful write, and only for a plain save. An
    // autosave or a compressed copy leaves them at the last real save.
    if (!autosave && !compress) {
        for (int i = 0; i < book->count(); ++i)
            if (GraphicsScene* slide = book->sceneAt(i))
                slide->savedUndoIndex = slide->getUndoStack()->index();
    }
    return true;
}

void SharedWhiteBoard::SlotAutoSaveTimeout()
{
    // Nothing is autosaved while a document is loading or while the local user presents; the
    // workbooks wait for a later timeout.
    if (!m_workbookBar || m_loading || m_presenter)
        return;
    for (int id : m_workbookBar->workbookIds()) {
        Workbook* book = workbook(id);
        if (!book || !book->isModified() || book->isViewer())
            continue;
        emit SignalDebugLogMessage(QStringLiteral("WB: Autosaving: ") + book->fileName);
        const QString path = autosavePath(book);
        QString error;
        // A failure is only logged, and the loop goes on, so one unwritable path does not keep the
        // other workbooks from being copied.
        if (path.isEmpty() || !saveWorkbookData(path, book, true, false, &error)) {
            emit SignalDebugLogMessage(QStringLiteral("WB: Could not autosave to file with name: ") + book->fileName);
            continue;
        }
        // Recorded after the write has succeeded, so that autosavePath() does not mistake this
        // window's own copy for one left by an earlier run.
        m_ownAutosaves.insert(path);
        // An autosave is no save: the workbook stays unsaved.
        book->setModifiedFlag();
        setWorkbookName(id);
    }
}

void SharedWhiteBoard::saveDocument(bool saveAs)
{
    // When the call comes from the Save action, the flag is overridden and no name is asked for on
    // its account. In a direct call sender() is null and saveAs counts as given. m_uiBuilt is
    // tested first, before m_ui is read.
    saveCurrentWorkbook(saveAs && !(m_uiBuilt && sender() == static_cast<QObject*>(m_ui->actionSave)));
}

void SharedWhiteBoard::saveAsDocument()
{
    saveCurrentWorkbook(true);
}

bool SharedWhiteBoard::saveDocument(int workbookId)
{
    if (!m_workbookBar || !workbook(workbookId))
        return false;
    // saveCurrentWorkbook() works on the current workbook only, so the wanted one is brought to
    // the front first, and it stays there afterwards.
    m_workbookBar->setCurrentWorkbook(workbookId);
    return saveCurrentWorkbook(false);
}

// Settles the name, protects or confirms an existing file, then writes a document or a PDF. False
// means cancelled or failed, and closeAllWorkbooks() relies on that to stop closing.
bool SharedWhiteBoard::saveCurrentWorkbook(bool askForName)
{
    emit SignalDebugLogMessage(QStringLiteral("--saveDocument: enter saveAs: ") + QString::number(askForName));
    Workbook* book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (!book)
        return false;
    const bool hasItems = holdsItems(book);
    // A workbook without any commands on its slides is treated as unnamed, so the dialog appears
    // even if it came from a file. This keeps an empty workbook from silently replacing that file.
    QString fileName = hasItems ? book->fileName : QString();
    bool showDialog = fileName.isEmpty() || askForName;
    // A document opened from a browser's download cache would not outlive its next clean-up.
    if (fileName.contains(QLatin1String("Temporary Internet"))) {
        PanelQuestions::ask(QMessageBox::Warning, tr("Temporary File"),
                            tr("Warning: This file is saved in a Temporary Directory. Please save to a different "
                               "location."),
                            QMessageBox::Ok, m_hostWidget);
        m_documentsFolder = m_tempDocumentsFolder;
        showDialog = true;
    }
    bool pdf = false;
    if (showDialog) {
        QString start = withoutStars(m_workbookBar->tabText(m_workbookBar->indexOf(book)));
        start.remove(AutosaveMark());
        const FileChoice choice = fileDialogRunner()(
            m_hostWidget, {tr("Save Document"), m_documentsFolder.filePath(start),
                           QStringLiteral("Kestrix files (*.kxd);;") + kPdfFilter, true});
        fileName = choice.path;
        if (!fileName.isEmpty()) {
            m_documentsFolder = QFileInfo(fileName).absoluteDir();
            pdf = choice.filter == kPdfFilter;
        }
    }
    if (fileName.isEmpty())
        return false;

    // The autosave mark goes before the suffix is checked, so a recovered copy is saved as an
    // ordinary document. With the PDF filter chosen, "Plan" becomes "Plan.pdf".
    fileName.remove(AutosaveMark());
    if (!pdf && !fileName.endsWith(KxdSuffix()))
        fileName += KxdSuffix();
    if (pdf && !fileName.endsWith(kPdfSuffix))
        fileName += kPdfSuffix;
    // Made only now that the name is final, because the existence check, the questions and the
    // disk check below all refer to the file really written.
    const QFileInfo info(fileName);
    auto confirmReplace = [&] {
        return PanelQuestions::ask(QMessageBox::Warning, tr("Confirm Save"),
                                   info.fileName() + tr(" already exists.\nDo you want to replace it?"),
                                   QMessageBox::Save | QMessageBox::Cancel, m_hostWidget,
                                   QMessageBox::Cancel) == QMessageBox::Save;
    };
    // An existing document is backed up first, and a question comes before that only if the
    // workbook is empty. An existing PDF gets no backup, just the question.
    if (info.exists() && !pdf) {
        if (!hasItems && !confirmReplace())
            return false;
        QString backup = QString(fileName).remove(KxdSuffix()) + kBackupSuffix;
        // QFile::copy() refuses to overwrite, so the previous backup has to go first. "Plan.kxd"
        // is backed up as "Plan.bak"; if that copy fails, a random number is appended and a second
        // attempt made.
        QFile::remove(backup);
        if (!QFile::copy(fileName, backup)) {
            backup += QStringLiteral("_%1").arg(QRandomGenerator::global()->bounded(1u << 30));
            emit SignalDebugLogMessage(QStringLiteral("--saveDocument: First backup copy failed, trying bak: ") + backup);
            if (!QFile::copy(fileName, backup)) {
                emit SignalDebugLogMessage(QStringLiteral("--saveDocument: Backup copy failed, bak: ") + backup);
                // The backup goes beside the document: where it found no room, the document's new
                // copy finds none either, and saving on would only fail once more.
                const QStorageInfo disk(info.absolutePath());
                // The old document's size serves as the measure: with 40 MB to back up and 30 MB
                // free, the save ends here. With enough space the cause lies elsewhere, and the
                // user may go on without a backup.
                if (disk.isValid() && disk.bytesAvailable() < info.size()) {
                    PanelQuestions::ask(QMessageBox::Warning, tr("Backup error"),
                                        QStringLiteral("E1010004: ") +
                                            tr("Couldn't backup the file before saving.\nThere is not enough free "
                                               "space on the disk; %1 was not saved.")
                                                .arg(info.fileName()),
                                        QMessageBox::Ok, m_hostWidget);
                    return false;
                }
                const auto answer = PanelQuestions::ask(
                    QMessageBox::Warning, tr("Backup error"),
                    QStringLiteral("E1010004: ") +
                        tr("Couldn't backup the file before saving.\nContinue saving without a backup?"),
                    QMessageBox::Save | QMessageBox::Cancel, m_hostWidget, QMessageBox::Cancel);
                if (answer != QMessageBox::Save)
                    return false;
            }
        }
    } else if (info.exists() && pdf) {
        book->clearSelections();
        if (!confirmReplace())
            return false;
    }

    emit SignalDebugLogMessage(QStringLiteral("--saveDocument: file.open(QFile::WriteOnly) file: ") + fileName);
    QString error;
    bool saved = false;
    if (pdf) {
        // An export leaves the workbook's file name, title and modified state alone, so it does
        // not count as saving the document.
        saved = exportPdf(fileName, book, &error);
        if (!saved)
            PanelQuestions::ask(QMessageBox::Warning, tr("Error Saving as PDF"),
                                info.fileName() + tr(" cannot be saved.\nPlease ensure that there is enough available "
                                                     "disk space and that the file is not already open."),
                                QMessageBox::Ok, m_hostWidget);
    } else {
        // Must be worked out before the write, because the path depends on the file name and name
        // that are replaced below. A workbook that already has a file yields an empty string here.
        const QString neverSavedCopy = book->fileName.isEmpty() ? autosavePath(book) : QString();
        saved = saveWorkbookData(fileName, book, false, false, &error);
        if (saved) {
            // The document holds all its copy did: put aside, it is not offered as left work.
            WorkbookBar::putAsideAutosave(neverSavedCopy);
            m_autosaveCopies.remove(book->id());
            // The title is rebuilt last, since setWorkbookName() reads the name and the modified
            // flag set just before it. On failure none of these change and the workbook stays
            // unsaved.
            book->fileName = fileName;
            book->name = info.baseName();
            book->setModified(false);
            setWorkbookName(book->id());
        } else {
            PanelQuestions::ask(QMessageBox::Warning, tr("File error"),
                                QStringLiteral("E3010005: ") + tr("Failed to save to %1").arg(fileName) +
                                    (error.isEmpty() ? QString() : QStringLiteral("\n") + error),
                                QMessageBox::Ok, m_hostWidget);
        }
    }
    emit SignalLogMessage((saved ? QStringLiteral("WB: File saved successfully: ")
                                 : QStringLiteral("WB: Failed to save file: ")) +
                          fileName + (error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(error)));
    updateActions();
    return saved;
}

void SharedWhiteBoard::openDocument()
{
    // Set before the dialog runs its own event loop, so an autosave timeout firing meanwhile
    // returns at once. Cancelling clears it; with a file chosen it is still set when
    // SlotOpenFileSelected() takes over.
    m_loading = true;
    const FileChoice choice = fileDialogRunner()(
        m_hostWidget, {tr("Open Document"), m_documentsFolder.absolutePath(),
                       tr("Kestrix files (*.kxd);;Kestrix backup files (*.bak)"), false});
    if (choice.path.isEmpty()) {
        m_loading = false;
        return;
    }
    // Opening an autosave copy does not move the documents folder, so the next dialog still starts
    // where the user keeps documents.
    if (!choice.path.contains(AutosaveMark()))
        m_documentsFolder = QFileInfo(choice.path).absoluteDir();
    m_pendingFilePath = choice.path;
    SlotOpenFileSelected();
}

bool SharedWhiteBoard::closeAllWorkbooks()
{
    // True tells the caller that closing may go on. With nothing modified, no question is asked.
    if (!m_workbookBar || !m_workbookBar->anyWorkbookModified())
        return true;
    const auto answer = PanelQuestions::ask(
        QMessageBox::Question, tr("Close workbook"),
        tr("You will lose all unsaved changes if the workbooks are closed.\nDo you want to save the workbooks?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_hostWidget, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    // Ids are collected up front rather than pointers, as saving switches the current workbook and
    // can open dialogs. The save loop looks each workbook up again before using it.
    QList<int> inTabOrder;
    for (int i = 0; i < m_workbookBar->count(); ++i)
        if (auto* book = qobject_cast<Workbook*>(m_workbookBar->widget(i)))
            inTabOrder << book->id();
    if (answer == QMessageBox::Save) {
        // Unmodified workbooks are skipped. The first save that is cancelled or fails stops the
        // closing, while workbooks saved before it remain saved.
        for (int id : inTabOrder)
            if (Workbook* book = workbook(id); book && book->isModified() && !saveDocument(id))
                return false;
        return true;
    }
    // The user has given the changes up, so the autosave copies are put aside as well and do not
    // come back as left work.
    if (answer == QMessageBox::Discard) {
        for (int id : inTabOrder) {
            WorkbookBar::putAsideAutosave(autosavePath(workbook(id)));
        }
    }
    return true;
}

} // namespace KX
