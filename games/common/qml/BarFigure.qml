import Zelvane

// One figure at the foot of a bet bar, under its caption.
Readout {
    y: 0
    height: 54
    radius: Theme.radius - 2
    padding: 2
    fontSize: Theme.fontLarge - 2
}
