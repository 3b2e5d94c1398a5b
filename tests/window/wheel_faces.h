#pragma once

#include <QQuickItem>

namespace zelvane::test {

/// What is drawn on the face of a wheel that stands under the pointer: its text and the letter of
/// its suit, as in "7", "QH" or "H". Empty where the pointer is not on the middle of a face.
QString face_under_pointer(const QQuickItem& wheel);

} // namespace zelvane::test
