#include "whiteboard/items/bpmn/bpmntoolbar.h"

#include "whiteboard/items/bpmn/toolbarbutton.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace KX {

namespace {
constexpr int kPaletteIconSide = 24;
constexpr int kStandInSide = 32;

constexpr int kStandInManySides = 12;

QPolygonF regularPolygon(const QRectF& r, int sides)
{
    QPolygonF corners;
    for (int i = 0; i < sides; ++i) {
        const qreal angle = -M_PI / 2 + 2 * M_PI * i / sides;
        corners << r.center() + QPointF(std::cos(angle) * r.width() / 2, std::sin(angle) * r.height() / 2);
    }
    return corners;
}

int standInSides(const QString& name)
{
    static const std::pair<const char*, int> kinds[] = {
        {"triangle", 3}, {"pentagon", 5}, {"hexagon", 6}, {"heptagon", 7}, {"ngon", kStandInManySides}};
    for (const auto& kind : kinds)
        if (name.contains(QLatin1String(kind.first)))
            return kind.second;
    return 0;
}

QPainterPath standInOutline(const QString& name, const QRectF& r)
{
    QPainterPath path;
    if (const int sides = standInSides(name)) {
        path.addPolygon(regularPolygon(r, sides));
        path.closeSubpath();
    } else if (name.endsWith(QLatin1String("/line.png")) || name.endsWith(QLatin1String("/dashedline.png"))) {
        path.moveTo(r.bottomLeft());
        path.lineTo(r.topRight());
    } else if (name.contains(QLatin1String("font"))) {
        QFont font;
        font.setPixelSize(int(r.height()));
        font.setBold(true);
        const QString letter = name.contains(QLatin1String("url")) ? QStringLiteral("U") : QStringLiteral("T");
        path.addText(r.left() + r.width() / 4, r.bottom() - 1, font, letter);
    } else if (name.contains(QLatin1String("camera"))) {
        path.addRect(r.adjusted(0, r.height() / 4, 0, -r.height() / 8));
        path.addEllipse(r.center() + QPointF(0, r.height() / 16), r.width() / 5, r.width() / 5);
    } else if (name.contains(QLatin1String("image"))) {
        path.addRect(r);
        path.moveTo(r.left(), r.bottom());
        path.lineTo(r.left() + r.width() * 0.4, r.center().y());
        path.lineTo(r.left() + r.width() * 0.7, r.bottom());
    } else if (name.contains(QLatin1String("highlighter")) && !name.contains(QLatin1String("rectangle"))) {
        path.addRect(QRectF(r.left(), r.center().y() - r.height() / 6, r.width(), r.height() / 3));
    } else if (name.contains(QLatin1String("brush")) || name.contains(QLatin1String("freehand"))) {
        path.moveTo(r.bottomLeft());
        path.cubicTo(QPointF(r.left() + r.width() / 3, r.top()), QPointF(r.right() - r.width() / 3, r.bottom()), r.topRight());
        if (name.contains(QLatin1String("freehand")))
            path.closeSubpath();
    } else if (name.contains(QLatin1String("ellipse"))) {
        path.addEllipse(r);
    } else if (name.contains(QLatin1String("rectangle"))) {
        path.addRoundedRect(r, 20, 20, Qt::RelativeSize);
    } else if (name.contains(QLatin1String("square"))) {
        path.addPolygon(QPolygonF(QVector<QPointF>{{r.center().x(), r.top()}, {r.right(), r.center().y()},
                                                   {r.center().x(), r.bottom()}, {r.left(), r.center().y()}}));
        path.closeSubpath();
    } else if (name.contains(QLatin1String("octagon"))) {
        const qreal c = r.width() * 0.3;
        path.addPolygon(QPolygonF(QVector<QPointF>{{r.left() + c, r.top()}, {r.right() - c, r.top()}, {r.right(), r.top() + c},
                                                   {r.right(), r.bottom() - c}, {r.right() - c, r.bottom()}, {r.left() + c, r.bottom()},
                                                   {r.left(), r.bottom() - c}, {r.left(), r.top() + c}}));
        path.closeSubpath();
    } else if (name.contains(QLatin1String("arrow"))) {
        path.moveTo(r.left(), r.bottom());
        path.lineTo(r.right(), r.top());
        path.moveTo(r.right() - r.width() * 0.4, r.top());
        path.lineTo(r.right(), r.top());
        path.lineTo(r.right(), r.top() + r.height() * 0.4);
    } else { // select
        path.addPolygon(QPolygonF(QVector<QPointF>{{r.left(), r.top()}, {r.left(), r.bottom()}, {r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.3},
                                                   {r.left() + r.width() * 0.7, r.bottom() - r.height() * 0.3}}));
        path.closeSubpath();
    }
    return path;
}
} // namespace

