#pragma once

#include <algorithm>
#include <span>

#include "api/value.h"
#include "display/wheel.h"

// For the games whose cards are named by numbers with gaps between them.
namespace zelvane {

/// The place of a number in a table; the table's length if it is not there.
inline int index_of(std::span<const int> numbers, int number) {
    return static_cast<int>(std::ranges::find(numbers, number) - numbers.begin());
}

/// The number that a value names, if it is in the table.
inline std::optional<int> one_of(std::span<const int> numbers, const Value& value) {
    const std::optional<int> number = value.whole_up_to(numbers.back());
    return number && index_of(numbers, *number) < std::ssize(numbers) ? number : std::nullopt;
}

/// A ticket's result may have more behind the card's number, which is its first two characters.
inline Value leading_pair(const Value& result) {
    return Value(result.text().left(2));
}

/// A wheel's faces: each rest angle with the number in the same place of the table.
inline std::vector<Wheel::Face> numbered_faces(std::span<const int> numbers,
                                               std::span<const double> rest_angles) {
    std::vector<Wheel::Face> faces = Wheel::indexed(rest_angles);
    for (Wheel::Face& face : faces) {
        face.value = numbers[face.value];
    }
    return faces;
}

} // namespace zelvane
