// The undocked participant list: the main window's list fills the window.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    color: "#f4f6f8"
    KxParticipantList { objectName: "participantList"; anchors.fill: parent; anchors.margins: 2 }
}
