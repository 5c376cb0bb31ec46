#pragma once

#include "whiteboard/document/graphicsscene.h"

#include <QAuthenticator>
#include <QHash>
#include <QLineF>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainterPath>
#include <QPointer>
#include <QPolygon>
#include <QPolygonF>
#include <QSslError>
#include <QTimer>
#include <QVector>

#include <memory>

class QDialog;
class QGraphicsSceneMouseEvent;
class QKeyEvent;

namespace KX {

class ArrowLine;
class Brush;
class DocumentHost;
class Ellipse;
class HighLighter;
class Image;
class ItemHandle;
class Line;
class Polygon;
class SlideTextEditor;
class Text;

// The normal whiteboard slide: the scene plus the drawing tools, keyboard and handle editing, the
// live pointer and text, pictures, links and text editing. Every change it makes is an undo
// command; while a drag or a held key runs the items change directly and the end makes one
// command per item. Split by concern: documenttools.cpp, documentmouse.cpp, documentkeys.cpp,
// documenthandles.cpp, documentlive.cpp, documentimages.cpp, documentlinks.cpp, documenttext.cpp.
class Document : public GraphicsScene
{
    Q_OBJECT

public:
    static constexpr int kResizeHandles = 8;
    // Shift snaps a line's or a rotation's angle to steps of this many degrees.
    static constexpr int kAngleStep = 15;
    // Positions nearer than this are the same (an item that did not move).
    static constexpr double kSamePosition = 1e-12;
    // Live broadcasts go out at most this often; a timer sends the latest state after a pause.
    static constexpr int kPointerIntervalMs = 100;
    static constexpr int kTextIntervalMs = 300;
    // A linked picture may be this large on the wire, and follows at most this many redirects.
    static constexpr qint64 kMaxLinkedImageBytes = 32 << 20;
    static constexpr int kMaxLinkedImageRedirects = 5;
    // The live-text map carries the edited text's full item id under this key; the message's
    // number holds only its low byte, which older readers keep using.
    static constexpr char kLiveTextItemIdKey[] = "textItemId";

    Document(WhiteboardHost* window, SlideWorkbook* workbook, int slideId);
    ~Document() override;

    int slideKind() const override { return 0; }
    bool takesDocumentItems() const override { return true; }
    int currentToolForView() const override { return activeTool; }

    void addShape(Item* item) override;
    void setShapeOpacity(Item* item, double value) override;
    void addItemHandles() override;
    void setItemHandles() override;
    void removePointHandles() override;
    void setPointHandles() override;
    void hideItemHandles() override;
    void selectAll() override;
    // The rubber items are no shapes of the slide: lookups, the selection and ids never see them.
    Item* toItem(QGraphicsItem* graphics) const override;

    QGraphicsView* view() const;
    DocumentHost* host() const { return m_host; }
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

    // Drawing tools.
    void startShape(int tool, QPoint pos);
    void finishShape();
    void appendStrokePoint(QPoint pos, Item* stroke);
    void finishPolygonInProgress();
    void setPolygonInProgress(const QPolygon& points);

    // Live pointer and live text.
    void updatePointerPosition(QPointF pos);
    void updateLiveText();

    // Pictures and text.
    void addImage(const QPixmap& pixmap, bool select, const QString& path, QPointF pos);
    void requestLinkedImage(int shapeId, const QString& url, const QString& expire);
    // Fetches the links skipped while the window uploaded the workbook; the window calls it when
    // the upload has ended.
    void requestSkippedLinkedImages();
    void editText(Text* item, bool isNew);
    void editText(Text* item) override;

