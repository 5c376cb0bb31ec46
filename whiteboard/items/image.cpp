/*
 * Holds a pixmap and the rectangle it is drawn into, and keeps the two independent: setRect()
 * leaves the pixels alone and setImageData() leaves the rectangle alone. fromMap() restores place,
 * id and link but no pixels; an image without any paints a grey pattern until setImageData()
 * brings them. Mirroring hands its flipped picture to setImageData() too.
 */
#include "whiteboard/items/image.h"

#include "whiteboard/items/boundedimage.h"
#include "whiteboard/items/itemslide.h"
#include "whiteboard/items/linkpolicy.h"

#include "core/services/logwindow.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>

namespace KX {

Image::Image(int id, const QPixmap& pixmap, int imageId, ItemSlide* scene)
    : DocumentItem(id, -1, scene), m_pixmap(pixmap), m_imageId(imageId), m_url(QLatin1String(""))
{
    const QRectF pictureRect(0, 0, pixmap.width(), pixmap.height());
    setRect(pictureRect);
    // Without a picture m_originalRect stays empty, which lets setImageData() fill it from the
    // first one that arrives.
    if (!pixmap.isNull())
        m_originalRect = pictureRect;
}

void Image::setImageData(const QPixmap& pixmap)
{
    prepareGeometryChange();
    if (m_originalRect.width() == 0 && m_originalRect.height() == 0)
        m_originalRect = QRectF(0, 0, pixmap.width(), pixmap.height());
    m_pixmap = pixmap;
    QGraphicsScene* graphicsScene = scene();
    // Off a scene the work ends here, and m_pngSize keeps its value.
    if (!graphicsScene)
        return;
    // A cast across classes: ItemSlide is no QGraphicsScene, but the scene object may implement
    // both.
    if (auto* slide = dynamic_cast<ItemSlide*>(graphicsScene)) {
        slide->itemDebugLog(QStringLiteral("WB Image updated with image data - imageId:%1, image size:%2x%3, workbookId:%4, slideId:%5")
                                .arg(m_imageId).arg(pixmap.width()).arg(pixmap.height())
                                .arg(slide->workbookId()).arg(slide->itemSlideId()));
    }
    // Encoded just to learn the length; the bytes are dropped on return.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    m_pngSize = bytes.size();
}

Item* Image::clone() const
{
    // The copy has the same id and is given no scene. The constructor sizes the rectangle to the
    // pixmap, so setRect(m_rect) has to follow it.
    auto* copy = new Image(itemId, m_pixmap, m_imageId, nullptr);
    copy->setPos(pos());
    copy->setRotation(rotation());
    copy->setOpacity(opacity());
    copy->setRect(m_rect);
    copy->setZValue(zValue());
    copy->m_url = m_url;
    copy->m_expiry = m_expiry;
    copy->m_pngSize = m_pngSize;
    return copy;
}

void Image::setRect(const QRectF& rect)
{
    // Must precede the change: boundingRect() returns m_rect, and the scene needs to know the old
    // area before it goes.
    prepareGeometryChange();
    m_rect = rect;
}

qint64 Image::pictureBytes() const
{
    return BoundedImage::bytesOf(m_pixmap);
}

void Image::mirror(bool horizontal)
{
    const QImage flipped = m_pixmap.toImage().mirrored(horizontal, !horizontal);
    setImageData(QPixmap::fromImage(flipped));
    // Seen in a mirror, a rotation runs the other way: 30 degrees becomes 330.
    setRotation(360 - rotation());
}

void Image::mirrorHorizontal() { mirror(true); }
void Image::mirrorVertical() { mirror(false); }

QVariantMap Image::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("type"), itemType());
    map.insert(QStringLiteral("o"), opacity());
    map.insert(QStringLiteral("r"), m_rect);
    map.insert(QStringLiteral("p"), pos());
    map.insert(QStringLiteral("ck"), m_imageId);
    map.insert(QStringLiteral("ro"), rotation());
    map.insert(QStringLiteral("z"), zValue());
    map.insert(QStringLiteral("iurl"), m_url);
    map.insert(QStringLiteral("iex"), m_expiry);
    map.insert(QStringLiteral("isize"), m_pngSize);
    return map;
}

void Image::fromMap(const QVariantMap& map)
{
    // Expects the keys that toMap() writes: a missing "o" reads as 0 and makes the item invisible.
    // "type" is not read here.
    QGraphicsItem::setOpacity(map.value(QStringLiteral("o")).toReal());
    QGraphicsItem::setPos(map.value(QStringLiteral("p")).toPointF());
    m_imageId = map.value(QStringLiteral("ck")).toInt();
    setRotation(map.value(QStringLiteral("ro")).toReal());
    setRect(map.value(QStringLiteral("r")).toRectF());
    QGraphicsItem::setZValue(map.value(QStringLiteral("z")).toReal());
    // A refused link costs the item only its link; the rest of the map is still loaded.
    const QString link = map.value(QStringLiteral("iurl")).toString();
    // Whoever fetches the link later trusts what the item holds: keep only storage links.
    if (link.isEmpty() || LinkPolicy::isStorageLink(link)) {
        m_url = link;
    } else {
        LogWindow::Log(QStringLiteral("WB: image link refused (not https from a storage host)"), 3);
        m_url = QLatin1String("");
    }
    m_expiry = map.value(QStringLiteral("iex")).toString();
    m_pngSize = map.value(QStringLiteral("isize")).toInt();
}

QPolygonF Image::outlinePolygon() const
{
    QPainterPath path;
    path.addRect(m_rect);
    return path.toFillPolygon(QTransform());
}

void Image::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_pixmap.isNull()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(Qt::lightGray, Qt::Dense6Pattern));
        painter->drawRect(boundingRect());
    } else {
        // The empty source rectangle means the whole pixmap, scaled into a target rounded to whole
        // units.
        painter->drawPixmap(QRectF(m_rect.toRect()), m_pixmap, QRectF());
    }
    // Drawn last so that the selection lies over the picture.
    paintSelection(painter);
}

} // namespace KX
