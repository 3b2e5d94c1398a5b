import QtQuick
import Zelvane

// The padded rail along the top or the foot of the table, with a gold edge towards the cloth.
Rectangle {
    property alias edgeY: edge.y

    width: Theme.designWidth
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelLight }
        GradientStop { position: 1; color: Theme.night }
    }

    Rectangle {
        id: edge

        width: parent.width
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Theme.goldDark }
            GradientStop { position: 0.5; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.goldDark }
        }
    }
}
