/*
 * Shows rich text on the slide, optionally as a link, drawn either from its own document or from a
 * picture of the rendered text. The html in the document is the source for colour and background:
 * the getters parse it, and the setters build changed html and pass it back through setHtml(),
 * which enforces the size limits. Link handling goes through LinkPolicy and the slide, which is
 * found through the scene or a stored pointer. The selection frame is left to m_outline, driven by
 * this item's selection changes and timer events.
 */
#include "whiteboard/items/text.h"

#include "whiteboard/items/boundedimage.h"
#include "whiteboard/items/documentitem.h"
#include "whiteboard/items/htmllimits.h"
#include "whiteboard/items/itemslide.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/items/textdocument.h"

#include "core/services/logwindow.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>

namespace KX {

namespace {

// After selecting the whole document the cursor stands at its end, and charFormat() describes the
// character before it. Text in several colours therefore reports the format of its last character.
QTextCharFormat lastCharFormat(const QString& html)
{
    TextDocument document;
    document.setHtml(html);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    return cursor.charFormat();
}
} // namespace

Text::Text(int id, const QString& html, ItemSlide* scene)
    : QGraphicsTextItem(nullptr)
{
    setAcceptHoverEvents(true);
    // The document is replaced before any html is set, because html written to the default
    // document would be lost with it.
    setDocument(new TextDocument(this));
    registerStyleSheet();
    if (!html.isEmpty())
        setHtml(htmlWithStyle(html));
    // ItemSendsGeometryChanges is what makes Qt report position changes to itemChange(), which
    // hides the tooltip during a move.
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
    setTextWidth(document()->textWidth());
    // An id of -1 asks for a new one. Without a scene it stays -1 until addToScene() assigns it.
    itemId = (id == -1 && scene) ? scene->nextItemId() : id;
}

Text::~Text() = default;

ItemSlide* Text::sceneSlide() const
{
    // The scene the item is in takes precedence; m_slide serves an item that is in none.
    if (auto* slide = dynamic_cast<ItemSlide*>(scene()))
        return slide;
    return m_slide;
}

qint64 Text::pictureBytes() const
{
    return BoundedImage::bytesOf(m_textImage);
}

qint64 Text::pictureBytesLeft()
{
    ItemSlide* slide = sceneSlide();
    // Without a slide there is no shared budget to ask about, so the limit for a single picture
    // applies.
    return slide ? slide->pictureBytesLeft(this) : BoundedImage::kMaxBytes;
}

Item* Text::clone() const
{
    // The copy keeps the id and belongs to no scene; adding it to one does not renumber it unless
    // the id is -1.
    auto* copy = new Text(itemId, toHtml(), nullptr);
    copy->setPos(pos());
    copy->setRotation(rotation());
    copy->setOpacity(opacity());
    copy->setTextWidth(textWidth());
    copy->setDefaultTextColor(defaultTextColor());
    copy->setFont(font());
    copy->setZValue(zValue());
    copy->m_textImage = m_textImage;
    copy->m_textImageBytes = m_textImageBytes;
    copy->m_isUrlLink = m_isUrlLink;
    copy->m_urlLink = m_urlLink;
    // -1 means there is no spacing to carry over, and the copy keeps its document's default tab
    // stops.
    if (m_tabSpacing != -1)
        copy->setTabSpacing(m_tabSpacing);
    return copy;
}

void Text::setHtml(const QString& html)
{
    QString why;
    // Refused html is logged and the current content stays as it was.
    if (!HtmlLimits::check(html, &why)) {
        LogWindow::Log(QStringLiteral("WB: text html not set: %1").arg(why), 3);
        return;
    }
    QGraphicsTextItem::setHtml(html);
}

void Text::setPos(const QPointF& pos)
{
    // The position is also recorded as the saved one; fromMap() calls QGraphicsItem::setPos()
    // directly and skips this step.
    setSavedPos(QVariant(pos));
    QGraphicsItem::setPos(pos);
}

void Text::addToScene(QObject* scene)
{
    auto* graphicsScene = qobject_cast<QGraphicsScene*>(scene);
    if (!graphicsScene)
        return;
    graphicsScene->addItem(this);
    auto* slide = dynamic_cast<ItemSlide*>(scene);
    if (itemId == -1 && slide)
        itemId = slide->nextItemId();
    // The rewrite rules come from the slide, so a link can only be rewritten once the item joins
    // one.
    if (!m_isUrlLink || !slide)
        return;
    slide->setUrlLinksEnabled(true);
    QStringList rejected;
    // The result replaces m_urlLink, so toMap() and openLink() see the rewritten link. A skipped
    // rule is logged and does not stop the others.
    m_urlLink = LinkPolicy::rewriteLink(m_urlLink, slide->linkRewriteRules(), &rejected);
    for (const QString& reason : qAsConst(rejected))
        LogWindow::Log(QStringLiteral("WB: link rewrite rule skipped: %1").arg(reason), 3);
}

void Text::removeFromScene(QGraphicsScene* scene)
{
    if (scene)
        scene->removeItem(this);
}

QPen Text::pen() const
{
    // Only the colour carries meaning here; the pen's width is Qt's default.
    return QPen(lastCharFormat(toHtml()).foreground().color());
}

// Works on a scratch document, leaving the item untouched until the caller passes the result to
// setHtml(). Merging changes only the properties present in the format, so a new colour keeps bold
// words bold and sizes as they are.
QString Text::mergedIntoAll(const QString& html, const QTextCharFormat& format)
{
    TextDocument document;
    document.setHtml(html);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    return document.toHtml();
}

void Text::setPen(const QPen& pen)
{
    QTextCharFormat format;
    format.setForeground(QBrush(pen.color(), Qt::SolidPattern));
    setHtml(mergedIntoAll(toHtml(), format));
}

QBrush Text::brush() const
{
    // A text without a background has no brush; a solid one of the unset colour (black) would
    // paint the text on black once a fill change is undone.
    const QTextCharFormat format = lastCharFormat(toHtml());
    if (!format.hasProperty(QTextFormat::BackgroundBrush) || format.background().style() == Qt::NoBrush)
        return QBrush(Qt::NoBrush);
    return QBrush(format.background().color(), Qt::SolidPattern);
}

void Text::setBrush(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush) {
        // Merging a format can set a background but not remove one, so clearing it takes its own
        // path.
        setHtml(withoutBackground(toHtml()));
        return;
    }
    QTextCharFormat format;
    format.setBackground(QBrush(brush.color(), Qt::SolidPattern));
    setHtml(mergedIntoAll(toHtml(), format));
}

