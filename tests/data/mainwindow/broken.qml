// Does not load: an element no module offers.
import QtQuick 2.15

Item {
    NoSuchElement { objectName: "windowManager" }
}
