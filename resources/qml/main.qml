// The main view: the planned sessions, participants, raised hands and chat beside the shared screen.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    id: root
    color: "#eef0f3"

    readonly property int sideWidth: 240
    readonly property int gap: 8

    Item {
        id: side
        x: root.gap
        y: root.gap
        width: root.sideWidth
        height: root.height - 2 * root.gap

        Column {
            id: lists
            width: parent.width
            spacing: 4

            Text { text: qsTr("My Sessions"); font.bold: true; color: "#30343a" }
            KxSessionListWidget { objectName: "sessionList"; width: lists.width; height: 140 }
            Text { text: qsTr("Participants"); font.bold: true; color: "#30343a" }
            KxParticipantList { objectName: "participantList"; width: lists.width; height: 120 }
            Text { text: qsTr("Hand Raise"); font.bold: true; color: "#30343a" }
            KxHandRaiseList { objectName: "handRaiseList"; width: lists.width; height: 60 }
            KxHandRaiseCheckBox { objectName: "handRaiseCheckBox"; width: lists.width; height: 20 }
        }

        Item {
            id: chat
            anchors { top: lists.bottom; topMargin: root.gap; left: parent.left; right: parent.right; bottom: parent.bottom }

            Text { id: chatTitle; text: qsTr("Chat"); font.bold: true; color: "#30343a" }
            KxChatComboBox {
                id: chatTo
                objectName: "chatTo"
                anchors { top: chatTitle.bottom; topMargin: 4 }
                width: chat.width
                height: 24
            }
            // The chat text keeps to the corner of the item that holds it.
            Item {
                anchors { top: chatTo.bottom; topMargin: 4; bottom: chatInput.top; bottomMargin: 4 }
                width: chat.width
                KxChatTextBrowser { objectName: "chatText"; anchors.fill: parent }
            }
            KxChatInput {
                id: chatInput
                objectName: "chatInput"
                anchors { bottom: chat.bottom }
                width: chat.width - 40
                height: 25
            }
            KxChatScrollButton {
                objectName: "chatScroll"
                anchors { bottom: chat.bottom; right: chatSend.left; rightMargin: 4 }
                width: 16
                height: 16
            }
            KxChatButton {
                id: chatSend
                objectName: "chatSend"
                anchors { bottom: chat.bottom; right: chat.right }
                width: 16
                height: 16
            }
        }
    }

    Rectangle {
        id: screenArea
        x: side.x + side.width + root.gap
        y: root.gap
        width: root.width - x - root.gap
        height: root.height - 2 * root.gap
        color: "#30343a"

        Text {
            anchors.centerIn: parent
            visible: !sharedScreen.isSharingScreen
            text: qsTr("Nobody is sharing a screen")
            color: "#c8ccd2"
        }
        KxSharedScreen { id: sharedScreen; objectName: "sharedScreen"; anchors.fill: parent }
    }

    // What the window's menus and the view's buttons ask of the session (leave, end the meeting,
    // mute): without it File > Leave Meeting does nothing.
    KxSessionOptions { objectName: "sessionOptions" }
}
