// The whiteboard view: menu bar, two rows of tool bars, the session and paint tool bars down the
// left, the workbook tabs and the history panel.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    color: "#f2f2f2"
    WbMenuBar { objectName: "menuBar"; anchors { left: parent.left; right: parent.right; top: parent.top } height: 22 }
    Item {
        id: tools
        y: 22
        width: parent.width
        height: 95
        Row {
            WbMainToolBar { objectName: "mainToolBar"; width: 105; height: 35 }
            WbEditToolBar { objectName: "editToolBar"; width: 220; height: 35 }
            WbViewToolBar { objectName: "viewToolBar"; width: 280; height: 35 }
            WbShapeToolBar { id: shapeBar; objectName: "shapeToolBar"; width: 200; height: 35 }
        }
        WbColorToolBar { objectName: "colorToolBar"; y: 35; width: 293; height: 60 }
        WbPropertiesToolBar { objectName: "propertiesToolBar"; x: 293; y: 35; width: shapeBar.x + shapeBar.width - x; height: 60 }
    }
    WbSessionToolBar { objectName: "sessionToolBar"; y: 117; width: 35; height: 110 }
    WbPaintToolBar { objectName: "paintToolBar"; y: 227; width: 35; height: 200 }
    Rectangle {
        objectName: "workbookRect"
        x: 35
        y: 117
        width: 600
        height: 300
        WbWorkbookTabWidget { objectName: "workbookTabs"; width: 600; height: 30 }
    }
    WbHistory { objectName: "history"; x: 440; y: 147; width: 200; height: 200 }
}
