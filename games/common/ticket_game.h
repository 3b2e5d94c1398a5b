#pragma once

#include <QStringList>

#include "api/form.h"
#include "api/session.h"
#include "api/value.h"
#include "display/screen.h"

namespace zelvane {

/// How one of the six ticket games speaks with the server.
struct Protocol {
    /// What a reply that is valid JSON but no object, such as a list, counts as.
    enum class NonObject { refusal, unreadable };

    ScreenNumber screen;
    const char* game_id;
    /// The result that a value names, if this game has such a result.
    std::optional<int> (*result)(const Value&);

    Form start_extras;
    const char* elapsed_key = "time";
    const char* last_result_key = "win_position";
    /// Null in a game that shows no draw counter.
    const char* counter_key = "game_play";
    const char* multiplier_key;
    const char* amount_key = "winAmount";
    /// Texts without which a win reply is unreadable, although the restart reply's are shown.
    QStringList win_texts{"next_draw"};
    NonObject non_object = NonObject::refusal;

    /// The result strip after a start reply, given the strip before it.
    Value (*strip)(const Value& kept, const Value& reply) = [](const Value&, const Value& reply) {
        return reply;
    };
};

/// The running draw, as the last start reply told it.
struct Draw {
    /// None where the server named a result that the game does not have.
    std::optional<int> last_result;
    double game_count = 0;
    int time_left = 0;
    /// HH:MM:SS
    QString next_draw_time;
    /// The recent results, in the shape in which this game's server sends them.
    Value strip;
};

/// The outcome of a draw, as the win reply told it.
struct Win {
    int result = 0;
    double multiplier = 1;
    double amount = 0;
    double game_count = 0;
};

/// A ticket game between its visits. The lobby's start reply hands it the running draw.
class TicketGame {
public:
    explicit TicketGame(const Protocol& protocol) : protocol_(&protocol) {}

    const Protocol& protocol() const { return *protocol_; }
    const Draw& draw() const { return draw_; }

    Form start_form(const Session& session) const;

    // These throw `Unreadable` before they change anything.
    /// Takes the reply to the lobby's start call.
    void hand_over(const Value& reply, Session& session);
    /// Takes the reply to the game's own start call, when the last result is known already.
    void apply_start_reply(const Value& reply, Session& session);
    Win read_win(const Value& reply) const;
    void update_strip(const Value& reply);

    /// The `game_play` of the last successful claim, which some games send with every purchase.
    double gamePlay = 0;

private:
    double read_counter(const Value& reply) const;

    const Protocol* protocol_;
    Draw draw_;
};

} // namespace zelvane
