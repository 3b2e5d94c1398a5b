#pragma once

namespace zelvane {

/// A source of chance.
class Random {
public:
    virtual ~Random() = default;

    /// A uniform number from 0 up to, but not including, 1.
    virtual double fraction() = 0;

    /// A uniform index into `count` things.
    int index(int count) { return static_cast<int>(fraction() * count); }
};

} // namespace zelvane
