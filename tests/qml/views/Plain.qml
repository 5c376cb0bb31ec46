// A plain panel for the window tests.
import QtQuick 2.15

Rectangle { width: 240; height: 120; color: "#eef2f6" }
