// Editing the selected shapes and the slide from the window's menus and panels: every change is
// an undo command, which applies it, lists it and sends it to the session.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/window/resizecanvasdialog.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QGraphicsItem>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

// Lasts across calls, so that items moved to the front or back one after the other stay apart.
double g_zOrderDrift = 0.0;

QPointF rectCentreInScene(Item* item)
{
    const QRectF r = item->rect();
    return item->graphicsItem()->mapToScene(r.topLeft() + QPointF(r.width() / 2, r.height() / 2));
}

} // namespace

double SharedWhiteBoard::zOrderDrift()
{
    return g_zOrderDrift;
}

void SharedWhiteBoard::removeShape()
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    for (Item* item : selectedShapes()) {
        if (item->itemType() == Item::TextItem && static_cast<Text*>(item)->isUrlLink())
            hideUrlToolbar();
        new RemoveShapeCommand(slide, item, true);
    }
}

void SharedWhiteBoard::mirrorShapeHorizontally()
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    for (Item* item : selectedShapes())
        new MirrorShapeHorizontalCommand(slide, item, true);
    slide->setItemHandles();
}

void SharedWhiteBoard::mirrorShapeVertically()
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    for (Item* item : selectedShapes())
        new MirrorShapeVerticalCommand(slide, item, true);
    slide->setItemHandles();
}

void SharedWhiteBoard::rotateShape()
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    const QObject* from = sender();
    const QString name = from ? from->objectName() : QString();
    static const QHash<QString, double> angles{{QStringLiteral("actionFlipShape315"), 315},
                                               {QStringLiteral("actionFlipShape45"), 45},
                                               {QStringLiteral("actionRotate90"), 90},
                                               {QStringLiteral("actionRotate180"), 180},
                                               {QStringLiteral("actionRotate270"), 270}};
    if (name == QLatin1String("actionRotateCustom")) {
        rotateCustom();
        return;
    }
    const double angle = angles.value(name, 0.0);
    for (Item* item : selectedShapes()) {
        const double r0 = item->rotation();
        const QPointF p0 = item->pos();
        const QPointF centre = rectCentreInScene(item);
        // Twice: the first move is made under the new rotation and can leave a rounding step.
        for (int pass = 0; pass < 2; ++pass) {
            item->setRotation(r0 + angle);
            item->setPos(item->pos() + centre - rectCentreInScene(item));
        }
        const double r1 = item->rotation();
        const QPointF p1 = item->pos();
        item->setRotation(r0);
        item->setPos(p0);
        new SetShapeRotateAngleCommand(slide, item, r0, r1, p0, p1, true);
    }
}

void SharedWhiteBoard::setShapeZOrderLevel()
{
    GraphicsScene* scene = currentScene();
    if (!scene)
        return;
    QList<Item*> items;
    for (QGraphicsItem* selected : scene->selectedItems())
        if (Item* item = scene->toItem(selected))
            items << item;
    const QString name = sender() ? sender()->objectName() : QString();
    // Several items move past the others and keep their order among themselves: each passes only
    // items that are not moved, the lowest first, and the drift grows with every move.
    std::stable_sort(items.begin(), items.end(), [](Item* a, Item* b) { return a->zValue() < b->zValue(); });
    for (Item* item : items)
        moveInZOrder(scene, item, name);
}

void SharedWhiteBoard::moveInZOrder(GraphicsScene* scene, Item* item, const QString& name)
{
    const bool toBack = name == QLatin1String("actionZOrderSendToBack");
    const bool backward = name == QLatin1String("actionZOrderSendBackward");
    const bool toFront = name == QLatin1String("actionZOrderBringToFront");
    const bool forward = name == QLatin1String("actionZOrderBringForward");
    const double z0 = item->zValue();
    double z = z0;
    QList<QGraphicsItem*> colliding = item->graphicsItem()->collidingItems(Qt::IntersectsItemBoundingRect);
    colliding.erase(std::remove_if(colliding.begin(), colliding.end(), [](QGraphicsItem* other) { return other->isSelected(); }),
                    colliding.end());
    if (toBack || backward) {
        for (QGraphicsItem* other : colliding) {
            const double zi = other->zValue();
            if (zi >= kTopLayerZ || zi > z)
                continue;
            z = zi - kZOrderStep - g_zOrderDrift;
            if (backward)
                break;
        }
    } else if (toFront || forward) {
        for (auto it = colliding.crbegin(); it != colliding.crend(); ++it) {
            const double zi = (*it)->zValue();
            if (zi >= kTopLayerZ || zi < z)
                continue;
            z = zi + kZOrderStep + g_zOrderDrift;
            if (forward)
                break;
        }
    }
    if (z != z0)
        g_zOrderDrift += (toBack || backward) ? -kZOrderDriftStep : kZOrderDriftStep;
    // A move that changes nothing is dropped by the command itself: nothing to list or send.
    new SetShapeZOrderCommand(scene, item, item->zValue(), z, true);
}

