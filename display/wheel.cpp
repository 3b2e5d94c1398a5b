#include "display/wheel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QVariantMap>

namespace zelvane {

void Wheel::rest_on(int value) {
    const auto face = std::ranges::find(faces_, value, &Face::value);
    Q_ASSERT(face != faces_.end());
    turn_to(face->rest_angle);
}

QVariantList Wheel::faces() const {
    // Turning the wheel by a rest angle brings up the face that far anticlockwise from the top.
    std::map<double, int> by_angle;
    for (const Face& face : faces_) {
        by_angle[std::fmod(360 - std::fmod(face.rest_angle, 360), 360)] = face.value;
    }
    QVariantList faces;
    for (const auto& [angle, value] : by_angle) {
        faces.append(QVariantMap{{"value", value}, {"angle", angle}});
    }
    return faces;
}

} // namespace zelvane
