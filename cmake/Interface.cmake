# The QML module `Zelvane`: every screen, widget and piece of artwork, and the window they are in.

zelvane_glob(qml_files app/qml/*.qml display/qml/*.qml games/*/qml/*.qml widgets/qml/*.qml)
zelvane_glob(interface_sources
    app/qml/*.cpp app/qml/*.h display/qml/*.cpp display/qml/*.h widgets/qml/*.h)
zelvane_glob(artwork assets/art/*.svg)

set_source_files_properties(widgets/qml/Deck.qml widgets/qml/Theme.qml
    PROPERTIES QT_QML_SINGLETON_TYPE TRUE)

qt_add_library(zelvane_ui STATIC)
set_target_properties(zelvane_ui PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
target_link_libraries(zelvane_ui PUBLIC zelvane_core Qt6::Quick Qt6::QuickControls2 Qt6::Svg)
qt_add_qml_module(zelvane_ui
    URI Zelvane
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Zelvane
    DEPENDENCIES QtQuick
    SOURCES ${interface_sources}
    QML_FILES ${qml_files}
    RESOURCES ${artwork})

# The generated type registration includes these headers by their bare names.
target_include_directories(zelvane_ui PRIVATE app/qml display/qml widgets/qml)
target_precompile_headers(zelvane_ui PRIVATE ${zelvane_common_headers} <QQuickItem>)
