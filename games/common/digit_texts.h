#pragma once

#include "display/text_field.h"
#include "games/common/digit_wheels.h"

namespace zelvane {

/// Three texts that show a result digit by digit.
class DigitTexts {
public:
    /// The names are those of the hundreds, the tens and the units.
    DigitTexts(Clip& holder, const std::array<QString, 3>& names) {
        for (int i = 0; i < 3; ++i) {
            texts_[i] = &holder.place<TextField>(names[i]);
        }
    }

    /// Without a result the texts are empty.
    void show(std::optional<int> result) const {
        for (int i = 0; i < 3; ++i) {
            texts_[i]->set_text(result ? QString::number(digits_of(*result)[i]) : QString());
        }
    }

private:
    std::array<TextField*, 3> texts_{};
};

} // namespace zelvane
