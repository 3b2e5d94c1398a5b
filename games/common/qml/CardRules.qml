import QtQml

// The passages that the rules of the card games have in common.
QtObject {
    readonly property var buying:
        ["Buying", "Buy turns the board into a ticket. Betting closes 10 seconds before the draw, "
         + "and stakes that are still on the board are then bought automatically."]
    readonly property var changing:
        ["Changing the board", "Double doubles every stake of up to 2500 points, Repeat brings the "
         + "last ticket back to an empty board, and Clear takes everything back. A right click "
         + "takes back the stake of one card, row or column."]
    readonly property var limits:
        ["Limits", "A ticket is 2 points or more. A card takes up to 10000 points."]
    readonly property var claiming:
        ["Claiming", "Type a ticket's id and press Claim, or select the ticket under History. "
         + "There a ticket can also be reprinted or cancelled."]
}
