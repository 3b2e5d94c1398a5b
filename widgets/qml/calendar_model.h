#pragma once

#include <QtQml/qqmlregistration.h>

#include "widgets/calendar.h"

namespace zelvane {

/// The name under which QML knows a `Calendar`.
struct CalendarModel {
    Q_GADGET
    QML_FOREIGN(zelvane::Calendar)
    QML_NAMED_ELEMENT(CalendarModel)
    QML_UNCREATABLE("placed by an info window")
};

} // namespace zelvane
