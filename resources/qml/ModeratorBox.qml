// The meeting's moderators: each with the mark of his role, narrowed by a search of name and role.
// The host selects moderators (a click, Shift for a range) to take their rights back, or edits:
// every participant is listed with his star, a click sets or clears it, and Done sends the changes.
import QtQuick 2.15

Column {
    id: box
    spacing: 4

    // Asked again whenever the session options announce a change of the call or of the rights.
    property bool mayEdit: false
    // Only the host and moderators are told who moderates: a guest's list would stay empty and its
    // search find nothing.
    property bool knowsModerators: false
    function refresh() {
        mayEdit = sessionOptions.isSessionInProgress && sessionOptions.isLocalParticipantHost()
        knowsModerators = sessionOptions.isSessionInProgress && (sessionOptions.isLocalParticipantHost()
                          || sessionOptions.isModeratorFull() || sessionOptions.isModeratorLimited())
    }
    Component.onCompleted: refresh()
    property bool editing: false
    // Stars the host changed while editing, by call: what the rows show until the changes are sent.
    property var stars: ({})
    property int starsChanged: 0
    // The selected rows of the moderator list, first and last.
    property int selectionStart: -1
    property int selectionEnd: -1

    // The model rebuilds its rows, and forgets its selection, whenever a participant changes.
    Connections {
        target: KxModeratorListModel
        function onModelReset() { box.clearSelection() }
        function onRowsInserted() { box.clearSelection() }
        function onRowsRemoved() { box.clearSelection() }
    }
    // A meeting left ends the editing, its changes unsent: they were the host's of that meeting.
    Connections {
        target: sessionOptions
        function onConnectedChanged() {
            box.refresh()
            if (!sessionOptions.isSessionInProgress)
                box.reset()
        }
        function onIsModeratorChanged() { box.refresh() }
    }
    function reset() {
        box.editing = false
        box.stars = {}
        box.starsChanged++
        clearSelection()
    }

    function starred(guid, isModerator) {
        return box.stars.hasOwnProperty(guid) ? box.stars[guid] : isModerator
    }
    function toggleStar(guid, isModerator) {
        var on = !starred(guid, isModerator)
        box.stars[guid] = on
        box.starsChanged++
        if (on) {
            KxModeratorListModel.addTempModerator(guid)
            KxParticipantListModel.addTempModerator(guid)
        } else {
            KxModeratorListModel.removeTempModerator(guid)
            KxParticipantListModel.removeTempModerator(guid)
        }
    }
    // Both models keep the pending changes; one sends them, so no request goes out twice.
    function toggleEditing() {
        KxModeratorListModel.applyModeratorRights()
        KxModeratorListModel.clearModeratorList()
        KxParticipantListModel.clearModeratorList()
        var editing = !box.editing
        reset()
        box.editing = editing
    }
    function select(row, range) {
        if (range && box.selectionStart >= 0) {
            box.selectionEnd = row
        } else {
            box.selectionStart = row
            box.selectionEnd = row
        }
        KxModeratorListModel.clearSelection()
        KxModeratorListModel.selectItems(Math.min(box.selectionStart, box.selectionEnd),
                                         Math.max(box.selectionStart, box.selectionEnd))
    }
    function clearSelection() {
        box.selectionStart = -1
        box.selectionEnd = -1
        KxModeratorListModel.clearSelection()
    }
    function selected(row) {
        return box.selectionStart >= 0 && row >= Math.min(box.selectionStart, box.selectionEnd)
               && row <= Math.max(box.selectionStart, box.selectionEnd)
    }
    function revokeSelected() {
        KxModeratorListModel.grantSelectedItemsModeratorRights(false)
        clearSelection()
    }
    function roleMark(role) { return role === "Presenting" ? "\u25B6" : "\u2605" }
    function roleColor(role) {
        if (role === "Presenting")
            return "#3a8a3a"
        return role.indexOf("Host Moderator") === 0 ? "#c8a000" : "#5b9bd5"
    }

    component SmallButton: Rectangle {
        id: button
        property string label
        signal clicked()
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: button.clicked()
        width: buttonText.implicitWidth + 12
        height: 16
        radius: 3
        color: buttonArea.containsMouse ? "#b4b9c0" : "#c8ccd2"
        Text { id: buttonText; anchors.centerIn: parent; text: button.label; color: "#30343a"; font.pixelSize: 11; textFormat: Text.PlainText }
        MouseArea { id: buttonArea; anchors.fill: parent; hoverEnabled: true; onClicked: button.clicked() }
    }

    Row {
        spacing: 4
        Text { id: title; text: qsTr("Moderators"); font.bold: true; color: "#30343a"; textFormat: Text.PlainText }
        SmallButton {
            objectName: "moderatorEdit"
            visible: box.mayEdit
            label: box.editing ? qsTr("Done") : qsTr("Edit")
            onClicked: box.toggleEditing()
        }
        SmallButton {
            objectName: "moderatorRevoke"
            visible: box.mayEdit && !box.editing && box.selectionStart >= 0
            label: qsTr("Revoke")
            onClicked: box.revokeSelected()
        }
    }
    Rectangle {
        width: box.width
        height: 20
        color: "white"
        border.color: "#b4b9c0"
        TextInput {
            id: search
            objectName: "moderatorSearch"
            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            font.pixelSize: 12
            onTextChanged: {
                box.clearSelection()
                KxModeratorListModel.findParticipants(text)
                KxParticipantListModel.findParticipants(text)
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors { fill: parent; leftMargin: 4 }
            verticalAlignment: Text.AlignVCenter
            visible: !search.text && !search.activeFocus
            text: qsTr("Search")
            color: "#8a9099"
            font.pixelSize: 12
        }
    }
    ListView {
        id: rows
        objectName: "moderatorRows"
        width: box.width
        height: 60
        clip: true
        model: box.editing ? KxParticipantListModel : KxModeratorListModel
        delegate: Rectangle {
            id: row
            objectName: "moderatorRow"
            readonly property string name: model.name
            readonly property bool star: box.starsChanged >= 0 && box.starred(model.guid, model.isModerator)
            // The host's own rights are not his to give away.
            readonly property bool fixed: model.role.indexOf("Host Moderator") === 0
            width: rows.width
            height: 18
            color: !box.editing && box.selected(index) ? "#5b9bd5" : "transparent"
            // The role's mark: the host's star, a moderator's, the presenter's arrow; a star,
            // full or empty, while editing.
            Text {
                id: mark
                textFormat: Text.PlainText
                x: 2
                width: 14
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 12
                text: box.editing ? (row.star ? "\u2605" : "\u2606") : box.roleMark(model.role)
                color: box.editing ? "#c8a000" : (box.selected(index) ? "white" : box.roleColor(model.role))
            }
            Text {
                anchors { left: mark.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
                text: model.name
                textFormat: Text.PlainText
                color: !box.editing && box.selected(index) ? "white" : "#30343a"
                font.pixelSize: 12
            }
            MouseArea {
                anchors.fill: parent
                enabled: box.mayEdit
                onClicked: function(mouse) {
                    if (!box.editing)
                        box.select(index, mouse.modifiers & Qt.ShiftModifier)
                    else if (!row.fixed)
                        box.toggleStar(model.guid, model.isModerator)
                }
            }
        }
    }
}
