# The third-party libraries; packages.txt names their packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# Some of the sound libraries ask for feature macros that C++ on glibc overrides anyway (it always defines
# _GNU_SOURCE); left in, they would keep the targets that use SDL from sharing the precompiled header.
get_target_property(sdlOptions PkgConfig::Sdl INTERFACE_COMPILE_OPTIONS)
if(sdlOptions)
    list(FILTER sdlOptions EXCLUDE REGEX "^-D_(DEFAULT|XOPEN)_SOURCE")
    set_target_properties(PkgConfig::Sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdlOptions}")
endif()
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)

# Recast ships neither CMake nor pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Navigation INTERFACE IMPORTED)
target_include_directories(Navigation INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Navigation INTERFACE DetourCrowd Detour Recast)
