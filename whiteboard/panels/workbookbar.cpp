#include "whiteboard/panels/workbookbar.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookhost.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabBar>

namespace KX {

namespace {

const QString kDefaultName = QStringLiteral("workbook");
const QString kAutosaveSuffix = QStringLiteral(".kxd.autosave");
const QString kBackupSuffix = QStringLiteral(".bak");
// Hex digits of the path digest in a saved workbook's copy name.
constexpr int kPathDigestChars = 16;

} // namespace

WorkbookBar::WorkbookBar(WorkbookHost* window)
    : QTabWidget(nullptr), m_window(window)
{
    setUsesScrollButtons(true);
    setMovable(true);
    setTabsClosable(true);
    tabBar()->setDrawBase(true);
    tabBar()->setAutoFillBackground(true);
    setAutoFillBackground(true);
    connect(this, &QTabWidget::tabCloseRequested, this, qOverload<int>(&WorkbookBar::removeWorkbook));
    connect(this, &QTabWidget::currentChanged, this, &WorkbookBar::workbookTabChanged);
}

WorkbookBar::~WorkbookBar()
{
    // Workbooks without a tab are children too; the tab changes their going causes reach no one.
    disconnect(this, &QTabWidget::currentChanged, this, &WorkbookBar::workbookTabChanged);
    qDeleteAll(m_workbooks);
    m_workbooks.clear();
}

int WorkbookBar::newWorkbook(const QString& name, int id, bool enable, bool notify)
{
    if (id == -1)
        id = nextWorkbookId();
    auto* workbook = new Workbook(this, m_window, id, name, !enable);
    if (Workbook* previous = m_workbooks.value(id))
        removeWorkbookTab(previous);
    m_workbooks.insert(id, workbook);
    const QString title = name == kDefaultName ? kDefaultName + QString::number(id + 1) : name;
    workbook->name = title;
    if (!enable)
        removeViewerTabs();
    setCurrentIndex(addTab(workbook, title));
    if (notify && m_window)
        m_window->setWorkbookActionsEnabled(count() > 0);
    return id;
}

void WorkbookBar::removeViewerTabs()
{
    for (int i = 0; i < count();) {
        Workbook* workbook = workbookAt(i);
        if (workbook && workbook->isReadOnly())
            removeTab(i);
        else
            ++i;
    }
}

Workbook* WorkbookBar::workbookAt(int index) const
{
    return qobject_cast<Workbook*>(widget(index));
}

QString WorkbookBar::autosavePath(const QString& folder, const QString& workbookName, const QString& fileName,
                                  int workbookId)
{
    // A saved workbook's copy is found again from its file when the file is opened, in any later
    // run: it is named after the file and a digest of its whole path, so "plan.kxd" of two folders
    // keeps two copies. A never-saved one carries its id, so two workbooks of the same name keep apart.
    const QFileInfo file(fileName);
    QString base = file.fileName().isEmpty() ? workbookName : file.completeBaseName();
    // A name may come from a presenter: nothing in it may act as a separator or reach elsewhere.
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 ()._-]")), QStringLiteral("_"));
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    base = base.left(kMaxAutosaveNameLength).trimmed();
    QString name;
    if (file.fileName().isEmpty()) {
        name = QStringLiteral("%1_%2%3").arg(base).arg(workbookId).arg(kAutosaveSuffix);
    } else {
        const QByteArray digest = QCryptographicHash::hash(QDir::cleanPath(file.absoluteFilePath()).toUtf8(),
                                                           QCryptographicHash::Sha256);
        name = QStringLiteral("%1_%2%3").arg(base, QString::fromLatin1(digest.toHex().left(kPathDigestChars)),
                                             kAutosaveSuffix);
    }
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
    if (QFileInfo(path).absolutePath() != root)
        return QString();
    return path;
}

QString WorkbookBar::putAsideAutosave(const QString& path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return QString();
    QString aside = path + kBackupSuffix;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = QStringLiteral("%1.%2%3").arg(path).arg(n).arg(kBackupSuffix);
    return QFile::rename(path, aside) ? aside : QString();
}

