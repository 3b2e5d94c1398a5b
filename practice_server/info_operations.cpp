/*
 * Answers questions about the past of one table: the draws of a day, the tickets sold, and the
 * sales between two dates. Dates from the form become a half-open span of instants, which then
 * filters draws or tickets. Ticket rows are built one by one in a shape that depends on the game's
 * history setting, and may be turned into parallel lists at the end.
 */
#include "practice_server/info_operations.h"

#include <QJsonArray>

namespace practice {
namespace {

constexpr int history_rows = 200;
constexpr int commission_percent = 5;

/// Whole days of local time.
struct Days {
    Instant begin;
    Instant end;

    bool holds(Instant time) const { return begin <= time && time < end; }
};

// Both dates count in full: the same date twice gives the span from its midnight to the next. The
// day is added to the date and not as 24 hours, so a change of clocks does not shift the end. Text
// that does not fit the format, or a last day before the first, gives nothing.
std::optional<Days> read_days(const QString& first, const QString& last, const QString& format) {
    const QDate from = QDate::fromString(first, format);
    const QDate to = QDate::fromString(last, format);
    if (!from.isValid() || !to.isValid() || to < from) {
        return std::nullopt;
    }
    return Days{to_instant(from.startOfDay()), to_instant(to.addDays(1).startOfDay())};
}

struct Totals {
    double sold = 0;
    double won = 0;
};

Totals totals_of(Table& table, Days days) {
    Totals totals;
    for (const Ticket& ticket : table.tickets()) {
        // A ticket belongs to the day in its own time, which need not be the day of its draw.
        if (ticket.state != Ticket::State::cancelled && days.holds(ticket.time)) {
            totals.sold += ticket.stakes.total;
            totals.won += ticket.win;
        }
    }
    return totals;
}

QJsonObject no_data() {
    return refusal("No data");
}

QString claim_text(Ticket::State state) {
    switch (state) {
    case Ticket::State::pending:
        return "Pending";
    case Ticket::State::cancelled:
        return "Cancelled";
    case Ticket::State::unclaimed:
        return "Unclaimed";
    case Ticket::State::paid:
        return "Claimed";
    default:
        return "No win";
    }
}

/// A ticket's result and multiplier, both empty until its draw is closed.
struct ResultCells {
    QString result;
    QJsonValue multiplier = "";
};

ResultCells result_cells(const Table& table, const Ticket& ticket) {
    if (ticket.draw_number >= table.open_draw()) {
        return {};
    }
    // Result 347 with multiplier 2 reads 347-2 in a game with parallel lists and 347 in the
    // others.
    const Draw draw = table.draw(ticket.draw_number);
    // Parallel lists have none for the multiplier, so it follows the result.
    return {table.game().history == Game::History::parallel_lists
                ? QString("%1-%2").arg(draw.result).arg(draw.multiplier)
                : QString::number(draw.result),
            draw.multiplier};
}

QJsonObject history_row(const Table& table, const Ticket& ticket) {
    const Game& game = table.game();
    const ResultCells cells = result_cells(table, ticket);
    const QJsonObject row{
        {"play", ticket.stakes.total}, {"win", ticket.win}, {"result", cells.result}};
    // The live game's rows carry the draw number as game_id, where the other games send the
    // ticket's id.
    if (game.history == Game::History::live_totals) {
        return with(row, {{"game_id", ticket.draw_number}});
    }
    return with(row, {{"game_id", ticket.id},
                      {"game_play", ticket.draw_number},
                      {game.row_keys.claim, claim_text(ticket.state)},
                      {game.row_keys.multiplier, cells.multiplier},
                      {"draw_time", time_text(table.time_of(ticket.draw_number))},
                      {"ticket_time", time_text(ticket.time)}});
}

QJsonObject as_parallel_lists(const QJsonArray& rows) {
    QJsonObject reply = success();
    // Needs at least one row, since the first row supplies the keys. Rows with play 10 and 5 and
    // win 0 and 45 become play [10, 5] and win [0, 45], so one index means the same ticket in
    // every list.
    for (const QString& key : rows.first().toObject().keys()) {
        QJsonArray list;
        for (const QJsonValue row : rows) {
            list.append(row[key]);
        }
        reply.insert(key, list);
    }
    return reply;
}

} // namespace

QJsonObject day_results(Table& table, const Form& form) {
    const Game& game = table.game();
    const std::optional<Days> day = read_days(form["dt"], form["dt"], game.day_format);
    QJsonArray rows;
    // Starts at the draw before the running one and goes down to draw 1, which puts the newest
    // first. An unreadable date stops the loop before day is used, and the reply is then the same
    // as for a day without draws.
    for (int number = table.running_draw() - 1; day && number > 0; --number) {
        if (const Draw draw = table.draw(number); day->holds(draw.time)) {
            rows.append(with({}, {{"drawtime", time_text(draw.time)},
                                  {"result", QString::number(draw.result)},
                                  {game.row_keys.multiplier, draw.multiplier}}));
        }
    }
    return rows.isEmpty() ? no_data() : success({{"data", rows}});
}

QJsonObject ticket_history(Table& table, const Form& /*form*/) {
    const std::span<const Ticket> tickets = table.tickets();
    QJsonArray rows;
    for (auto ticket = tickets.rbegin(); ticket != tickets.rend() && rows.size() < history_rows;
         ++ticket) {
        rows.append(history_row(table, *ticket));
    }
    const Game::History shape = table.game().history;
    // Comes before the check for empty rows, so the live game gets a success with zero totals when
    // nothing was sold. The totals cover all its tickets, not just the rows listed.
    if (shape == Game::History::live_totals) {
        const Totals totals = totals_of(table, {Instant::min(), Instant::max()});
        return success({{"data", rows}, {"total_bet", totals.sold}, {"total_won", totals.won}});
    }
    if (rows.isEmpty()) {
        return no_data();
    }
    return shape == Game::History::rows ? success({{"data", rows}}) : as_parallel_lists(rows);
}

QJsonObject sales_report(Table& table, const Form& form) {
    const std::optional<Days> days = read_days(form["dt1"], form["dt2"], "yyyy-MM-dd");
    if (!days) {
        return no_data();
    }
    const auto [sold, won] = totals_of(table, *days);
    // In hundredths, so that the figures have two decimals at most.
    const double commission = sold * commission_percent;
    // The end is exclusive, so one millisecond less shows the last day at 23:59:59. With 250 sold
    // and 90 won, the commission is 12.5 and ntp_point is 160 less 12.5, or 147.5.
    return success({{"from", time_text(days->begin)},
                    {"to", time_text(days->end - Duration(1))},
                    {"sale_point", sold},
                    {"win_point", won},
                    {"commi_point", commission / 100},
                    {"ntp_point", ((sold - won) * 100 - commission) / 100}});
}

} // namespace practice