QString Text::withoutBackground(const QString& html)
{
    TextDocument document;
    document.setHtml(html);
    // Ranges are gathered first, because changing formats can split or join fragments under the
    // iterator. Positions stay valid, as no character is added or removed.
    QVector<QPair<int, int>> ranges;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().hasProperty(QTextFormat::BackgroundBrush))
                ranges.append({fragment.position(), fragment.length()});
        }
    }
    for (const auto& range : qAsConst(ranges)) {
        QTextCursor cursor(&document);
        cursor.setPosition(range.first);
        // A fragment at position 3 with length 4 is selected from 3 to 7. The format read is that
        // of its last character, which holds for the whole fragment since a fragment has a single
        // format.
        cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
        QTextCharFormat format = cursor.charFormat();
        format.clearBackground();
        // Sets the format instead of merging it, since a merge would leave the cleared property in
        // place.
        cursor.setCharFormat(format);
    }
    return document.toHtml();
}

void Text::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    const QPointF before = boundingRect().topLeft();
    // Only the width is taken, cut to a whole number (120.7 becomes 120); the height follows from
    // the text layout.
    setTextWidth(int(rect.width()));
    moveBy(boundingRect().topLeft().x() - before.x(), boundingRect().topLeft().y() - before.y());
}

QList<QRectF> Text::handleRects() const
{
    const QRectF r = rect();
    // A single 7.5 square centred on the middle of the right edge, as only the width can be
    // changed. For a 100 by 40 rect at the origin it starts at (96.25, 16.25).
    return {QRectF(r.x() + r.width() - 3.75, r.y() + r.height() / 2 - 3.75, 7.5, 7.5)};
}

