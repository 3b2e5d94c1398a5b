import Zelvane

// The ornament of a hub that shows no result.
Art {
    anchors.centerIn: parent
    width: parent.width * 0.62
    height: width
    drawing: "wheel_star"
}
