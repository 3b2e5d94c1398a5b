import Zelvane

// The auto-claim switch, in its place in the footer.
ToggleSwitch {
    x: 1196
    y: Theme.infoLineTop
    text: "Auto claim"
}