void Text::mirrorHorizontal()
{
    const qreal cx = boundingRect().center().x();
    // Text has no points to rewrite, so the flip goes into the transform. The translation applies
    // first: with cx = 50, x = 0 moves to -100 and flips to 100, while 50 stays at 50. Passing
    // true combines it with the current transform, so a second mirroring cancels the first.
    setTransform(QTransform::fromTranslate(-2 * cx, 0) * QTransform(-1, 0, 0, 1, 0, 0), true);
    setRotation(360 - rotation());
}

void Text::mirrorVertical()
{
    const qreal cy = boundingRect().center().y();
    setTransform(QTransform::fromTranslate(0, -2 * cy) * QTransform(1, 0, 0, -1, 0, 0), true);
    setRotation(360 - rotation());
}

QVariantMap Text::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("type"), itemType());
    map.insert(QStringLiteral("o"), opacity());
    map.insert(QStringLiteral("p"), pos());
    map.insert(QStringLiteral("ro"), rotation());
    map.insert(QStringLiteral("tw"), textWidth());
    map.insert(QStringLiteral("z"), zValue());
    // This rect and the "tdh" and "tdw" sizes are not read back by fromMap(), which lets the
    // layout follow from the width and the html.
    map.insert(QStringLiteral("r"), rect());
    map.insert(QStringLiteral("newTextImage"), m_textImageBytes);
    map.insert(QStringLiteral("isUrlLink"), m_isUrlLink);
    map.insert(QStringLiteral("urlLink"), m_urlLink);
    map.insert(QStringLiteral("h"), toHtml());
    map.insert(QStringLiteral("tabspacing"), m_tabSpacing);
    ItemSlide* slide = sceneSlide();
    if (!(slide && slide->isDuplicatingSlide())) {
        map.insert(QStringLiteral("tdh"), boundingRect().height());
        map.insert(QStringLiteral("tdw"), boundingRect().width());
    }
    return map;
}

void Text::fromMap(const QVariantMap& map)
{
    setTextWidth(map.value(QStringLiteral("tw")).toReal());
    QGraphicsItem::setZValue(map.value(QStringLiteral("z")).toReal());
    QGraphicsItem::setOpacity(map.value(QStringLiteral("o")).toReal());
    setRotation(map.value(QStringLiteral("ro")).toReal());
    QGraphicsItem::setPos(map.value(QStringLiteral("p")).toPointF());
    setUrlMode(map.value(QStringLiteral("isUrlLink")).toBool(), nullptr);
    setUrlLink(map.value(QStringLiteral("urlLink")).toString());
    setTabSpacing(map.value(QStringLiteral("tabspacing")).toInt());
    m_textImageBytes = map.value(QStringLiteral("newTextImage")).toByteArray();
    const QPixmap image = BoundedImage::decodeForSlide(m_textImageBytes, "PNG", pictureBytesLeft());
    // A picture that does not decode is not stored, so an item that had none goes on painting its
    // html.
    if (!image.isNull())
        m_textImage = image;
    setHtml(htmlWithStyle(map.value(QStringLiteral("h")).toString()));
}

void Text::setRotation(qreal degrees)
{
    // The turn goes around the middle of the text, so the origin is set from the current rect
    // before the angle.
    setTransformOriginPoint(rect().center());
    QGraphicsItem::setRotation(degrees);
}

QPolygonF Text::outlinePolygon() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path.toFillPolygon(QTransform());
}

