#pragma once

#include "whiteboard/items/item.h"
#include "whiteboard/items/selectionoutline.h"

#include <QGraphicsTextItem>
#include <QTextCharFormat>

namespace KX {

class ItemSlide;

// Rich text on a slide. Besides its html it carries a PNG rendering of itself, which it paints
// once it has one, so every participant sees the same pixels whatever fonts they have.
class Text : public QGraphicsTextItem, public Item
{
public:
    Text(int id, const QString& html, ItemSlide* scene);
    ~Text() override;

    // The slide whose window state (UI scale, text font, rules) the item reads; the creator sets it.
    void setSlide(ItemSlide* slide) { m_slide = slide; }
    ItemSlide* slide() const { return m_slide; }

    QGraphicsItem* graphicsItem() override { return this; }
    Item* clone() const override;
    int itemType() const override { return TextItem; }
    QString typeName() const override { return QStringLiteral("Text"); }
    qreal zValue() const override { return QGraphicsItem::zValue(); }
    QPointF pos() const override { return QGraphicsItem::pos(); }
    void setPos(const QPointF& pos) override;
    void addToScene(QObject* scene) override;
    void removeFromScene(QGraphicsScene* scene) override;
    QPen pen() const override;
    void setPen(const QPen& pen) override;
    QBrush brush() const override;
    void setBrush(const QBrush& brush) override;
    qreal opacity() const override { return QGraphicsItem::opacity(); }
    void setOpacity(qreal opacity) override { QGraphicsItem::setOpacity(opacity); }
    QRectF rect() const override { return boundingRect(); }
    void setRect(const QRectF& rect) override;
    QList<QRectF> handleRects() const override;
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    void setZValue(qreal z) override { QGraphicsItem::setZValue(z); }
    void setRotation(qreal degrees) override;
    qreal rotation() const override { return QGraphicsItem::rotation(); }
    QRectF selectionRect() const override { return boundingRect(); }
    QVariant savedPos() const override { return m_savedPos; }
    void setSavedPos(const QVariant& value) override { m_savedPos = value; }
    void setItemStyle(int) override {}
    int itemStyle() const override { return -1; }
    QPolygonF outlinePolygon() const override;
    QList<QRectF> vertexPoints() const override { return {}; }
    qint64 pictureBytes() const override;

    int type() const override { return TextItem; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Html over the work limits (HtmlLimits) is not set; the text keeps what it showed.
    void setHtml(const QString& html);
    void setUrlLink(const QString& url) { m_urlLink = url; }
    QString urlLink() const { return m_urlLink; }
    // Where in the item the last mouse press was; (0, 0) once it was released.
    QPoint pressItemPos() const { return m_pressItemPos; }
    bool isUrlLink() const { return m_isUrlLink; }
    int tabSpacing() const { return m_tabSpacing; }
    void setTabSpacing(double pixels);
    void setUrlMode(bool on, QGraphicsScene* scene);
    void editUrlLink();
    void showUrlToolbar();
    void updateTextImage();
    void setTextImage(const QByteArray& png);
    void scaleFontSizes(const QString& html);
    void applyDefaultTextSettings(QFont& font);
    QPixmap textImage() const { return m_textImage; }
    QByteArray textImageBytes() const { return m_textImageBytes; }

    static QString htmlWithStyle(const QString& html);
    static QString placeholderHtml();
    static QString htmlForStorage(const QString& html) { return html; }
    // The process-wide style sheet that every text document links to; the window loads it.
    static void setStyleSheetText(const QString& css);
    static QString styleSheetText();
    // Merges a character format into all of `html` and returns the result.
    static QString mergedIntoAll(const QString& html, const QTextCharFormat& format);
    // `html` with no background behind any of its characters.
    static QString withoutBackground(const QString& html);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void timerEvent(QTimerEvent* event) override;

private:
    ItemSlide* sceneSlide() const;
    // What the slide's picture memory has left for this text's rendering.
    qint64 pictureBytesLeft();
    void registerStyleSheet();
    void openLink(bool forEveryone);

    ItemSlide* m_slide = nullptr;
    QVariant m_savedPos;
    SelectionOutline m_outline;
    QPixmap m_textImage;
    QByteArray m_textImageBytes;
    bool m_isUrlLink = false;
    QString m_urlLink;
    QPoint m_pressScenePos;
    QPoint m_pressItemPos;
    bool m_urlToolbarShown = false;
    int m_tabSpacing = -1;
};

} // namespace KX
