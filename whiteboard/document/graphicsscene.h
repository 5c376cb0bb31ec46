#pragma once

#include "whiteboard/items/item.h"
#include "whiteboard/items/itemslide.h"
#include "whiteboard/items/itemstate.h"

#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QVariantMap>

#include <vector>

class QComboBox;

namespace KX {

class SlideMessageSink;
class SlideWorkbook;
class UndoStack;
class WhiteboardHost;

// Base of every whiteboard slide: holds its items and undo stack and offers the item operations
// through which every change of the slide is made (the undo commands call them).
class GraphicsScene : public QGraphicsScene, public ItemSlide
{
    Q_OBJECT

public:
    enum BackgroundStyle { Stretched = 0, Tiled = 1, Centered = 2, Scaled = 3, NotScaled = 4 };
    static constexpr int kGridStep = 10;
    // The side of a drawn live pointer.
    static constexpr int kPointerSide = 24;
    // The highest item id a slide takes from a peer or a file: its counter then stays far from
    // overflowing, however many items are drawn afterwards.
    static constexpr int kMaxItemId = (1 << 30) - 1;
    // What the decoded pictures of one slide (background, images, texts' renderings, also those of
    // items only its undo stack still holds) may take together: one picture at the per-picture
    // limit, so pictures sent to a slide cannot add up to gigabytes.
    static constexpr qint64 kMaxPictureBytes = BoundedImage::kMaxBytes;
    // The slide sizes, in scene units, that the resize dialog offers.
    static constexpr int kMinSlideWidth = 16;
    static constexpr int kMaxSlideWidth = 16000;
    static constexpr int kMinSlideHeight = 8;
    static constexpr int kMaxSlideHeight = 8000;

    GraphicsScene(WhiteboardHost* window, SlideWorkbook* workbook, int slideId, const QRectF& sceneRect);
    ~GraphicsScene() override;

    WhiteboardHost* window;
    SlideWorkbook* workbook;
    int lastItemId = -1;
    int slideId;
    int backgroundImageId = -1;
    bool gridSnap = false;
    bool gridVisible = false;
    double zoom = 1.0;
    QString zoomTextValue;
    QPixmap backgroundPixmap;
    bool slideSent = false;
    int savedUndoIndex = 0;
    QVariantMap slideInfo;
    QPen currentPen;
    QBrush currentBrush = QBrush(Qt::NoBrush);
    int currentBrushStyle = Item::OutlineStyle;
    QString backgroundLink;
    QString backgroundLinkExpiry;
    QImage pointerImage;
    double nextZValue = 0.0;
    int currentTool = -1;
    int currentToolStyle = -1;
    int backgroundStyle = NotScaled;
    qint64 pictureBudget = kMaxPictureBytes;

    int nextItemId() override;
    int workbookId() const override;
    UndoStack* getUndoStack() const { return m_undoStack; }
    // How an item looked when the last command that added or changed it finished: what an undo
    // puts back exactly, and where an edit shown live before its command (a drag) started from.
    // Null when no command has touched the item.
    const ItemState* committedState(const Item* item) const;
    void commitState(Item* item);
    void forgetState(const Item* item) { m_committed.remove(item); }
    // Takes an item whose add command a limited stack trimmed while done; deleted with the slide.
    void adoptItem(Item* item) { m_adopted.push_back(item); }
    double zoomFactor() const { return zoom; }
    QString zoomText() const { return zoomTextValue; }
    void setZoomText(const QString& text) { zoomTextValue = text; }
    static int snapToGrid(int v, int step);
    void setCurrentBrush(const QBrush& brush, int style);
    QSize defaultCanvasSize() const;
    void setDefaultCanvasSize(const QSize& size);
    // The slide as a picture whose longer side is at most `maxSide` pixels (0: the slide's size).
    static constexpr int kMaxRenderSide = 8192;
    QPixmap renderToPixmap(int maxSide = kMaxRenderSide);
    QByteArray getThumbnailArray();
    QRectF contentsRect() const;
    int itemIndex(int itemId);
    Item* itemById(int itemId);
    void setSlideInfo(const QVariantMap& info) { slideInfo = info; }
    void applySlideInfo(int workbookId);
    // Writes the undo stack, bottom to top, as command, image-link and undo-index messages. With
    // `compress`, what a compressed document does not keep is left out. False when the sink
    // refused the last command.
    bool sendHistory(SlideMessageSink* sink, int workbookId, bool compress);
    // The one view of the slide; null when it has none or several.
    QGraphicsView* firstView() const;
    // The tool a view follows for its drag mode after a key release.
    virtual int currentToolForView() const { return currentTool; }

