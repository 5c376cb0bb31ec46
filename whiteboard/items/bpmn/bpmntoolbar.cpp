/*
 * Builds the diagram palette and turns clicks into one signal carrying a tool and a style. Tools
 * sit in an exclusive button group, and a tool with several styles also has an exclusive action
 * group that remembers the last one chosen. A click on a button reports that remembered style; a
 * choice from its menu first updates the button and then reports the new one. Both paths end in
 * signalCurrentToolChanged().
 */
#include "whiteboard/items/bpmn/bpmntoolbar.h"

#include "whiteboard/items/bpmn/toolbarbutton.h"

#include "core/desktop/pictures.h"

#include <QActionGroup>
#include <QButtonGroup>

#include <utility>

namespace KX {

namespace {
constexpr int kPaletteIconSide = 24;
} // namespace

QIcon BpmnToolBar::paletteIcon(const QString& resource)
{
    return Picture(resource);
}

BpmnToolBar::BpmnToolBar(QWidget* parent)
    : QToolBar(tr("Diagrams"), parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(kPaletteIconSide, kPaletteIconSide));
    // The object name stays untranslated, unlike the title, because Qt's saved window layouts find
    // a tool bar by this name.
    setObjectName(QStringLiteral("Diagrams"));
    createButtons();
}

BpmnToolBar::~BpmnToolBar()
{
    // Runs while the tool bar is still whole. A deleted child leaves its parent's list, so the
    // base destructor does not delete it a second time.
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

// Makes one tool button and, when entries are given, the exclusive group of its styles. Texts
// arrive as untranslated literals and are translated here. New actions are appended in entry
// order, which createButtons() relies on to pick them out by index.
ToolBarButton* BpmnToolBar::addButton(const char* text, const char* icon, int tool, std::initializer_list<Entry> entries,
                                      QActionGroup** group, QList<ToolBarAction*>* actions)
{
    auto* button = new ToolBarButton(paletteIcon(QString::fromLatin1(icon)), tr(text), tool, this);
    addWidget(button);
    // A tool without styles leaves here before group and actions are touched, so callers may pass
    // null for both.
    if (entries.size() == 0)
        return button;
    button->setPopupMode(QToolButton::DelayedPopup);
    for (const Entry& entry : entries)
        actions->append(new ToolBarAction(paletteIcon(QString::fromLatin1(entry.icon)), tr(entry.text), entry.style, this, true));
    // The first entry is the starting style, so a click on the button finds a checked action even
    // before the menu has been used. The list must have been empty on entry, or this would check
    // another tool's action.
    actions->first()->setChecked(true);
    *group = new QActionGroup(this);
    (*group)->setExclusive(true);
    for (ToolBarAction* action : *actions)
        (*group)->addAction(action);
    // This links the actions to the button, and slotMenuActionsPressed() follows the link back to
    // find which tool an action belongs to.
    button->addActions((*group)->actions());
    // One connection on the group covers its entries. It reacts to triggered, which setChecked()
    // does not emit, so building the menu announces nothing.
    connect(*group, &QActionGroup::triggered, this, &BpmnToolBar::slotMenuActionsPressed);
    return button;
}

void BpmnToolBar::createButtons()
{
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setExclusive(true);
    // Shared by the calls below and cleared before each reuse, since both addButton() and the at()
    // lookups count from the start of the list.
    QList<ToolBarAction*> actions;

    selectButton = addButton(QT_TR_NOOP("Select"), ":/wb/Resources/select.png", Item::SelectTool, {}, nullptr, nullptr);

    eventsButton = addButton(QT_TR_NOOP("Events"), ":/wb/Resources/ellipse-outline.png", Item::EventsItem,
                             {{QT_TR_NOOP("Start Event"), ":/wb/Resources/ellipse-outline.png", Item::StartEventStyle},
                              {QT_TR_NOOP("Intermediate Event"), ":/wb/Resources/ellipse-filled.png", Item::IntermediateEventStyle},
                              {QT_TR_NOOP("End Event"), ":/wb/Resources/ellipse-solid.png", Item::EndEventStyle}},
                             &eventsGroup, &actions);
    // The indexes follow the order of the entries above, so reordering the entries means
    // reordering these too.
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
    // Checking from code does not emit buttonClicked, so the palette starts on Select without
    // announcing it.
    selectButton->setChecked(true);
}

void BpmnToolBar::slotCurrentToolChanged(QAbstractButton* button)
{
    auto* toolButton = qobject_cast<ToolBarButton*>(button);
    if (!toolButton)
        return;
    // Stays -1 for a tool without a style menu, such as Select or Gateway. With End Event checked,
    // a click on Events reports EventsItem with EndEventStyle.
    int style = -1;
    const QList<QAction*> entries = toolButton->actions();
    if (!entries.isEmpty() && entries.first()->actionGroup()) {
        // The entries of a button share one group, so the first is enough to reach the checked
        // one.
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
        // The button takes over the picture of the chosen style, so the palette shows what the
        // next click on it will select.
        button->setIcon(action->icon());
        // Unchecks the previous tool through the exclusive group but emits no buttonClicked, so
        // the choice is announced once, by the signal below.
        button->setChecked(true);
        if (auto* entry = qobject_cast<ToolBarAction*>(action))
            emit signalCurrentToolChanged(Item::EItem(button->tool), Item::EItemStyle(entry->style));
    }
}

} // namespace KX
