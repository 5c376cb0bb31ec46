// The floating tool tip's window content: the text in a rounded box in the tool-tip colours.
import QtQuick 2.15

Item {
    id: root
    property alias floatingText: label.text
    width: label.implicitWidth + 20
    height: label.implicitHeight + 10

    Rectangle {
        anchors { fill: parent; leftMargin: 5; bottomMargin: 5; rightMargin: 2 }
        radius: 5
        border.width: 1
        border.color: "#cccc99"
        color: "#ffffcc"
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.centerIn: parent
            font.pixelSize: 12
            text: "Tooltip Text"
        }
    }
}
