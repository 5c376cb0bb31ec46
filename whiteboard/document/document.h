#pragma once

#include "whiteboard/document/graphicsscene.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>

namespace KX {

class ArrowLine;
class Brush;
class Ellipse;
class HighLighter;
class Image;
class ItemHandle;
class Line;
class Polygon;
class Text;

// The normal whiteboard slide: the scene plus its handles, preview items, pointer mode and the
// factories that make new shapes with the slide's ids and z values.
class Document : public GraphicsScene
{
    Q_OBJECT

public:
    static constexpr int kResizeHandles = 8;

    Document(WhiteboardHost* window, SlideWorkbook* workbook, int slideId);
    ~Document() override;

    int slideKind() const override { return 0; }
    bool takesDocumentItems() const override { return true; }
    int currentToolForView() const override { return activeTool; }

    void addShape(Item* item) override;
    void setShapeOpacity(Item* item, double value) override;
    void addItemHandles() override;
    void removePointHandles() override;
    void hideItemHandles() override;
    void selectAll() override;

    QGraphicsView* view() const;
    void setPointerMode(int mode, bool unused = false);
    void setRubberBandSelection(bool on);
    void hideMiniToolbars();
    void showUrlToolbarFor(Text* item) override;
    void applyTextDefaults() {}

    Image* createImage(const QPixmap& pixmap, double opacity, int imageId);
    Image* createImage(const QPixmap& pixmap, int imageId) { return createImage(pixmap, 1.0, imageId); }
    Brush* createBrush(const QPainterPath& path, const QBrush& brush, const QPen& pen, double opacity);
    Polygon* createPolygon(const QPolygonF& points, const QBrush& brush, const QPen& pen, double opacity);
    HighLighter* createHighlighter(const QPainterPath& path, const QPen& pen, double opacity);
    ArrowLine* createArrowLine(const QLineF& line, const QPen& pen, double opacity);
    Line* createLine(const QLineF& line, const QPen& pen, double opacity);
    Text* createText(const QString& html, double opacity);
    Ellipse* createEllipse(const QRectF& rect, const QBrush& brush, const QPen& pen, double opacity);

    int activeTool = Item::SelectTool;
    int activeToolStyle = -1;
    double opacity = 1.0;
    int polygonSides = 3;
    int textAlignment = 0;
    int pointerMode = 2;
    QPointF livePointerPos;
    QRectF textBoxRect;
    int liveTextItemId = -1;
    bool editingText = false;

    Polygon* previewPolygon;
    Brush* previewBrush;
    Ellipse* previewEllipse;
    ArrowLine* previewArrow;
    HighLighter* previewHighlighter;
    ItemHandle* rotateHandle;
    ItemHandle* resizeHandles[kResizeHandles];
    QList<ItemHandle*> pointHandles;
    QTimer pointerTimer;
    QTimer textTimer;
    QNetworkAccessManager networkManager;

public slots:
    void SlotUrlMiniToolbarButtonPressed(int button);
    void undoStackIndexChanged(int index);
    void slotCurrentToolChanged(KX::Item::EItem tool, KX::Item::EItemStyle style) override;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    template <typename T>
    T* placed(T* item);

    QPointer<Text> m_urlToolbarItem;
};

} // namespace KX
