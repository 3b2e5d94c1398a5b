import QtQuick

// Holds what is large and starts out of sight. So that neither the opening of the screen nor the
// first showing waits for it, it is built in spare moments after the first frame of the screen.
Loader {
    id: loader

    // While this is true, whatever is still to be built is built at once.
    required property bool needed

    active: false
    asynchronous: !needed
    onNeededChanged: active = true
    // A screen that has been left lingers for a moment, and must not go on building.
    Component.onDestruction: if (status === Loader.Loading) active = false

    Connections {
        target: loader.Window.window
        enabled: !loader.active

        function onFrameSwapped() {
            loader.active = true
        }
    }
}
