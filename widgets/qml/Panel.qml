import QtQuick

// A raised plate with a gold edge.
Plate {
    id: panel

    property color tone: Theme.panelLight

    radius: Theme.radius * 1.5
    border.color: Theme.goldDark
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0; color: panel.tone }
        GradientStop { position: 1; color: Qt.darker(panel.tone, 2) }
    }
}
