/*
 * Draws each fraction from Qt's process-wide generator, which needs no seeding here.
 */
#pragma once

#include <QRandomGenerator>

#include "platform/random.h"

namespace zelvane {

class QtRandom final : public Random {
public:
    double fraction() override { return QRandomGenerator::global()->generateDouble(); }
};

} // namespace zelvane