QString WorkbookHost::autosavePath(Workbook* workbook) const
{
    return WorkbookBar::autosavePath(autosaveFolder(), workbook->name, workbook->fileName, workbook->id());
}

bool WorkbookBar::removeWorkbook(int index, bool force)
{
    Workbook* workbook = workbookAt(index);
    if (!workbook)
        return false;
    if (workbook->isReadOnly() && !force)
        return false;
    bool removed = true;
    if (workbook->isModified()) {
        QWidget* parent = m_window ? m_window->dialogParent() : nullptr;
        const auto answer = PanelQuestions::ask(
            QMessageBox::Warning, tr("Close workbook"),
            tr("You will lose all unsaved changes if the workbook is closed.\nDo you want to save the workbook?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent, QMessageBox::Save);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Save) {
            removed = m_window && m_window->saveDocument(workbook->id());
        } else if (answer == QMessageBox::Discard) {
            if (m_window) {
                // A copy that cannot be moved stays where it is; that is no reason to stay open.
                putAsideAutosave(m_window->autosavePath(workbook));
            }
        } else {
            removed = false;
        }
    }
    if (removed) {
        workbook->sendRemoveWorkbook();
        removeWorkbookTab(workbook);
    }
    if (m_window)
        m_window->setWorkbookActionsEnabled(count() > 0);
    return removed;
}

void WorkbookBar::removeWorkbookTab(Workbook* workbook)
{
    if (!workbook)
        return;
    m_removingWorkbook = true;
    const int index = indexOf(workbook);
    if (index >= 0)
        removeTab(index);
    m_workbooks.remove(workbook->id());
    delete workbook;
    if (count() > 0 && m_window) {
        const bool presenting = m_window->slideHost() && m_window->slideHost()->isPresenter();
        if (presenting)
            m_window->uploadSlideImages(currentWorkbook(), currentScene());
        else if (currentWorkbook())
            m_window->sendCurrentSlide(currentWorkbook()->id(), currentSlideId());
    }
    m_removingWorkbook = false;
}

void WorkbookBar::removeSharedWorkbooks()
{
    const QList<Workbook*> all = m_workbooks.values();
    for (Workbook* workbook : all) {
        if (workbook->isReadOnly())
            removeWorkbookTab(workbook);
    }
}

void WorkbookBar::setCurrentWorkbook(int workbookId)
{
    if (Workbook* workbook = workbookById(workbookId))
        setCurrentWidget(workbook);
}

void WorkbookBar::showSharedWorkbook(int workbookId, int slideId)
{
    Workbook* workbook = workbookById(workbookId);
    if (!workbook)
        return;
    if (workbook->isReadOnly()) {
        removeViewerTabs();
        addTab(workbook, workbook->name);
    }
    setCurrentWidget(workbook);
    workbook->showSlide(workbookId, slideId);
}

void WorkbookBar::refreshSharedWorkbooks()
{
    const QList<Workbook*> all = m_workbooks.values();
    for (Workbook* workbook : all) {
        if (!workbook->isReadOnly())
            continue;
        if (Document* slide = workbook->currentScene())
            showSharedWorkbook(workbook->id(), slide->slideId);
    }
}

void WorkbookBar::resetWorkbooks()
{
    for (Workbook* workbook : qAsConst(m_workbooks)) {
        workbook->announced = false;
        workbook->setSlidesAnnounced(false);
        workbook->imageCache().resetSentFlags();
    }
}

void WorkbookBar::rebuildTabs()
{
    while (count() > 0)
        removeTab(0);
    for (Workbook* workbook : qAsConst(m_workbooks)) {
        workbook->rebuildSlideTabs();
        addTab(workbook, workbook->name);
    }
}

void WorkbookBar::setWorkbookTitle(int index, const QString& title)
{
    if (workbookAt(index))
        setTabText(index, title);
}

Workbook* WorkbookBar::currentWorkbook() const
{
    return workbookAt(currentIndex());
}

Document* WorkbookBar::currentScene() const
{
    Workbook* workbook = currentWorkbook();
    return workbook ? workbook->currentScene() : nullptr;
}

GraphicsScene* WorkbookBar::currentView() const
{
    Workbook* workbook = currentWorkbook();
    return workbook ? workbook->currentView() : nullptr;
}

int WorkbookBar::currentSlideId() const
{
    Document* slide = currentScene();
    return slide ? slide->slideId : -1;
}

int WorkbookBar::currentSlideCount() const
{
    Workbook* workbook = currentWorkbook();
    return workbook ? workbook->count() : -1;
}

Document* WorkbookBar::document(int workbookId, int slideId) const
{
    Workbook* workbook = workbookById(workbookId);
    return workbook ? workbook->document(slideId) : nullptr;
}

GraphicsScene* WorkbookBar::scene(int workbookId, int slideId) const
{
    Workbook* workbook = workbookById(workbookId);
    return workbook ? workbook->scene(slideId) : nullptr;
}

Document* WorkbookBar::sharedScene() const
{
    for (Workbook* workbook : m_workbooks) {
        if (workbook->isReadOnly())
            return workbook->currentScene();
    }
    return nullptr;
}

bool WorkbookBar::hasWorkbooks() const
{
    for (Workbook* workbook : m_workbooks) {
        if (workbook->isReadOnly())
            return true;
    }
    return false;
}

int WorkbookBar::workbookIdForFile(const QString& path) const
{
    const QString wanted = QDir::fromNativeSeparators(path);
    for (Workbook* workbook : m_workbooks) {
        if (QDir::fromNativeSeparators(workbook->fileName) == wanted)
            return workbook->id();
    }
    return -1;
}

QString WorkbookBar::slideName(int workbookId, int index) const
{
    Workbook* workbook = workbookById(workbookId);
    return workbook ? workbook->slideTitle(index) : QString();
}

bool WorkbookBar::hasContent(int workbookId) const
{
    Workbook* workbook = workbookById(workbookId);
    return workbook && workbook->hasContent();
}

bool WorkbookBar::isWorkbookModified(int index) const
{
    Workbook* workbook = workbookAt(index);
    return workbook && workbook->isModified();
}

bool WorkbookBar::anyWorkbookModified() const
{
    for (int i = 0; i < count(); ++i) {
        if (isWorkbookModified(i))
            return true;
    }
    return false;
}

GraphicsScene* WorkbookBar::addSlideView(int workbookId, int slideId, int kind)
{
    Workbook* workbook = workbookById(workbookId);
    return workbook ? workbook->addSlideView(slideId, kind) : nullptr;
}

void WorkbookBar::addSlideToWorkbook(int workbookId, int slideId, const QString& name, bool markModified)
{
    Workbook* workbook = workbookById(workbookId);
    if (workbook && !name.isEmpty())
        workbook->renameSlide(slideId, name, markModified);
}

void WorkbookBar::renameSlide(int workbookId, int slideId, const QString& name)
{
    addSlideToWorkbook(workbookId, slideId, name, false);
}

void WorkbookBar::removeSlide(int workbookId, int slideId)
{
    if (Workbook* workbook = workbookById(workbookId))
        workbook->slideById(slideId);
}

void WorkbookBar::applyTextDefaults()
{
    for (Workbook* workbook : qAsConst(m_workbooks))
        workbook->applyTextDefaults();
}

void WorkbookBar::hideEditors()
{
    for (Workbook* workbook : qAsConst(m_workbooks))
        workbook->hideEditors();
}

void WorkbookBar::refreshPointers()
{
    for (Workbook* workbook : qAsConst(m_workbooks))
        workbook->resetPointerPositions();
}

void WorkbookBar::removeEmptySlidesAction()
{
    if (Workbook* workbook = currentWorkbook())
        workbook->removeEmptySlides();
}

void WorkbookBar::workbookTabChanged(int index)
{
    if (!m_window || (m_window->slideHost() && m_window->slideHost()->isLoading()))
        return;
    Workbook* workbook = workbookAt(index);
    if (!workbook)
        return;
    if (auto* slide = workbook->currentScene(); slide && workbook->currentDocumentView())
        m_window->tabChanged(workbook, slide);
}

} // namespace KX
