#pragma once

#include <map>

#include "display/controls.h"
#include "platform/speaker.h"

namespace zelvane {

struct CoinRules {
    /// A coin's button is named by this and its value.
    const char* family;
    std::vector<int> values;
    int selected_at_entry;
    Pointer chosen_by;
    std::vector<Sound> sounds;
};

/// The coin buttons, and the coin that one tap stakes.
class CoinRack {
public:
    /// The value of no coin.
    static constexpr int none = 0;

    /// `on_choice` runs after the agent has chosen a coin.
    CoinRack(Clip& screen, const CoinRules& rules, Controls& betting, Handler on_choice);

    int selected() const { return selected_; }
    void select(int value);

    /// These change the buttons' look only.
    void show_selected() const { light(selected_); }
    void show_none() const { light(none); }

private:
    void light(int value) const;

    std::map<int, Clip*> buttons_;
    int selected_;
    Handler on_choice_;
};

} // namespace zelvane
