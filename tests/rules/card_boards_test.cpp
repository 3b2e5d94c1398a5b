/*
 * Plays three card games through their buttons and compares the board, the balance, the info line
 * and the sounds. A CardBoard or RandomPicks value carries what differs between the games, and the
 * parameterised fixtures hand its wheel to the shared game fixture. A test calls visit() first,
 * which sets the balance, and then presses, stakes or picks. heard() also empties the record of
 * sounds, so a bare call to it marks the point from which the next check listens.
 */
#include "tests/support/wheel_games.h"

namespace zelvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* top_up = "Please top-up your account";

struct CardBoard {
    const WheelCase& wheel;
    std::vector<int> coins;
    int spot_maximum;
    const char* stake_sound;
    /// Each group's button with the places of its cards in the bet vector, as it stakes them.
    std::map<QString, std::vector<int>> groups;
    /// What a repeat says when the balance does not cover the last ticket.
    const char* short_repeat;
};

std::map<QString, std::vector<int>> deck_groups() {
    std::map<QString, std::vector<int>> groups;
    for (int rank = 0; const QString& name : QString("A 2 3 4 5 6 7 8 9 10 J Q K").split(' ')) {
        // The cards of one rank lie 13 places apart. For "2" the rank is 1 and the places are 1,
        // 40, 27 and 14. Their order matters, because a short balance pays for the first ones
        // only.
        groups["clm_" + name] = {rank, 39 + rank, 26 + rank, 13 + rank};
        groups["row_hrt"].push_back(rank);
        groups["row_spd"].push_back(13 + rank);
        groups["row_dce"].push_back(26 + rank);
        groups["row_clb"].push_back(39 + rank);
        ++rank;
    }
    return groups;
}

const CardBoard sixteen_cards{
    .wheel = sixteen_card_wheel(),
    .coins = {1, 2, 5, 10, 50, 100, 500},
    .spot_maximum = 10000,
    .stake_sound = "bet_sound",
    .groups{{"row_ace", {4, 0, 8, 12}},
            {"row_jacks", {5, 1, 9, 13}},
            {"row_queens", {6, 2, 10, 14}},
            {"row_kings", {7, 3, 11, 15}},
            {"clm_hearts", {0, 3, 2, 1}},
            {"clm_spades", {4, 7, 6, 5}},
            {"clm_diamonds", {8, 11, 10, 9}},
            {"clm_clubs", {12, 15, 14, 13}}},
    .short_repeat = "",
};

const CardBoard fifty_two_cards{
    .wheel = fifty_two_card_wheel(),
    .coins = {1, 2, 5, 10, 50, 100, 500, 1000},
    .spot_maximum = 10000,
    .stake_sound = "bet_sound",
    .groups = deck_groups(),
    .short_repeat = top_up,
};

const CardBoard twelve_cards{
    .wheel = twelve_card_wheel(),
    .coins = {2, 5, 10, 50, 100, 500},
    .spot_maximum = 1000,
    .stake_sound = "clicksnd",
    .groups{{"hearts", {2, 1, 0}},
            {"spades", {5, 4, 3}},
            {"diamonds", {8, 7, 6}},
            {"clubs", {11, 10, 9}},
            {"jacks", {3, 0, 6, 9}},
            {"queens", {4, 1, 7, 10}},
            {"kings", {5, 2, 8, 11}}},
    .short_repeat = top_up,
};

class CardBoardTest : public testing::WithParamInterface<CardBoard>, public WheelGameTest {
protected:
    CardBoardTest() : WheelGameTest(GetParam().wheel) {}

    const CardBoard& cards = GetParam();
    const QString first = names.spots.first();
    const QString last = names.spots.last();
};

TEST_P(CardBoardTest, StakesThePressedCoinAndStartsEachVisitWithTwo) {
    for (const int coin : cards.coins) {
        SCOPED_TRACE(coin);
        visit(5000);
        press(target(first));
        heard();

        press(numbered(game.coin_family, coin));
        press(target(last));

        EXPECT_EQ(board(), (Shown{{first, 2}, {last, coin}}));
        EXPECT_THAT(heard(),
                    ElementsAre("coin_sound", "coin_click_snd", "coin_sound", cards.stake_sound));
        for (const int other : cards.coins) {
            EXPECT_EQ(state(numbered(game.coin_family, other)), other == coin ? 2 : 1);
        }
    }
}

TEST_P(CardBoardTest, AFullCardRefusesWithoutAWordAndItsGroupPassesOverIt) {
    visit(20000);
    // The map is sorted by button name, so this is clm_clubs, clm_10 or clubs, depending on the
    // game.
    const auto& [button, places] = *cards.groups.begin();
    const QString full = names.spots[places.front()];
    // 20 coins of 500 reach a maximum of 10000, and 2 reach one of 1000. At least 10000 of the
    // balance is left, so a refusal cannot come from a lack of money.
    stake(full, 500, cards.spot_maximum / 500);
    choose_coin(2);

    EXPECT_THAT(sounds_of(target(full)), ElementsAre("coin_sound"));
    EXPECT_EQ(text(game.info_line), "");

    press(button);
    EXPECT_EQ(board()[full], cards.spot_maximum);
    EXPECT_EQ(board().size(), places.size());
}

