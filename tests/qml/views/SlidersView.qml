// The volume sliders of the session tool bar.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    color: "#ffffff"
    Item { x: 20; y: 20; KxAudioOutputSlider { objectName: "speaker"; width: 100; height: 21 } }
    Item { x: 20; y: 60; KxAudioInputSlider { objectName: "mic"; width: 100; height: 21 } }
}
