# Settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave out what keeps its default, so that one warning is off.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers -Werror)

set(zelvane_common_headers
    <algorithm> <array> <chrono> <functional> <memory> <optional> <span> <vector>
    <QDateTime> <QHash> <QJsonArray> <QJsonObject> <QObject> <QString> <QUrl> <QVariant>)

# Lists the files that match the patterns, relative to the calling directory.
function(zelvane_glob result)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()
