// The main view: the meeting's buttons on top; beside the shared screen and the meeting page, the
// sidebar with the planned sessions, the phone, the participants, raised hands and chat. It also
// holds the objects the main window and the other views find by name.
import QtQuick 2.15
import KxProxyWidgets 1.0
import "pagecommands.js" as PageCommands

Rectangle {
    id: root
    objectName: "mainView"
    color: "#eef0f3"

    readonly property int sideWidth: 240
    readonly property int gap: 8
    // The page commands reach these through the view.
    readonly property alias sessionOptions: sessionOptions
    readonly property alias accountInfo: accountInfo
    property bool toolbarsHidden: false
    property int participantCount: 0

    function showPresentation() { screenArea.page = "presentation" }
    function whiteboardOnly() {
        toolbarsHidden = true
        windowManager.hideAllToolbars(true)
    }

    ActionBar {
        id: actionBar
        objectName: "actionBar"
        visible: !root.toolbarsHidden
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    Item {
        id: side
        objectName: "sessionSidebar"
        visible: !root.toolbarsHidden
        x: root.gap
        y: (actionBar.visible ? actionBar.height : 0) + root.gap
        width: root.sideWidth
        height: root.height - y - root.gap

        Column {
            id: lists
            width: parent.width
            spacing: 4

            Text {
                visible: sessionList.visible
                text: qsTr("My Sessions"); font.bold: true; color: "#30343a"
            }
            KxSessionListWidget {
                id: sessionList
                objectName: "sessionList"
                visible: !sessionOptions.isSessionInProgress
                width: lists.width
                height: 90
            }
            // The phone keeps to the item that holds it, so the toggle does not fight the owner
            // over the panel's own visibility.
            Item {
                objectName: "phonePanel"
                visible: actionBar.phoneShown
                width: lists.width
                height: visible ? 150 : 0
                KxPhone { objectName: "phone"; width: 176; height: 145 }
            }
            Text {
                objectName: "participantTitle"
                text: root.participantCount > 0 ? qsTr("Participants (%1)").arg(root.participantCount)
                                                : qsTr("Participants")
                font.bold: true
                color: "#30343a"
            }
            KxParticipantList { id: participantList; objectName: "participantList"; width: lists.width; height: 80 }
            Text { text: qsTr("Hand Raise"); font.bold: true; color: "#30343a" }
            KxHandRaiseList { objectName: "handRaiseList"; width: lists.width; height: 40 }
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

    Item {
        id: screenArea
        // "presentation" (the shared screen) or "overview" (the meeting's page).
        property string page: "presentation"
        x: side.visible ? side.x + side.width + root.gap : root.gap
        y: side.y
        width: root.width - x - root.gap
        height: root.height - y - root.gap

        Row {
            id: tabs
            spacing: 2
            Repeater {
                model: [{ name: "presentation", label: qsTr("Presentation") }, { name: "overview", label: qsTr("Meeting Page") }]
                Rectangle {
                    objectName: modelData.name + "Tab"
                    width: tabText.implicitWidth + 20
                    height: 24
                    radius: 3
                    color: screenArea.page === modelData.name ? "#30343a" : "#c8ccd2"
                    Text {
                        id: tabText
                        anchors.centerIn: parent
                        text: modelData.label
                        color: screenArea.page === modelData.name ? "white" : "#30343a"
                    }
                    MouseArea { anchors.fill: parent; onClicked: screenArea.page = modelData.name }
                }
            }
        }

        // The presentation: another participant's shared screen while one is shared, else the
        // whiteboard. The presenter keeps the whiteboard, so a shared board never shows itself.
        Rectangle {
            id: presentation
            objectName: "whiteBoardTab"
            readonly property bool screenShown: sharedScreen.isSharingScreen && !sessionOptions.isPresenter
            anchors { top: tabs.bottom; left: parent.left; right: parent.right; bottom: feedback.top; bottomMargin: feedback.visible ? root.gap : 0 }
            visible: screenArea.page === "presentation"
            color: "#30343a"

            WhiteboardView { id: whiteboard; objectName: "whiteboardView"; anchors.fill: parent; visible: !presentation.screenShown }
            // The viewer shows and hides itself; the holder decides whether it is seen.
            Item {
                anchors.fill: parent
                visible: presentation.screenShown
                KxSharedScreen { id: sharedScreen; objectName: "sharedScreen"; anchors.fill: parent }
            }
        }

        Item {
            anchors.fill: presentation
            visible: screenArea.page === "overview"
            KxWebView { objectName: "webView"; anchors.fill: parent }
        }

        // The meeting's feedback page, when the meeting has one and shows it.
        Item {
            id: feedback
            objectName: "feedbackPanel"
            visible: false
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: visible ? feedbackTitle.height + feedbackHeight : 0
            property int feedbackHeight: 140

            Text { id: feedbackTitle; font.bold: true; color: "#30343a" }
            Item {
                anchors { top: feedbackTitle.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
                KxWebView { objectName: "feedbackWebView"; anchors.fill: parent }
            }
        }
    }

    KxSessionOptions {
        id: sessionOptions
        objectName: "sessionOptions"
        onWbOpened: root.showPresentation()
        onShowFeedback: feedback.visible = true
        onHideFeedback: feedback.visible = false
        onSetFeedbackTitle: feedbackTitle.text = sessionOptions.GetFeedbackTitle()
        onSetFeedbackHeight: feedback.feedbackHeight = sessionOptions.GetFeedbackHeight()
    }
    KxAccountInfo { id: accountInfo; objectName: "accountInfo" }
    KxRecordingOptions { id: recordingOptions; objectName: "recordingOptions" }
    KxSettings { objectName: "settings" }
    KxWindowManager {
        id: windowManager
        objectName: "windowManager"
        minimumWidth: 800
        minimumHeight: 600
        onShowWhiteBoardTab: root.showPresentation()
        onCurrentHostWhiteBoardSlideChanged: root.showPresentation()
    }
    KxNotifications {
        objectName: "notifications"
        onParticipantJoined: root.participantCount = participantList.participantCount()
        onParticipantDisconnected: root.participantCount = participantList.participantCount()
        onGenericCmd: PageCommands.dispatch(cmd, root)
    }
    // The shared board is only watched: its editing tool bars go while it is the current tab.
    Connections {
        target: windowManager
        function onCurrentWbWorkbookChanged() { whiteboard.toolsShown = !windowManager.isCurrentTabSharedWb() }
    }
}
