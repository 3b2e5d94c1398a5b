/*
 * Registers the display classes with QML through empty gadget structs, each pointing at its class
 * with `QML_FOREIGN`. QML can then use the types by name and reach their properties, signals and
 * invokable methods, but it cannot create one: the objects are made in C++ and handed over, for
 * instance as an item's `model`.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "display/data_grid.h"
#include "display/gauge.h"
#include "display/text_field.h"
#include "display/wheel.h"

// The names under which QML knows the placed objects. The classes themselves know nothing of QML.
namespace zelvane {

struct ClipModel {
    Q_GADGET
    QML_FOREIGN(zelvane::Clip)
    QML_NAMED_ELEMENT(ClipModel)
    QML_UNCREATABLE("placed by a screen")
};

struct TextModel {
    Q_GADGET
    QML_FOREIGN(zelvane::TextField)
    QML_NAMED_ELEMENT(TextModel)
    QML_UNCREATABLE("placed by a screen")
};

struct GridModel {
    Q_GADGET
    QML_FOREIGN(zelvane::DataGrid)
    QML_NAMED_ELEMENT(GridModel)
    QML_UNCREATABLE("placed by a screen")
};

struct WheelModel {
    Q_GADGET
    QML_FOREIGN(zelvane::Wheel)
    QML_NAMED_ELEMENT(WheelModel)
    QML_UNCREATABLE("placed by a screen")
};

struct GaugeModel {
    Q_GADGET
    QML_FOREIGN(zelvane::Gauge)
    QML_NAMED_ELEMENT(GaugeModel)
    QML_UNCREATABLE("placed by a screen")
};

} // namespace zelvane
