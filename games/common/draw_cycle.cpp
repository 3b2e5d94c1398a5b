/*
 * Takes a draw from its countdown to its spin and on into the next draw. `count_from` sets the
 * clock, and both it and `tick` go through `meet_deadlines`, where two flags keep a deadline from
 * being met twice. The win reply waits in `win_` until the countdown ends. After the spin,
 * `restart` fetches the next draw and calls `start`, which sets the flags anew.
 */
#include "games/common/draw_cycle.h"

#include <cmath>

namespace zelvane {
namespace {

constexpr int win_call_tries = 5;
constexpr std::chrono::seconds win_wait{1};
/// A countdown this far ahead of the server's would close betting far too early.
constexpr int fatal_lead = 10;

// The 30 second mark counts in every game, whole minutes only in games longer than a minute: with
// a game time of 180 that gives 120, 60 and 30.
bool is_resync_second(int remaining, double game_time) {
    return remaining == 30 || (game_time > 60 && remaining > 0 && remaining % 60 == 0);
}

} // namespace

DrawCycle::DrawCycle(const GameCalls& calls, const CycleRules& rules, Listener& listener)
    : calls_(calls), rules_(rules), listener_(listener), countdown_(calls.visit()) {}

void DrawCycle::start() {
    // A draw that starts too late for bets begins closed, so the listener gets no `closing_second`
    // for it. The flags must be set before `count_from`, which already checks the deadlines.
    closed_ = !starts_open();
    win_called_ = false;
    count_from(calls_.game().draw().time_left);
}

void DrawCycle::restart() {
    Visit& visit = calls_.visit();
    const auto complete = [this, &visit](const Value& reply) {
        if (!reply["status"].is_true()) {
            visit.exit_game();
            return;
        }
        // The reply goes in first, because `start` reads the time left from the game's draw.
        calls_.game().apply_start_reply(reply, visit.session());
        listener_.next_draw();
        start();
    };
    visit.post("start", calls_.game().start_form(visit.session()),
               {complete, calls_.game_exit(), calls_.game_exit()});
}

void DrawCycle::count_from(int seconds) {
    countdown_.start(seconds, [this] { tick(); });
    listener_.count_set(seconds);
    if (seconds == 0) {
        // No tick is left to show that the time is up.
        listener_.second_passed(0);
    }
    meet_deadlines();
}

void DrawCycle::tick() {
    const int remaining = countdown_.remaining();
    listener_.second_passed(remaining);
    meet_deadlines();
    if (is_resync_second(remaining, calls_.visit().session().game_time)) {
        resync();
    }
}

void DrawCycle::meet_deadlines() {
    if (!closed_ && countdown_.remaining() <= rules_.closing_second) {
        closed_ = true;
        listener_.closing_second();
    }
    if (!win_called_ && countdown_.remaining() <= win_call_second) {
        win_called_ = true;
        call_win(win_call_tries);
    }
    spin_when_ready();
}

void DrawCycle::resync() {
    calls_.post_about_game("time", {},
                           {.on_reply = [this](const Value& reply) { complete_resync(reply); },
                            .on_unreadable = calls_.game_exit()});
}

void DrawCycle::complete_resync(const Value& reply) {
    const double on_server =
        std::floor(calls_.visit().session().game_time - reply["seconds"].number());
    // Positive when the server has less time left than this countdown. With 120 here and 118 there
    // the lead is 2, and the count restarts at 118 if `resync_lead` is at most 2; with 30 here and
    // 40 there it is -10, and the game exits. A reply that comes after the countdown has ended
    // does not set it going again.
    const double server_lead = countdown_.remaining() - on_server;
    if (server_lead <= -fatal_lead) {
        calls_.visit().exit_game();
    } else if (server_lead >= rules_.resync_lead && countdown_.running()) {
        count_from(whole_seconds(on_server));
    }
}

// A failed request is repeated at once, five posts in all, and the fifth failure exits the game.
// An unreadable reply exits without another try.
void DrawCycle::call_win(int tries_left) {
    const auto retry = [this, tries_left] {
        if (tries_left > 1) {
            call_win(tries_left - 1);
        } else {
            calls_.visit().exit_game();
        }
    };
    calls_.post_as_agent("win", {},
                         {.on_reply = [this](const Value& reply) { complete_win(reply); },
                          .on_unreadable = calls_.game_exit(),
                          .on_failure = retry});
}

void DrawCycle::complete_win(const Value& reply) {
    if (reply["status"].text() == "wait") {
        wait_for_win();
    } else if (reply["status"].is_true()) {
        const double credit = reply["credit"].number();
        const Win win = calls_.game().read_win(reply);
        // This may throw, so it comes before the balance is passed on and before `win_` is set.
        listener_.read_win_extras(reply);
        listener_.settled(credit);
        win_ = win;
        spin_when_ready();
    } else {
        calls_.visit().exit_game();
    }
}

// The one wait that outlasts a visit: the server is still asked once more, and its answer dropped.
void DrawCycle::wait_for_win() {
    const Visit& visit = calls_.visit();
    // The form and the client are captured now, because once the visit is over the callback must
    // not touch `this`.
    visit.clock().call_after(win_wait, [this, shown = visit.guard(), form = calls_.agent_form(),
                                        &client = visit.context().client] {
        if (shown()) {
            call_win(win_call_tries);
        } else {
            client.post("win", form, shown, {});
        }
    });
}

// Whichever comes last starts the spin: the end of the countdown, or the result.
void DrawCycle::spin_when_ready() {
    if (win_ && !countdown_.running()) {
        const Win win = *win_;
        // Emptied before the call, so that no later pass through here, even from within `spin`,
        // can spin the same result twice.
        win_.reset();
        listener_.spin(win);
    }
}

} // namespace zelvane
