// The proxies of the main view laid out as a session sidebar, an action bar, a tool bar and the
// phone panel, with the changes the geometry test walks through.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    id: root
    color: "#dfe6ee"

    function step(name) {
        switch (name) {
        case "sidebar wider": sidebar.width = 320; break
        case "sidebar right":
            sidebar.anchors.left = undefined
            sidebar.anchors.right = root.right
            break
        case "chat hidden": chat.visible = false; break
        case "chat shown": chat.visible = true; break
        case "action bar scaled": actionBar.scale = 1.5; break
        case "phone clipped": phoneFrame.height = 90; break
        case "phone clipped away": phoneFrame.height = 0; break
        case "tool bar row moved": toolRow.y = 12; break
        }
    }

    Item {
        id: sidebar
        objectName: "sidebar"
        width: 260
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 6 }

        KxParticipantList {
            objectName: "participantList"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 140
        }
        Column {
            id: chat
            objectName: "chat"
            y: 150
            width: parent.width
            spacing: 4
            Row {
                spacing: 4
                KxChatToLabel { objectName: "chatToLabel"; width: 30; height: 24 }
                KxChatComboBox { objectName: "chatComboBox"; width: chat.width - 34; height: 24 }
            }
            Item {
                width: chat.width
                height: 180
                KxChatTextBrowser { objectName: "chatBrowser"; anchors.fill: parent }
            }
            Row {
                spacing: 4
                KxChatInput { objectName: "chatInput"; width: chat.width - 24; height: 54 }
                Column {
                    spacing: 4
                    KxChatScrollButton { objectName: "chatScrollButton"; width: 16; height: 16 }
                    KxChatButton { objectName: "chatButton"; width: 16; height: 16 }
                }
            }
        }
    }

    Item {
        id: toolRow
        x: 280
        y: 6
        width: 400
        height: 35
        WbMainToolBar { objectName: "mainToolBar"; x: 10; height: 35 }
    }

    Row {
        id: actionBar
        objectName: "actionBar"
        x: 280
        y: 60
        spacing: 6
        KxSessionListWidget { objectName: "sessionList"; width: 60; height: 28; visible: true }
    }

    Rectangle {
        id: phoneFrame
        objectName: "phoneFrame"
        x: 280
        y: 110
        width: 280
        height: 220
        clip: true
        color: "#ffffff"
        KxPhone { objectName: "phone"; width: 280; height: 220; Component.onCompleted: setPhoneVisible(true) }
    }
}
