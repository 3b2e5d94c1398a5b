// A tab of a window, gold while its page is on show.
PushButton {
    property int stateShown: 1

    width: 150
    tone: visual_state === stateShown ? Theme.gold : Theme.slate
}