void SharedWhiteBoard::ngonpoly(int sides)
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    slide->polygonSides = sides;
    if (m_sidesGuard)
        return;
    if (m_documentToolBar)
        m_documentToolBar->setPolygonIcons(sides);
    for (Item* item : selectedShapes()) {
        if (item->itemType() != Item::PolygonItem)
            continue;
        auto* polygon = static_cast<Polygon*>(item);
        new SetShapePolygonCommand(slide, item, polygon->polygon(), Polygon::makeRegularPolygon(item->rect(), sides), true);
    }
}

void SharedWhiteBoard::setImageOriginalSize()
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    for (Item* item : selectedShapes()) {
        if (item->itemType() != Item::ImageItem)
            continue;
        const QRectF original = static_cast<Image*>(item)->originalRect();
        if (original.width() > 0 && original.height() > 0)
            new SetShapeRectCommand(slide, item, item->rect(), original, true);
    }
}

void SharedWhiteBoard::setPolygonClosedOpen()
{
    Document* slide = currentDocument();
    const QList<Item*> selected = selectedShapes();
    if (!slide || selected.size() != 1 || selected.first()->itemType() != Item::PolygonItem)
        return;
    auto* polygon = static_cast<Polygon*>(selected.first());
    new SetShapeClosedCommand(slide, polygon, !polygon->isClosed(), true);
}

void SharedWhiteBoard::setCurrentPrimaryColor(const QColor& color)
{
    Document* slide = currentDocument();
    if (!color.isValid() || !slide)
        return;
    slide->currentPen = QPen(QBrush(color), m_widthBox ? m_widthBox->value() : kDefaultPenWidth, Qt::SolidLine,
                             Qt::RoundCap, Qt::RoundJoin);
    if (m_updatingColors)
        return;
    for (Item* item : selectedShapes()) {
        if (item->itemType() == Item::ImageItem)
            continue;
        QPen pen = item->pen();
        pen.setColor(color);
        new SetShapePenCommand(slide, item, item->pen(), pen, true);
    }
}

void SharedWhiteBoard::opacitySliderPressed()
{
    if (m_opacityGuard)
        return;
    for (Item* item : selectedShapes())
        item->setSavedPos(item->opacity());
}

void SharedWhiteBoard::opacitySliderMoved(int value)
{
    Document* slide = currentDocument();
    if (m_opacityGuard || !slide)
        return;
    slide->opacity = value / 100.0;
    for (Item* item : selectedShapes())
        item->setOpacity(value / 100.0);
}

void SharedWhiteBoard::opacitySliderReleased()
{
    Document* slide = currentDocument();
    if (m_opacityGuard || !slide)
        return;
    for (Item* item : selectedShapes()) {
        bool ok = false;
        const double pressed = item->savedPos().toDouble(&ok);
        if (ok)
            new SetShapeOpacityCommand(slide, item, pressed, item->opacity(), true);
    }
}

void SharedWhiteBoard::clearBackGroundImage()
{
    if (Document* slide = currentDocument())
        new SetBackgroundImageCommand(slide, -1, true);
}

void SharedWhiteBoard::backgroundStyleChanged()
{
    Document* slide = currentDocument();
    if (!slide || !m_uiBuilt)
        return;
    const QString name = sender() ? sender()->objectName() : QString();
    const std::pair<QAction*, int> styles[] = {{m_ui->actionBackgroundStretched, GraphicsScene::Stretched},
                                               {m_ui->actionBackgroundTiled, GraphicsScene::Tiled},
                                               {m_ui->actionBackgroundCentered, GraphicsScene::Centered},
                                               {m_ui->actionBackgroundScaled, GraphicsScene::Scaled},
                                               {m_ui->actionBackgroundNotScaled, GraphicsScene::NotScaled}};
    int style = GraphicsScene::NotScaled;
    for (const auto& entry : styles)
        if (entry.first->objectName() == name)
            style = entry.second;
    if (style == slide->backgroundStyle)
        return;
    new SetBackgroundImageStyleCommand(slide, style, true);
    for (const auto& entry : styles)
        entry.first->setChecked(entry.second == style);
}

void SharedWhiteBoard::setCanvasSize()
{
    GraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const QSize current(qRound(scene->sceneRect().width()), qRound(scene->sceneRect().height()));
    ResizeCanvasDialog dialog(scene, current);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.exec();
    update();
}

void SharedWhiteBoard::SlotUpdate()
{
    if (Document* slide = currentDocument())
        slide->update(slide->sceneRect());
}

void SharedWhiteBoard::selectShape(bool)
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    slide->setPointerMode(2, true);
    if (slide->selectedItems().isEmpty())
        setPropertyFramesVisible(false, false, false, false, m_uiBuilt && m_ui->actionRestoreImageToOriginalSize->isVisible());
    slide->setRubberBandSelection(true);
}

void SharedWhiteBoard::selectShapeTool()
{
    selectShape(true);
}

void SharedWhiteBoard::teacherPointerTriggered(bool on)
{
    if (Document* slide = currentDocument())
        slide->setPointerMode(on ? 0 : 2, true);
}

} // namespace KX