    // Fields, as the tools, keys, handles and live broadcasts use them.
    QVector<QPoint> polygonPoints;
    QPoint pressPos;
    bool mouseDown = false;
    bool rightButtonDrawing = false;
    bool rotating = false;
    bool doubleClicked = false;
    bool escapePressed = false;
    bool keyMovePending = false;
    bool keyPenWidthPending = false;
    bool pressOutsideSlide = false;
    bool editingText = false;
    int activeTool = Item::SelectTool;
    int activeToolStyle = -1;
    double opacity = 1.0;
    Polygon* previewPolygon;
    Brush* previewBrush;
    QPainterPath strokePath;
    bool strokePathEmpty = true;
    Ellipse* previewEllipse;
    ArrowLine* previewArrow;
    HighLighter* previewHighlighter;
    QRectF handleStartRect;
    double handleStartAngle = 0;
    ItemHandle* rotateHandle;
    ItemHandle* resizeHandles[kResizeHandles];
    QList<ItemHandle*> pointHandles;
    QLineF handleStartLine;
    QPolygonF handleStartPolygon;
    QPointF rotateStartPos;
    SlideTextEditor* textEditor = nullptr;
    int polygonSides = 3;
    QPointF handleGrabOffset;
    QRectF textBoxRect;
    int textAlignment = 0;
    int pointerMode = 2;
    QPointF livePointerPos;
    QTimer pointerTimer;
    QTimer textTimer;
    int liveTextItemId = -1;
    QNetworkAccessManager networkManager;
    // Pictures whose storage slot was asked for and not yet answered: item ids, -1 the background.
    QList<int> pendingUploads;
    // Set on a copy of a presenter's slide: the prefix of its pictures' storage names.
    QString sharedSlideName;

public slots:
    bool textEditClosed(int result);
    void SlotUrlMiniToolbarButtonPressed(int button);
    void handleClicked(QGraphicsSceneMouseEvent* event);
    void handleReleased(QGraphicsSceneMouseEvent* event);
    void handleMoved(QGraphicsSceneMouseEvent* event);
    void pointerTimerTimeout();
    void textTimerTimeout();
    void undoStackIndexChanged(int index);
    void slotCurrentToolChanged(KX::Item::EItem tool, KX::Item::EItemStyle style) override;
    void SlotNAMFinished(QNetworkReply* reply);
    void handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    template <typename T>
    T* placed(T* item);

    // Drawing tools.
    bool pointerTakesPress(QGraphicsSceneMouseEvent* event);
    void pressWithTextTool(QGraphicsSceneMouseEvent* event);
    void dragShape(QGraphicsSceneMouseEvent* event, QPoint corner, QPoint down, QLineF line, QPoint unsnappedCorner);
    void followPolygon(QPoint corner, Qt::KeyboardModifiers modifiers);
    void moveCommandsForSelection();
    void finishTextBox();
    void resetAfterRelease(QGraphicsSceneMouseEvent* event);

    // Keyboard: one start value per item for each kind of key run, so mixed runs stay apart.
    void startKeyMove();
    void changeSelectionPenWidth(int delta);
    void finishKeyRuns();
    void colourKey(QKeyEvent* event);

    // Handles.
    Item* singleSelectedShape() const;
    ItemHandle* senderHandle() const;
    void rotateWithHandle(Item* shape, QGraphicsSceneMouseEvent* event);
    void resizeWithHandle(Item* shape, int kind, QGraphicsSceneMouseEvent* event);
    void dragPointHandle(Item* shape, ItemHandle* handle, QGraphicsSceneMouseEvent* event);
    void connectHandle(ItemHandle* handle);

    // Pictures and links.
    Image* linkedImageShape(int shapeId, bool* hasPicture = nullptr) const;
    void fetchLinkedImage(const QUrl& url, int shapeId, const QString& firstUrl, const QString& expire, int hops);
    void linkedImageArrived(QNetworkReply* reply, const QByteArray& bytes);
    void addDroppedText(const QString& html, bool plain, QPointF pos);

    // Text editing.
    void commitEdit(Text* item, bool isNew);
    void discardNewText();

    DocumentHost* m_host = nullptr;
    QPointer<QDialog> m_editorDialog;
    QPointer<Text> m_urlToolbarItem;
    // A text the Text tool made and the editor holds; the add command takes it over.
    std::unique_ptr<Text> m_newText;
    // Arrow-key and pen-width runs: each item's position and pen width at the run's start, by item id.
    QHash<int, QPointF> m_keyMoveStart;
    QHash<int, int> m_keyPenStart;
    struct SkippedLink
    {
        int shapeId;
        QString url, expire;
    };
    QList<SkippedLink> m_skippedLinks;
};

} // namespace KX
