#include "api/form.h"

#include <QUrl>

namespace zelvane {

// Not QUrlQuery: it leaves a plus as it is and decodes "%41", which corrupts passwords.
QByteArray encoded(const Form& form) {
    QByteArrayList pairs;
    for (const auto& [name, value] : form) {
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    }
    return pairs.join('&');
}

} // namespace zelvane
