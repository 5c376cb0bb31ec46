// How a region overlay looks: dimming, entries, the rectangle being drawn, the highlight, the
// cursor boxes, and where the handles and the delete button go.
#include "engine/share/screenregionwidget.h"

#include "engine/share/resizerhandle.h"
#include "engine/share/sharescreens.h"

#include <QCursor>
#include <QPainter>

namespace KX {

namespace {

constexpr qreal kDim = 0.8;
constexpr qreal kTint = 0.15;
constexpr int kPenWidth = 3;
constexpr int kHighlightPen = 7;
constexpr int kBoxOffset = 20;
// The first box is 28 high and starts at 20, so it ends at 48 and leaves a 5-pixel gap above the
// help box.
constexpr int kHelpOffset = 53;
constexpr int kFullScreenBand = 20;

QRect Grown(const QRect& r)
{
    return r.adjusted(-1, -1, 1, 1);
}

QPen SolidPen(const QColor& color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Qt counts dash lengths in pen widths, so the pattern {4, 4} with a 3-pixel pen gives dashes and
// gaps of 12 pixels.
QPen DashedPen(const QColor& color, const QVector<qreal>& pattern)
{
    QPen pen(QBrush(color), kPenWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern(pattern);
    pen.setDashOffset(0);
    return pen;
}

} // namespace

// Draws each enabled region as a hole in the dimming with a green outline and a faint tint, dashed
// if selected. overEntry is only ever raised, so the answer adds up over the regions and then the
// masks. The painter is left at the tint's opacity, so the next step has to set its own.
void ScreenRegionWidget::paintRegions(QPainter& painter, const QPoint& cursor, bool& overEntry)
{
    for (int i = 0; i < regions.size(); ++i) {
        const KxRect& entry = regions.at(i);
        if (!entry.enabled)
            continue;
        const QRect r = entry.rect;
        painter.setOpacity(kDim);
        painter.setBrush(Qt::transparent);
        painter.setPen(Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.drawRect(r);
        // Back to normal painting before the outline, which would otherwise erase pixels instead
        // of colouring them.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPen pen = regionSelected && selectedIndex == i ? DashedPen(Qt::green, m_dashPattern)
                                                              : SolidPen(Qt::green, kPenWidth);
        painter.setPen(pen);
        painter.setBrush(Qt::transparent);
        painter.drawRect(r);
        painter.setOpacity(kTint);
        painter.setBrush(QBrush(Qt::lightGray));
        painter.drawRect(Grown(r));
        if (r.normalized().contains(cursor))
            overEntry = true;
    }
}

// Unlike a region, a mask gets no hole: it is filled over whatever lies below, regions included.
void ScreenRegionWidget::paintMasks(QPainter& painter, const QPoint& cursor, bool& overEntry)
{
    if (masks.isEmpty())
        return;
    painter.setOpacity(kDim);
    painter.setBrush(QBrush(Qt::lightGray));
    for (int i = 0; i < masks.size(); ++i) {
        const KxRect& entry = masks.at(i);
        painter.setPen(maskSelected && selectedIndex == i ? DashedPen(Qt::red, m_dashPattern)
                                                          : SolidPen(Qt::red, kPenWidth));
        if (!entry.enabled)
            continue;
        const QRect r = entry.rect;
        painter.drawRect(Grown(r));
        // The second fill has no visible pen, so the red outline is not covered by another. Two
        // layers at 0.8 leave 0.2 x 0.2 of what is below, so the mask covers 96 percent.
        painter.setPen(QPen(Qt::transparent, 0));
        painter.drawRect(r);
        if (r.normalized().contains(cursor))
            overEntry = true;
    }
}

void ScreenRegionWidget::paintDrawing(QPainter& painter)
{
    // Normalized first, because an inverted rectangle from a drag up or left counts as empty in
    // Qt.
    const bool hasRect = !drawRect.normalized().isEmpty();
    if ((isDrawingRegion && hasRect) || regionDrawMode) {
        painter.setOpacity(kDim);
        painter.setBrush(Qt::transparent);
        painter.setPen(Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.drawRect(drawRect);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setBrush(Qt::transparent);
        painter.setPen(DashedPen(Qt::green, m_dashPattern));
        painter.drawRect(drawRect);
        painter.setOpacity(kTint);
        painter.setBrush(QBrush(Qt::lightGray));
        painter.drawRect(Grown(drawRect));
    }
    if ((isDrawingMask && hasRect) || maskDrawMode) {
        painter.setOpacity(kDim);
        painter.setBrush(QBrush(Qt::lightGray));
        painter.setPen(DashedPen(Qt::red, m_dashPattern));
        painter.drawRect(Grown(drawRect));
        painter.drawRect(drawRect);
        // Growing an inverted rectangle moves its edges inward, so the normalized form is grown as
        // well to cover the outer pixel on all sides.
        painter.drawRect(Grown(drawRect.normalized()));
        painter.drawRect(drawRect);
    }
}

void ScreenRegionWidget::paintCursorBoxes(QPainter& painter, const QPoint& c, bool overEntry)
{
    painter.setOpacity(kDim);
    const QPen white = SolidPen(Qt::white, 2);
    painter.setPen(white);
    painter.setBrush(QBrush(Qt::darkGray));
    QRect position(c.x() + kBoxOffset, c.y() + kBoxOffset, 98, 28);
    QRect help(c.x() + kBoxOffset, c.y() + kHelpOffset, 240, 90);
    QString text;
    // The full-screen text needs the primary screen's default region to be the only one; a second
    // region brings back the drawing help.
    if (regions.size() == 1 && hasScreenRegion(ShareScreens::Primary())) {
        help.setSize(QSize(280, 122));
        text = tr("You are in a Full Screen default region.\nTo share this region, click the Start Sharing "
                  "button.\n\nTo create your own region, first click the Remove All Regions button.");
    } else {
        // Control is this platform's modifier for a hidden region (the press handler's).
        text = (overEntry ? tr("Click and Drag to move a region.") : tr("Click and Drag to create a region.")) +
               tr("\n\nCtrl Click and Drag to create a hidden region.");
    }
    // The box grows to its text in the font at hand, so no line is cut.
    const QSize needed = painter.fontMetrics().size(0, text) + QSize(7 + 6, 7 + 6);
    // Width and height grow separately: text needing 300x80 turns a 240x90 box into 300x90.
    help.setSize(help.size().expandedTo(needed));
    // Near the right or bottom edge of the pointer's screen the boxes go to the pointer's other
    // side, so they are read whole.
    const QRect screen = ShareScreens::Geometry(ShareScreens::ScreenOrPrimary(c - screenOffset)).translated(screenOffset);
    // Both boxes shift as one, so they keep their arrangement. On a screen ending at x 1919 with
    // the pointer at 1800, boxes 240 wide start at 1820 and would end at 2059; the shift of -280
    // puts them at 1540 to 1779, 20 pixels left of the pointer.
    const QRect both = position.united(help);
    QPoint shift;
    if (both.right() > screen.right())
        shift.rx() = c.x() - kBoxOffset - both.width() - both.left();
    if (both.bottom() > screen.bottom())
        shift.ry() = c.y() - kBoxOffset - both.height() - both.top();
    const QRect moved = both.translated(shift);
    // If the flip carried the boxes past the left or top edge, they are pushed back, so their
    // beginning stays readable on a small screen.
    shift += QPoint(qMax(0, screen.left() - moved.left()), qMax(0, screen.top() - moved.top()));
    position.translate(shift);
    help.translate(shift);
    painter.drawRect(position);
    painter.drawText(position.adjusted(7, 7, -6, -6), QStringLiteral("(%1,%2)").arg(c.x()).arg(c.y()));
    painter.drawRect(help);
    painter.drawText(help.adjusted(7, 7, -6, -6), text);

    if (overEntry) {
        // A closed hand means an entry is being dragged and must survive the repaints that the
        // drag causes.
        if (cursor().shape() != Qt::ClosedHandCursor)
            setCursor(Qt::OpenHandCursor);
        return;
    }
    // The cross lines, drawn through the whole overlay, appear only where a new rectangle could be
    // started.
    painter.setPen(white);
    painter.drawLine(c.x(), 0, c.x(), height());
    painter.drawLine(0, c.y(), width(), c.y());
    setCursor(Qt::CrossCursor);
}

// The order matters: the dimming comes first so that regions can be cut out of it, masks then
// cover regions, and the highlight and cursor boxes lie on top.
void ScreenRegionWidget::paintEvent(QPaintEvent*)
{
    // Adding screenOffset takes a global position into this overlay's coordinates;
    // paintCursorBoxes subtracts it again to find the pointer's screen.
    const QPoint c = QCursor::pos() + screenOffset;
    QPainter painter(this);
    painter.setOpacity(kDim);
    painter.setBrush(QBrush(Qt::gray));
    painter.drawRect(0, 0, width(), height());
    bool overEntry = false;
    paintRegions(painter, c, overEntry);
    paintMasks(painter, c, overEntry);
    paintDrawing(painter);
    if (!highlight.normalized().isEmpty()) {
        painter.setOpacity(1.0);
        painter.setBrush(Qt::transparent);
        painter.setPen(SolidPen(Qt::blue, kHighlightPen));
        painter.drawRect(highlight.translated(screenOffset));
    }
    paintCursorBoxes(painter, c, overEntry);
}

// Moves the handles and delete button around the selected entry without changing their visibility.
// With no selection, or an entry of no width or height, they stay where they were.
void ScreenRegionWidget::layoutHandles()
{
    const bool mask = selectedIsMask();
    const KxRect* entry = selectedEntry();
    if (!entry)
        return;
    const QRect n = entry->rect.normalized();
    const int L = n.left();
    const int T = n.top();
    const int R = n.right();
    const int B = n.bottom();
    if (R < L || B < T)
        return;
    bool fullScreen = false;
    if (!mask) {
        for (const QRect& f : qAsConst(fullScreenRects)) {
            const QRect own = f.translated(screenOffset);
            const QRect band(own.left(), own.top(), own.width(), kFullScreenBand + 1);
            // Any region whose top-left corner lies in the top 21 rows of a recorded full-screen
            // rectangle is treated like a full-screen one, not just an exact match.
            if (f == n || band.contains(L, T)) {
                fullScreen = true;
                break;
            }
        }
    }
    const auto place = [this](int kind, int x, int y) { m_handles[kind]->move(x, y); };
    const int w = kHandleSide;
    const int h = kHandleSide;
    // At the very top the usual offsets would cut the handles off: with T at 1 the top handle
    // would start at y -7. Fixed rows keep them within reach.
    const int topY = fullScreen ? 22 : T - 2;
    place(ResizeRHandle::kTopLeft, L - 2, topY);
    place(ResizeRHandle::kTopRight, R + 4 - w, topY);
    if (fullScreen) {
        place(ResizeRHandle::kTop, (L + R) / 2 - w / 2, 16);
    } else {
        place(ResizeRHandle::kTop, (L + R) / 2 - w / 2, T - 8);
        // A top edge held at its screen's top by a resize keeps the downward arrow.
        const QRect screen = ShareScreens::Geometry(ShareScreens::ScreenOrPrimary(QPoint((L + R) / 2, T)));
        // The limit of 2 pixels matches the value resizeHandleMoved gives a held edge; a smaller
        // one would flip the arrow back right after the resize.
        m_handles[ResizeRHandle::kTop]->setPixmapName(T <= screen.top() + 2 ? QStringLiteral("resize-verticaldown.png")
                                                                          : QStringLiteral("resize-vertical.png"));
    }
    place(ResizeRHandle::kBottomLeft, L - 2, B + 4 - h);
    place(ResizeRHandle::kBottomRight, R + 4 - w, B + 4 - h);
    place(ResizeRHandle::kBottom, (L + R) / 2 - m_handles[ResizeRHandle::kTop]->width() / 2, B - 14);
    place(ResizeRHandle::kRight, R + 10 - w, (T + B) / 2 - h / 2);
    place(ResizeRHandle::kLeft, L - 8, (T + B) / 2 - h / 2);
    m_deleteButton->move(R - 20 - m_deleteButton->width(), T + 20);
}

// Puts the button 20 pixels inside the corner nearest the release point, close to where the drag
// ended. For an entry from (100,100) to (300,200) the centre is (200,150), so a release at
// (110,105) puts the button at (120,120).
void ScreenRegionWidget::placeDeleteButton(const QPoint& p)
{
    const KxRect* entry = selectedEntry();
    if (!entry)
        return;
    const QRect n = entry->rect.normalized();
    if (n.width() == 0 && n.height() == 0)
        return;
    const int cx = (n.left() + n.right()) / 2;
    const int cy = (n.top() + n.bottom()) / 2;
    const int w = m_deleteButton->width();
    const int h = m_deleteButton->height();
    // A point exactly on a centre line has no nearest corner, so the place given by layoutHandles
    // stands.
    if (p.x() == cx || p.y() == cy)
        return;
    const int x = p.x() > cx ? n.right() - 20 - w : n.left() + 20;
    const int y = p.y() > cy ? n.bottom() - 20 - h : n.top() + 20;
    m_deleteButton->move(x, y);
}

void ScreenRegionWidget::setOverlayWindowAttributes()
{
    // A frameless dialog window gets no decoration, so no shadow, from X11 window managers; the
    // stays-on-top dialog type keeps it off task bars. Nothing further to ask of the window system.
}

} // namespace KX
