#pragma once

#include <vector>

#include <QVariantList>

#include "display/clip.h"

namespace zelvane {

/// A placed wheel. Angles are degrees, clockwise.
///
/// Its face is laid out from the same rest angles that stop it, so what stands under the pointer
/// cannot differ from the result.
class Wheel : public Clip {
    Q_OBJECT
    /// `{value, angle}` for each face, by rising angle from the top of the unturned wheel.
    Q_PROPERTY(QVariantList faces READ faces CONSTANT)

public:
    struct Face {
        int value;
        double rest_angle;
    };

    explicit Wheel(std::vector<Face> faces) : faces_(std::move(faces)) {}

    /// Faces for a table of rest angles whose index is the value.
    template <class Table>
    static std::vector<Face> indexed(const Table& rest_angles) {
        std::vector<Face> faces;
        faces.reserve(std::size(rest_angles));
        for (const double angle : rest_angles) {
            faces.push_back({static_cast<int>(faces.size()), angle});
        }
        return faces;
    }

    double rotation() const { return rotation_; }
    void turn_to(double angle) { update(rotation_, angle, &Wheel::rotation_changed); }
    void turn_by(double angle) { turn_to(rotation_ + angle); }

    /// Brings the face of `value` under the pointer.
    void rest_on(int value);

    QVariantList faces() const;

signals:
    void rotation_changed();

private:
    std::vector<Face> faces_;
    double rotation_ = 0;
};

} // namespace zelvane
