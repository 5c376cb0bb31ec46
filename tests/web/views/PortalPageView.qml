import QtQuick 2.0
import KxProxyWidgets 1.0

// The main view's page channel: page commands from the notifications object go to the session
// options by their action.
Rectangle {
    id: root
    width: 900
    height: 600
    color: "#dfe5eb"

    KxWebView {
        id: webView
        objectName: "webView"
        anchors.fill: parent
    }

    Connections {
        target: notifications
        function onGenericCmd(cmd) { root.dispatch(cmd) }
    }

    function dispatch(text) {
        var c = JSON.parse(text)
        switch (c.action) {
        case "downloadFiles": sessionOptions.downloadFiles(text); break
        case "updateItem": sessionOptions.updateItem(c.filename, c.text); break
        case "uploadFiles": sessionOptions.uploadFiles(c.url, text); break
        case "listFiles": sessionOptions.listFiles(); break
        case "getItem": sessionOptions.getItem(c.filename); break
        case "deleteFile": sessionOptions.deleteFile(c.filename); break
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
}
