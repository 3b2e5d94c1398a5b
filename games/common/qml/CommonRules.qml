import QtQml

// The passages that the rules of several games have in common, each a `[heading, text]`.
QtObject {
    required property CoinRack rack
    // The opening of the passage on placing coins.
    readonly property string chooseCoin:
        `Choose a coin of ${rack.values.slice(0, -1).join(", ")} or ${rack.values.slice(-1)}`
    readonly property string bonus:
        "A draw may carry a bonus multiplier, which is shown under the result."

    readonly property var claiming:
        ["Claiming", "Type a ticket's id and press Claim, or select the ticket under History. "
         + "There a ticket can also be reprinted or cancelled."]
    readonly property var tickets:
        ["Tickets", "Select a ticket under History and press Details to see its stakes."]

    readonly property var deckChanging:
        ["Changing the board", "Double doubles every stake of up to 2500 points, Repeat brings the "
         + "last ticket back to an empty board, and Clear takes everything back. A right click "
         + "takes back the stake of one card, row or column."]
    readonly property var deckLimits:
        ["Limits", "A ticket is 2 points or more. A card takes up to 10000 points."]

    readonly property var digitDraw:
        ["The draw", "Each draw gives a number from 000 to 999. The outer wheel shows its hundreds "
         + `digit, the middle wheel its tens digit and the inner wheel its units digit. ${bonus}`]
    readonly property var digitPlacing:
        ["Placing coins", `${chooseCoin}, then tap a spot. An arrow stakes the ten spots of its `
         + "row or column. A random pick replaces the stakes on the hundred spots on show with one "
         + "coin on each of that many."]
    readonly property string digitRemoving:
        "After Remove, each tap takes the last coin off a spot, until you choose a coin again."
    readonly property string digitLimits:
        "A single takes up to 10000 points, a double up to 1000 and a triple up to 100."

    function buying(closingSecond: int): var {
        return ["Buying", `Buy turns the board into a ticket. Betting closes ${closingSecond} `
                + "seconds before the draw, and stakes that are still on the board are then bought "
                + "automatically."]
    }
}
