// The objects the main window looks up, of their own classes, and the models it publishes, read
// while the view loads.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    width: 800
    height: 600
    color: "#eef0f3"

    QtObject {
        objectName: "publishedAtLoad"
        property bool models: KxSessionListModel !== null && KxParticipantListModel !== null
                              && KxHandRaiseListModel !== null && KxVipParticipantListModel !== null
                              && KxMyRecordedVideoListModel !== null && KxModeratorListModel !== null
        property int participants: KxParticipantListModel.count
    }

    KxSessionOptions { objectName: "sessionOptions" }
    KxAccountInfo { objectName: "accountInfo" }
    KxWindowManager { objectName: "windowManager" }
    KxNotifications { objectName: "notifications" }
    KxSettings { objectName: "settings" }
    KxWebView { objectName: "webView"; x: 260; y: 10; width: 300; height: 200 }
    KxWebView { objectName: "feedbackWebView"; x: 260; y: 220; width: 300; height: 100 }
    KxParticipantList { objectName: "participantList"; x: 10; y: 10; width: 240; height: 120 }
}
