#include "annotation/annotationtoolbar.h"

#include "annotation/cannotationengine.h"
#include "annotation/whiteboard.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/savefile.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QGuiApplication>
#include <QImageWriter>
#include <QInputDialog>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>

namespace {
constexpr int kLogLevelErrors = 0;

bool isAnnotationPicture(const QString& name)
{
    for (const char* ending : {".png", ".gif", ".jpg", ".jpeg", ".bmp"}) {
        if (name.endsWith(QLatin1String(ending)))
            return true;
    }
    return false;
}

// Relative folders are taken in the process's current directory; a missing one is created.
// The folder stays as it was when the new one can't be made.
bool takeFolder(const QString& path, QString* folder)
{
    const QString absolute =
        QDir::isRelativePath(path) ? QDir::currentPath() + QDir::separator() + path : path;
    if (!QFileInfo(absolute).isDir())
        QDir().mkpath(absolute);
    const QFileInfo made(absolute);
    if (!made.isDir())
        return false;
    *folder = QDir(made.absoluteFilePath()).absolutePath();
    return true;
}
} // namespace

void AnnotationToolbar::SlotCaptureRequest()
{
    hideToolbar(true);
    matchCanvasesToScreens();
    emit SignalCaptureRequest();
}

void AnnotationToolbar::matchCanvasesToScreens()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int screen : screenNumbers()) {
        WhiteBoard* canvas = m_canvases.value(screen);
        if (screen >= screens.size() && !canvas->isPrimary())
            delete m_canvases.take(screen);
    }
    for (int screen = 0; screen < screens.size(); ++screen) {
        if (!m_canvases.contains(screen))
            addCanvas(screen);
        else if (!m_canvases.value(screen)->isPrimary())
            m_canvases.value(screen)->SetScreenOffset(screens.at(screen)->geometry().topLeft());
    }
}

void AnnotationToolbar::SlotCaptureConfirm(const AnnotateScreenCaptureHash& screenShots)
{
    QList<int> numbers = screenShots.keys();
    std::sort(numbers.begin(), numbers.end());
    for (int screen : numbers) {
        WhiteBoard* canvas = m_canvases.value(screen);
        if (!canvas)
            continue;
        canvas->SlotCaptureConfirm(screenShots.value(screen));
        if (!canvas->isPrimary())
            canvas->SlotBackgroundImage();
    }
    // After the primary canvas: a window manager keeps the toolbar above it only when the canvas
    // is on screen as the toolbar maps.
    showToolbar(true);
    emit SignalAnnotationVisible(true);
}

QString AnnotationToolbar::autoSaveFileName() const
{
    return QStringLiteral("%1/%2%3.png")
        .arg(m_workingDirectory, m_fileNamePrefix, m_clock().toString(QStringLiteral("_dd-MM-yy_hh.mm.ss")));
}

QImage AnnotationToolbar::composeScreens(const QList<QImage>& pictures)
{
    QSize size(0, 0);
    for (const QImage& picture : pictures)
        size = QSize(size.width() + picture.width(), qMax(size.height(), picture.height()));
    QImage composed(size, QImage::Format_RGB32);
    // Below a screen lower than the tallest one there is nothing to show.
    composed.fill(Qt::white);
    QPainter painter(&composed);
    int x = 0;
    for (QImage picture : pictures) {
        // Device pixels side by side, whatever scale each screen has.
        picture.setDevicePixelRatio(1);
        painter.drawImage(x, 0, picture);
        x += picture.width();
    }
    return composed;
}

