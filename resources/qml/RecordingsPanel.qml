// The recordings control panel under the room page: the toolbar that plays the recording chosen on
// the page and steps through a playing one. Its state follows the page ("default" once a recording
// outside the trash is chosen, "disabled" otherwise, "stopped" when a playback failed) and the
// recording options ("playing").
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    id: panel
    height: 36
    color: "#2b3a4a"

    property string toolbarState: "disabled"
    // Asks the page to play its chosen recording.
    signal playSelected()

    Connections {
        target: recordingOptions
        function onIsPlayingRecordingChanged() {
            panel.toolbarState = recordingOptions.isPlayingRecording ? "playing" : "stopped"
        }
    }

    component ToolButton: Rectangle {
        id: button
        property string label
        signal clicked()
        width: Math.max(40, text.implicitWidth + 14)
        height: 28
        radius: 4
        opacity: enabled ? 1 : 0.45
        color: area.containsMouse && enabled ? "#44586c" : "#34495e"
        Text { id: text; anchors.centerIn: parent; color: "white"; font.pixelSize: 12; text: button.label }
        MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: button.clicked() }
    }

    Row {
        id: buttons
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        readonly property bool playing: panel.toolbarState === "playing"

        ToolButton {
            objectName: "recordingBeginning"
            label: qsTr("|<")
            enabled: parent.playing
            onClicked: recordingOptions.gotoBeginning()
        }
        ToolButton {
            objectName: "recordingPrevious"
            label: qsTr("<<")
            enabled: parent.playing
            onClicked: recordingOptions.lastSection()
        }
        ToolButton {
            objectName: "recordingPlay"
            label: parent.playing && !recordingOptions.isPlaybackPaused ? qsTr("Pause") : qsTr("Play")
            enabled: panel.toolbarState !== "disabled"
            onClicked: {
                if (recordingOptions.isPlaybackPaused)
                    recordingOptions.resumePlayback()
                else if (parent.playing)
                    recordingOptions.pausePlayback()
                else
                    panel.playSelected()
            }
        }
        ToolButton {
            objectName: "recordingStop"
            label: qsTr("Stop")
            enabled: parent.playing
            onClicked: recordingOptions.stopRecording()
        }
        ToolButton {
            objectName: "recordingNext"
            label: qsTr(">>")
            enabled: parent.playing
            onClicked: recordingOptions.nextSection()
        }
    }

    // Where the playing recording is and how long it is, as the viewer counts them; a duration
    // the viewer has not learnt yet (or under a second) reads "<1min". Both show only while a
    // recording plays: nothing else has a position.
    // The slider shows and hides itself; the holder decides whether it is seen.
    Item {
        anchors { left: buttons.right; leftMargin: 10; right: times.left; rightMargin: 10
                  verticalCenter: parent.verticalCenter }
        height: 22
        visible: times.visible
        KxRecordedVideoSlider {
            id: slider
            objectName: "recordedVideoSlider"
            anchors.fill: parent
        }
    }
    Text {
        id: times
        objectName: "recordingTimes"
        readonly property string duration: slider.playDuration === "00:00" ? qsTr("<1min") : slider.playDuration
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        visible: panel.toolbarState === "playing"
        color: "white"
        font.pixelSize: 12
        text: qsTr("%1 / %2").arg(slider.playPosition || "00:00").arg(duration || qsTr("<1min"))
    }
}
