import Zelvane

// The ornament of a hub that shows no result.
Art {
    anchors.centerIn: parent
    width: Math.round(parent.width * 0.28) * 2
    height: width
    drawing: "wheel_star"
}
