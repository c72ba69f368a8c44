# cmake --install: the game, its level tools and its data for players, the
# engine as a CMake package (Quillon::engine) for people writing their own game.
include(CMakePackageConfigHelpers)

set(QUILLON_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/quillon)
set(QUILLON_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quillon)

# The game in games (/usr/games in the package, as Debian keeps games), the
# tools for level authors in bin (they work in the current folder).
install(TARGETS quillon RUNTIME DESTINATION games)
install(TARGETS quillon-replay quillon-preview quillon-lint quillon-edit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data, laid out as in the repository root, which the game enters.
install(FILES ql-font.ttf ql-font-LICENSE.txt vGameOver.txt DESTINATION ${QUILLON_DATA_INSTALL_DIR})
install(DIRECTORY Resources Resource DESTINATION ${QUILLON_DATA_INSTALL_DIR})

# The desktop entry, the icon and the manual pages.
install(FILES data/quillon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/quillon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
# Compressed with -n (no name or time stamp inside): the package is reproducible.
function(quillon_gzip source output destination)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/gz/${output})
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gz
                     COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${compressed}
                     DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  set_property(GLOBAL APPEND PROPERTY QUILLON_GZ_OUTPUTS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
foreach(page quillon.6 quillon-replay.1 quillon-preview.1 quillon-lint.1 quillon-edit.1)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
  quillon_gzip(docs/man/${page} ${page}.gz ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
quillon_gzip(data/changelog changelog.gz ${CMAKE_INSTALL_DATADIR}/doc/quillon)
install(FILES data/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillon)
get_property(QUILLON_GZ_OUTPUTS GLOBAL PROPERTY QUILLON_GZ_OUTPUTS)
add_custom_target(compressed_docs ALL DEPENDS ${QUILLON_GZ_OUTPUTS})

# The engine: library, headers and the package files.
file(GLOB QUILLON_ENGINE_HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/engine/*.h)
install(TARGETS engine EXPORT QuillonTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${QUILLON_ENGINE_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Quillon)
install(EXPORT QuillonTargets NAMESPACE Quillon:: DESTINATION ${QUILLON_CMAKE_INSTALL_DIR})
configure_package_config_file(cmake/QuillonConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/QuillonConfig.cmake
                              INSTALL_DESTINATION ${QUILLON_CMAKE_INSTALL_DIR}
                              PATH_VARS QUILLON_DATA_INSTALL_DIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QuillonConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QuillonConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/QuillonConfigVersion.cmake
        DESTINATION ${QUILLON_CMAKE_INSTALL_DIR})
