#include "app/games.h"

#include "games/fifty_two_card/fifty_two_card_visit.h"
#include "games/live_three_digit/live_visit.h"
#include "games/sixteen_card/sixteen_card_visit.h"
#include "games/ten_number/ten_number_visit.h"
#include "games/three_digit/three_digit_visit.h"
#include "games/twelve_card/twelve_card_visit.h"
#include "games/two_digit/two_digit_visit.h"

namespace zelvane {

Games::Games()
    : ten_number_(ten_number::protocol),
      twelve_card_(twelve_card::protocol),
      two_digit_(two_digit::protocol),
      sixteen_card_(sixteen_card::protocol),
      three_digit_(three_digit::protocol),
      fifty_two_card_(fifty_two_card::protocol) {}

std::vector<std::pair<QString, TicketGame*>> Games::by_lobby_button() {
    return {{"Tavrin_Spinvale", &ten_number_},      {"jokercard_icon", &twelve_card_},
            {"Tavrin_DoubleChance", &two_digit_},   {"Tavrin_sixteenCard", &sixteen_card_},
            {"Tavrin_TripleChance", &three_digit_}, {"Tavrin_fiftytwoCard", &fifty_two_card_}};
}

std::unique_ptr<Screen> Games::new_visit(ScreenNumber screen, const Context& context) {
    switch (screen) {
    case ScreenNumber::ten_number:
        return std::make_unique<TenNumberVisit>(context, ten_number_);
    case ScreenNumber::twelve_card:
        return std::make_unique<TwelveCardVisit>(context, twelve_card_);
    case ScreenNumber::two_digit:
        return std::make_unique<TwoDigitVisit>(context, two_digit_);
    case ScreenNumber::sixteen_card:
        return std::make_unique<SixteenCardVisit>(context, sixteen_card_);
    case ScreenNumber::three_digit:
        return std::make_unique<ThreeDigitVisit>(context, three_digit_);
    case ScreenNumber::fifty_two_card:
        return std::make_unique<FiftyTwoCardVisit>(context, fifty_two_card_);
    default:
        Q_ASSERT(screen == ScreenNumber::live_three_digit);
        return std::make_unique<LiveVisit>(context, live_three_digit_);
    }
}

} // namespace zelvane
