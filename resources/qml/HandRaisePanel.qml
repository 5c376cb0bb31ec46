// The undocked hand-raise list with its accept-automatically check box below it.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    color: "#f4f6f8"
    KxHandRaiseList {
        objectName: "handRaiseList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: autoAccept.top; margins: 2 }
    }
    KxHandRaiseCheckBox {
        id: autoAccept
        objectName: "handRaiseCheckBox"
        height: 24
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
    }
}
