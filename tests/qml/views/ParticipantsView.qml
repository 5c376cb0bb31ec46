// The participant lists as the presenter and controller choices show them: everybody, and the
// suggestions, both narrowed by one search field.
import QtQuick 2.15

Rectangle {
    id: root
    width: 560; height: 300
    color: "#f4f6f8"

    component ParticipantColumn: Column {
        property alias model: list.model
        property alias title: heading.text
        property alias list: list
        spacing: 4
        width: (root.width - 36) / 2
        Text { id: heading; font.bold: true; font.pixelSize: 13; color: "#1f2d3d" }
        Rectangle {
            width: parent.width; height: root.height - 80
            color: "#ffffff"; border.color: "#c8d0d8"; radius: 3
            ListView {
                id: list
                anchors.fill: parent; anchors.margins: 4
                clip: true
                spacing: 2
                delegate: Rectangle {
                    width: ListView.view.width; height: 22
                    radius: 2
                    color: index % 2 ? "#f7f9fb" : "#ffffff"
                    Text {
                        anchors.left: parent.left; anchors.leftMargin: 6; anchors.verticalCenter: parent.verticalCenter
                        text: name; font.pixelSize: 12; font.bold: isModerator; color: "#1f2d3d"
                    }
                    Row {
                        anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter
                        spacing: 5
                        // A raised hand.
                        Rectangle {
                            visible: isHandRaised
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8; height: 8; radius: 4; color: "#e8a33d"
                        }
                        Text { text: role; font.pixelSize: 11; color: "#5a6b7b" }
                    }
                }
            }
        }
    }

    Rectangle {
        x: 12; y: 10; width: root.width - 24; height: 26
        color: "#ffffff"; border.color: "#8aa0b4"; radius: 3
        TextInput {
            id: search
            objectName: "search"
            anchors.fill: parent; anchors.margins: 5
            font.pixelSize: 13
            onTextChanged: {
                KxParticipantListModel.findParticipants(text)
                KxVipParticipantListModel.findParticipants(text)
            }
        }
        Text {
            anchors.fill: parent; anchors.margins: 5
            visible: search.text.length === 0
            text: "Search participants"; font.pixelSize: 13; color: "#9aa8b5"
        }
    }

    Row {
        x: 12; y: 46; spacing: 12
        ParticipantColumn {
            objectName: "everybody"
            title: "Participants (" + KxParticipantListModel.count + ")"
            model: KxParticipantListModel
        }
        ParticipantColumn {
            objectName: "suggested"
            title: "Suggested"
            model: KxVipParticipantListModel
        }
    }
}
