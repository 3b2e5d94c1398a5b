// The still middle of a wheel, on which the result is shown. Give it a width.
Art {
    anchors.centerIn: parent
    height: width
    drawing: "wheel_hub"
}
