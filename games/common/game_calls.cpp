/*
 * Builds the requests of a ticket game, putting the identifying fields ahead of the caller's own.
 * Both public posts end in the private `post`, which applies the game's rule for odd replies
 * before the visit sends the request.
 */
#include "games/common/game_calls.h"

#include "display/number_text.h"

namespace zelvane {

Form GameCalls::agent_form() const {
    return {{"uid", plain_number(visit_.session().uid)},
            {"game_id", game_.protocol().game_id},
            {"dev", dev}};
}

void GameCalls::post_as_agent(const QString& operation, const Form& form, Outcomes outcomes) const {
    post(operation, agent_form() + form, std::move(outcomes));
}

void GameCalls::post_about_game(const QString& operation, const Form& form,
                                Outcomes outcomes) const {
    post(operation, Form{{"game_id", game_.protocol().game_id}} + form, std::move(outcomes));
}

void GameCalls::post(const QString& operation, const Form& form, Outcomes outcomes) const {
    if (game_.protocol().non_object == Protocol::NonObject::unreadable) {
        // The check wraps the caller's handler, so in such a game a reply that is not a JSON
        // object throws before the handler sees any of it.
        outcomes.on_reply = [read = std::move(outcomes.on_reply)](const Value& reply) {
            if (!reply.json().isObject()) {
                throw Unreadable();
            }
            read(reply);
        };
    }
    visit_.post(operation, form, std::move(outcomes));
}

} // namespace zelvane
