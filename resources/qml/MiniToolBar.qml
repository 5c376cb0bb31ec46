// The mini toolbar that stands in for the main window while the screen is shared: sharing, voice,
// hand and the floating panels, the board and presenter menus, and the way back.
import QtQuick 2.15

Rectangle {
    id: bar
    width: buttons.width + 12
    height: 44
    color: "#2b3a4a"

    function undock(panel, x, y, yDefault, w, h) {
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
        // the wider of the two, so the bar keeps its width when the text changes (a view resized
        // after it was shown kept drawing its first frame, stretched, and cut off "Back").
        property string otherLabel
        property bool on: false
        signal clicked(var item)
        width: Math.max(36, Math.max(text.implicitWidth, other.implicitWidth) + 12)
        height: 32
        radius: 4
        color: on ? "#5b9bd5" : (area.containsMouse ? "#44586c" : "#34495e")
        Text { id: text; anchors.centerIn: parent; color: "white"; font.pixelSize: 12; text: button.label }
        Text { id: other; visible: false; font.pixelSize: 12; text: button.otherLabel }
        MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: button.clicked(button) }
    }

    Row {
        id: buttons
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        BarButton {
            objectName: "shareButton"
            label: sessionOptions && sessionOptions.isPresenter ? qsTr("Pause") : qsTr("Share")
            otherLabel: sessionOptions && sessionOptions.isPresenter ? qsTr("Share") : qsTr("Pause")
            onClicked: sessionOptions.isPresentationPaused() ? sessionOptions.resumeSharing() : sessionOptions.pauseSharing()
        }
        BarButton {
            objectName: "sharingMenuButton"
            label: qsTr("Presenter")
            onClicked: windowManager.showPresentationSettingsMenu(item)
        }
        BarButton {
            objectName: "boardButton"
            label: qsTr("Board")
            onClicked: windowManager.showWhiteboardMenu(item)
        }
        BarButton {
            objectName: "micButton"
            label: sessionOptions && sessionOptions.isMyVoipMuted ? qsTr("Unmute") : qsTr("Mute")
            otherLabel: sessionOptions && sessionOptions.isMyVoipMuted ? qsTr("Mute") : qsTr("Unmute")
            onClicked: sessionOptions.isMyVoipMuted ? sessionOptions.unmuteMyVoip() : sessionOptions.muteMyVoip()
        }
        BarButton {
            objectName: "handButton"
            label: qsTr("Hand")
            onClicked: sessionOptions.isHandRaised() ? sessionOptions.lowerHand() : sessionOptions.raiseHand()
        }
        BarButton {
            id: participantsButton
            objectName: "participantsButton"
            label: qsTr("People")
            onClicked: {
                if (on) { windowManager.hideUndockedParticipantPanel(); return }
                on = true
                bar.undock("participants", 0, 0, 30, 220, 220)
            }
        }
        BarButton {
            id: handRaiseButton
            objectName: "handRaiseButton"
            label: qsTr("Hands")
            onClicked: {
                if (on) { windowManager.hideUndockedHandRaisePanel(); return }
                on = true
                bar.undock("handRaise", 0, 0, 270, 220, 220)
            }
        }
        BarButton {
            id: chatButton
            objectName: "chatButton"
            label: qsTr("Chat")
            onClicked: {
                if (on) { windowManager.hideUndockedChatPanel(); return }
                on = true
                bar.undock("chat", 0, 0, 510, 220, 220)
            }
        }
        BarButton {
            objectName: "normalButton"
            label: qsTr("Back")
            onClicked: windowManager.switchToNormalWindowMode()
        }
    }
}
