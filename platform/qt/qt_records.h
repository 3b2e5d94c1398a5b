/*
 * Reads and writes go through one cached `QSettings` per record, so a value written is read back
 * even before a flush.
 */
#pragma once

#include <map>

#include <QSettings>

#include "platform/storage.h"

namespace zelvane {

/// Keeps each record in `zelvane/RECORD.ini` under the user's configuration directory.
class QtRecords final : public Records {
public:
    QString read(const QString& record, const QString& key) const override {
        return file(record).value(key).toString();
    }

    void write(const QString& record, const QString& key, const QString& value) override {
        file(record).setValue(key, value);
    }

    void flush(const QString& record) override { file(record).sync(); }

private:
    QSettings& file(const QString& record) const;

    // Mutable because even a read may have to open its file.
    mutable std::map<QString, QSettings> files_;
};

} // namespace zelvane
