// The shared-screen area of the main view.
import QtQuick 2.15
import KxProxyWidgets 1.0

Rectangle {
    color: "#30343a"
    KxSharedScreen { objectName: "sharedScreen"; x: 20; y: 30; width: 640; height: 480 }
}
