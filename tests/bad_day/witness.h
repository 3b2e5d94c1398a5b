#pragma once

#include <optional>
#include <vector>

#include "practice_server/wire.h"

namespace zelvane::bad_day {

/// One request, from the terminal to the server and back.
struct Exchange {
    int number = 0;
    /// The last part of the URL's path.
    QString operation;
    practice::Form form;
    /// The showing of a screen that sent it.
    int showing = 0;
    bool from_lobby = false;

    /// What the server said, once it has, and what that did to its balance.
    QJsonObject answer;
    double balance_change = 0;
    /// What reached the terminal, if that was a JSON object.
    QJsonObject received;
    bool ended = false;

    bool intact() const { return !answer.isEmpty() && received == answer; }
    bool is_board_post() const { return operation == "index"; }
    bool carries_stakes() const { return operation == "bet" || is_board_post(); }
};

/// Is told of whatever passes between the terminal and the world.
class Witness {
public:
    virtual ~Witness() = default;

    virtual void sent(const Exchange& /*exchange*/) {}
    /// May come after the end: a request that has timed out can still reach the server.
    virtual void served(const Exchange& /*exchange*/) {}
    /// Comes before the terminal has the outcome, and `look` after it.
    virtual void ending(const Exchange& /*exchange*/) {}
    virtual void feed_message(const QJsonObject& /*message*/, bool /*intact*/) {}
    virtual void feed_lost() {}
    /// The agent's press has changed the board total by so much.
    virtual void staked(double /*amount*/) {}
    /// The terminal is at rest between two events.
    virtual void look() = 0;
};

class Witnesses {
public:
    void add(Witness& witness) { all_.push_back(&witness); }

    template <class Event, class... Args>
    void tell(Event event, const Args&... args) const {
        for (Witness* witness : all_) {
            (witness->*event)(args...);
        }
    }

private:
    std::vector<Witness*> all_;
};

} // namespace zelvane::bad_day
