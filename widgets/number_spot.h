#pragma once

#include "display/number_text.h"
#include "display/text_field.h"

namespace zelvane {

/// The number spot of the digit games' boards.
class double_point_252 : public Clip {
public:
    explicit double_point_252(const QString& string_no) { no_txt.set_text(string_no); }

    void show_number() { set_state(1); }
    void show_stake(double stake) {
        value_txt.set_text(plain_number(stake));
        set_state(2);
    }
    void show_drawn() { set_state(3); }

    /// The stake where there is one, else the number alone.
    void show_value(double stake) {
        if (stake > 0) {
            show_stake(stake);
        } else {
            show_number();
        }
    }

    TextField& no_txt = place<TextField>("no_txt");
    TextField& value_txt = place<TextField>("value_txt");
};

} // namespace zelvane
