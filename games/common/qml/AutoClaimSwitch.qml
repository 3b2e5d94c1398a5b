import Zelvane

// The auto-claim switch, in its place in the footer.
ToggleSwitch {
    x: 1196
    y: Theme.footerTop + 5
    text: "Auto claim"
}
