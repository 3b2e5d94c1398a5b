#pragma once

#include "tests/bad_day/view.h"
#include "tests/bad_day/world.h"

namespace zelvane::bad_day {

/// Presses at random whatever is in sight, with a liking for staking and buying.
class Agent {
public:
    Agent(World& world, const View& view, const Witnesses& witnesses)
        : world_(world), view_(view), witnesses_(witnesses) {}

    /// Does one thing.
    void act();

private:
    using Clips = std::vector<Clip*>;

    void survey();
    void log_in();
    void choose_game();
    void play(const Layout& game);
    void leave(const Layout& game);
    void type_ticket_id(const test::GameCase& game);
    void use_grid();
    void type_into(const QString& part_of_name, const QString& text);

    /// One clip that is in sight and armed, if a few tries find one.
    static Clip* find(const std::function<Clip*()>& candidate);
    Clip* any_clip();
    Clip* any_kind_of_clip();
    void tap(const QString& name) { tap(view_.screen().child(name)); }
    void tap(Clip* clip) {
        touch(clip, {Pointer::over, Pointer::press, Pointer::click, Pointer::out});
    }
    void touch(Clip* clip, std::initializer_list<Pointer> events);

    World& world_;
    const View& view_;
    const Witnesses& witnesses_;
    int surveyed_ = 0;
    /// All that the screen holds but its close controls.
    Clips clips_;
    /// The same by name, less any number, so that a lone button gets as many presses as a board.
    std::vector<Clips> kinds_;
};

} // namespace zelvane::bad_day
