#pragma once

#include "games/common/ticket_visit.h"
#include "widgets/win_popup.h"

namespace zelvane {

struct CardRules {
    struct Card {
        QString spot;
        /// Rank and suit letter, such as "QH".
        QString code;
    };
    struct CardGroup {
        QString button;
        /// The codes of its cards, in the order in which it stakes them.
        QStringList rows;
    };

    /// In the order of the bet vector.
    std::vector<Card> cards;
    std::vector<CardGroup> groups;
    double spot_maximum;
    /// The child of a card that takes the pointer; null where the card itself does.
    const char* tap_target = nullptr;
    Sound stake_sound;

    /// A random-pick button is named by the family and the number of cards that it stakes.
    const char* random_pick_family = nullptr;
    std::vector<int> random_picks;
    const char* clear_button;
    const char* repeat_button;
    const char* win_popup;
    /// The countdown's colour until it turns red.
    unsigned countdown_color;
};

/// A card game's coins: chosen by a press, and 2 at entry.
CoinRules card_coins(const char* family, std::vector<int> values);

/// What the three card games share: a board of cards with group buttons, and the last seconds.
class CardVisit : public TicketVisit {
public:
    void close_betting() override;

protected:
    CardVisit(const Context& context, TicketGame& game, const TicketRules& rules,
              const CardRules& card_rules);

    struct CardSpot : Clip {
        TextField& value_txt = place<TextField>("value_txt");
    };

    const std::vector<CardSpot*>& cards() const { return cards_; }
    WinPopup& win_popup() const { return win_popup_; }

    void stake_card(int card);
    virtual void clear();
    virtual void repeat();

    void show_countdown(int remaining) override;
    void mark_second(int remaining) override;
    void start_spin(const Win& win) override;

private:
    void lay_out_cards();
    void lay_out_groups();
    void lay_out_buttons();
    void random_pick(int count);

    const CardRules& rules_;
    std::vector<CardSpot*> cards_;
    WinPopup& win_popup_;
};

} // namespace zelvane
