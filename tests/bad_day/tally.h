/*
 * Turns the events of a day into counts under readable labels, kept in a map that belongs to the
 * caller. Screens are told apart by their showing, so the tally remembers the showing of the last
 * request and of the last look.
 */
#pragma once

#include "tests/bad_day/view.h"

namespace zelvane::bad_day {

/// How often each thing has happened, by its name.
using Figures = std::map<std::string, int>;

/// Counts what was played, which shows that the audits had something to look at.
class Tally : public Witness {
public:
    Tally(const View& view, Figures& figures) : view_(view), figures_(figures) {}

    void sent(const Exchange& exchange) override {
        ++figures_["requests"];
        // Updated on every request, not only on `init`. An `init` that is a screen's first request
        // is no draw, but a later one from the same game is.
        const bool new_screen = std::exchange(last_sender_, view_.showing()) != view_.showing();
        const QString& operation = exchange.operation;
        if (view_.game() && (operation == "start" || (operation == "init" && !new_screen))) {
            ++figures_["draws"];
            ++figures_["draws on " + view_.screen().objectName().toStdString()];
        }
    }

    void served(const Exchange& exchange) override {
        if (exchange.balance_change != 0) {
            ++figures_["money moved by " + exchange.operation.toStdString()];
        } else if (exchange.carries_stakes() && exchange.answer["status"] == false) {
            const QString reason =
                exchange.operation + " refused: " + exchange.answer["msg"].toString();
            ++figures_[reason.toStdString()];
        }
    }

    void ending(const Exchange& exchange) override {
        // Adding 0 still makes the entry, so the figure is listed even when nothing went wrong.
        figures_["requests gone wrong"] += exchange.intact() ? 0 : 1;
    }

    void feed_message(const QJsonObject& /*message*/, bool intact) override {
        ++figures_[intact ? "feed messages, intact" : "feed messages, garbled"];
    }

    void look() override {
        if (std::exchange(last_seen_, view_.showing()) == view_.showing()) {
            return;
        }
        const bool in_game = view_.game() != nullptr;
        // Looks at the screen before, so a step from one game straight to another counts as an
        // exit too.
        figures_["game exits"] += std::exchange(in_game_, in_game) ? 1 : 0;
        figures_["login screens"] += view_.shows(ScreenNumber::login) ? 1 : 0;
    }

private:
    const View& view_;
    Figures& figures_;
    int last_sender_ = 0;
    int last_seen_ = 0;
    bool in_game_ = false;
};

} // namespace zelvane::bad_day
