// The KxShareResumeButton element at its parent's top-left corner.
import QtQuick 2.15
import KxProxyWidgets 1.0

KxShareResumeButton {
    x: 0
    y: 0
}
