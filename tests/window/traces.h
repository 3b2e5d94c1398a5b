#pragma once

#include <QString>

namespace zelvane::test {

/// From here on every Qt message is kept, and a warning fails the running test.
void watch_traces();

/// All messages so far, a line each.
QString traces();

} // namespace zelvane::test
