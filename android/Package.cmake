# What a Qt for Android build needs to pack the target `zelvane`. Include it in the directory that
# makes the target: Qt reads these settings when that directory ends.

set(ZELVANE_ANDROID_OPENSSL "" CACHE STRING
    "Paths of libcrypto and libssl built for Android; Qt needs them to reach an https server")

math(EXPR version_code "${PROJECT_VERSION_MAJOR} * 100 + ${PROJECT_VERSION_MINOR}")
find_package(Qt6Keychain REQUIRED)
get_target_property(keychain_library Qt6Keychain::Qt6Keychain LOCATION)

set_target_properties(zelvane PROPERTIES
    QT_ANDROID_PACKAGE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/package
    QT_ANDROID_VERSION_NAME ${PROJECT_VERSION}
    QT_ANDROID_VERSION_CODE ${version_code}
    QT_ANDROID_MIN_SDK_VERSION 23
    QT_ANDROID_TARGET_SDK_VERSION 31
    QT_QML_ROOT_PATH ${PROJECT_SOURCE_DIR}
    QT_QML_IMPORT_PATH ${PROJECT_BINARY_DIR}/qml)

# Qt packs its own libraries; every other shared library has to be named.
set_property(TARGET zelvane PROPERTY
    QT_ANDROID_EXTRA_LIBS ${keychain_library} ${ZELVANE_ANDROID_OPENSSL})
