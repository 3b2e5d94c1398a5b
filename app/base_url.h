#pragma once

#include <optional>

#include <QUrl>

namespace zelvane {

/// Reads http://HOST or https://HOST, with a port if need be, and nothing more.
std::optional<QUrl> parse_base_url(const QString& text);

} // namespace zelvane
