import QtQuick 2.0
import KxProxyWidgets 1.0

// The room page on a tab that is not shown yet, as the main view starts.
Rectangle {
    width: 900
    height: 600
    color: "#dfe5eb"

    Item {
        objectName: "overviewTab"
        anchors.fill: parent
        visible: false
        KxWebView { objectName: "webView"; anchors.fill: parent }
    }
}