void Text::setTabSpacing(double pixels)
{
    m_tabSpacing = int(pixels);
    // defaultTextOption() returns a copy, so the changed option has to be set on the document
    // again.
    QTextOption option = document()->defaultTextOption();
    option.setTabStopDistance(pixels);
    document()->setDefaultTextOption(option);
}

void Text::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QStyleOptionGraphicsItem plain(*option);
    // Without the selected state QGraphicsTextItem does not draw its own frame, which would show
    // beside the one from m_outline. The option is const, hence the copy.
    plain.state &= ~QStyle::State_Selected;
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    if (m_textImage.isNull())
        QGraphicsTextItem::paint(painter, &plain, widget);
    else
        painter->drawPixmap(QPointF(0, 0), m_textImage);
    if (isSelected())
        m_outline.paint(painter, selectionRect());
}

void Text::openLink(bool forEveryone)
{
    ItemSlide* slide = sceneSlide();
    if (!slide)
        return;
    // Links come from peers and files: nothing but web and mail links reaches the desktop.
    if (!LinkPolicy::isOpenableLink(m_urlLink)) {
        LogWindow::Log(QStringLiteral("WB: link not opened (only http, https and mailto links open)"), 3);
        return;
    }
    slide->openUrl(m_urlLink, forEveryone);
}

void Text::showUrlToolbar()
{
    if (!m_isUrlLink)
        return;
    if (ItemSlide* slide = sceneSlide())
        slide->showUrlToolbarFor(this);
}

void Text::editUrlLink()
{
    if (ItemSlide* slide = sceneSlide())
        slide->editUrlLink(this);
}

void Text::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressItemPos = event->pos().toPoint();
    // Kept in scene coordinates so that the release can tell a click from a drag even though the
    // item moves along with the mouse.
    m_pressScenePos = event->scenePos().toPoint();
    showUrlToolbar();
    QGraphicsTextItem::mousePressEvent(event);
}

void Text::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Points are rounded, so a press at (10.2, 5.1) and a release at (10.4, 5.3) both count as
    // (10, 5), a click. With Ctrl held it opens the link for everyone.
    if (m_isUrlLink && event->scenePos().toPoint() == m_pressScenePos) {
        if (event->modifiers() & Qt::ControlModifier)
            openLink(true);
        else
            showUrlToolbar();
    } else {
        QGraphicsTextItem::mouseReleaseEvent(event);
    }
    m_pressItemPos = QPoint(0, 0);
}

void Text::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    ItemSlide* slide = sceneSlide();
    if (!slide)
        return;
    // Where editing is allowed a double click edits the link or the text; in a read-only view it
    // opens a link for this user only, and plain text does nothing.
    if (slide->viewAllowsEditing()) {
        setSelected(true);
        if (m_isUrlLink)
            editUrlLink();
        else
            slide->editText(this);
    } else if (m_isUrlLink) {
        openLink(false);
    }
}

void Text::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (isSelected() && scene()) {
        QString tip = QStringLiteral("Double click to edit");
        if (m_isUrlLink)
            tip += QStringLiteral("\nCtrl click to open URL link for everyone");
        QToolTip::showText(QCursor::pos(), tip);
    }
    QGraphicsTextItem::hoverMoveEvent(event);
}

void Text::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (QToolTip::isVisible())
        QToolTip::hideText();
    QGraphicsTextItem::hoverLeaveEvent(event);
}

QVariant Text::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The value is the new selection state. The item is its own timer owner, so the ticks arrive
    // in timerEvent().
    if (change == QGraphicsItem::ItemSelectedHasChanged && scene())
        m_outline.selectionChanged(this, value.toBool());
    if (change == QGraphicsItem::ItemPositionChange && isSelected() && scene() && QToolTip::isVisible())
        QToolTip::hideText();
    return QGraphicsTextItem::itemChange(change, value);
}

void Text::timerEvent(QTimerEvent* event)
{
    // Passes the frame's rect, so a tick repaints that area.
    m_outline.tick(this, this, event, selectionRect());
}

} // namespace KX
