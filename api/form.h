#pragma once

#include <QList>
#include <QString>

namespace zelvane {

/// The variables of a request, in the order in which they are sent.
using Form = QList<std::pair<QString, QString>>;

/// The form as the body of a POST.
QByteArray encoded(const Form& form);

} // namespace zelvane
