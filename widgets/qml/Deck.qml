pragma Singleton
import QtQuick
import Zelvane

// How cards are numbered for drawing: suit * 13 + rank, with the suits in the order hearts,
// spades, diamonds, clubs and the ranks from the ace up to the king. The jokers follow.
QtObject {
    readonly property int none: -1
    readonly property int ace: 0
    readonly property int jack: 10
    readonly property int queen: 11
    readonly property int king: 12
    readonly property int redJoker: 52
    readonly property int blackJoker: 53

    readonly property var suitNames: ["hearts", "spades", "diamonds", "clubs"]
    readonly property var rankLetters: ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                        "J", "Q", "K"]

    function card(suit: int, rank: int): int {
        return suit * 13 + rank
    }

    function suit(card: int): int {
        return Math.floor(card / 13)
    }

    function rank(card: int): int {
        return card % 13
    }

    // "ace", "jack", "queen" or "king"; empty for the other ranks.
    function rankName(card: int): string {
        return rank(card) === ace ? "ace" : ["jack", "queen", "king"][rank(card) - jack] ?? ""
    }

    // The drawing of a suit; empty for a joker or no card.
    function suitDrawing(suit: int): string {
        return suitNames[suit] ? `suit_${suitNames[suit]}` : ""
    }

    // The drawing of a court figure or a joker; empty for the other cards.
    function portrait(card: int): string {
        if (card === redJoker || card === blackJoker) {
            return "court_joker"
        }
        return rank(card) >= jack ? `court_${rankName(card)}` : ""
    }

    function ink(card: int): color {
        return card !== blackJoker && suit(card) % 2 === 0 ? Theme.suitRed : Theme.suitBlack
    }
}
