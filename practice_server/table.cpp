/*
 * Runs the draws of one game against a clock that its caller moves. The number of stored outcomes
 * says which draw is open, and closing a draw appends an outcome and then settles the tickets sold
 * for it. Selling takes the stakes from the shared balance; cancelling and paying put money back,
 * each from one ticket state only, so that neither can happen twice.
 */
#include "practice_server/table.h"

#include <algorithm>
#include <array>

namespace practice {
namespace {

constexpr int first_playable_draw = 21;
// The pick is by index, so repeats add weight: 2 stands here twice, 3 once.
constexpr std::array multipliers{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3};

} // namespace

Table::Table(const Game& game, Rhythm rhythm, const Chance& chance, double& balance)
    : game_(game), rhythm_(rhythm), chance_(chance), balance_(balance) {
    while (open_draw() < first_playable_draw) {
        close_draw();
    }
}

void Table::schedule(Duration from_now) {
    first_time_ = first_time_.value_or(now_ + from_now);
}

void Table::advance_to(Instant now) {
    now_ = std::max(now_, now);
    // Each pass raises the open draw by one, so a long jump in time closes all the draws it
    // passed, in order.
    while (first_time_ && now_ >= time_of(open_draw()) - rhythm_.result_lead) {
        close_draw();
    }
}

int Table::running_draw() const {
    // Between a result and the end of its countdown, draw 21 is closed while its time lies ahead,
    // so 21 is still running although 22 is open.
    const int last_closed = open_draw() - 1;
    return now_ < time_of(last_closed) ? last_closed : open_draw();
}

Instant Table::time_of(int number) const {
    return first_time_.value_or(now_) + (number - first_playable_draw) * rhythm_.period;
}

Draw Table::draw(int number) const {
    const Outcome& outcome = outcomes_.at(number - 1);
    return {number, outcome.result, outcome.multiplier, time_of(number)};
}

const Ticket* Table::sell(Stakes stakes, bool auto_claim) {
    if (stakes.total > balance_) {
        return nullptr;
    }
    balance_ -= stakes.total;
    tickets_.push_back(
        {.id = QString("%1%2").arg(game_.id).arg(tickets_.size() + 1, 4, 10, QChar('0')),
         .draw_number = open_draw(),
         .time = now_,
         .stakes = std::move(stakes),
         .auto_claim = auto_claim || !game_.has_claims});
    // The pointer holds only until the next sale, which may move the vector's tickets.
    return &tickets_.back();
}

bool Table::cancel(Ticket& ticket) {
    if (ticket.state != Ticket::State::pending) {
        return false;
    }
    ticket.state = Ticket::State::cancelled;
    balance_ += ticket.stakes.total;
    return true;
}

bool Table::pay(Ticket& ticket) {
    if (ticket.state != Ticket::State::unclaimed) {
        return false;
    }
    ticket.state = Ticket::State::paid;
    balance_ += ticket.win;
    return true;
}

std::span<Ticket> Table::tickets_of(int draw_number) {
    // The binary search works because sales append with the open draw's number, which never falls.
    return std::ranges::equal_range(tickets_, draw_number, {}, &Ticket::draw_number);
}

Ticket* Table::find_ticket(const QString& id) {
    const auto found = std::ranges::find(tickets_, id, &Ticket::id);
    return found == tickets_.end() ? nullptr : &*found;
}

double Table::win_of(const Ticket& ticket, std::size_t list) const {
    const Draw drawn = draw(ticket.draw_number);
    const StakeList& rule = game_.board[list];
    const int spot = rule.winning_spot(drawn.result);
    if (ticket.state == Ticket::State::cancelled || spot < 0 || spot >= rule.size) {
        return 0;
    }
    return static_cast<double>(ticket.stakes.lists[list][spot]) * rule.odds * drawn.multiplier;
}

void Table::close_draw() {
    const auto pick = [this](const auto& things) {
        return things[chance_(game_.id, static_cast<int>(things.size()))];
    };
    const int number = open_draw();
    // The number is read first because this push moves open_draw on, and the push precedes
    // settling because win_of reads the outcome.
    outcomes_.push_back({pick(game_.results), pick(multipliers)});
    for (Ticket& ticket : tickets_of(number)) {
        if (ticket.state == Ticket::State::pending) {
            settle(ticket);
        }
    }
}

void Table::settle(Ticket& ticket) {
    for (std::size_t list = 0; list < game_.board.size(); ++list) {
        ticket.win += win_of(ticket, list);
    }
    ticket.state = ticket.win > 0 ? Ticket::State::unclaimed : Ticket::State::lost;
    if (ticket.auto_claim) {
        pay(ticket);
    }
}

} // namespace practice
