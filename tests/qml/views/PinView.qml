// A participant list placed by position only.
import QtQuick 2.15
import KxProxyWidgets 1.0

Item {
    KxParticipantList { objectName: "participantList"; x: 30; y: 30; width: 150; height: 200 }
}
