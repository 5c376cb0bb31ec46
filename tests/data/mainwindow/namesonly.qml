// The names the main window looks up, on objects of other classes.
import QtQuick 2.15

Item {
    QtObject { objectName: "sessionOptions" }
    QtObject { objectName: "accountInfo" }
    Item { objectName: "windowManager" }
    Item { objectName: "webView" }
    Item { objectName: "feedbackWebView" }
    QtObject { objectName: "notifications" }
}
