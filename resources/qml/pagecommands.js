// The portal pages' commands, as the notifications object hands them over: a JSON text whose
// "action" word picks what the main view does. Unknown words are ignored.
.pragma library

// A field the page may leave out or send as a number, as text.
function text_(value) {
    return value === undefined || value === null ? "" : String(value)
}

// Returns false when the text is not a command (not JSON, or no action).
function dispatch(text, view) {
    var c
    try {
        c = JSON.parse(text)
    } catch (e) {
        console.warn("page command is not JSON:", text)
        return false
    }
    if (!c || typeof c.action !== "string")
        return false
    var so = view.sessionOptions
    switch (c.action) {
    case "loadpresentation": view.loadPresentation(); break
    case "presentation": view.showPresentation(); break
    case "useWebWb": view.showPresentation(); break
    case "roomInfo": view.showRoomPage(); break
    case "hideList": view.selectRoom(text_(c.ac), text_(c.name)); break
    case "unhideList": view.roomListHidden = false; break
    case "recordings": view.showRecordings(); break
    case "roomRename": view.renameRoom(text_(c.name), text_(c.ac)); break
    // Only a real true counts: "true" as a text does not.
    case "recSelected":
        view.recordingsToolbar.toolbarState = c.selected === true && c.trash !== true ? "default" : "disabled"
        break
    case "playFail": view.recordingsToolbar.toolbarState = "stopped"; break
    case "helpReady": view.answerHelpReady(); break
    case "showHelp": view.settings.writeSetting("web_help_panel_collapsed", c.collapse === true); break
    case "showOffline": view.showOffline(); break
    case "doneLoading": view.doneLoading(); break
    case "addNewRoom": view.windowManager.createSession(); break
    case "playback":
        if (c.number) {
            view.accountInfo.canWb = true
            so.startGuestSession(String(c.number), "", "")
        }
        break
    case "wbOnly": view.whiteboardOnly(); break
    case "wbShow":
        view.activateTab("presentation")
        view.showTab("overview", false)
        view.showTab("recordings", false)
        view.showTab("grading", false)
        break
    case "downloadFiles": so.downloadFiles(text); break
    case "updateItem": so.updateItem(c.filename, c.text); break
    case "openFile": so.openFile(c.filename); break
    case "openFileDialog": so.openFileDialog(c.filename); break
    case "uploadFiles": so.uploadFiles(c.url, text); break
    case "listFiles": so.listFiles(); break
    case "getItem": so.getItem(c.filename); break
    case "deleteFile": so.deleteFile(c.filename); break
    case "tryGoOnline": so.tryGoOnline(); break
    case "checkIfOnline": so.checkIfOnline(c.id); break
    case "dialAccessCode": so.dialAccessCode(c.id, c.accessCode); break
    case "hangUpCall": so.hangUpCall(c.id); break
    case "muteMic": so.muteMic(c.id); break
    case "unmuteMic": so.unmuteMic(c.id); break
    case "installPacketCaptureDriver": so.installPacketCaptureDriver(c.id); break
    case "startPacketCapture": so.startPacketCapture(c.id); break
    case "stopPacketCapture": so.stopPacketCapture(c.id); break
    case "uploadLastCapture": so.uploadLastCapture(c.id); break
    case "getInfo": so.getInfo(c.id); break
    case "downloadUpdate": so.downloadUpdate(c.id); break
    }
    return true
}
