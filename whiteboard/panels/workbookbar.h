#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QTabWidget>

namespace KX {

class Document;
class GraphicsScene;
class Workbook;
class WorkbookHost;

// The open workbooks of the whiteboard window, one tab each, and the one viewer tab that shows
// what another participant presents. Hands out workbook ids, which are never reused.
class WorkbookBar : public QTabWidget
{
    Q_OBJECT

public:
    // Autosave names keep this much of a workbook's name: a presenter's name cannot make them long.
    static constexpr int kMaxAutosaveNameLength = 64;

    explicit WorkbookBar(WorkbookHost* window);
    ~WorkbookBar() override;

    int newWorkbook(const QString& name, int id, bool enable, bool notify);
    int nextWorkbookId() { return ++m_lastWorkbookId; }
    bool closeCurrentWorkbook() { return removeWorkbook(currentIndex(), true); }
    void removeWorkbookTab(Workbook* workbook);
    void removeSharedWorkbooks();
    void setCurrentWorkbook(int workbookId);
    void showSharedWorkbook(int workbookId, int slideId);
    void refreshSharedWorkbooks();
    void resetWorkbooks();
    void rebuildTabs();
    void setWorkbookTitle(int index, const QString& title);
    bool isRemovingWorkbook() const { return m_removingWorkbook; }

    // Lookups.
    Workbook* workbookById(int workbookId) const { return m_workbooks.value(workbookId); }
    QList<int> workbookIds() const { return m_workbooks.keys(); }
    Workbook* currentWorkbook() const;
    QString currentWorkbookName() const { return tabText(currentIndex()); }
    Document* currentScene() const;
    GraphicsScene* currentView() const;
    int currentSlideId() const;
    int currentSlideCount() const;
    Document* document(int workbookId, int slideId) const;
    GraphicsScene* scene(int workbookId, int slideId) const;
    Document* sharedScene() const;
    bool hasWorkbooks() const;
    int workbookIdForFile(const QString& path) const;
    QString slideName(int workbookId, int index) const;
    bool hasContent(int workbookId) const;
    bool isWorkbookModified(int index) const;
    bool anyWorkbookModified() const;

    // Forwarders to one workbook.
    GraphicsScene* addSlideView(int workbookId, int slideId, int kind);
    void addSlideToWorkbook(int workbookId, int slideId, const QString& name, bool markModified);
    void renameSlide(int workbookId, int slideId, const QString& name);
    void removeSlide(int workbookId, int slideId);
    void applyTextDefaults();
    void hideEditors();
    void refreshPointers();

    // The workbook's autosave copy: a name made safe from the workbook's file name, or from its name
    // and id when never saved, always inside `folder`. Empty when no such path can be made.
    static QString autosavePath(const QString& folder, const QString& workbookName, const QString& fileName,
                                int workbookId);
    // Puts an autosave copy aside under its name with ".bak" appended; where an earlier copy of that
    // name was put aside already, as "<name>.2.bak", "<name>.3.bak" and on: each one is kept. The
    // path it now has; empty when it could not be moved.
    static QString putAsideAutosave(const QString& path);

public slots:
    bool removeWorkbook(int index, bool force);
    bool removeWorkbook(int index) { return removeWorkbook(index, false); }
    void removeEmptySlidesAction();

private slots:
    void workbookTabChanged(int index);

private:
    Workbook* workbookAt(int index) const;
    // Takes every viewer workbook's tab off the bar; the workbooks stay.
    void removeViewerTabs();

    WorkbookHost* m_window;
    QHash<int, Workbook*> m_workbooks;
    int m_lastWorkbookId = -1;
    bool m_removingWorkbook = false;
};

} // namespace KX
