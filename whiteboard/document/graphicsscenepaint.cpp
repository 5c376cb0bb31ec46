// A slide's background, foreground painting and zoom.
#include "whiteboard/document/graphicsscene.h"

#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/slideworkbook.h"
#include "whiteboard/document/whiteboardhost.h"

#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"

#include <QComboBox>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace KX {

namespace {
// Both limits are scale factors, compared in setZoomFactor() with the very value handed to
// QGraphicsView::scale(). A factor outside them is not clamped but replaced by 1.0, so 0.1 shows
// the slide at its plain size.
constexpr double kMinZoom = 0.15;
constexpr double kMaxZoom = 400;
// Must equal the number of names in kFitEntryNames: stepZoomBox() takes this many entries off the
// end of the box and then adds every name again.
constexpr int kFitEntries = 3;
constexpr qreal kGridOpacity = 0.65;
constexpr int kGridMargin = 6;
constexpr int kPointerNameDrop = 30;
const char* const kFitEntryNames[] = {"Width", "Height", "Window"};
} // namespace

// Tiled, Centered and NotScaled hand the picture back as it is. Stretched takes the slide's exact
// size, Scaled the largest size that keeps the proportions: on an 800 x 600 slide a 1600 x 400
// picture becomes 800 x 200. A null result means the fitted picture would be too large.
QPixmap GraphicsScene::fittedBackground(const QPixmap& picture) const
{
    const QRectF area = sceneRect();
    const QSize size(qRound(area.width()), qRound(area.height()));
    if (backgroundStyle != Stretched && backgroundStyle != Scaled)
        return picture;
    // Only the size is computed here; no pixels are allocated until it has passed the memory check
    // below.
    const QSize fitted = backgroundStyle == Stretched ? size : picture.size().scaled(size, Qt::KeepAspectRatio);
    // The slide's size comes from peers and files too: fitting to it must stay within the
    // slide's picture memory.
    const qint64 left = pictureBudget - pictureBytesInUse(nullptr, true);
    if (BoundedImage::bytesOf(fitted) > qMin(BoundedImage::kMaxBytes, left)) {
        LogWindow::Log(QStringLiteral("WB: background not shown: fitted to the slide it would take %1 KB")
                           .arg(BoundedImage::bytesOf(fitted) / 1024),
                       3);
        return QPixmap();
    }
    if (backgroundStyle == Stretched)
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The id is stored even if its picture cannot be decoded yet, so a later call with the same id can
// try again. After a failed decode the pixmap on show survives only when backgroundLink is set;
// otherwise the background is cleared.
void GraphicsScene::setBackgroundImage(int imageId)
{
    backgroundImageId = imageId;
    const QPixmap picture = decodeCachedImage(imageId, nullptr);
    if (!picture.isNull())
        backgroundPixmap = fittedBackground(picture);
    else if (backgroundLink.isEmpty())
        backgroundPixmap = QPixmap();
    update();
    if (window)
        window->requestQmlViewUpdate();
}

void GraphicsScene::setBackgroundImageStyle(int style)
{
    // The style must be stored first, because fittedBackground() reads it. Starting again from the
    // cached image instead of the fitted pixmap keeps scaling losses from adding up over several
    // changes of style.
    backgroundStyle = style;
    setBackgroundImage(backgroundImageId);
    update();
}

// Only width and height are clamped; the top left corner is taken as given.
void GraphicsScene::setBackgroundRect(const QRectF& rect)
{
    // Rectangles from peers and files get the sizes the resize dialog offers, no larger.
    const QRectF bounded(rect.topLeft(), QSizeF(qBound<qreal>(kMinSlideWidth, rect.width(), kMaxSlideWidth),
                                                qBound<qreal>(kMinSlideHeight, rect.height(), kMaxSlideHeight)));
    setBackgroundImage(backgroundImageId);
    QGraphicsScene::setSceneRect(bounded);
}

void GraphicsScene::sceneRectChanged(const QRectF& rect)
{
    // A negative id stands for no background image. If decoding fails here, the pixmap fitted to
    // the earlier size stays, unlike in setBackgroundImage().
    if (backgroundImageId >= 0) {
        if (workbook) {
            const QPixmap picture = decodeCachedImage(backgroundImageId, nullptr);
            if (!picture.isNull())
                backgroundPixmap = fittedBackground(picture);
        }
        update();
    }
    // A view that was once given its own scene rectangle no longer follows the scene's, and the
    // views here are given one, so each change has to be passed on.
    if (QGraphicsView* view = firstView())
        view->setSceneRect(rect);
}

void GraphicsScene::drawBackground(QPainter* painter, const QRectF&)
{
    if (backgroundPixmap.isNull())
        return;
    const QRectF area = sceneRect();
    const QPointF centre(qRound(area.center().x()), qRound(area.center().y()));
    switch (backgroundStyle) {
    case Stretched:
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Drawing into the slide's rectangle instead of at a point fills the slide even when the
        // pixmap was fitted to an earlier size.
        painter->drawPixmap(QRect(qRound(area.x()), qRound(area.y()), qRound(area.width()), qRound(area.height())), backgroundPixmap);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        break;
    case Tiled:
        painter->drawTiledPixmap(area, backgroundPixmap, QPointF(0, 0));
        break;
    case Centered:
    // A Scaled pixmap already has its final size, so both styles just centre it. On an 800 x 600
    // slide at the origin an 800 x 200 pixmap has its top left at (0, 200).
    case Scaled: {
        QRectF target(QPointF(0, 0), backgroundPixmap.size());
        target.moveCenter(centre);
        painter->drawPixmap(target.topLeft(), backgroundPixmap);
        break;
    }
    case NotScaled:
        painter->drawPixmap(QPointF(int(area.x()), int(area.y())), backgroundPixmap);
        break;
    default:
        break;
    }
}

// The order of painting matters: the grid lies over the items, the gray areas then hide whatever
// sticks out to the right of or below the slide, and the pointers come last so that nothing covers
// them.
void GraphicsScene::drawForeground(QPainter* painter, const QRectF& exposed)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF area = sceneRect();
    if (gridVisible) {
        painter->setOpacity(kGridOpacity);
        // Width 0 makes the pen cosmetic, so grid lines stay one pixel wide at any zoom. Green
        // shows that snapping is on.
        painter->setPen(QPen(gridSnap ? Qt::green : Qt::gray, 0, Qt::DotLine));
        for (int x = 0; x <= area.width() - kGridMargin; x += kGridStep)
            painter->drawLine(QLine(x, 0, x, int(area.height() - 7)));
        for (int y = 0; y <= area.height() - kGridMargin; y += kGridStep)
            painter->drawLine(QLine(0, y, int(area.width() - kGridMargin), y));
    }
    // Without this reset the grid's opacity would carry over, and items beyond the edge would show
    // through the gray.
    painter->setOpacity(1);
    painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    painter->setPen(QPen(Qt::lightGray));
    const qreal l = area.left(), t = area.top(), r = area.x() + area.width(), b = area.y() + area.height();
    const qreal er = exposed.x() + exposed.width(), eb = exposed.y() + exposed.height();
    // With a slide of 800 x 600 at the origin and an exposed area reaching to (1000, 700), this
    // covers x 800 to 1000 and y 0 to 700; the next call covers x 0 to 1000 and y 600 to 700.
    painter->drawRect(QRectF(r, t, er - r, eb - t));
    painter->drawRect(QRectF(l, b, er - l, eb - b));

    painter->setPen(QPen(QColor(50, 50, 50), 1.5));
    painter->drawLine(QLineF(r, t, r, b));
    painter->drawLine(QLineF(l, b, r, b));
    painter->setPen(QPen(QColor(100, 100, 100), 1.0));
    // Two lighter lines, 1.5 and 2.5 outside the edge and starting 3.5 past the corner, make the
    // border look like a shadow.
    painter->drawLine(QLineF(r + 1.5, t + 3.5, r + 1.5, b + 1.5));
    painter->drawLine(QLineF(l + 3.5, b + 1.5, r + 1.5, b + 1.5));
    painter->setPen(QPen(QColor(150, 150, 150), 1.0));
    painter->drawLine(QLineF(r + 2.5, t + 3.5, r + 2.5, b + 2.5));
    painter->drawLine(QLineF(l + 3.5, b + 2.5, r + 2.5, b + 2.5));

    if (!window || !(window->isPresenter() || (workbook && workbook->isViewer())))
        return;
    const bool names = window->showPointerNames();
    const auto pointers = window->pointerPositions();
    for (const auto& pointer : pointers) {
        const QPointF p = pointer.first;
        // A position of exactly (0, 0) counts as no pointer.
        if (p.x() == 0 && p.y() == 0)
            continue;
        painter->drawImage(QRectF(p.x(), p.y(), kPointerSide, kPointerSide), pointerImage);
        if (names)
            painter->drawText(QPointF(p.x(), p.y() + kPointerNameDrop), pointer.second);
    }
}

