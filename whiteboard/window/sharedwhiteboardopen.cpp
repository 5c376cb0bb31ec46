// Opening ".kxd" documents (from the dialog, the command line and file URLs) with the offer of a
// newer autosave copy, and the compressed copy of a workbook.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbdocumentfile.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace KX {

namespace {

const QString kAutosaveSuffix = QStringLiteral(".kxd.autosave");
const QString kLocalhostPrefix = QStringLiteral("file://localhost");

// What an autosave copy is called in its tab: the document's name without the copy's suffix.
QString autosaveTitle(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(kAutosaveSuffix))
        name.chop(kAutosaveSuffix.size());
    // A saved workbook's copy carries a digest of the document's path after its name, a never-saved
    // one the workbook's id (and a number when an earlier run's copy had that name).
    name.remove(QRegularExpression(QStringLiteral("_([0-9a-f]{16}|[0-9]{1,9}(_[0-9]+)?)$")));
    // A recovered workbook's own copy carries the mark already.
    const QString mark = QStringLiteral(" (autosave)");
    return name.contains(mark.trimmed()) ? name : name + mark;
}

// The error texts are phrases; where one stands before another sentence it ends as one.
QString asSentence(const QString& text)
{
    return text.isEmpty() || text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

} // namespace

void SharedWhiteBoard::offerLeftAutosaves()
{
    if (m_autosavesOffered)
        return;
    m_autosavesOffered = true;
    // Never-saved workbooks' copies carry the workbook's id where a document's carry a digest.
    static const QRegularExpression neverSaved(QStringLiteral("_[0-9]{1,9}(_[0-9]+)?\\.kxd\\.autosave$"));
    const QDir folder(autosaveFolder());
    QStringList left;
    for (const QFileInfo& copy : folder.entryInfoList({QStringLiteral("*") + kAutosaveSuffix}, QDir::Files, QDir::Time))
        if (neverSaved.match(copy.fileName()).hasMatch() && !m_ownAutosaves.contains(copy.absoluteFilePath()))
            left << copy.absoluteFilePath();
    if (left.isEmpty())
        return;
    QStringList names;
    for (const QString& path : left)
        names << QFileInfo(path).fileName();
    const auto answer = PanelQuestions::ask(
        QMessageBox::Question, tr("Autosave found."),
        tr("PZ5 found workbooks that were autosaved before it last ended and were never saved:\n%1\n\nWould you "
           "like to open them?")
            .arg(names.join(QLatin1Char('\n'))),
        QMessageBox::Yes | QMessageBox::No, m_hostWidget);
    for (const QString& path : left) {
        if (answer == QMessageBox::Yes)
            openFileFromUrl(path);
        // Offered once: put aside as a discard does, where Open can still find it.
        WorkbookBar::putAsideAutosave(path);
    }
}

void SharedWhiteBoard::openFileFromUrl(const QString& url)
{
    QString path = url;
    if (path.startsWith(kLocalhostPrefix))
        path = QStringLiteral("file://") + path.mid(kLocalhostPrefix.size());
    // Desktops hand over "file:///…" with escapes; a plain path is taken as it is written.
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl::fromEncoded(path.toUtf8()).toLocalFile();
    m_pendingFilePath = path;
    m_loading = true;
    SlotOpenFileSelected();
    m_loading = false;
    emit SignalWb(true);
}

