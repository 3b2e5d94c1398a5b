import QtQuick

// Holds what one sector of a wheel shows.
Loader {
    required property int value

    objectName: "wheel_face"
}
