#pragma once

#include "tests/bad_day/view.h"
#include "tests/bad_day/world.h"

namespace zelvane::bad_day {

/// A witness that keeps books of its own, and holds the terminal against them.
class Audit : public Witness {
public:
    Audit(World& world, const View& view) : world_(world), view_(view) {}

protected:
    void fault(const QString& what) const { world_.diary.fault(what); }

    World& world_;
    const View& view_;
};

} // namespace zelvane::bad_day