void SharedWhiteBoard::SlotOpenFileSelected()
{
    const QString path = m_pendingFilePath;
    m_pendingFilePath.clear();
    auto finish = [this] {
        m_loading = false;
        RequestQmlViewUpdate();
    };
    if (path.isEmpty() || !m_workbookBar)
        return finish();
    if (const int open = m_workbookBar->workbookIdForFile(path); open >= 0) {
        m_workbookBar->setCurrentWorkbook(open);
        return finish();
    }
    const QFileInfo info(path);
    const QString autosave = WorkbookBar::autosavePath(autosaveFolder(), QString(), path, -1);
    if (!path.contains(AutosaveMark()) && !autosave.isEmpty() && QFileInfo::exists(autosave) &&
        QFileInfo(autosave).lastModified() > info.lastModified()) {
        const auto answer = PanelQuestions::ask(
            QMessageBox::Question, tr("Autosave found."),
            tr("PZ5 detected a newer version of this workbook that was autosaved to: %1\n\nWould you like to open "
               "the autosaved filed instead?")
                .arg(autosave),
            QMessageBox::Yes | QMessageBox::No, m_hostWidget);
        if (answer == QMessageBox::Yes) {
            openFileFromUrl(autosave);
            return finish();
        }
    }

    m_loading = true;
    WhiteboardNetworkCallback receiver(this, false, -1, -1);
    const WbDocumentFile::ReadResult result = WbDocumentFile::open(path, &receiver);
    // What an incomplete or damaged file holds is opened all the same, as unsaved work.
    const bool incomplete =
        result == WbDocumentFile::ReadResult::Incomplete || result == WbDocumentFile::ReadResult::Damaged;
    if (result != WbDocumentFile::ReadResult::Loaded && !incomplete) {
        emit SignalLogMessage(QStringLiteral("WB: Failed to open file: %1").arg(path));
        QString why;
        if (result == WbDocumentFile::ReadResult::Unreadable) {
            // The system's own word says why (not there, no permission, ...).
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            why = tr("The file %1 could not be read.").arg(info.fileName()) + QLatin1Char(' ') + file.errorString();
        }
        else if (result == WbDocumentFile::ReadResult::NotDocument && info.size() == 0)
            why = tr("The file %1 is empty.").arg(info.fileName());
        else if (result == WbDocumentFile::ReadResult::NotDocument)
            why = tr("The file %1 does not begin as a whiteboard document does: it is no whiteboard document, or "
                     "one of another version.")
                      .arg(info.fileName());
        PanelQuestions::ask(QMessageBox::Warning, tr("Error"),
                            asSentence(WbDocumentFile::errorText(result)) + QStringLiteral("\n\n") + why,
                            QMessageBox::Close, m_hostWidget);
        return finish();
    }
    Workbook* book = workbook(receiver.targetWorkbookId());
    if (!book) {
        // A signature and nothing after it, or packets without the workbook's own map.
        emit SignalLogMessage(QStringLiteral("WB: File holds no workbook: %1").arg(path));
        PanelQuestions::ask(QMessageBox::Warning, tr("Error"),
                            asSentence(WbDocumentFile::errorText(WbDocumentFile::ReadResult::NotDocument)) +
                                QStringLiteral("\n\n") +
                                tr("The file %1 holds no workbook: nothing of it can be opened.").arg(info.fileName()),
                            QMessageBox::Close, m_hostWidget);
        return finish();
    }
    const int dropped = receiver.damagedParts();
    const int missingPictures = receiver.missingPictures();
    const bool damaged = incomplete || dropped > 0 || missingPictures > 0;

    const bool presenter = m_presenter;
    m_presenter = false;
    book->loadSlidesInfo(path);
    book->fileName = path;
    book->name = info.baseName();
    m_workbookBar->setWorkbookTitle(m_workbookBar->indexOf(book), book->name);
    m_workbookBar->showSharedWorkbook(book->id(), m_lastSlideMap.value(QStringLiteral("slideIndex"), -1).toInt());
    if (m_uiBuilt) {
        GraphicsScene* current = book->currentView();
        m_ui->actionBackgroundClear->setEnabled(current && !current->backgroundPixmap.isNull());
    }
    m_presenter = presenter;
    if (m_presenter)
        uploadSlideImages(book, book->currentScene());
    // Pictures the file lacks come from their storage links, as they come to the guests.
    if (missingPictures > 0)
        if (const int requested = receiver.requestMissingLinkedPictures(); requested > 0)
            emit SignalLogMessage(QStringLiteral("WB: Fetching %1 missing picture(s) of %2 from their links").arg(requested).arg(path));
    // What a cut or damaged file held is shown, but as a workbook of its own: saving it never
    // writes the partial content over the file.
    if (damaged) {
        QStringList why;
        if (incomplete)
            why << asSentence(WbDocumentFile::errorText(result));
        if (dropped > 0)
            why << tr("%n part(s) of the file could not be read.", nullptr, dropped);
        if (missingPictures > 0)
            why << tr("%n picture(s) are missing from it.", nullptr, missingPictures);
        emit SignalLogMessage(QStringLiteral("WB: Opened a damaged file: %1 (%2)").arg(path, why.join(QLatin1Char(' '))));
        book->name = info.baseName() + tr(" (damaged)");
        book->fileName.clear();
        book->setModifiedFlag();
        setWorkbookName(book->id());
        book->readSlidesInfo();
        finish();
        PanelQuestions::ask(QMessageBox::Warning, tr("Damaged file"),
                            tr("The workbook %1 is damaged: %2\n\nWhat could be read is opened as a new, unsaved "
                               "workbook; the file is left as it is.")
                                .arg(info.fileName(), why.join(QLatin1Char(' '))),
                            QMessageBox::Ok, m_hostWidget);
        return;
    }
    if (path.contains(AutosaveMark())) {
        book->name = autosaveTitle(path);
        book->fileName.clear();
        book->setModifiedFlag();
        setWorkbookName(book->id());
        book->readSlidesInfo();
    }
    finish();
}

// The copy is written beside its target and put in place only once whole: compressing over the
// workbook's own file never leaves a broken file, and a failure keeps the workbook open.
void SharedWhiteBoard::SlotSaveCurrentWorkbookAsCompressed()
{
    if (PanelQuestions::ask(QMessageBox::Question, tr("Information may be lost"),
                            tr("Compressing the workbook will remove some historical items to reduce the file size. "
                               "Do you wish to continue?"),
                            QMessageBox::Yes | QMessageBox::No, m_hostWidget) != QMessageBox::Yes)
        return;
    Workbook* book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (!book)
        return;
    if (book->isModified()) {
        if (PanelQuestions::ask(QMessageBox::Question, tr("Save changes"),
                                tr("The workbook needs to be saved before it can be compressed.\n\nDo you wish to "
                                   "save it now and continue?"),
                                QMessageBox::Yes | QMessageBox::No, m_hostWidget) != QMessageBox::Yes ||
            !saveCurrentWorkbook(false))
            return;
    }
    const QString tabName = m_workbookBar->tabText(m_workbookBar->indexOf(book)).remove(QLatin1Char('*'));
    QString target = fileDialogRunner()(m_hostWidget, {tr("Compress And Save Document"),
                                                       m_documentsFolder.filePath(tabName),
                                                       tr("Kestrix files (*.kxd)"), true})
                         .path;
    if (target.isEmpty())
        return;
    if (!target.endsWith(KxdSuffix()))
        target += KxdSuffix();
    QString error;
    if (!saveWorkbookData(target, book, false, true, &error)) {
        emit SignalLogMessage(QStringLiteral("WB: Failed to save file: %1 (%2)").arg(target, error));
        PanelQuestions::ask(QMessageBox::Warning, tr("File error"),
                            QStringLiteral("E3010005: ") + tr("Failed to save to %1").arg(target), QMessageBox::Ok,
                            m_hostWidget);
        return;
    }
    if (QFileInfo(target) == QFileInfo(book->fileName))
        removeWorkbookById(book->id());
    openFileFromUrl(target);
}

} // namespace KX