// The factor is kept in zoom even when the slide has no view to apply it to.
void GraphicsScene::setZoomFactor(double factor)
{
    QGraphicsView* view = firstView();
    // NaN fails every comparison, so the negated test already catches it; a plain "factor <
    // kMinZoom" would not.
    const bool reset = factor == 1.0 || !(factor >= kMinZoom) || factor > kMaxZoom || std::isnan(factor);
    zoom = reset ? 1.0 : factor;
    if (!view)
        return;
    // scale() multiplies onto the current transform: without the reset, 2.0 followed by 1.5 would
    // show the slide at 3.0.
    view->resetTransform();
    if (!reset)
        view->scale(factor, factor);
    view->setSceneRect(sceneRect());
    view->centerOn(QPointF(0, 0));
}

// Moves the box to the next larger or smaller percentage. On entry the fit names must be its last
// entries and the percentages before them must ascend. They are taken off for the search, since
// they are not percentages, and put back at the end.
void GraphicsScene::stepZoomBox(QComboBox* box, int delta)
{
    for (int i = 0; i < kFitEntries && box->count() > 0; ++i)
        box->removeItem(box->count() - 1);
    // Text that is not a whole number gives 0, so a step up then picks the first entry with a
    // positive value.
    const int current = box->currentText().remove(QLatin1Char('%')).toInt();
    int select = -1;
    // With entries 50, 100 and 200 and 100 current, a step up stops at 200 and a step down at 50.
    // At either end the outermost entry stays selected.
    if (delta > 0) {
        for (int i = 0; i < box->count() && select < 0; ++i)
            if (box->itemData(i).toInt() > current)
                select = i;
        if (select < 0)
            select = box->count() - 1;
    } else if (delta < 0) {
        for (int i = box->count() - 1; i >= 0 && select < 0; --i)
            if (box->itemData(i).toInt() < current)
                select = i;
        if (select < 0)
            select = 0;
    }
    // In a box left without entries, select is -1 after a step up and 0 after a step down; this
    // test rejects both.
    if (select >= 0 && select < box->count())
        box->setCurrentIndex(select);
    for (const char* name : kFitEntryNames)
        box->addItem(QString::fromLatin1(name));
}

void GraphicsScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Ctrl must be the only modifier; Ctrl with Shift, for example, goes to the normal handling.
    if (event->modifiers() != Qt::ControlModifier) {
        QGraphicsScene::wheelEvent(event);
        return;
    }
    QComboBox* box = window ? window->zoomBox() : nullptr;
    if (box && event->delta() != 0) {
        stepZoomBox(box, event->delta());
        // Centring has to follow the step, because setZoomFactor() scrolls to the slide's origin.
        if (QGraphicsView* view = firstView())
            view->centerOn(event->scenePos());
    }
    // An event left unaccepted would make the view scroll as well.
    event->accept();
}

// Asks only when the picture exceeds the slide in width or height. Dismissing the question leaves
// size and style alone, but the picture still becomes the background.
void GraphicsScene::applyBackgroundImage(const QPixmap& picture, const QString& path)
{
    const QRectF area = sceneRect();
    if (picture.width() > qRound(area.width()) || picture.height() > qRound(area.height())) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Slide not large enough"),
                        QStringLiteral("The pasted contents are larger than the slide.\n Do you want to enlarge the slide to fit the contents\n or scale the contents to fit the slide?"));
        QPushButton* enlarge = box.addButton(QStringLiteral("Enlarge Slide"), QMessageBox::AcceptRole);
        QPushButton* scale = box.addButton(QStringLiteral("Scale Contents"), QMessageBox::RejectRole);
        box.setDefaultButton(enlarge);
        // Escape and the window's close button would click the reject button; they answer with
        // neither choice through a button that is never shown.
        QPushButton* dismiss = box.addButton(QMessageBox::Cancel);
        dismiss->hide();
        box.setEscapeButton(dismiss);
        dialogParentPush(&box, box.text(), false);
        box.exec();
        dialogParentRemove(&box);
        if (box.clickedButton() == enlarge)
            new SetBackgroundRectCommand(this, area, QRectF(0, 0, picture.width(), picture.height()), true);
        else if (box.clickedButton() == scale)
            new SetBackgroundImageStyleCommand(this, Scaled, true);
    }
    int imageId = -1;
    if (window) {
        // With a path the file itself is loaded into the cache, and the pixmap has served only for
        // the size check above.
        imageId = path.isEmpty() ? window->addPixmapToImageCache(workbookId(), slideId, picture)
                                 : window->loadImageFileToCache(workbookId(), slideId, path);
    }
    new SetBackgroundImageCommand(this, imageId, true, -1, true);
    if (window)
        window->updateActions();
}

} // namespace KX
