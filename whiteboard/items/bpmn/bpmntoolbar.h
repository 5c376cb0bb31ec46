#pragma once

#include "whiteboard/items/item.h"

#include <QToolBar>

class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;

namespace KX {

class ToolBarAction;
class ToolBarButton;

// The tool palette of a diagram slide: Select, Events, Activities, Gateway, Connectors, Artifacts.
// Picking a tool or a style from a button's menu announces the pair to the slide.
class BpmnToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit BpmnToolBar(QWidget* parent = nullptr);
    ~BpmnToolBar() override;

    QButtonGroup* buttonGroup = nullptr;
    ToolBarButton* selectButton = nullptr;
    ToolBarButton* gatewayButton = nullptr;
    ToolBarButton* artifactsButton = nullptr;
    QActionGroup* artifactsGroup = nullptr;
    ToolBarAction* dataObjectAction = nullptr;
    ToolBarAction* groupAction = nullptr;
    ToolBarAction* artifactAnnotationAction = nullptr;
    ToolBarButton* activitiesButton = nullptr;
    QActionGroup* activitiesGroup = nullptr;
    ToolBarAction* taskAction = nullptr;
    ToolBarAction* subProcessAction = nullptr;
    ToolBarButton* eventsButton = nullptr;
    QActionGroup* eventsGroup = nullptr;
    ToolBarAction* startEventAction = nullptr;
    ToolBarAction* intermediateEventAction = nullptr;
    ToolBarAction* endEventAction = nullptr;
    ToolBarButton* connectorsButton = nullptr;
    QActionGroup* connectorsGroup = nullptr;
    ToolBarAction* sequenceFlowAction = nullptr;
    ToolBarAction* messageFlowAction = nullptr;
    ToolBarAction* associationFlowAction = nullptr;
    ToolBarAction* connectorAnnotationAction = nullptr;

    // The palette picture of a resource path, from the client's picture table.
    static QIcon paletteIcon(const QString& resource);

signals:
    void signalCurrentToolChanged(KX::Item::EItem tool, KX::Item::EItemStyle style);

private slots:
    void slotMenuActionsPressed(QAction* action);
    void slotCurrentToolChanged(QAbstractButton* button);

private:
    struct Entry
    {
        const char* text;
        const char* icon;
        int style;
    };
    void createButtons();
    ToolBarButton* addButton(const char* text, const char* icon, int tool, std::initializer_list<Entry> entries,
                             QActionGroup** group, QList<ToolBarAction*>* actions);
};

} // namespace KX
