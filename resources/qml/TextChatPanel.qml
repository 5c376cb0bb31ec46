// The undocked text chat: recipient, history, input with its send and scroll buttons.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    color: "#f4f6f8"
    // The prompt ("Private Chat to 'Moderators'") has a row of its own: beside the list it was cut off.
    Column {
        id: recipient
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
        spacing: 2
        KxChatToLabel { objectName: "chatToLabel"; width: recipient.width; height: 18 }
        KxChatComboBox { objectName: "chatComboBox"; width: recipient.width; height: 24 }
    }
    // The browser sizes itself to its parent: a frame of its own between the other rows.
    Item {
        anchors { left: parent.left; right: parent.right; top: recipient.bottom; bottom: input.top; margins: 2 }
        KxChatTextBrowser { objectName: "chatBrowser"; anchors.fill: parent }
    }
    KxChatInput {
        id: input
        objectName: "chatInput"
        height: 48
        anchors { left: parent.left; right: buttons.left; bottom: parent.bottom; margins: 2 }
    }
    Column {
        id: buttons
        width: 18
        spacing: 4
        anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
        KxChatScrollButton { objectName: "chatScrollButton"; width: 16; height: 16 }
        KxChatButton { objectName: "chatButton"; width: 16; height: 16 }
    }
}
