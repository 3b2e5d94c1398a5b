#pragma once

#include "display/clip.h"

namespace zelvane {

/// A placed object that is drawn from one number, such as the length of a bar.
class Gauge : public Clip {
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY value_changed)

public:
    double value() const { return value_; }
    void set_value(double value) { update(value_, value, &Gauge::value_changed); }

signals:
    void value_changed();

private:
    double value_ = 0;
};

} // namespace zelvane