QIcon BpmnToolBar::paletteIcon(const QString& resource)
{
    const QPixmap picture(resource);
    if (!picture.isNull())
        return QIcon(picture);
    QPixmap drawn(kStandInSide, kStandInSide);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2, resource.contains(QLatin1String("dashed")) ? Qt::DashLine : Qt::SolidLine));
    if (resource.contains(QLatin1String("solid")))
        painter.setBrush(Qt::black);
    else if (resource.contains(QLatin1String("filled")))
        painter.setBrush(Qt::gray);
    painter.drawPath(standInOutline(resource, QRectF(4, 4, kStandInSide - 8, kStandInSide - 8)));
    return QIcon(drawn);
}

BpmnToolBar::BpmnToolBar(QWidget* parent)
    : QToolBar(tr("Diagrams"), parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(kPaletteIconSide, kPaletteIconSide));
    setObjectName(QStringLiteral("Diagrams"));
    createButtons();
}

BpmnToolBar::~BpmnToolBar()
{
    delete selectButton;
    delete eventsButton;
    delete activitiesButton;
    delete gatewayButton;
    delete connectorsButton;
    delete artifactsButton;
    delete eventsGroup;
    delete activitiesGroup;
    delete connectorsGroup;
    delete artifactsGroup;
}

ToolBarButton* BpmnToolBar::addButton(const char* text, const char* icon, int tool, std::initializer_list<Entry> entries,
                                      QActionGroup** group, QList<ToolBarAction*>* actions)
{
    auto* button = new ToolBarButton(paletteIcon(QString::fromLatin1(icon)), tr(text), tool, this);
    addWidget(button);
    if (entries.size() == 0)
        return button;
    button->setPopupMode(QToolButton::DelayedPopup);
    for (const Entry& entry : entries)
        actions->append(new ToolBarAction(paletteIcon(QString::fromLatin1(entry.icon)), tr(entry.text), entry.style, this, true));
    actions->first()->setChecked(true);
    *group = new QActionGroup(this);
    (*group)->setExclusive(true);
    for (ToolBarAction* action : *actions)
        (*group)->addAction(action);
    button->addActions((*group)->actions());
    connect(*group, &QActionGroup::triggered, this, &BpmnToolBar::slotMenuActionsPressed);
    return button;
}

