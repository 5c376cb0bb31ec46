#pragma once

#include <QFont>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVariantMap>

class QAbstractItemView;
class QComboBox;

namespace KX {

class DocumentHost;
class GraphicsScene;
class GraphicsView;
class Text;

// What a slide needs of the whiteboard window. The window (a layer up) implements it; slides keep a
// pointer to it and never own it. Tests implement it with a recorder.
class WhiteboardHost
{
public:
    virtual ~WhiteboardHost() = default;

    // Hands a command map on; the window decides whether and where the message goes.
    virtual bool sendCommand(int workbookId, int slideId, int itemId, int stackPosition, const QVariantMap& map, bool clearAbove) = 0;

    virtual bool isLoading() const = 0;
    virtual bool isPresenter() const = 0;
    virtual bool isPresentationPaused() const = 0;
    virtual bool isTakingSnapshot() const = 0;
    virtual bool isDuplicatingSlide() const = 0;
    virtual bool localPointerOn() const = 0;

    virtual QSize defaultCanvasSize() const = 0;
    virtual void setDefaultCanvasSize(const QSize& size) = 0;
    virtual double uiScale() const = 0;
    virtual QFont currentTextFont() const = 0;
    virtual QString linkRewriteRules() const = 0;
    // The signed-in account's display name; empty when unknown. Written as a workbook's owner.
    virtual QString accountDisplayName() const = 0;

    // Participants' pointers as the slides paint them: scene position and name.
    virtual QList<QPair<QPointF, QString>> pointerPositions() const = 0;
    virtual bool showPointerNames() const = 0;
    // The window's zoom box: percentage entries with their percentage as data, then the fit entries.
    virtual QComboBox* zoomBox() = 0;

    // The window's undo view of the undo group, and the list that shows a slide's history without
    // its hidden commands; null until the window has built them.
    virtual QAbstractItemView* undoView() = 0;
    virtual QAbstractItemView* customHistoryView() = 0;

    virtual void requestQmlViewUpdate() = 0;
    virtual void updateActions() = 0;
    virtual void debugLogMessage(const QString& line) = 0;
    virtual void logMessage(const QString& line) = 0;

    // Tool changes and the window's property controls.
    virtual void stopLocalPointer() = 0;
    virtual void captureScreen() = 0;
    virtual void addImage() = 0;
    virtual void backgroundFromUrl(bool) = 0;
    virtual void setPropertiesFromItemType(int tool, int previousTool, int style, int previousFillStyle) = 0;
    virtual void setPropertiesFromItemStyle(int style) = 0;

    // Links and text items. `url` has passed the link checks already.
    virtual void openUrlForEveryone(const QString& url, bool send) = 0;
    virtual void showUrlToolbar(Text* item, bool launchForEveryone, bool edit) = 0;
    virtual void hideUrlToolbar() = 0;
    virtual void editUrlLink(Text* item) = 0;

    // Stores a picture in the workbook's image cache; the new image id, -1 on failure.
    virtual int addPixmapToImageCache(int workbookId, int slideId, const QPixmap& pixmap) = 0;
    virtual int loadImageFileToCache(int workbookId, int slideId, const QString& path) = 0;

    // What the editing of a normal slide needs besides; null where slides are not edited.
    virtual DocumentHost* documentHost() = 0;

    // A slide's view changed its size, wherever it is shown (a fit to its size follows it).
    virtual void slideViewResized(GraphicsView* view) { Q_UNUSED(view) }
    // Whether `slide` is the one the user works on. Every slide hears the palette; what a pick
    // does beyond the slide's own tool (a dialog, the panels) happens once, for this one.
    virtual bool isCurrentSlide(const GraphicsScene* slide) const
    {
        Q_UNUSED(slide)
        return true;
    }
};

} // namespace KX
