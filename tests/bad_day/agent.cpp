/*
 * Drives the terminal's screen by one random act at a time. An act first surveys the screen, which
 * refreshes the lists of clips only when the showing has changed, and then logs in, picks a game
 * or plays, depending on what is shown. Most acts end in touch, which sends the pointer events and
 * tells the witnesses how much the board's total changed.
 */
#include "tests/bad_day/agent.h"

namespace zelvane::bad_day {
namespace {

bool in_sight(const Clip* clip) {
    // Visibility has to hold for the clip and each clip above it. The climb ends at a parent that
    // is no Clip, where the cast gives null.
    return clip == nullptr || (clip->visible() && in_sight(qobject_cast<Clip*>(clip->parent())));
}

QString without_digits(QString name) {
    return name.removeIf([](QChar letter) { return letter.isDigit(); });
}

} // namespace

void Agent::act() {
    survey();
    if (const Layout* game = view_.game()) {
        play(*game);
    } else if (view_.shows(ScreenNumber::lobby)) {
        choose_game();
    } else {
        log_in();
    }
}

void Agent::survey() {
    if (std::exchange(surveyed_, view_.showing()) == view_.showing()) {
        return;
    }
    world_.diary.note(view_.screen().objectName() + " is shown");
    const QStringList close = view_.game() ? view_.game()->close : QStringList();
    std::map<QString, Clips> by_kind;
    clips_.clear();
    for (Clip* clip : view_.screen().findChildren<Clip*>()) {
        // Close controls stay out of the lists, so that taps drawn from them do not leave the
        // game; leave does that on its own rare chance.
        if (!close.contains(clip->objectName())) {
            clips_.push_back(clip);
            // Names such as a1 and a27 share the key a.
            by_kind[without_digits(clip->objectName())].push_back(clip);
        }
    }
    kinds_.clear();
    for (auto& [name, clips] : by_kind) {
        kinds_.push_back(std::move(clips));
    }
}

void Agent::log_in() {
    type_into("username", world_.settings.user);
    type_into("password", world_.dice.chance(0.9) ? world_.settings.password : "wrong");
    tap(world_.dice.chance(0.9) ? view_.screen().child("submit_btn") : any_clip());
}

void Agent::choose_game() {
    if (world_.dice.chance(0.1)) {
        type_into("password", world_.settings.password);
        tap(any_clip());
    } else if (const test::GameCase* game = world_.dice.one_of(layouts).ticket_game) {
        tap(game->lobby_button);
    } else if (world_.dice.chance(0.6)) {
        // It opens at once, and so would win most races against a slow start call.
        tap("pelmo_TripleChance");
    }
}

void Agent::play(const Layout& game) {
    Dice& dice = world_.dice;
    // Each chance is rolled only when the branches before it were not taken: with a buy control,
    // buying comes up in about 0.997 times 0.08 of the acts, and the last branch takes what
    // remains.
    if (dice.chance(0.003)) {
        leave(game);
    } else if (game.buy && dice.chance(0.08)) {
        tap(game.buy);
    } else if (game.ticket_game && dice.chance(0.05)) {
        type_ticket_id(*game.ticket_game);
    } else if (dice.chance(0.2)) {
        use_grid();
    } else if (dice.chance(0.05)) {
        touch(any_clip(), {Pointer::secondary_press});
    } else {
        tap(dice.chance(0.4) ? any_clip() : any_kind_of_clip());
    }
}

void Agent::leave(const Layout& game) {
    if (world_.dice.chance(0.3)) {
        world_.diary.note("BACK");
        view_.screen().back();
    } else {
        tap(world_.dice.one_of(game.close));
    }
}

void Agent::type_ticket_id(const test::GameCase& game) {
    const auto sold = world_.server.tickets(QString(game.game_id).toInt());
    const auto recent = sold.last(std::min<size_t>(sold.size(), 5));
    // With nothing sold, the text holds characters that a form body must escape.
    type_into("claim_txt", recent.empty() ? "a&b=%41" : world_.dice.one_of(recent).id);
}

// Mostly one of the newest tickets, which can still be cancelled or claimed.
void Agent::use_grid() {
    for (const Clips& kind : kinds_) {
        if (auto* grid = qobject_cast<DataGrid*>(kind.front()); grid && in_sight(grid)) {
            const qsizetype reach = world_.dice.chance(0.7) ? 3 : grid->rows().size() + 1;
            grid->select(static_cast<int>(world_.dice.below(reach)));
            // The tap goes to a direct child of the grid's own parent, so it falls on the grid or
            // a neighbour of it.
            const auto beside = grid->parent()->findChildren<Clip*>(Qt::FindDirectChildrenOnly);
            tap(find([&] { return world_.dice.one_of(beside); }));
            return;
        }
    }
}

void Agent::type_into(const QString& part_of_name, const QString& text) {
    for (const Clips& kind : kinds_) {
        // Only the first clip of a kind is looked at, so of fields whose names differ just by
        // digits one is filled.
        auto* field = qobject_cast<TextField*>(kind.front());
        if (field != nullptr && field->objectName().contains(part_of_name, Qt::CaseInsensitive)) {
            field->set_text(text);
        }
    }
}

Clip* Agent::find(const std::function<Clip*()>& candidate) {
    // The bound matters where nothing qualifies: the null that follows makes touch do nothing.
    for (int tries = 0; tries < 50; ++tries) {
        if (Clip* clip = candidate(); clip->armed() && in_sight(clip)) {
            return clip;
        }
    }
    return nullptr;
}

Clip* Agent::any_clip() {
    return find([this] { return world_.dice.one_of(clips_); });
}

Clip* Agent::any_kind_of_clip() {
    return find([this] { return world_.dice.one_of(world_.dice.one_of(kinds_)); });
}

void Agent::touch(Clip* clip, std::initializer_list<Pointer> events) {
    if (!clip) {
        return;
    }
    world_.diary.note("the agent touches " + clip->objectName());
    const double before = view_.board_total();
    for (const Pointer event : events) {
        clip->send(event);
    }
    // If the events changed the showing, the two totals belong to different boards, so their
    // difference is no stake.
    if (view_.showing() == surveyed_) {
        witnesses_.tell(&Witness::staked, view_.board_total() - before);
    }
}

} // namespace zelvane::bad_day
