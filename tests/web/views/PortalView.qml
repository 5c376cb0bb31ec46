import QtQuick 2.0
import KxProxyWidgets 1.0

// The main view's web panel as far as the room page goes: the tab row above, the room page below.
Rectangle {
    width: 900
    height: 600
    color: "#dfe5eb"

    Row {
        x: 12
        y: 10
        spacing: 18
        Repeater {
            model: ["Overview", "Presentation", "Recordings"]
            Text { text: modelData; font.pixelSize: 15; color: "#1d3b57" }
        }
    }

    KxWebView {
        objectName: "webView"
        x: 0
        y: 40
        width: parent.width
        height: parent.height - 40
    }
}