bool AnnotationToolbar::saveAnnotation(const QString& path)
{
    // The canvases hold what the user sees: background, shapes and texts. Nothing is grabbed from
    // the screen, so no toolbar or dialog is in the file and no shape ends up in a background.
    QList<QImage> pictures;
    for (int screen : screenNumbers())
        pictures.append(m_canvases.value(screen)->picture());
    const QImage composed = composeScreens(pictures);
    QSaveFile file(path);
    QImageWriter writer(&file, "PNG");
    QString problem;
    if (!file.open(QIODevice::WriteOnly))
        problem = file.errorString();
    else if (!writer.write(composed))
        problem = writer.errorString();
    else if (!commitSaveFile(file, &problem) && problem.isEmpty())
        problem = file.errorString();
    if (problem.isEmpty())
        return true;
    file.cancelWriting();
    LogWindow::Log(QStringLiteral("Annotation: saving %1 failed: %2").arg(path, problem), kLogLevelErrors);
    showErrorDialog(QStringLiteral("E3010005: ") + tr("Failed to save to %1").arg(path) + QStringLiteral("\n") + problem,
                    this);
    return false;
}

bool AnnotationToolbar::hasDrawing() const
{
    for (WhiteBoard* canvas : m_canvases) {
        if (canvas->hasDrawing())
            return true;
    }
    return false;
}

bool AnnotationToolbar::drawingToSave()
{
    if (hasDrawing())
        return true;
    // A picture of the desktop alone is no annotation: the user is told instead of finding one.
    openInfoDialog(tr("Save Annotation"), tr("Nothing is drawn on the screen, so there is no annotation to save."),
                   this);
    return false;
}

void AnnotationToolbar::SlotSaveFile()
{
    if (drawingToSave())
        saveAnnotation(autoSaveFileName());
}

void AnnotationToolbar::includeWhileRunning(QWidget* window, const std::function<void()>& run)
{
    const WId id = window->winId();
    if (m_host)
        m_host->includeWindowInCapture(id, true);
    run();
    window->hide();
    if (m_host)
        m_host->includeWindowInCapture(id, false);
}

void AnnotationToolbar::SlotSaveFileMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("saveBgButtonMenu"));
    menu.setTitle(tr("Save"));
    QAction* saveAs = menu.addAction(tr("Save As"));
    saveAs->setObjectName(QStringLiteral("actionSaveAs"));
    QFont bold = saveAs->font();
    bold.setWeight(QFont::Bold);
    saveAs->setFont(bold);
    QAction* folder = menu.addAction(tr("Set Working Directory"));
    folder->setObjectName(QStringLiteral("actionSaveWorkFolder"));
    QAction* prefix = menu.addAction(tr("Set Filename Prefix"));
    prefix->setObjectName(QStringLiteral("actionFileNamePrefix"));
    // Queued: each dialog runs after the menu has closed.
    connect(saveAs, &QAction::triggered, this, &AnnotationToolbar::SlotSaveFileDialog, Qt::QueuedConnection);
    connect(folder, &QAction::triggered, this, &AnnotationToolbar::SlotDirectoryDialog, Qt::QueuedConnection);
    connect(prefix, &QAction::triggered, this, &AnnotationToolbar::SlotFileNamePrefixDialog, Qt::QueuedConnection);
    includeWhileRunning(&menu, [&] { menu.exec(globalPos); });
}

