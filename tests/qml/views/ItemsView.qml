// The small elements and the remaining proxies of the main window.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    color: "#ffffff"
    KxCursorArea { objectName: "handArea"; x: 0; y: 0; width: 100; height: 100; shape: Qt.PointingHandCursor
        KxCursorArea { objectName: "innerHandArea"; x: 20; y: 20; width: 40; height: 40; shape: Qt.PointingHandCursor }
    }
    KxCursorArea { objectName: "pictureArea"; x: 120; y: 0; width: 60; height: 60 }
    KxSessionListWidget { objectName: "sessionList"; x: 200; y: 220; width: 200; height: 100 }
    KxHandRaiseList { objectName: "handRaiseList"; x: 420; y: 40; width: 200; height: 100 }
    KxHandRaiseCheckBox { objectName: "autoAccept"; x: 420; y: 150; width: 200; height: 24 }
    KxVoiceMailButton { objectName: "voiceMail"; x: 420; y: 180; width: 30; height: 30 }
    KxRecordingOptions { id: recordingOptions; objectName: "recordingOptions" }
    KxRecordedVideoSlider { objectName: "videoSlider"; x: 0; y: 330; width: 400; height: 20 }
}
