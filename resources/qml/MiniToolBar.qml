// The mini toolbar that stands in for the main window while the screen is shared: sharing, voice,
// hand and the floating panels, the board and presenter menus, and the way back.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    id: bar
    width: buttons.width + 12
    height: 44
    color: "#2b3a4a"

    // A panel goes back where the user last put it; one never placed stands in a column by the bar.
    // "settings" is the main view's, which keeps the layout.
    function saved(key) { return settings ? settings.readInt(key, 0) : 0 }
    function undock(panel, yDefault) {
        var key = panel === "participants" ? "participantPanel" : panel === "handRaise" ? "handRaisePanel" : "textChatPanel"
        var x = saved(key + "X")
        var y = saved(key + "Y")
        var w = saved(key + "W")
        var h = saved(key + "H")
        var top = y > 0 ? y : yDefault
        if (panel === "participants") {
            windowManager.restoreParticipantView(x, top, w, h)
            windowManager.undockParticipantPanel()
            windowManager.setParticipantPanelSize(w, h)
        } else if (panel === "handRaise") {
            windowManager.restoreHandRaiseView(x, top, w, h)
            windowManager.undockHandRaisePanel()
            windowManager.setHandRaisePanelSize(w, h)
        } else {
            windowManager.restoreTextChatView(x, top, w, h)
            windowManager.undockTextChatPanel()
            windowManager.setTextChatPanelSize(w, h)
        }
        if (settings)
            settings.writeSetting(key + "Undocked", true)
    }

    // The share's own state, as the main view's bar shows it: the session options answer "paused"
    // with the engine's sharing flag, true while the screen goes out.
    property bool paused: false
    // Loaded before the main view has its session options, the bar has none yet.
    readonly property bool presenter: sessionOptions ? sessionOptions.isPresenter : false
    // The own hand, as the main view's bar shows it: asked again whenever the session options
    // announce a change of it (raised here, on the main bar, or lowered by a moderator).
    property bool handRaised: false
    // Who hands presenting on: a participant without that right has nothing in the presenter menu
    // but his own Stop Presenting.
    property bool mayHandPresenting: false
    // Who presents the board: the main window shows it on the board, which the mini toolbar hides.
    readonly property bool boardShared: sessionOptions ? sessionOptions.isWbSharing : false
    property bool boardMine: false
    property string boardPresenter
    function refresh() {
        paused = presenter && !sessionOptions.isPresentationPaused()
        handRaised = sessionOptions.isHandRaised()
        mayHandPresenting = sessionOptions.isLocalParticipantHost() || sessionOptions.isModeratorFull()
                            || sessionOptions.isModeratorLimited()
        refreshBoard()
    }
    // Read from the session options: the binding above may not have heard of the change yet.
    function refreshBoard() {
        var shared = sessionOptions.isWbSharing
        boardMine = shared && sessionOptions.isWbPresenterLocal()
        boardPresenter = shared ? sessionOptions.currentWbPresenter() : ""
    }
    Component.onCompleted: if (sessionOptions) refresh()
    onVisibleChanged: if (visible && sessionOptions) refresh()
    Connections {
        target: sessionOptions
        function onPresenterChanged() { bar.refresh() }
        function onConnectedChanged() { bar.refresh() }
        function onIsModeratorChanged() { bar.refresh() }
        function onWbSharingChanged() { bar.refreshBoard() }
        function onPresentationPaused() { bar.paused = true }
        function onPresentationResume() { bar.paused = false }
        function onRaiseHandChanged() { bar.handRaised = sessionOptions.isHandRaised() }
    }

    Connections {
        target: windowManager
        function onUndockedParticipantsPanelClosed() { participantsButton.on = false }
        function onUndockedHandRaisePanelClosed() { handRaiseButton.on = false }
        function onUndockedTextChatPanelClosed() { chatButton.on = false }
    }

    component BarButton: Rectangle {
        id: button
        property string label
        // The other text the button shows in turn ("Unmute" for "Mute"): the button is as wide as
        // the wider of the two, so the bar keeps its width when the text changes.
        property string otherLabel
        property bool on: false
        property color onColor: "#5b9bd5"
        // What the button's state means, for a screen reader.
        property string tip
        // Why the button is not available: a screen reader tells it with the disabled state.
        property string whyNot
        signal clicked(var item)
        width: Math.max(36, Math.max(text.implicitWidth, other.implicitWidth) + 12)
        height: 32
        radius: 4
        opacity: enabled ? 1 : 0.45
        color: on ? onColor : (area.containsMouse && enabled ? "#44586c" : "#34495e")
        // A screen reader names the button by its label and presses it as a click does. Qt Quick
        // tells it nothing of a disabled item, so the description says so.
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.description: enabled ? tip : (whyNot ? qsTr("Not available now: %1").arg(whyNot) : qsTr("Not available now"))
        Accessible.onPressAction: if (enabled) button.clicked(button)
        Text { id: text; anchors.centerIn: parent; color: "white"; font.pixelSize: 12; text: button.label; textFormat: Text.PlainText }
        Text { id: other; visible: false; font.pixelSize: 12; text: button.otherLabel; textFormat: Text.PlainText }
        // The pointing hand over a button; the area is the hovered item's parent, so both hear the pointer.
        KxCursorArea {
            anchors.fill: parent
            shape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: button.clicked(button) }
        }
    }

    Row {
        id: buttons
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        BarButton {
            objectName: "shareButton"
            on: bar.presenter && !bar.paused
            label: !bar.presenter ? qsTr("Share") : (bar.paused ? qsTr("Resume") : qsTr("Pause"))
            // The widest of its three words, so the bar keeps its size as the share changes.
            otherLabel: qsTr("Resume")
            // One toggle: pauses a live share, starts or resumes one that is not.
            onClicked: sessionOptions.pauseSharing()
        }
        // Always in its place, greyed while the user does not present: the bar keeps one width
        // from its first showing on. A bar that grew while hidden (Stop shown once the user was
        // made presenter) kept its first width in its view's scene: Back was cut off and every
        // press from People on landed on the button to the right of the one under the pointer.
        BarButton {
            objectName: "stopShareButton"
            enabled: bar.presenter
            label: qsTr("Stop")
            whyNot: qsTr("Only the presenter stops a share")
            onClicked: sessionOptions.stopSharing()
        }
        BarButton {
            objectName: "sharingMenuButton"
            enabled: bar.presenter || bar.mayHandPresenting
            label: qsTr("Presenter")
            whyNot: qsTr("Only the host or a moderator hands presenting on")
            onClicked: windowManager.showPresentationSettingsMenu(item)
        }
        BarButton {
            objectName: "boardButton"
            label: qsTr("Board")
            // Lit while the board is presented; red while the user presents it, as the board's
            // own frame is.
            on: bar.boardShared
            onColor: bar.boardMine ? "#c0392b" : "#5b9bd5"
            tip: bar.boardMine ? qsTr("You present the board")
                 : bar.boardShared ? qsTr("%1 presents the board").arg(bar.boardPresenter) : ""
            onClicked: windowManager.showWhiteboardMenu(item)
        }
        BarButton {
            objectName: "micButton"
            label: sessionOptions && sessionOptions.isMyVoipMuted ? qsTr("Unmute") : qsTr("Mute")
            otherLabel: sessionOptions && sessionOptions.isMyVoipMuted ? qsTr("Mute") : qsTr("Unmute")
            onClicked: sessionOptions.isMyVoipMuted ? sessionOptions.unmuteMyVoip() : sessionOptions.muteMyVoip()
        }
        BarButton {
            objectName: "micMenuButton"
            label: qsTr("Mic \u25BE")
            onClicked: windowManager.showInputDevicesMenu(item)
        }
        BarButton {
            objectName: "speakerButton"
            label: qsTr("Speaker \u25BE")
            onClicked: windowManager.showOutputDevicesMenu(item)
        }
        BarButton {
            objectName: "handButton"
            on: bar.handRaised
            label: bar.handRaised ? qsTr("Lower Hand") : qsTr("Raise Hand")
            otherLabel: bar.handRaised ? qsTr("Raise Hand") : qsTr("Lower Hand")
            onClicked: {
                if (sessionOptions.isHandRaised())
                    sessionOptions.lowerHand()
                else
                    sessionOptions.raiseHand()
                bar.handRaised = sessionOptions.isHandRaised()
            }
        }
        BarButton {
            id: participantsButton
            objectName: "participantsButton"
            label: qsTr("People")
            onClicked: {
                if (on) { windowManager.hideUndockedParticipantPanel(); return }
                on = true
                bar.undock("participants", 30)
            }
        }
        BarButton {
            id: handRaiseButton
            objectName: "handRaiseButton"
            // The sidebar, which counts the raised hands, is the main view's.
            readonly property int raised: sessionSidebar ? sessionSidebar.raisedHands : 0
            label: raised > 0 ? qsTr("Hands (%1)").arg(raised) : qsTr("Hands")
            otherLabel: qsTr("Hands (%1)").arg(Math.max(raised, 9))
            onClicked: {
                if (on) { windowManager.hideUndockedHandRaisePanel(); return }
                on = true
                bar.undock("handRaise", 270)
            }
        }
        BarButton {
            id: chatButton
            objectName: "chatButton"
            label: qsTr("Chat")
            onClicked: {
                if (on) { windowManager.hideUndockedChatPanel(); return }
                on = true
                bar.undock("chat", 510)
            }
        }
        BarButton {
            objectName: "normalButton"
            label: qsTr("Back")
            onClicked: windowManager.switchToNormalWindowMode()
        }
    }
}
