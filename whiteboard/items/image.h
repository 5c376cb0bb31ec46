/*
 * Declares an image item whose description and pixels arrive separately: fromMap() sets place, id
 * and link, setImageData() the pixels. The pen and brush setters do nothing, so code that treats
 * all items alike can still call them.
 */
#pragma once

#include "whiteboard/items/documentitem.h"

#include <QPixmap>

namespace KX {

// A picture drawn scaled into a rectangle. Its pixels never travel in its map: the map names the
// picture by its id in the workbook's image cache and, once uploaded, by its storage link.
class Image : public DocumentItem
{
    Q_OBJECT

public:
    Image(int id, const QPixmap& pixmap, int imageId, ItemSlide* scene);

    void setImageData(const QPixmap& pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    int imageId() const { return m_imageId; }
    QString url() const { return m_url; }
    QString expiry() const { return m_expiry; }
    QRectF originalRect() const { return m_originalRect; }
    int pngSize() const { return m_pngSize; }
    void setImageId(int imageId) { m_imageId = imageId; }
    void setUrl(const QString& url) { m_url = url; }
    void setExpiry(const QString& expiry) { m_expiry = expiry; }

    Item* clone() const override;
    int itemType() const override { return ImageItem; }
    QString typeName() const override { return QStringLiteral("Image"); }
    QPen pen() const override { return QPen(Qt::NoPen); }
    void setPen(const QPen&) override {}
    QBrush brush() const override { return QBrush(Qt::NoBrush); }
    void setBrush(const QBrush&) override {}
    QRectF rect() const override { return m_rect; }
    void setRect(const QRectF& rect) override;
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    QRectF selectionRect() const override { return m_rect; }
    QPolygonF outlinePolygon() const override;
    qint64 pictureBytes() const override;

    // Any change of m_rect needs prepareGeometryChange() first, as in setRect().
    QRectF boundingRect() const override { return m_rect; }
    // The number Qt's own casts go by: UserType plus the value of ImageItem.
    int type() const override { return UserType + 3; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void mirror(bool horizontal);

    QRectF m_rect;
    // Size of the first picture that was not null; later pictures and resizes leave it alone.
    QRectF m_originalRect;
    QPixmap m_pixmap;
    int m_imageId;
    QString m_url;
    QString m_expiry;
    // Length of the picture as PNG, measured by setImageData() on a scene or read from the map; 0
    // until then.
    int m_pngSize = 0;
};

} // namespace KX
