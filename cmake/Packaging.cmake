# How the target `zelvane` leaves the build tree. Screens, artwork and sounds are compiled into the
# program, so on Linux it is the only file to install; Qt comes from the system.

if(ANDROID)
    include(${PROJECT_SOURCE_DIR}/android/Package.cmake)
else()
    include(GNUInstallDirs)
    install(TARGETS zelvane)
endif()
