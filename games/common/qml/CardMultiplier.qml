import Zelvane

// The multiplier of a draw, across the foot of the drawn card.
MultiplierBadge {
    name: "bonus"
    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height - 14
    height: 38
}
