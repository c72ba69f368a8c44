# cpack -G DEB (from the build folder, or scripts/package.sh): one package
# with the game, its tools, its data and the engine package for developers.
# Configure with -DCMAKE_INSTALL_PREFIX=/usr so that the data directory built
# into the game is where the package puts it.
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillon developers")
set(CPACK_PACKAGE_CONTACT "Quillon developers <quillon@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle platformer drawn in coloured text")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillon is a puzzle platformer of 24 levels drawn in coloured text
characters on an 80 by 24 grid: walk, jump, push cubes, press buttons and
ride springs and belts to the exit, past spikes, enemies and bullets.

The package also holds the level tools (quillon-edit, quillon-replay,
quillon-preview, quillon-lint) and the game's engine as a static library
with its headers and a CMake package (find_package(Quillon), target
Quillon::engine).")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/quillon")
# Depends from the libraries the programs link (SFML, OpenAL, FreeType, X11...).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The engine package needs SFML's and X11's development files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsfml-dev (>= 2.5), libx11-dev")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
