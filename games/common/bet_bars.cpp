/*
 * Wires each bar to bring its digit board in, or to park it when it is already in, and keeps
 * slides and bar visibility in step through one routine.
 */
#include "games/common/bet_bars.h"

namespace zelvane {

BetBars::BetBars(Visit& visit, const DigitBoards& boards, const PerKind<Track>& tracks,
                 std::optional<Sound> tap_sound)
    : tracks_(tracks) {
    for (const Kind kind : kinds) {
        boards.window(kind).set_position(tracks[kind].at_entry);
        // All slides are added before the first move: a running move holds its Tween's address,
        // which a growing vector would change.
        slides_.emplace_back(visit, boards.window(kind));

        const QString name = QString(kind_names[kind]) + "Bar";
        bars_[kind].push_back(&visit.place(name));
        for (int carrier = singles; carrier < kind; ++carrier) {
            bars_[kind].push_back(&boards.window(kinds[carrier]).place_hidden(name));
        }
        for (Clip* bar : bars_[kind]) {
            visit.betting.add(*bar, Pointer::press, [this, &visit, kind, tap_sound] {
                bring_in(shown_ == kind ? std::nullopt : std::optional(kind));
                if (tap_sound) {
                    visit.play(*tap_sound);
                }
            });
        }
    }
}

void BetBars::bring_in(std::optional<Kind> wanted) {
    shown_ = wanted;
    for (const Kind kind : kinds) {
        slides_[kind].move_to(wanted == kind ? tracks_[kind].shown : tracks_[kind].parked);

        Clip& own = *bars_[kind].front();
        own.set_state(wanted == kind ? 2 : 1);
        // With doubles in, the screen's own triple bar hides and its copy on the doubles board
        // shows, while the single and double bars stay.
        own.set_visible(!wanted || *wanted >= kind);
        for (int carrier = singles; carrier < kind; ++carrier) {
            bars_[kind][1 + carrier]->set_visible(wanted == carrier);
        }
    }
}

} // namespace zelvane
