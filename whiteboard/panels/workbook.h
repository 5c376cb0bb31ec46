#pragma once

#include "whiteboard/document/slideworkbook.h"
#include "whiteboard/panels/workbookimagecache.h"

#include <QHash>
#include <QMultiMap>
#include <QPixmap>
#include <QTabWidget>

class QMenu;

namespace KX {

class Document;
class DocumentView;
class GraphicsScene;
class SlideMessageSink;
class WbNetworkImpl;
class WorkbookHost;

// One whiteboard document: its slides as tabs, their ids, names and order, the pictures they share
// and whether anything is unsaved. A viewer workbook (id above kMaxOwnWorkbookId) shows what a
// presenter shows and cannot be edited.
class Workbook : public QTabWidget, public SlideWorkbook
{
    Q_OBJECT

public:
    static constexpr int kMaxOwnWorkbookId = 0x0FFFFFFF;
    enum SlideKind { WhiteboardSlide = 0, BpmnSlide = 1 };
    // What a thumbnail's longer side takes at most, in pixels: a slide made huge by a peer or a
    // file still renders into a small picture.
    static constexpr int kMaxThumbnailSide = 2048;

    Workbook(QWidget* parent, WorkbookHost* window, int id, const QString& name, bool readOnly);
    ~Workbook() override;

    int id() const { return m_id; }
    QString name;
    QString fileName;
    bool announced = false;

    // Slides. `slideId` -1 draws a new id; null for an unknown kind.
    GraphicsScene* addSlideView(int slideId, int kind);
    Document* document(int slideId) const;
    GraphicsScene* scene(int slideId) const;
    Document* currentScene() const;
    GraphicsScene* currentView() const;
    DocumentView* currentDocumentView() const;
    GraphicsScene* sceneAt(int index) const;
    QList<QWidget*> slideViews() const { return m_slides.values(); }
    int maxSlideId() const;
    int lastSlideId() const { return m_lastSlideId; }
    bool containsScene(const GraphicsScene* scene) const;
    QString slideTitle(int index) const { return tabText(index); }
    WorkbookImageCache& imageCache() { return m_imageCache; }

    void removeSlideView(QWidget* view);
    void slideById(int slideId);
    void removeEmptySlides();
    void deleteAllSlides();
    void moveSlideTab(QWidget* view, int to);
    void setCurrentSlideIndex(int index);
    void showSlide(int workbookId, int slideId);
    void rebuildSlideTabs();

    // State.
    void setModifiedFlag() { m_modified = true; }
    bool isModified() const { return !m_readOnly && m_modified; }
    bool isReadOnly() const { return m_readOnly; }
    void readSlidesInfo();
    bool hasContent() const;
    void setSlidesAnnounced(bool announced);

    // Walks over the slides.
    void clearSelections();
    void hideEditors();
    void applyTextDefaults();
    void resetPointerPositions();
    QList<QPixmap> slideThumbnails() const;
    QMultiMap<int, int> imageSlideMap() const;
    // Writes every slide's history. False when a slide failed: the workbook then stays modified.
    bool saveSlideImage(SlideMessageSink* sink, bool modifiedAfter, int workbookIdForMessages, bool compressed);
    void resizeAllSlides(const QRectF& oldRect, const QRectF& newRect);
    QPixmap pixmapFromCache(int imageId);
    void sendSlideImages(int slideId);
    void sendRemoveWorkbook();

    // Description maps, to the session and into files (kind 6). Nothing without a sink.
    void writeDocumentInfo(WbNetworkImpl* sink, const QString& fileName, const QString& clientInfo, bool full);
    void writeCurrentSlideInfo(WbNetworkImpl* sink, GraphicsScene* scene, bool full);
    void saveAdditionalInfo(WbNetworkImpl* sink, int workbookId, const QString& fileName, const QString& clientInfo,
                            bool full);
    // Applies the slide maps a file's replay stored in the slides, and orders the tabs by them.
    void loadSlidesInfo(const QString& path);

    // SlideWorkbook.
    int workbookId() const override { return m_id; }
    QByteArray cachedImageBytes(int imageId) const override { return m_imageCache.image(imageId).data; }
    void setModified(bool modified) override;
    bool isViewer() const override { return m_readOnly; }
    void renameSlide(int slideId, const QString& name, bool markModified) override;

    // The tab the last slide menu was opened for; -1 before any.
    int contextIndex() const { return m_contextIndex; }
    QMenu* contextMenu() const { return m_contextMenu; }

signals:
    void updateImagesFromCacheSignal();

public slots:
    void currentSlideChanged(int index);
    void tabPositionChanged(int from, int to);
    void removeSlideAction();
    void renameSlideAction();
    void duplicateSlideAction();
    void slidesTabBarContextMenuRequested(const QPoint& pos);
    void updateImagesFromCacheSlot();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* contextView() const;
    QVariantMap documentMap(const QString& fileName, const QString& clientInfo) const;
    void debugLog(const QString& line) const;
    void releaseSlide(QWidget* view, bool now);

    WorkbookHost* m_window;
    int m_id;
    QMenu* m_contextMenu;
    QAction* m_deleteAction;
    QAction* m_renameAction;
    QAction* m_duplicateAction;
    int m_contextIndex = -1;
    bool m_modified = false;
    QHash<int, QWidget*> m_slides;
    bool m_readOnly;
    WorkbookImageCache m_imageCache;
    int m_lastSlideId = -1;
};

} // namespace KX