TEST_P(CardBoardTest, AGroupStakesItsCardsInOrderAsFarAsTheBalanceGoes) {
    for (const auto& [button, places] : cards.groups) {
        Shown staked;
        for (const int place : places) {
            // The expected board grows by one card a round, and the balance is exactly 2 for each
            // card on it. For clubs, with places 11, 10 and 9, the second round has a balance of 4
            // and expects 2 on places 11 and 10.
            staked[names.spots[place]] = 2;
            const auto covered = std::ssize(staked);
            SCOPED_TRACE(button.toStdString() + " with coins for " + std::to_string(covered));
            visit(2.0 * static_cast<double>(covered));

            EXPECT_EQ(sounds_of(button), QStringList(covered, cards.stake_sound));
            EXPECT_EQ(board(), staked);
            EXPECT_EQ(text(game.info_line), covered < std::ssize(places) ? top_up : "");
            EXPECT_EQ(text(game.balance_text), "0.00");
        }
    }
}

TEST_P(CardBoardTest, TakesBackACardWithASoundAndAGroupWithout) {
    visit();
    const auto& [button, places] = *cards.groups.begin();
    // Place 5 is in none of the groups that come first in the three maps, so taking the group back
    // must leave it alone.
    const QString outside = names.spots[5];
    press(button);
    stake(outside, 10, 3);
    heard();

    right_click(button);
    EXPECT_EQ(board(), (Shown{{outside, 30}}));
    EXPECT_EQ(text(game.balance_text), "970.00");

    right_click(target(names.spots[places.front()]));
    // Covers two right clicks: the one that removed the group, and this one on a card that is
    // already empty.
    EXPECT_THAT(heard(), IsEmpty());

    right_click(target(outside));
    EXPECT_THAT(heard(), ElementsAre("clearsnd"));
    EXPECT_THAT(board(), IsEmpty());
    EXPECT_EQ(text(game.balance_text), "1000.00");
    EXPECT_EQ(text(game.total_text), "0");
    EXPECT_THAT(sounds_of(names.clear), ElementsAre("clicksnd")) << "even on an empty board";
}

TEST_P(CardBoardTest, RepeatsTheLastTicketOnAClickAndOnlyOnAnEmptyBoard) {
    visit();
    stake(first, 10);
    stake(last, 50);
    EXPECT_EQ(buy()["total_bet"], "60");
    EXPECT_EQ(text(game.info_line), "Your Bet has been Accepted. Id: 77");

    stake(last, 5);
    EXPECT_THAT(sounds_of(game.previous_button), ElementsAre("clicksnd"));
    EXPECT_EQ(board(), (Shown{{last, 5}}));

    press(names.clear);
    press(game.previous_button);
    EXPECT_THAT(board(), IsEmpty());

    EXPECT_THAT(sounds_of(game.previous_button), ElementsAre("clicksnd"));
    EXPECT_EQ(board(), (Shown{{first, 10}, {last, 50}}));
    // 1000 less two tickets of 60; the 5 came back with the clear.
    EXPECT_EQ(text(game.balance_text), "880.00");
}

TEST_P(CardBoardTest, DoesNotRepeatATicketThatTheBalanceCannotCover) {
    visit(99.5);
    // The purchase leaves 49.50, half a unit short of a second ticket of 50.
    stake(first, 50);
    buy();
    // Overwrites the message of the purchase, so that what is read below comes from the repeat.
    type(game.info_line, "");

    tap(game.previous_button);

    EXPECT_THAT(board(), IsEmpty());
    EXPECT_EQ(text(game.info_line), cards.short_repeat);
}

INSTANTIATE_TEST_SUITE_P(Games, CardBoardTest,
                         testing::Values(sixteen_cards, fifty_two_cards, twelve_cards), wheel_name);

struct RandomPicks {
    const WheelCase& wheel;
    const char* family;
    std::vector<int> counts;
};

class CardPicksTest : public testing::WithParamInterface<RandomPicks>, public WheelGameTest {
protected:
    CardPicksTest() : WheelGameTest(GetParam().wheel) {}

    void pick(int count) const { press(numbered(GetParam().family, count)); }
};

TEST_P(CardPicksTest, ReplacesTheBoardWithThatManyDifferentCards) {
    visit();
    for (const int count : GetParam().counts) {
        pick(count);
        // The board is keyed by card, so a card drawn twice would show 4 or leave the board too
        // small.
        EXPECT_THAT(board(), testing::Each(testing::Pair(testing::_, 2)));
        EXPECT_EQ(board().size(), count);
        // The previous pick is refunded: after 4 cards and then 8 the balance is 984, not 976.
        EXPECT_EQ(text(game.balance_text), QString::number(1000 - 2 * count) + ".00");
    }
}

TEST_P(CardPicksTest, DrawsEachCardFromThoseThatAreLeft) {
    visit();
    // Each number is a fraction of the cards still left. With 16 cards, the second 0 finds place 1
    // because place 0 is gone, and 0.999 of the remaining 14 is 13.98, which is the last card; the
    // same again gives the one before it.
    device.random.script = {0, 0, 0.999, 0.999};

    pick(4);

    const QStringList& spots = names.spots;
    EXPECT_EQ(board(),
              (Shown{{spots[0], 2}, {spots[1], 2}, {spots.end()[-1], 2}, {spots.end()[-2], 2}}));
}

TEST_P(CardPicksTest, StakesAsManyAsTheRefundedBalanceCovers) {
    visit(30);
    stake(names.spots[0], 10, 3);
    choose_coin(5);

    // The 30 on the board comes back first and pays for six cards at 5. Without that refund the
    // balance would be 0 and no card could be staked.
    pick(10);

    EXPECT_EQ(board().size(), 6);
    EXPECT_EQ(text(game.total_text), "30");
    EXPECT_EQ(text(game.info_line), top_up);
}

INSTANTIATE_TEST_SUITE_P(
    Games, CardPicksTest,
    testing::Values(RandomPicks{sixteen_card_wheel(), "randomPick", {4, 8, 10, 12}},
                    RandomPicks{twelve_card_wheel(), "random", {4, 6, 8, 10}}),
    wheel_name);

} // namespace
} // namespace zelvane::test
