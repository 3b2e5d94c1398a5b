// The cross that closes a window or a game.
PushButton {
    width: height
    icon: "icon_close"
    tone: Theme.stop
}