    // Background and zoom.
    void applyBackgroundImage(const QPixmap& picture, const QString& path);
    void setZoomFactor(double factor);
    // Steps the window's zoom box by one entry for a wheel delta (Ctrl + wheel).
    static void stepZoomBox(QComboBox* box, int delta);
    QPixmap fittedBackground(const QPixmap& picture) const;

    // The item operations, in the order the commands and the replay rely on.
    virtual int slideKind() const = 0;
    virtual void addShape(Item* item);
    virtual void removeShape(Item* item);
    virtual void setShapeRect(Item* item, const QRectF& rect);
    virtual void setShapeText(Item* item, const QString& html);
    virtual void setShapePen(Item* item, const QPen& pen);
    virtual void setShapeBrush(Item* item, const QBrush& brush);
    virtual void setShapeOpacity(Item* item, double opacity);
    virtual void setShapePolygon(Item* item, const QPolygonF& points);
    virtual void setShapeLine(Item* item, const QLineF& line);
    virtual void setShapeRotateAngle(Item* item, double angle, const QPointF& pos);
    virtual void setShapeZOrder(Item* item, double z);
    virtual void moveShape(Item* item, const QPointF& pos);
    virtual void setShapeStyle(Item* item, int style);
    virtual void setBackgroundImage(int imageId);
    virtual void setBackgroundImageStyle(int style);
    virtual void setShapeClosed(Item* item, bool closed);
    virtual void mirrorShapeHorizontal(Item* item);
    virtual void mirrorShapeVertical(Item* item);
    virtual void setBackgroundRect(const QRectF& rect);
    virtual void addItemHandles() {}
    virtual void setItemHandles() {}
    virtual void removePointHandles() {}
    virtual void setPointHandles() {}
    virtual void hideItemHandles() {}
    virtual void selectAll();
    virtual Item* toItem(QGraphicsItem* graphics) const;

    // ItemSlide: what items ask of their slide.
    int itemSlideId() const override { return slideId; }
    bool takesDocumentItems() const override { return false; }
    Item* itemOnSlide(int itemId) override { return itemById(itemId); }
    qint64 pictureBytesLeft(const Item* replacing) override;
    void itemDebugLog(const QString& line) override;
    double uiScale() const override;
    QFont currentTextFont() const override;
    QString linkRewriteRules() const override;
    bool isDuplicatingSlide() const override;
    bool viewAllowsEditing() const override;
    void setUrlLinksEnabled(bool on) override { m_urlLinksEnabled = on; }
    bool urlLinksEnabled() const { return m_urlLinksEnabled; }
    // Whether this user may change the slide's links: not on a slide that shows another's.
    bool mayEditLinks() const;
    void showUrlToolbarFor(Text* item) override;
    void openUrl(const QString& url, bool forEveryone) override;
    void editText(Text* item) override;
    void editUrlLink(Text* item) override;

public slots:
    virtual void slotCurrentToolChanged(KX::Item::EItem tool, KX::Item::EItemStyle style);

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void applyDragModeForTool(int tool);
    // Keeps ids unique on the slide: the counter moves past an added item's id and never back,
    // also when an undone removal brings back an item with an older id.
    void noteItemId(int itemId);
    // A picture of the workbook's cache, decoded for `replacing` (an item, or null for the
    // background) within what is left of the slide's picture memory.
    QPixmap decodeCachedImage(int imageId, const Item* replacing);
    qint64 pictureBytesInUse(const Item* except, bool exceptBackground) const;

private slots:
    void sceneRectChanged(const QRectF& rect);

private:
    UndoStack* m_undoStack;
    std::vector<Item*> m_adopted;
    struct Committed
    {
        int itemId;
        ItemState state;
    };
    QHash<const Item*, Committed> m_committed;
    bool m_urlLinksEnabled = false;
};

} // namespace KX
