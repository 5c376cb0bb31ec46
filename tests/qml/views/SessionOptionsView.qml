// A join bar over the session options, and the main view's dispatch of page commands by their
// action word.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    id: root
    width: 640
    height: 120
    color: "#dfe6ee"

    property alias options: sessionOptions
    property int connectedChanges: 0
    property int lockCompletions: 0
    property int unlockCompletions: 0

    KxNotifications {
        id: notifications
        objectName: "notifications"
        onGenericCmd: root.handleCommand(cmd)
    }

    KxWindowManager { objectName: "windowManager" }

    // The presentation area that captures save.
    Rectangle {
        objectName: "whiteBoardTab"
        x: root.width - width - 10
        y: 15
        width: 160
        height: 90
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffffff" }
            GradientStop { position: 1; color: "#9dc3e6" }
        }
        Text { anchors.centerIn: parent; text: "Slide 3" }
    }

    KxSessionOptions {
        id: sessionOptions
        objectName: "sessionOptions"
        onConnectedChanged: root.connectedChanges++
        onLockSessionComplete: root.lockCompletions++
        onUnlockSessionComplete: root.unlockCompletions++
    }

    function handleCommand(text) {
        var c = JSON.parse(text)
        switch (c.action) {
        case "playback": if (c.number) sessionOptions.startGuestSession(c.number, "", ""); break
        case "downloadFiles": sessionOptions.downloadFiles(text); break
        case "updateItem": sessionOptions.updateItem(c.filename, c.text); break
        case "openFile": sessionOptions.openFile(c.filename); break
        case "openFileDialog": sessionOptions.openFileDialog(c.filename); break
        case "uploadFiles": sessionOptions.uploadFiles(c.url, text); break
        case "listFiles": sessionOptions.listFiles(); break
        case "getItem": sessionOptions.getItem(c.filename); break
        case "deleteFile": sessionOptions.deleteFile(c.filename); break
        case "tryGoOnline": sessionOptions.tryGoOnline(); break
        case "checkIfOnline": sessionOptions.checkIfOnline(c.id); break
        case "dialAccessCode": sessionOptions.dialAccessCode(c.id, c.accessCode); break
        case "hangUpCall": sessionOptions.hangUpCall(c.id); break
        case "muteMic": sessionOptions.muteMic(c.id); break
        case "unmuteMic": sessionOptions.unmuteMic(c.id); break
        case "installPacketCaptureDriver": sessionOptions.installPacketCaptureDriver(c.id); break
        case "startPacketCapture": sessionOptions.startPacketCapture(c.id); break
        case "stopPacketCapture": sessionOptions.stopPacketCapture(c.id); break
        case "uploadLastCapture": sessionOptions.uploadLastCapture(c.id); break
        case "getInfo": sessionOptions.getInfo(c.id); break
        case "downloadUpdate": sessionOptions.downloadUpdate(c.id); break
        }
    }

    // What the join bar's buttons do.
    function press(button, code) {
        switch (button) {
        case "join": sessionOptions.startSession(code); break
        case "guest": sessionOptions.startGuestSession(code, "Guest", "guest@example.org"); break
        case "leave": sessionOptions.leaveSessionPromptForEnd(); break
        case "end": sessionOptions.endSession(); break
        case "lock": sessionOptions.toggleLockSession(); break
        case "hand": if (sessionOptions.isHandRaised()) sessionOptions.lowerHand(); else sessionOptions.raiseHand(); break
        case "share": sessionOptions.startSharing(); break
        }
    }

    Row {
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 8
        Repeater {
            model: [sessionOptions.isSessionInProgress ? "Leave" : "Join", "Lock", "Hand", "Share"]
            Rectangle {
                width: 100
                height: 36
                radius: 4
                color: index === 0 && sessionOptions.isSessionInProgress ? "#c0504d" : "#4f81bd"
                Text { anchors.centerIn: parent; color: "white"; text: modelData }
            }
        }
    }
    Text {
        objectName: "status"
        anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
        text: (sessionOptions.isSessionInProgress ? "In session " + sessionOptions.currentAccessCode() : "Not in session")
              + (sessionOptions.isConnecting ? " (connecting)" : "")
    }
}
