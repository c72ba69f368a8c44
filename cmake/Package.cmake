# cpack -G DEB (from the build folder, or scripts/package.sh): Debian's split,
# one package per install component (cmake/Install.cmake):
#   quillon         the game, its level tools, its data and manual pages;
#   libquillon-dev  the engine's development files: static library, headers,
#                   CMake and pkg-config files, font, guide, examples and
#                   API reference (build the docs-api target first).
# With QUILLON_ENGINE_ONLY only libquillon-dev is made.
# Configure with -DCMAKE_INSTALL_PREFIX=/usr so that the data directory built
# into the game is where the package puts it.
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillon developers")
set(CPACK_PACKAGE_CONTACT "Quillon developers <quillon@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/quillon")
# Both come from this one source tree.
set(CPACK_DEBIAN_PACKAGE_SOURCE quillon)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEB_COMPONENT_INSTALL ON)
if(QUILLON_ENGINE_ONLY)
  set(CPACK_COMPONENTS_ALL dev)
else()
  set(CPACK_COMPONENTS_ALL game dev)
endif()

# Each description's first line is the package's summary; CPack indents the rest.
set(CPACK_DEBIAN_GAME_PACKAGE_NAME quillon)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_DESCRIPTION "puzzle platformer drawn in coloured text
Quillon is a puzzle platformer of 24 levels drawn in coloured text
characters on an 80 by 24 grid: walk, jump, push cubes, press buttons and
ride springs and belts to the exit, past spikes, enemies and bullets.

The package also holds the level tools (quillon-edit, quillon-replay,
quillon-preview, quillon-lint). The engine the game runs on is in
libquillon-dev.")
# Depends from the libraries the programs link (SFML, OpenAL, FreeType, X11...).
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)

# Debian names a library's development package lib<name>-dev; the engine is
# a static library only, so there is no runtime library package beside it.
set(CPACK_DEBIAN_DEV_PACKAGE_NAME ${QUILLON_DEV_PACKAGE})
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_DESCRIPTION "engine of the Quillon game: coloured text characters on a grid
Quillon's engine draws coloured text characters on an 80 by 24 grid in a
1024 by 768 window (SFML 2) and runs a fixed-rate frame loop over a world
of objects with boxes, collisions, events, sprites, sounds and a log; its
test seams (scripted keys, recorded cells, a sound observer) run a game
headless.

This package holds the static library, the C++17 headers
(<Quillon/GameManager.h> ...), a CMake package (find_package(Quillon),
target Quillon::engine), a pkg-config file (quillon), the font, the guide,
the examples and the API reference.")
# The library is static: a program built on it links SFML and X11 itself.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libsfml-dev (>= 2.5), libx11-dev")
include(CPack)
