// The recordings control panel under the room page: the user's recordings, all of them, the
// meeting's or the trash, narrowed by a search, and the toolbar that plays the recording chosen in
// the list or on the page and steps through a playing one. Its state follows the choice ("default"
// once a recording outside the trash is chosen, "disabled" otherwise, "stopped" when a playback
// failed) and the recording options ("playing").
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    id: panel
    height: (listShown ? listSection.height : 0) + 36
    color: "#2b3a4a"

    property string toolbarState: "disabled"
    // Asks the page to play its chosen recording.
    signal playSelected()

    // The list gives its room to the slider while a recording plays.
    readonly property bool listShown: toolbarState !== "playing"
    // "all", "meeting" (the meeting's access code) or "trash".
    property string view: "all"
    // A recording chosen in the list, not on the page.
    property bool listChosen: false
    // The recording the rename, link and share buttons act on, and whether this meeting has it:
    // the model's "shared" mark compares the same meeting.
    property string chosenKey: ""
    property bool chosenShared: false
    function refreshChosen() {
        chosenShared = chosenKey !== "" && meetingCode !== "" && KxMyRecordedVideoListModel.isSharedToCurrentSession(chosenKey)
    }
    readonly property string meetingCode: sessionOptions.isSessionInProgress ? sessionOptions.currentAccessCode() : ""

    // The model's search narrows what it shows: a changed text starts again from the whole view.
    function applyFilter() {
        if (view === "trash")
            KxMyRecordedVideoListModel.filterList(true)
        else
            KxMyRecordedVideoListModel.filterList(view === "meeting" ? meetingCode : "")
        if (search.text)
            KxMyRecordedVideoListModel.filterCurrentList(search.text)
    }
    function show(which) {
        view = which
        listChosen = false
        chosenKey = ""
        chosenShared = false
        if (toolbarState === "default")
            toolbarState = "disabled"
        applyFilter()
    }
    // Shown again, the list is filtered anew: nothing stays chosen that the rows do not show.
    onVisibleChanged: if (visible) show(view)
    // The rows' "shared" marks compare the meeting the user is in: they are built again for the new one.
    onMeetingCodeChanged: show(view === "meeting" && !meetingCode ? "all" : view)
    Connections {
        target: KxMyRecordedVideoListModel
        function onListLoaded() { panel.applyFilter(); panel.refreshChosen() }
        function onSelectionCleared() { panel.listChosen = false; panel.chosenKey = ""; panel.chosenShared = false }
        function onDataChanged() { panel.refreshChosen() }
        // A removed row may be the chosen one: the buttons then act on the next chosen row, or on none.
        function onRowsRemoved() {
            if (!panel.listChosen)
                return
            panel.chosenKey = KxMyRecordedVideoListModel.currentKey()
            panel.listChosen = panel.chosenKey !== ""
            if (!panel.listChosen && panel.toolbarState === "default")
                panel.toolbarState = "disabled"
            panel.refreshChosen()
        }
        function onNotice(text) { notice.text = text; noticeTimer.restart() }
    }

    Connections {
        target: recordingOptions
        function onIsPlayingRecordingChanged() {
            panel.toolbarState = recordingOptions.isPlayingRecording ? "playing" : "stopped"
        }
    }

    component ToolButton: Rectangle {
        id: button
        property string label
        property bool on: false
        signal clicked()
        width: Math.max(40, text.implicitWidth + 14)
        height: 28
        radius: 4
        opacity: enabled ? 1 : 0.45
        color: on ? "#5b9bd5" : (area.containsMouse && enabled ? "#44586c" : "#34495e")
        Text { id: text; anchors.centerIn: parent; color: "white"; font.pixelSize: 12; text: button.label; textFormat: Text.PlainText }
        MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: button.clicked() }
    }

    Column {
        id: listSection
        objectName: "recordingsList"
        visible: panel.listShown
        x: 6
        y: 6
        width: panel.width - 12
        spacing: 4
        height: viewRow.height + spacing + rows.height + 6

        Row {
            id: viewRow
            spacing: 4
            ToolButton {
                objectName: "recordingsAll"
                label: qsTr("All")
                on: panel.view === "all"
                onClicked: panel.show("all")
            }
            ToolButton {
                objectName: "recordingsMeeting"
                label: qsTr("This Meeting")
                enabled: panel.meetingCode !== ""
                on: panel.view === "meeting"
                onClicked: panel.show("meeting")
            }
            ToolButton {
                objectName: "recordingsTrash"
                label: qsTr("Trash")
                on: panel.view === "trash"
                onClicked: panel.show("trash")
            }
            Rectangle {
                width: 180
                height: 28
                radius: 4
                color: "white"
                TextInput {
                    id: search
                    objectName: "recordingsSearch"
                    anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font.pixelSize: 12
                    onTextChanged: panel.applyFilter()
                }
                Text {
                    textFormat: Text.PlainText
                    anchors { fill: parent; leftMargin: 6 }
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    visible: !search.text && !search.activeFocus
                    text: qsTr("Search name, number, date")
                    color: "#8a9099"
                    font.pixelSize: 12
                }
            }
            ToolButton {
                objectName: "recordingsRemove"
                label: panel.view === "trash" ? qsTr("Restore") : qsTr("Remove")
                enabled: panel.listChosen
                onClicked: panel.view === "trash" ? KxMyRecordedVideoListModel.restoreSelected()
                                                  : recordingOptions.removeSelected()
            }
            // The chosen recording: its name, the link that plays it, and whether this meeting has it.
            ToolButton {
                objectName: "recordingRename"
                label: qsTr("Rename")
                enabled: panel.listChosen && panel.chosenKey !== "" && panel.view !== "trash"
                onClicked: recordingOptions.renameCurrent()
            }
            ToolButton {
                objectName: "recordingCopyLink"
                label: qsTr("Copy Link")
                enabled: panel.listChosen && panel.chosenKey !== "" && panel.view !== "trash"
                onClicked: KxMyRecordedVideoListModel.shareLink(panel.chosenKey)
            }
            ToolButton {
                objectName: "recordingShare"
                label: panel.chosenShared ? qsTr("Unshare") : qsTr("Share")
                on: panel.chosenShared
                enabled: panel.listChosen && panel.chosenKey !== "" && panel.view !== "trash" && panel.meetingCode !== ""
                onClicked: {
                    KxMyRecordedVideoListModel.shareRecordingTo(panel.chosenKey, panel.meetingCode, !panel.chosenShared)
                    panel.refreshChosen()
                }
            }
        }
        ListView {
            id: rows
            width: listSection.width
            height: 100
            clip: true
            model: KxMyRecordedVideoListModel
            // An empty view says so.
            Text {
                objectName: "recordingsEmpty"
                textFormat: Text.PlainText
                visible: rows.count === 0
                anchors.centerIn: parent
                text: panel.view === "trash" ? qsTr("The trash is empty")
                                             : (search.text ? qsTr("No recording matches the search") : qsTr("No recordings"))
                color: "#c8ccd2"
                font.pixelSize: 12
            }
            delegate: Rectangle {
                objectName: "recordingRow"
                readonly property string name: model.name
                readonly property bool toggled: model.isToggled
                readonly property bool shared: model.isSharedToCurrentSession
                width: rows.width
                height: 20
                color: model.isToggled ? "#5b9bd5" : (index % 2 ? "#34495e" : "#2f4254")
                Row {
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Text {
                        width: Math.max(120, rows.width - 360)
                        elide: Text.ElideRight
                        text: model.name
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 12
                        font.italic: !model.isMine
                    }
                    Text { width: 140; text: model.createdDate; color: "white"; font.pixelSize: 12; textFormat: Text.PlainText }
                    Text { width: 90; text: model.duration; color: "white"; font.pixelSize: 12; textFormat: Text.PlainText }
                    Text {
                        textFormat: Text.PlainText
                        text: (model.isLocked ? qsTr("locked") : "") + (model.isSharedToCurrentSession ? qsTr(" shared") : "")
                        color: "#c8ccd2"
                        font.pixelSize: 11
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        KxMyRecordedVideoListModel.currentIndex = index
                        KxMyRecordedVideoListModel.toggle(index)
                        panel.listChosen = true
                        panel.chosenKey = KxMyRecordedVideoListModel.currentKey()
                        panel.refreshChosen()
                        if (panel.toolbarState !== "playing")
                            panel.toolbarState = panel.view === "trash" ? "disabled" : "default"
                    }
                }
            }
        }
    }

    Row {
        id: buttons
        x: 6
        anchors { bottom: parent.bottom; bottomMargin: 4 }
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
                else if (panel.listChosen)
                    recordingOptions.playCurrent()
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
                  verticalCenter: buttons.verticalCenter }
        height: 22
        visible: times.visible
        KxRecordedVideoSlider {
            id: slider
            objectName: "recordedVideoSlider"
            anchors.fill: parent
        }
    }
    // What became of the last rename, share or link copy, until the next or for a while.
    Text {
        id: notice
        objectName: "recordingsNotice"
        anchors { left: buttons.right; leftMargin: 10; right: parent.right; rightMargin: 10
                  verticalCenter: buttons.verticalCenter }
        visible: !times.visible && text !== ""
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 12
        Timer { id: noticeTimer; interval: 15000; onTriggered: notice.text = "" }
    }
    Text {
        id: times
        objectName: "recordingTimes"
        textFormat: Text.PlainText
        readonly property string duration: slider.playDuration === "00:00" ? qsTr("<1min") : slider.playDuration
        anchors { right: parent.right; rightMargin: 10; verticalCenter: buttons.verticalCenter }
        visible: panel.toolbarState === "playing"
        color: "white"
        font.pixelSize: 12
        // The viewer counts its seconds all through a meeting; a text changed while hidden still
        // has the whole view drawn again, each second.
        text: visible ? qsTr("%1 / %2").arg(slider.playPosition || "00:00").arg(duration || qsTr("<1min")) : ""
    }
}
