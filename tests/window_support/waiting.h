#pragma once

#include <functional>

#include <QString>

namespace zelvane::test {

/// Runs the event loop until the condition holds. Throws, naming `what`, when that takes so long
/// that not even an overloaded machine explains it.
void wait_until(const QString& what, const std::function<bool()>& condition);

} // namespace zelvane::test
