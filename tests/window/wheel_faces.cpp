/*
 * Works out a wheel's result from where things are drawn, not from the angle the wheel was given.
 * It compares the direction from the wheel's centre to the pointer with the direction to each
 * face, and spells out the face that lines up.
 */
#include "tests/window/wheel_faces.h"

#include <cmath>
#include <stdexcept>

#include <QLineF>

#include "tests/window_support/items.h"

namespace zelvane::test {
namespace {

/// In degrees. The narrowest face is 22.5 wide.
constexpr double leeway = 3;

const QQuickItem& pointer_of(const QQuickItem& wheel) {
    // The search climbs outward, so the nearest enclosing item that has a pointer decides.
    for (const QQuickItem* outer = wheel.parentItem(); outer; outer = outer->parentItem()) {
        if (const QQuickItem* pointer = named_child(*outer, "wheel_pointer")) {
            return *pointer;
        }
    }
    throw std::runtime_error("The wheel has no pointer");
}

QString suit_letter(const QQuickItem& face) {
    for (const QQuickItem* inner : items_in(face)) {
        const QString drawing = inner->property("source").toUrl().fileName();
        if (inner->isVisible() && drawing.startsWith("suit_")) {
            // A drawing called suit_hearts.png, say, gives "hearts.png" after the underscore, and
            // so "H".
            return drawing.section('_', 1).left(1).toUpper();
        }
    }
    return {};
}

} // namespace

QString face_under_pointer(const QQuickItem& wheel) {
    const QLineF to_pointer(centre_of(wheel), centre_of(pointer_of(wheel)));
    QString drawn;
    for (const QQuickItem* face : items_in(wheel)) {
        const double aside = to_pointer.angleTo({centre_of(wheel), centre_of(*face)});
        // angleTo answers from 0 up to 360, so a face just beside the pointer may measure 359; the
        // remainder folds that to -1, which is within the leeway.
        if (face->objectName() == "wheel_face" && std::abs(std::remainder(aside, 360)) < leeway) {
            // A stroke under them tells 6 from 9.
            drawn += texts_in(*face).join("").remove('_') + suit_letter(*face);
        }
    }
    return drawn;
}

} // namespace zelvane::test
