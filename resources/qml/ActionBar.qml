// The meeting's buttons along the top of the main view: join or leave, presenting, the whiteboard
// and annotation, recording, voice, hand, lock, the phone panel and the mini toolbar. Each button
// asks the session options, the recording options or the window manager; none keeps state of its
// own that those objects do not announce.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    id: bar
    height: 44
    color: "#2b3a4a"

    readonly property bool inSession: sessionOptions.isSessionInProgress
    // Asked again whenever the session options announce a change of the hand.
    property bool handRaised: false
    property bool paused: false
    property bool mayLock: false
    // Who hands presenting on: a participant without that right has nothing in the presenter menu
    // but his own Stop Presenting.
    property bool mayHandPresenting: false

    Connections {
        target: sessionOptions
        function onRaiseHandChanged() { bar.handRaised = sessionOptions.isHandRaised() }
        function onConnectedChanged() { bar.refresh() }
        function onIsModeratorChanged() { bar.refresh() }
        function onPresenterChanged() { bar.paused = bar.sharePaused() }
        function onPresentationPaused() { bar.paused = true }
        function onPresentationResume() { bar.paused = false }
    }

    // The session options answer "paused" with the engine's sharing flag: true while the screen
    // goes out. The presenter's share is paused when it does not.
    function sharePaused() { return sessionOptions.isPresenter && !sessionOptions.isPresentationPaused() }

    function refresh() {
        handRaised = sessionOptions.isHandRaised()
        paused = sharePaused()
        mayLock = sessionOptions.isLocalParticipantHost() || sessionOptions.isModeratorFull()
        mayHandPresenting = mayLock || sessionOptions.isModeratorLimited()
    }

    component BarButton: Rectangle {
        id: button
        property string label
        property bool on: false
        // Shown under the button while the pointer rests on it.
        property string tip
        // Why the button is not available: a screen reader tells it with the disabled state.
        property string whyNot
        // Whether the bar offers the button now; while the controller is picked only the buttons
        // kept for the picker show, so that its choices have the bar's room.
        property bool shown: true
        property bool keptWhilePicking: false
        visible: shown && (keptWhilePicking || !bar.pickingController)
        signal clicked(var item)
        // The widest the button grows: a label past it is cut with an ellipsis.
        property real widest: Number.POSITIVE_INFINITY
        // Room for the longer labels of other languages: the whole row, voice controls too, fits
        // the window's first size in each.
        width: Math.min(widest, Math.max(44, text.implicitWidth + 10))
        height: 32
        radius: 4
        opacity: enabled ? 1 : 0.45
        color: on ? "#5b9bd5" : (area.containsMouse && enabled ? "#44586c" : "#34495e")
        // A screen reader names the button by its label and presses it as a click does. Qt Quick
        // tells it nothing of a disabled item, so the description says so.
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.description: enabled ? tip : (whyNot ? qsTr("Not available now: %1").arg(whyNot) : qsTr("Not available now"))
        Accessible.onPressAction: if (enabled) button.clicked(button)
        Text {
            id: text
            anchors.centerIn: parent
            width: Math.min(implicitWidth, button.width - 10)
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 12
            text: button.label
            textFormat: Text.PlainText
        }
        // The pointing hand over a button that takes a click. The area is the hovered item's
        // parent, so both hear the pointer.
        KxCursorArea {
            anchors.fill: parent
            shape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                onClicked: button.clicked(button)
                onEntered: if (button.tip) windowManager.showToolTip(0, button.height, button.tip, button)
            }
        }
    }

    Row {
        id: buttons
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        // The buttons give way to the voice controls at the right end: what does not fit is cut off.
        width: audio.visible ? Math.min(implicitWidth, audio.x - x - 8) : implicitWidth
        clip: true

        BarButton {
            objectName: "joinButton"
            keptWhilePicking: true
            label: bar.inSession ? qsTr("Leave") : (sessionOptions.isConnecting ? qsTr("Joining…") : qsTr("Join"))
            on: bar.inSession
            enabled: bar.inSession || !sessionOptions.isConnecting
            onClicked: bar.inSession ? sessionOptions.leaveSessionPromptForEnd() : windowManager.showJoinMeeting()
        }
        // The account's rooms to dial, beside joining by access code and playing a recording.
        BarButton {
            objectName: "roomsButton"
            shown: !bar.inSession
            enabled: !sessionOptions.isConnecting
            label: qsTr("Rooms \u25BE")
            onClicked: windowManager.showJoinRoomsMenu(item)
        }
        BarButton {
            id: presentButton
            objectName: "presentButton"
            enabled: bar.inSession
            on: sessionOptions.isPresenter
            label: !sessionOptions.isPresenter ? qsTr("Present")
                   : (bar.paused ? qsTr("Resume") : qsTr("Pause"))
            onClicked: sessionOptions.isPresenter ? sessionOptions.pauseSharing() : sessionOptions.startSharing()
        }
        BarButton {
            id: stopPresentingButton
            objectName: "stopPresentingButton"
            shown: sessionOptions.isPresenter
            label: qsTr("Stop")
            onClicked: sessionOptions.stopSharing()
        }
        BarButton {
            id: presenterMenuButton
            objectName: "presenterMenuButton"
            enabled: bar.inSession && (sessionOptions.isPresenter || bar.mayHandPresenting)
            label: qsTr("Presenter")
            whyNot: bar.inSession ? qsTr("Only the host or a moderator hands presenting on") : ""
            onClicked: windowManager.showPresentationSettingsMenu(item)
        }
        BarButton {
            objectName: "whiteboardButton"
            on: sessionOptions.isWbSharing
            label: qsTr("Whiteboard")
            onClicked: windowManager.showWhiteboardMenu(item)
        }
        BarButton {
            id: annotateButton
            objectName: "annotateButton"
            enabled: bar.inSession
            on: windowManager.annotationToolBarIsVisible
            label: qsTr("Annotate")
            onClicked: windowManager.showAnnotationToolBar(!windowManager.annotationToolBarIsVisible)
        }
        BarButton {
            id: recordButton
            objectName: "recordButton"
            enabled: bar.inSession && sessionOptions.canRecord
            on: sessionOptions.isRecordingSession
            label: sessionOptions.isRecordingSession ? qsTr("Stop Rec") : qsTr("Record")
            onClicked: sessionOptions.isRecordingSession ? recordingOptions.stopRecording()
                                                         : recordingOptions.recordSession()
        }
        BarButton {
            objectName: "micButton"
            enabled: bar.inSession
            on: sessionOptions.isMyVoipMuted
            label: sessionOptions.isMyVoipMuted ? qsTr("Unmute") : qsTr("Mute")
            onClicked: sessionOptions.isMyVoipMuted ? sessionOptions.unmuteMyVoip() : sessionOptions.muteMyVoip()
        }
        BarButton {
            objectName: "handButton"
            enabled: bar.inSession
            on: bar.handRaised
            label: bar.handRaised ? qsTr("Lower Hand") : qsTr("Raise Hand")
            onClicked: {
                if (sessionOptions.isHandRaised())
                    sessionOptions.lowerHand()
                else
                    sessionOptions.raiseHand()
                bar.handRaised = sessionOptions.isHandRaised()
            }
        }
        BarButton {
            id: lockButton
            objectName: "lockButton"
            property bool locked: false
            shown: bar.inSession && bar.mayLock
            on: locked
            label: locked ? qsTr("Unlock") : qsTr("Lock")
            tip: locked ? qsTr("Unlock the meeting") : qsTr("Lock the meeting")
            onClicked: sessionOptions.toggleLockSession()
            Connections {
                target: sessionOptions
                function onLockSessionComplete() { lockButton.locked = true }
                function onUnlockSessionComplete() { lockButton.locked = false }
                function onSessionLockedChanged() { lockButton.locked = sessionOptions.isSessionLocked() }
                function onConnectedChanged() { lockButton.locked = sessionOptions.isSessionLocked() }
            }
        }
        // Others into the meeting, or into one of the user's rooms: the invitation wizard.
        BarButton {
            objectName: "inviteButton"
            label: qsTr("Invite")
            tip: qsTr("Invite Others")
            onClicked: windowManager.showInviteWizard()
        }
        // The phone is the window's own panel, shown and hidden by its Call action.
        BarButton {
            objectName: "phoneButton"
            label: qsTr("Phone")
            onClicked: windowManager.showPhone()
        }
        BarButton {
            objectName: "miniToolbarButton"
            enabled: bar.inSession
            label: qsTr("Mini")
            onClicked: if (windowManager.isNormalWindowMode()) windowManager.switchToMiniToolbarMode()
        }
        // The controller picker: whom the presenter's screen is to be controlled by. The presenter
        // grants it at once; anybody else asks the presenter, who is asked to allow it.
        BarButton {
            id: controlButton
            objectName: "controlButton"
            keptWhilePicking: true
            shown: bar.inSession && sessionOptions.hasPresenter
            on: bar.pickingController
            label: qsTr("Control")
            onClicked: {
                bar.presenterGuid = KxParticipantListModel.presenterCallGuid()
                bar.pickingController = !bar.pickingController
            }
        }
        // The likely choices first (moderators, raised hands, whoever presents), or everybody when
        // there is none of those; the search narrows the list shown. Both stand next to Control,
        // before the choices, so that a long list of choices runs past the window's edge, not they.
        BarButton {
            objectName: "controllerPickAll"
            keptWhilePicking: true
            shown: bar.pickingController && bar.inSession
            on: bar.pickAll
            label: qsTr("Everybody")
            onClicked: bar.showEverybody(!bar.pickAll)
        }
        // As tall as the buttons beside it.
        Rectangle {
            visible: bar.pickingController && bar.inSession
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            height: 32
            radius: 4
            color: "white"
            TextInput {
                id: pickSearch
                objectName: "controllerSearch"
                anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.pixelSize: 12
                onTextChanged: bar.pickModel.findParticipants(text)
            }
            Text {
                textFormat: Text.PlainText
                anchors { fill: parent; leftMargin: 4 }
                verticalAlignment: Text.AlignVCenter
                visible: !pickSearch.text && !pickSearch.activeFocus
                text: qsTr("Search")
                color: "#8a9099"
                font.pixelSize: 12
            }
        }
        Repeater {
            id: choices
            model: bar.pickingController && bar.inSession ? bar.pickModel : null
            onItemAdded: Qt.callLater(bar.countChoices)
            onItemRemoved: Qt.callLater(bar.countChoices)
            BarButton {
                objectName: "controllerChoice"
                keptWhilePicking: true
                readonly property string guid: model.guid
                readonly property string name: model.name
                readonly property bool handRaised: model.isHandRaised
                // The presenter controls his own screen already: he is no choice.
                shown: model.guid !== bar.presenterGuid
                label: (model.isHandRaised ? "\u261D " : "") + model.name
                // A participant's name can be any length: a choice takes at most this much of the
                // bar, so the next choices still show; the whole name is its tip.
                widest: 160
                tip: model.name
                // Closing the choices destroys this button: the choice is made first.
                onClicked: {
                    sessionOptions.makeController(model.guid)
                    bar.pickingController = false
                }
            }
        }
    }

    // Voice: each device menu beside its volume slider. A right click on a slider lists its
    // devices too. In a bar too narrow for all the buttons the sliders give way first, then the
    // device buttons (the window's Audio menu and the mini toolbar have the devices too). The
    // sliders narrow before they go, so a host's longer bar keeps them at a laptop's width.
    readonly property int roomForVoice: width - buttons.x - buttons.implicitWidth - 8 - 6
    readonly property int sliderWidth: Math.min(64, Math.floor((roomForVoice - speakerButton.width - micMenuButton.width - 3 * audio.spacing) / 2))
    readonly property bool slidersShown: sliderWidth >= 40
    Row {
        id: audio
        objectName: "audioControls"
        visible: bar.roomForVoice >= speakerButton.width + micMenuButton.width + audio.spacing
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        spacing: 4
        BarButton {
            id: speakerButton
            objectName: "speakerButton"
            keptWhilePicking: true
            label: qsTr("Speaker \u25BE")
            tip: qsTr("Speaker devices")
            onClicked: windowManager.showOutputDevicesMenu(item)
        }
        // The slider keeps to its holder's corner.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.slidersShown
            width: bar.sliderWidth
            height: 21
            KxAudioOutputSlider { id: speakerSlider; objectName: "speakerSlider"; anchors.fill: parent }
        }
        BarButton {
            id: micMenuButton
            objectName: "micMenuButton"
            keptWhilePicking: true
            label: qsTr("Mic \u25BE")
            tip: qsTr("Microphone devices")
            onClicked: windowManager.showInputDevicesMenu(item)
        }
        // The slider keeps to its holder's corner.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.slidersShown
            width: bar.sliderWidth
            height: 21
            KxAudioInputSlider { id: micSlider; objectName: "micSlider"; anchors.fill: parent }
        }
    }

    property bool pickingController: false
    property bool pickAll: false
    readonly property var pickModel: pickAll ? KxParticipantListModel : KxVipParticipantListModel
    // No likely choice but the presenter: the picker lists everybody.
    function countChoices() {
        if (!pickingController || pickAll || pickSearch.text)
            return
        for (var i = 0; i < choices.count; ++i) {
            var choice = choices.itemAt(i)
            if (choice && choice.guid !== presenterGuid)
                return
        }
        showEverybody(true)
    }
    function showEverybody(all) {
        pickModel.findParticipants("")
        pickAll = all
        pickModel.findParticipants(pickSearch.text)
    }
    // A closed picker leaves both lists whole for their other views.
    onPickingControllerChanged: {
        if (pickingController) {
            Qt.callLater(countChoices)
            return
        }
        pickSearch.text = ""
        KxVipParticipantListModel.findParticipants("")
        KxParticipantListModel.findParticipants("")
        pickAll = false
    }
    // The presenter's call when the picker opened.
    property string presenterGuid: ""

    // While a recording plays the meeting is the player's: nobody else presents, annotates,
    // hands out control or records the playback, so those buttons go.
    states: State {
        name: "connectedPlayback"
        PropertyChanges { target: presentButton; visible: false }
        PropertyChanges { target: stopPresentingButton; visible: false }
        PropertyChanges { target: presenterMenuButton; visible: false }
        PropertyChanges { target: annotateButton; visible: false }
        PropertyChanges { target: recordButton; visible: false }
        PropertyChanges { target: controlButton; visible: false }
    }
}
