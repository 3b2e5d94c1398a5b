/*
 * Opens a record's settings file at its first use and hands out that same object ever after.
 */
#include "platform/qt/qt_records.h"

#include <QStandardPaths>

namespace zelvane {

QSettings& QtRecords::file(const QString& record) const {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         "/zelvane/" + record + ".ini";
    return files_.try_emplace(record, path, QSettings::IniFormat).first->second;
}

} // namespace zelvane