void AnnotationToolbar::SlotSaveFileDialog()
{
    if (!drawingToSave())
        return;
    QFileDialog dialog(this, tr("Save Annotation To File"), autoSaveFileName(), QStringLiteral("*.png"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString file = chooseIn(dialog);
    if (!file.isEmpty())
        saveAnnotation(file);
}

QString AnnotationToolbar::chooseIn(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::List);
    int result = QDialog::Rejected;
    includeWhileRunning(&dialog, [&] { result = dialog.exec(); });
    const QStringList chosen = dialog.selectedFiles();
    return result == QDialog::Accepted && !chosen.isEmpty() ? chosen.first() : QString();
}

void AnnotationToolbar::SlotFileNamePrefixDialog()
{
    bool ok = false;
    const QString prefix =
        QInputDialog::getText(this, tr("Enter File Prefix"), tr("Text:"), QLineEdit::Normal, m_fileNamePrefix, &ok);
    if (ok && !prefix.isEmpty())
        m_fileNamePrefix = prefix;
}

void AnnotationToolbar::SlotDirectoryDialog()
{
    QFileDialog dialog(this, tr("Choose Working Directory"), m_workingDirectory);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    QString folder = chooseIn(dialog);
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    setWorkingDirectory(folder);
}

bool AnnotationToolbar::setWorkingDirectory(const QString& path)
{
    // The process's current directory stays: other parts of the program resolve paths in it.
    return takeFolder(path, &m_workingDirectory);
}

bool AnnotationToolbar::setLoadPath(const QString& path)
{
    return takeFolder(path, &m_loadPath);
}

void AnnotationToolbar::SlotSetNewLoadPath(const QString& path)
{
    if (!path.isEmpty())
        setLoadPath(QFileInfo(path).absoluteFilePath());
}

void AnnotationToolbar::SlotLoadFileListMenu(const QPoint& globalPos)
{
    const QDir folder(m_workingDirectory);
    if (!folder.exists())
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("loadFileListMenu"));
    menu.setTitle(tr("Working Directory"));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (!isAnnotationPicture(name))
            continue;
        QAction* action = menu.addAction(name);
        // The text may gain mnemonics; the file name is kept as it is.
        action->setData(name);
    }
    // A menu without entries opens as no window at all, yet holds the pointer until the next
    // click: the user is told instead that there is nothing to load.
    if (menu.isEmpty())
        menu.addAction(tr("No Saved Annotations"))->setEnabled(false);
    connect(&menu, &QMenu::triggered, this, &AnnotationToolbar::SlotLoadFileSelected);
    includeWhileRunning(&menu, [&] { menu.exec(globalPos); });
    disconnect(&menu, &QMenu::triggered, this, &AnnotationToolbar::SlotLoadFileSelected);
}

void AnnotationToolbar::SlotLoadFileSelected(QAction* action)
{
    if (!action)
        return;
    // A bare name: the canvases take it in the working directory.
    m_currentLoadFile = action->data().toString().trimmed();
    loadIntoCanvases(m_currentLoadFile);
}

void AnnotationToolbar::SlotLoadFileDialog()
{
    QFileDialog dialog(this, tr("Load Annotation From File"), m_loadPath, tr("Images: *.png *.gif *.jpg *.jpeg *.bmp"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The detail columns take the width their texts need, and the dialog grows to show them all:
    // the date column was cut off. A column widens whenever the file details it shows come in,
    // which may be after the folder counts as read, so the dialog follows each widening.
    for (QTreeView* details : dialog.findChildren<QTreeView*>()) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        const auto fit = [&dialog, details] {
            const int missing = details->header()->length() - details->viewport()->width();
            if (missing > 0)
                dialog.resize(dialog.width() + missing + details->frameWidth() * 2, dialog.height());
        };
        connect(details->header(), &QHeaderView::sectionResized, &dialog, fit, Qt::QueuedConnection);
        if (auto* files = qobject_cast<QFileSystemModel*>(details->model()))
            connect(files, &QFileSystemModel::directoryLoaded, &dialog, fit, Qt::QueuedConnection);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().first();
    const QString folder = QFileInfo(file).absolutePath();
    if (folder != m_loadPath)
        setLoadPath(folder);
    m_currentLoadFile = QFileInfo(file).absoluteFilePath();
    loadIntoCanvases(m_currentLoadFile);
}

void AnnotationToolbar::loadIntoCanvases(const QString& path)
{
    // A saved file is cut back into the screens it was joined from, left to right.
    int x = 0;
    for (int screen : screenNumbers()) {
        WhiteBoard* canvas = m_canvases.value(screen);
        canvas->loadBackgroundFile(path, QPoint(x, 0));
        x += qRound(canvas->width() * canvas->devicePixelRatioF());
    }
}
