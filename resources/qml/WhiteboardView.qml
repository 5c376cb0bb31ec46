// The whiteboard inside the main view: the whiteboard window's menu bar, its two rows of tool bars
// (which slide away while the shared board is the current tab), the session and drawing tools down
// the left, the workbook tabs with the slides, and the undo history beside their right edge.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    id: board
    color: "#f2f2f2"
    clip: true

    property bool toolsShown: true
    readonly property int menuHeight: 22
    readonly property int toolsHeight: 95
    readonly property int toolWidth: 35

    WbMenuBar {
        objectName: "wbMenuBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: board.menuHeight
    }

    Item {
        id: tools
        objectName: "wbToolArea"
        y: board.menuHeight
        width: board.width
        height: board.toolsShown ? board.toolsHeight : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 300 } }

        Row {
            WbMainToolBar { objectName: "wbMainToolBar"; width: 105; height: 35 }
            WbEditToolBar { objectName: "wbEditToolBar"; width: 220; height: 35 }
            WbViewToolBar { objectName: "wbViewToolBar"; width: 280; height: 35 }
            WbShapeToolBar {
                id: shapeBar
                objectName: "wbShapeToolBar"
                width: Math.max(board.toolWidth, tools.width - 605)
                height: 35
            }
        }
        WbColorToolBar { objectName: "wbColorToolBar"; y: 35; width: 293; height: 60 }
        WbPropertiesToolBar {
            objectName: "wbPropertiesToolBar"
            x: 293
            y: 35
            // From the tool area's own width: a tool bar's width says nothing when it changes, so
            // a binding on the shape bar's would keep its first value.
            width: Math.max(board.toolWidth, Math.max(tools.width, 605 + board.toolWidth) - x)
            height: 60
        }
    }

    WbSessionToolBar {
        id: sessionBar
        objectName: "wbSessionToolBar"
        y: tools.y + tools.height
        width: board.toolWidth
        height: 110
    }
    WbPaintToolBar {
        objectName: "wbPaintToolBar"
        y: sessionBar.y + sessionBar.height
        width: board.toolWidth
        height: Math.max(0, board.height - y)
    }

    // The history panel, when shown, stands beside the slides rather than over them.
    Rectangle {
        id: workbookRect
        objectName: "workbookRect"
        x: board.toolWidth
        y: sessionBar.y
        width: board.width - x - 1 - (historyPanel.visible ? historyPanel.width : 0)
        height: board.height - y - 2
        WbWorkbookTabWidget { objectName: "wbWorkbookTabs"; anchors.fill: parent }
    }

    Rectangle {
        id: historyPanel
        objectName: "wbHistoryPanel"
        visible: false
        anchors { left: workbookRect.right; top: workbookRect.top; bottom: workbookRect.bottom }
        width: 200
        color: "#e4e6ea"
        border.color: "#9aa0a8"

        Text {
            id: historyTitle
            textFormat: Text.PlainText
            x: 6
            y: 4
            text: qsTr("Whiteboard History")
            font.bold: true
            color: "#30343a"
        }
        Text {
            objectName: "wbHistoryClose"
            textFormat: Text.PlainText
            anchors { right: parent.right; rightMargin: 6; verticalCenter: historyTitle.verticalCenter }
            text: "\u00d7"
            font.bold: true
            color: "#30343a"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    historyPanel.visible = false
                    history.closeHistory()
                }
            }
        }
        WbHistory {
            id: history
            objectName: "wbHistory"
            anchors { top: historyTitle.bottom; topMargin: 4; left: parent.left; right: parent.right; bottom: parent.bottom }
            onShowHistory: historyPanel.visible = true
            onHideHistory: historyPanel.visible = false
        }
    }
}
