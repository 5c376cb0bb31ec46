// The KxDisconnectButton element at its parent's top-left corner.
import QtQuick 2.15
import KxProxyWidgets 1.0

KxDisconnectButton {
    x: 0
    y: 0
}
