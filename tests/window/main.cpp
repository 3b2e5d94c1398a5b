/*
 * Sets up logging and the watch on traces before the Qt application exists, then runs the tests.
 */
#include <QGuiApplication>
#include <QLoggingCategory>
#include <gmock/gmock.h>

#include "tests/window/traces.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    QLoggingCategory::setFilterRules("zelvane.*=true");
    zelvane::test::watch_traces();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