void BpmnToolBar::createButtons()
{
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setExclusive(true);
    QList<ToolBarAction*> actions;

    selectButton = addButton(QT_TR_NOOP("Select"), ":/wb/Resources/select.png", Item::SelectTool, {}, nullptr, nullptr);

    eventsButton = addButton(QT_TR_NOOP("Events"), ":/wb/Resources/ellipse-outline.png", Item::EventsItem,
                             {{QT_TR_NOOP("Start Event"), ":/wb/Resources/ellipse-outline.png", Item::StartEventStyle},
                              {QT_TR_NOOP("Intermediate Event"), ":/wb/Resources/ellipse-filled.png", Item::IntermediateEventStyle},
                              {QT_TR_NOOP("End Event"), ":/wb/Resources/ellipse-solid.png", Item::EndEventStyle}},
                             &eventsGroup, &actions);
    startEventAction = actions.at(0);
    intermediateEventAction = actions.at(1);
    endEventAction = actions.at(2);

    actions.clear();
    activitiesButton = addButton(QT_TR_NOOP("Activities"), ":/wb/Resources/rectangle-outline.png", Item::ActivitiesItem,
                                 {{QT_TR_NOOP("Task Activity"), ":/wb/Resources/rectangle-outline.png", Item::TaskActivityStyle},
                                  {QT_TR_NOOP("Sub Process Activity"), ":/wb/Resources/rectangle-solid.png", Item::SubProcessActivityStyle}},
                                 &activitiesGroup, &actions);
    taskAction = actions.at(0);
    subProcessAction = actions.at(1);

    gatewayButton = addButton(QT_TR_NOOP("Gateway"), ":/wb/Resources/square-outline.png", Item::GatewayItem, {}, nullptr, nullptr);

    actions.clear();
    connectorsButton = addButton(QT_TR_NOOP("Connectors"), ":/wb/Resources/arrow.png", Item::ConnectorsItem,
                                 {{QT_TR_NOOP("Sequence Flow"), ":/wb/Resources/arrow.png", Item::SequenceFlowStyle},
                                  {QT_TR_NOOP("Message Flow"), ":/wb/Resources/arrow.png", Item::MessageFlowStyle},
                                  {QT_TR_NOOP("Association Flow"), ":/wb/Resources/arrow.png", Item::AssociationFlowStyle},
                                  {QT_TR_NOOP("Annotation"), ":/wb/Resources/arrow.png", Item::AnnotationFlowStyle}},
                                 &connectorsGroup, &actions);
    sequenceFlowAction = actions.at(0);
    messageFlowAction = actions.at(1);
    associationFlowAction = actions.at(2);
    connectorAnnotationAction = actions.at(3);

    actions.clear();
    artifactsButton = addButton(QT_TR_NOOP("Artifacts"), ":/wb/Resources/octagon-outline.png", Item::ArtifactsItem,
                                {{QT_TR_NOOP("Data Object"), ":/wb/Resources/octagon-outline.png", Item::DataObjectStyle},
                                 {QT_TR_NOOP("Group"), ":/wb/Resources/octagon-filled.png", Item::GroupStyle},
                                 {QT_TR_NOOP("Annotation"), ":/wb/Resources/octagon-solid.png", Item::TextAnnotationStyle}},
                                &artifactsGroup, &actions);
    dataObjectAction = actions.at(0);
    groupAction = actions.at(1);
    artifactAnnotationAction = actions.at(2);

    for (ToolBarButton* button : {selectButton, connectorsButton, eventsButton, activitiesButton, gatewayButton, artifactsButton})
        buttonGroup->addButton(button);
    connect(buttonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this, &BpmnToolBar::slotCurrentToolChanged);
    selectButton->setChecked(true);
}

void BpmnToolBar::slotCurrentToolChanged(QAbstractButton* button)
{
    auto* toolButton = qobject_cast<ToolBarButton*>(button);
    if (!toolButton)
        return;
    int style = -1;
    const QList<QAction*> entries = toolButton->actions();
    if (!entries.isEmpty() && entries.first()->actionGroup()) {
        auto* checked = qobject_cast<ToolBarAction*>(entries.first()->actionGroup()->checkedAction());
        if (checked)
            style = checked->style;
    }
    emit signalCurrentToolChanged(Item::EItem(toolButton->tool), Item::EItemStyle(style));
}

void BpmnToolBar::slotMenuActionsPressed(QAction* action)
{
    // The button and, once shown, its menu carry the action; only the button matters here.
    const QList<QWidget*> widgets = action->associatedWidgets();
    for (QWidget* widget : widgets) {
        auto* button = qobject_cast<ToolBarButton*>(widget);
        if (!button)
            continue;
        button->setIcon(action->icon());
        button->setChecked(true);
        if (auto* entry = qobject_cast<ToolBarAction*>(action))
            emit signalCurrentToolChanged(Item::EItem(button->tool), Item::EItemStyle(entry->style));
    }
}

} // namespace KX
