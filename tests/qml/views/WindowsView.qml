// The main view as the window manager sees it: the session sidebar with its lists and chat, the
// presentation area, the feedback page's proxy, and the QML objects of the view.
import QtQuick 2.15
import KxProxyWidgets 1.0
import KxTest 1.0

Rectangle {
    id: root
    width: 900
    height: 640
    color: "#dfe6ee"

    KxWindowManager { objectName: "windowManager" }
    KxSessionOptions { objectName: "sessionOptions" }

    Column {
        id: sidebar
        objectName: "sessionSidebar"
        width: 260
        spacing: 6
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 6 }
        Text { text: "Participants"; font.bold: true }
        KxParticipantList { objectName: "participantList"; width: parent.width; height: 130 }
        Text { text: "Raised hands"; font.bold: true }
        KxHandRaiseList { objectName: "handRaiseList"; width: parent.width; height: 90 }
        KxHandRaiseCheckBox { objectName: "handRaiseCheckBox"; width: parent.width; height: 22 }
        Text { text: "Chat"; font.bold: true }
        KxChatComboBox { objectName: "chatComboBox"; width: parent.width; height: 24 }
        Item { width: parent.width; height: 120; KxChatTextBrowser { objectName: "chatBrowser"; anchors.fill: parent } }
        KxChatInput { objectName: "chatInput"; width: parent.width - 20; height: 40 }
    }

    Rectangle {
        objectName: "whiteBoardTab"
        anchors { left: sidebar.right; right: parent.right; top: parent.top; margins: 6 }
        height: 420
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffffff" }
            GradientStop { position: 1; color: "#9dc3e6" }
        }
        Text { anchors.centerIn: parent; text: "Quarterly review: slide 3"; font.pixelSize: 24 }
    }

    ProxyItem {
        objectName: "feedbackWebView"
        anchors { left: sidebar.right; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: 190
    }
}
