// The undocked text-chat panel: one of every chat proxy.
import QtQuick 2.15
import KxProxyWidgets 1.0

Column {
    spacing: 4
    KxChatToLabel { objectName: "chatToLabel"; width: 40; height: 24 }
    KxChatComboBox { objectName: "chatComboBox"; width: 280; height: 24 }
    Item { width: 280; height: 200; KxChatTextBrowser { objectName: "chatBrowser"; anchors.fill: parent } }
    KxChatInput { objectName: "chatInput"; width: 250; height: 50 }
    KxChatScrollButton { objectName: "chatScrollButton"; width: 16; height: 16 }
    KxChatButton { objectName: "chatButton"; width: 16; height: 16 }
}
