# The third-party libraries, gathered in the target `libraries`. packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
pkg_check_modules(PACKAGED REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 harfbuzz freetype2 libpng libdeflate box2d fmt icu-i18n icu-uc muparser spdlog sqlite3)
# Opened when first needed (platform/shared_library.h), so only their headers are used here.
pkg_check_modules(OPENED_LATER REQUIRED SDL2_mixer libcurl libcrypto libsecret-1)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
find_path(DETOUR_INCLUDE_DIR DetourObstacleAvoidance.h PATH_SUFFIXES recastnavigation REQUIRED)

# The packages' own compiler options are left out: -pthread, for one, would not match the precompiled header.
add_library(libraries INTERFACE)
target_include_directories(libraries SYSTEM INTERFACE
    ${PACKAGED_INCLUDE_DIRS} ${OPENED_LATER_INCLUDE_DIRS} ${DETOUR_INCLUDE_DIR})
target_compile_definitions(libraries INTERFACE SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
target_link_libraries(libraries INTERFACE
    ${PACKAGED_LINK_LIBRARIES} ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY}
    Boost::headers nlohmann_json::nlohmann_json CLI11::CLI11 Threads::Threads ${CMAKE_DL_LIBS})
