// The main view: the meeting's buttons on top; beside the shared screen and the meeting page, the
// sidebar with the planned sessions, the participants, raised hands and chat. It also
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
    readonly property alias settings: settings
    readonly property alias windowManager: windowManager
    property bool toolbarsHidden: false
    property int participantCount: 0

    function showPresentation() { screenArea.page = "presentation" }

    // A small control beside a sidebar title that takes the panel out into a window of its own.
    component UndockButton: Rectangle {
        id: undockButton
        signal clicked()
        width: 18
        height: 16
        radius: 3
        color: undockArea.containsMouse ? "#b4b9c0" : "transparent"
        Text { anchors.centerIn: parent; text: "\u2197"; color: "#30343a"; font.pixelSize: 11; textFormat: Text.PlainText }
        MouseArea {
            id: undockArea
            anchors.fill: parent
            hoverEnabled: true
            onEntered: windowManager.showToolTip(0, undockButton.height, qsTr("Undock"), undockButton)
            onClicked: undockButton.clicked()
        }
    }

    // Undocked panels go back where the user last put them, at the size he gave them.
    function undockPanel(panel) {
        var x = settings.readInt(panel + "PanelX", 0)
        var y = settings.readInt(panel + "PanelY", 0)
        var w = settings.readInt(panel + "PanelW", 0)
        var h = settings.readInt(panel + "PanelH", 0)
        // Placed before it shows: the kept place is its frame's, and a window moved while it maps
        // has its inside put there, a title bar lower than the frame was left.
        if (panel === "participant") {
            windowManager.setParticipantPanelPos(x, y)
            windowManager.undockParticipantPanel()
            windowManager.setParticipantPanelSize(w, h)
        } else if (panel === "handRaise") {
            windowManager.setHandRaisePanelPos(x, y)
            windowManager.undockHandRaisePanel()
            windowManager.setHandRaisePanelSize(w, h)
        } else {
            windowManager.setTextChatPanelPos(x, y)
            windowManager.undockTextChatPanel()
            windowManager.setTextChatPanelSize(w, h)
        }
        settings.writeSetting(panel + "PanelUndocked", true)
    }
    function undockFeedback() {
        windowManager.undockFeedbackPanel()
        windowManager.setFeedbackPanelPos(settings.readInt("feedbackPanelX2", 0), settings.readInt("feedbackPanelY2", 0))
        windowManager.setFeedbackPanelSize(settings.readInt("feedbackPanelW2", 0), settings.readInt("feedbackPanelH2", 0))
    }
    // The sizes a panel takes the first time, written once.
    Component.onCompleted: {
        var defaults = { participantPanelW: 220, participantPanelH: 220, handRaisePanelW: 220, handRaisePanelH: 220,
                         textChatPanelW: 220, textChatPanelH: 220, feedbackPanelW2: 220, feedbackPanelH2: 50,
                         feedbackPanelX2: 220, feedbackPanelY2: 0 }
        for (var key in defaults)
            if (settings.readString(key) === "")
                settings.writeSetting(key, defaults[key])
    }
    function whiteboardOnly() {
        toolbarsHidden = true
        roomListHidden = true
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
        // The queue of raised hands, oldest first; the mini toolbar reads it too.
        readonly property int raisedHands: raisedHandRows.count
        Repeater { id: raisedHandRows; model: KxHandRaiseListModel; Item { readonly property string name: model.name } }

        Column {
            id: lists
            width: parent.width
            spacing: 4

            Row {
                visible: sessionList.visible
                spacing: 4
                Text { id: sessionsTitle; text: qsTr("My Sessions"); font.bold: true; color: "#30343a"; textFormat: Text.PlainText }
                // Adding a room or joining one by its access code.
                Rectangle {
                    id: roomActions
                    objectName: "roomActionsButton"
                    Accessible.role: Accessible.Button
                    Accessible.name: roomActionsText.text
                    Accessible.onPressAction: windowManager.showRoomActionsContextMenu(0, 0, roomActions)
                    width: roomActionsText.implicitWidth + 12
                    height: sessionsTitle.height
                    radius: 3
                    color: roomActionsArea.containsMouse ? "#b4b9c0" : "#c8ccd2"
                    Text { id: roomActionsText; anchors.centerIn: parent; text: qsTr("Actions \u25BE"); color: "#30343a"; font.pixelSize: 11; textFormat: Text.PlainText }
                    MouseArea {
                        id: roomActionsArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: windowManager.showRoomActionsContextMenu(0, 0, roomActions)
                    }
                }
            }
            KxSessionListWidget {
                id: sessionList
                objectName: "sessionList"
                visible: !sessionOptions.isSessionInProgress && !root.roomListHidden
                width: lists.width
                height: 90
            }
            // The lists show only while the meeting lets this participant see them: the proxies
            // sit in holders whose visibility the window decides, whatever the widgets are told.
            // A hidden list keeps its place, so the chat below does not jump as rights change.
            Item {
                width: lists.width
                // Set, not taken from the column: a hidden column lays out nothing and has no height.
                height: participantTitle.height + 4 + participantList.height
                Column {
                    id: participantSection
                    objectName: "participantSection"
                    visible: sessionOptions.participantListShown
                    width: lists.width
                    spacing: 4
                    Row {
                        spacing: 4
                        Text {
                            id: participantTitle
                            objectName: "participantTitle"
                            textFormat: Text.PlainText
                            text: root.participantCount > 0 ? qsTr("Participants (%1)").arg(root.participantCount)
                                                            : qsTr("Participants")
                            font.bold: true
                            color: "#30343a"
                        }
                        UndockButton {
                            objectName: "undockParticipants"
                            height: participantTitle.height
                            onClicked: root.undockPanel("participant")
                        }
                    }
                    // Tall enough for every row (14 px each, and the frame), up to a third of the sidebar, which
                    // leaves the chat its room; short lists keep the usual size.
                    KxParticipantList {
                        id: participantList
                        objectName: "participantList"
                        width: lists.width
                        height: Math.max(80, Math.min(root.participantCount * 14 + 4, Math.floor(side.height / 3)))
                    }
                }
            }
            Item {
                width: lists.width
                height: handRaiseTitle.height + 4 + handRaiseList.height + 4 + handRaiseCheckBox.height
                Column {
                    id: handRaiseSection
                    objectName: "handRaiseSection"
                    visible: sessionOptions.handRaiseListShown
                    width: lists.width
                    spacing: 4
                    Row {
                        spacing: 4
                        Text {
                            id: handRaiseTitle
                            objectName: "handRaiseTitle"
                            textFormat: Text.PlainText
                            text: side.raisedHands > 0 ? qsTr("Hand Raise (%1)").arg(side.raisedHands) : qsTr("Hand Raise")
                            font.bold: true
                            color: "#30343a"
                        }
                        UndockButton {
                            objectName: "undockHandRaise"
                            height: handRaiseTitle.height
                            onClicked: root.undockPanel("handRaise")
                        }
                    }
                    // Tall enough for every raised hand (14 px a row, and the frame), up to a quarter of
                    // the sidebar; an empty or short queue keeps the usual size.
                    KxHandRaiseList {
                        id: handRaiseList
                        objectName: "handRaiseList"
                        width: lists.width
                        height: Math.max(40, Math.min(side.raisedHands * 14 + 4, Math.floor(side.height / 4)))
                    }
                    KxHandRaiseCheckBox { id: handRaiseCheckBox; objectName: "handRaiseCheckBox"; width: lists.width; height: 20 }
                }
            }
            // Who moderates names participants: it shows only where the participant list does,
            // and keeps its room in a meeting, as the lists do.
            Item {
                visible: sessionOptions.isSessionInProgress
                width: lists.width
                height: moderatorBox.height
                ModeratorBox {
                    id: moderatorBox
                    objectName: "moderatorBox"
                    visible: sessionOptions.participantListShown && knowsModerators
                    width: lists.width
                }
            }
        }

        Item {
            id: chat
            objectName: "sidebarChat"
            // Undocked, the chat's widgets are in its own window: no heading stays over an empty place.
            visible: !windowManager.chatUndocked
            anchors { top: lists.bottom; topMargin: root.gap; left: parent.left; right: parent.right; bottom: parent.bottom }

            Text { id: chatTitle; text: qsTr("Chat"); font.bold: true; color: "#30343a"; textFormat: Text.PlainText }
            UndockButton {
                objectName: "undockChat"
                anchors { left: chatTitle.right; leftMargin: 4; verticalCenter: chatTitle.verticalCenter }
                onClicked: root.undockPanel("textChat")
            }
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
                // One line to type in; while it takes nothing, the lines its reason needs (up to six).
                height: Math.max(25, Math.min(hintHeight, 100))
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
            // Tabs, one of them current: the presentation, the meeting's page, and the page with the
            // user's recordings under it.
            Repeater {
                model: [{ name: "presentation", label: qsTr("Presentation") }, { name: "overview", label: qsTr("Meeting Page") },
                        { name: "recordings", label: qsTr("Recordings") }]
                Rectangle {
                    id: tabHead
                    readonly property bool current: screenArea.page === modelData.name
                    objectName: modelData.name + "Tab"
                    Accessible.role: Accessible.PageTab
                    Accessible.name: tabText.text
                    Accessible.onPressAction: root.selectTab(modelData.name)
                    width: tabText.implicitWidth + 20
                    height: 24
                    radius: 3
                    color: current ? "#30343a" : (tabArea.containsMouse ? "#b4b9c0" : "#c8ccd2")
                    Text {
                        id: tabText
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: modelData.label
                        color: tabHead.current ? "white" : "#30343a"
                    }
                    MouseArea {
                        id: tabArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.selectTab(modelData.name)
                    }
                }
            }
            // Saves the presentation area, as shown, into the meeting's folder of captures.
            Rectangle {
                objectName: "captureButton"
                width: captureText.implicitWidth + 20
                height: 24
                radius: 3
                color: captureArea.containsMouse ? "#b4b9c0" : "#c8ccd2"
                Text { id: captureText; anchors.centerIn: parent; text: qsTr("Capture"); color: "#30343a"; textFormat: Text.PlainText }
                MouseArea {
                    id: captureArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: windowManager.showToolTip(0, parent.height, qsTr("Save Screen Capture of Presentation Area"), parent)
                    onClicked: {
                        root.showPresentation()
                        windowManager.captureAndSavePresentation()
                    }
                }
            }
        }

        // The presentation: another participant's shared screen while one is shared, else the
        // whiteboard. The presenter keeps the whiteboard, so a shared board never shows itself.
        Rectangle {
            id: presentation
            objectName: "whiteBoardTab"
            readonly property bool screenShown: sharedScreen.isSharingScreen && !sessionOptions.isPresenter
            anchors { top: tabs.bottom; left: parent.left; right: parent.right; bottom: feedback.top
                      bottomMargin: (feedback.visible ? root.gap : 0) + (recordingsPanel.visible ? recordingsPanel.height + root.gap : 0) }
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
            visible: screenArea.page === "overview" || screenArea.page === "recordings"
            KxWebView {
                id: roomPage
                objectName: "webView"
                anchors.fill: parent
                // Signed in (again), the page of the account before is gone: the tab, when it is
                // one that shows the page, shows the page of this one.
                onSignedIn: if (screenArea.page !== "presentation")
                                Qt.callLater(function() { roomPage.openServicePage(sessionOptions.currentAccessCode()) })
            }
        }

        // The meeting's feedback page, when the meeting has one and shows it.
        Item {
            id: feedback
            objectName: "feedbackPanel"
            visible: false
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: visible ? feedbackTitle.height + feedbackHeight : 0
            property int feedbackHeight: 140

            Text { id: feedbackTitle; font.bold: true; color: "#30343a"; textFormat: Text.PlainText }
            UndockButton {
                objectName: "undockFeedback"
                anchors { left: feedbackTitle.right; leftMargin: 4; verticalCenter: feedbackTitle.verticalCenter }
                onClicked: root.undockFeedback()
            }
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
    KxSettings { id: settings; objectName: "settings" }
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
    // A list the meeting hides does not stay open in a window of its own either.
    Connections {
        target: sessionOptions
        function onPanelsShownChanged() {
            if (!sessionOptions.participantListShown && windowManager.isParticipantPanelUndocked())
                windowManager.hideUndockedParticipantPanel()
            if (!sessionOptions.handRaiseListShown && windowManager.isHandRaisePanelUndocked())
                windowManager.hideUndockedHandRaisePanel()
        }
    }
    // A call that ends, lost or left, empties the list without a leave for each: the heading follows.
    Connections {
        target: participantList
        function onParticipantCountChanged() { root.participantCount = participantList.participantCount() }
    }
    // The shared board is only watched: its editing tool bars go while it is the current tab.
    Connections {
        target: windowManager
        function onCurrentWbWorkbookChanged() { whiteboard.toolsShown = !windowManager.isCurrentTabSharedWb() }
    }
    // --- The room page's side: the room list, the session information box, the recordings panel
    // and what the page is told back. The page commands reach these through the view.
    property bool roomListHidden: false
    // "loadpresentation" asks for the presentation again once the page is done loading.
    property bool presentationWanted: false
    readonly property alias recordingsToolbar: recordingsPanel
    // Whether the recordings panel was up (its tab open) when a playback began.
    property bool recordingsPanelBeforePlayback: false
    // Set once the mini toolbar stands where the user left it.
    property bool miniToolBarPlaced: false

    function keepPlace(panel, x, y) {
        settings.writeSetting(panel + "X", x)
        settings.writeSetting(panel + "Y", y)
    }
    function keepSize(panel, w, h) {
        settings.writeSetting(panel + "W", w)
        settings.writeSetting(panel + "H", h)
    }

    // The command text the page takes: "Ext.app.onCmd(" + an object literal + ")".
    function tellPage(object) { roomPage.callJS("Ext.app.onCmd(" + object + ")") }
    function activateTab(tab) {
        screenArea.page = tab === "overview" ? "overview" : "presentation"
        tellPage("{'action':'activateTab', 'tab':'" + tab + "'}")
    }
    function showTab(tab, visible) {
        tellPage("{'action':'showTab', 'tab':'" + tab + "', 'visible':" + (visible ? "true" : "false") + "}")
    }
    function showRoomPage() { screenArea.page = "overview" }
    // The tab's own opening: the meeting page comes from the service the first time it is looked at.
    function openMeetingPage() {
        showRoomPage()
        roomPage.openServicePage(sessionOptions.currentAccessCode())
    }
    // A tab head's click: the recordings panel belongs to the Recordings tab, but a playing
    // recording keeps it.
    function selectTab(tab) {
        if (tab === "recordings") {
            roomPage.openServicePage(sessionOptions.currentAccessCode())
            showRecordings()
            return
        }
        if (!recordingOptions.isPlayingRecording)
            recordingsPanel.visible = false
        if (tab === "overview")
            openMeetingPage()
        else
            showPresentation()
    }
    function showRecordings() {
        screenArea.page = "recordings"
        recordingsPanel.visible = true
    }
    function showSessionInfo(name, accessCode) {
        sessionInfo.text = accessCode ? qsTr("%1 (%2)").arg(name).arg(accessCode) : name
    }
    function selectRoom(accessCode, name) {
        if (accessCode.length > 1) {
            KxSessionListModel.setCurrentRoomAccessCode(accessCode)
            settings.writeSetting("recent_room_number", accessCode)
            settings.writeSetting("recent_room_name", name)
            settings.rememberDialedNumber(accessCode)
            showSessionInfo(name, accessCode)
            roomPage.initializeUrl(accessCode, false)
        }
        roomListHidden = true
    }
    function renameRoom(name, accessCode) {
        settings.writeSetting("recent_room_name", name)
        showSessionInfo(name, accessCode)
    }
    function showRecentRoom() {
        showSessionInfo(settings.readString("recent_room_name"), settings.readString("recent_room_number"))
    }
    function loadPresentation() {
        accountInfo.canWb = true
        presentationWanted = true
        activateTab("presentation")
    }
    function showOffline() {
        showTab("presentation", accountInfo.canWb)
        toolbarsHidden = false
        windowManager.hideAllToolbars(false)
        activateTab("presentation")
    }
    function doneLoading() {
        showTab("presentation", accountInfo.canWb)
        showRecentRoom()
        if (presentationWanted)
            activateTab("presentation")
    }
    function answerHelpReady() {
        tellPage("{'action':'showHelp', 'collapse':" + (settings.readBool("web_help_panel_collapsed") ? "true" : "false") + "}")
    }

    Text {
        id: sessionInfo
        objectName: "sessionInfo"
        anchors { right: parent.right; rightMargin: root.gap; top: screenArea.top; topMargin: 4 }
        // The room's name comes from the page: shown as written.
        textFormat: Text.PlainText
        color: "#30343a"
        font.bold: true
    }

    // The window's status line, in the row of the tabs: the call's duration or the clock, the
    // status text, the encryption mark.
    KxStatusBar {
        id: statusLine
        objectName: "statusLine"
        x: screenArea.x + tabs.width + root.gap
        y: screenArea.y
        width: Math.max(0, sessionInfo.x - root.gap - x)
        height: 24
    }

    RecordingsPanel {
        id: recordingsPanel
        objectName: "recordingsPanel"
        visible: false
        x: screenArea.x
        width: screenArea.width
        // Below the page, which is a widget of its own and would cover anything laid over it.
        y: screenArea.y + screenArea.height - feedback.height - (feedback.visible ? root.gap : 0) - height
        onPlaySelected: root.tellPage("{'action':'playSelected'}")
    }

    Connections {
        target: recordingOptions
        // A playing recording shows the board and the panel that steps through it.
        // Once it stops, whoever played it from the Recordings tab is back there with the panel;
        // the others' boards lose the panel the playback put under them.
        function onIsPlayingRecordingChanged() {
            actionBar.state = recordingOptions.isPlayingRecording ? "connectedPlayback" : ""
            if (!recordingOptions.isPlayingRecording) {
                if (root.recordingsPanelBeforePlayback)
                    root.showRecordings()
                else
                    recordingsPanel.visible = screenArea.page === "recordings"
                return
            }
            root.recordingsPanelBeforePlayback = recordingsPanel.visible
            accountInfo.canWb = true
            recordingsPanel.visible = true
            root.showPresentation()
        }
    }

    Connections {
        target: windowManager
        // Back in the window the lists and the feedback page are the sidebar's again; in
        // mini-toolbar mode the mini toolbar goes where the user left it.
        function onWindowModeChanged() {
            if (feedback.visible && windowManager.isFeedbackPanelUndocked())
                windowManager.hideUndockedFeedbackPanel()
            root.miniToolBarPlaced = false
            if (windowManager.isNormalWindowMode())
                return
            windowManager.setMiniToolBarPos(settings.readInt("miniToolBarXupdated2", 0),
                                            settings.readInt("miniToolBarYupdated2", 0))
            root.miniToolBarPlaced = true
        }
        // The undocked panels' layout, kept for the next time they are undocked.
        function onParticipantPanelMoved() { root.keepPlace("participantPanel", windowManager.participantPanelX(), windowManager.participantPanelY()) }
        function onParticipantPanelResized() { root.keepSize("participantPanel", windowManager.participantPanelW(), windowManager.participantPanelH()) }
        function onHandRaisePanelMoved() { root.keepPlace("handRaisePanel", windowManager.handRaisePanelX(), windowManager.handRaisePanelY()) }
        function onHandRaisePanelResized() { root.keepSize("handRaisePanel", windowManager.handRaisePanelW(), windowManager.handRaisePanelH()) }
        function onTextChatPanelMoved() { root.keepPlace("textChatPanel", windowManager.textChatPanelX(), windowManager.textChatPanelY()) }
        function onTextChatPanelResized() { root.keepSize("textChatPanel", windowManager.textChatPanelW(), windowManager.textChatPanelH()) }
        function onFeedbackPanelMoved() {
            settings.writeSetting("feedbackPanelX2", windowManager.feedbackPanelX())
            settings.writeSetting("feedbackPanelY2", windowManager.feedbackPanelY())
        }
        function onFeedbackPanelResized() {
            settings.writeSetting("feedbackPanelW2", windowManager.feedbackPanelW())
            settings.writeSetting("feedbackPanelH2", windowManager.feedbackPanelH())
        }
        function onUndockedParticipantsPanelClosed() { settings.writeSetting("participantPanelUndocked", false) }
        function onUndockedHandRaisePanelClosed() { settings.writeSetting("handRaisePanelUndocked", false) }
        function onUndockedTextChatPanelClosed() { settings.writeSetting("textChatPanelUndocked", false) }
        // Only the user's moves count: the window system's first placement would overwrite them.
        function onMiniToolBarMoved() {
            if (!root.miniToolBarPlaced)
                return
            settings.writeSetting("miniToolBarXupdated2", windowManager.miniToolBarX())
            settings.writeSetting("miniToolBarYupdated2", windowManager.miniToolBarY())
        }
    }
}
