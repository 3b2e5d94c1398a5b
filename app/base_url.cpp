#include "app/base_url.h"

namespace zelvane {

std::optional<QUrl> parse_base_url(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const bool web = url.scheme() == "http" || url.scheme() == "https";
    const bool bare = (url.path().isEmpty() || url.path() == "/") && !url.hasQuery() &&
                      !url.hasFragment() && url.userInfo().isEmpty();
    if (!url.isValid() || !web || !bare || url.host().isEmpty() || url.port() == 0) {
        return std::nullopt;
    }
    return url.adjusted(QUrl::RemovePath);
}

} // namespace zelvane
