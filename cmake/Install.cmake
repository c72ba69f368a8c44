# cmake --install: two components, which the Debian packaging splits into two
# packages (cmake/Package.cmake).
#   game: the game, its level tools, its data, menu entry and manual pages,
#         for players (package "quillon"; left out with QUILLON_ENGINE_ONLY);
#   dev:  the engine for people writing their own game: the static library,
#         the public headers under include/Quillon, the CMake package
#         (Quillon::engine), quillon.pc, the font, the guide, the examples and
#         the API reference (package "libquillon-dev").
# cmake --install <build> --component dev installs the engine alone.
include(CMakePackageConfigHelpers)

set(QUILLON_DEV_PACKAGE libquillon-dev)
set(QUILLON_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/quillon)
# The engine's own data (the font and its licence): apart from the game's, so
# the two packages never hold the same file.
set(QUILLON_ENGINE_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/quillon-engine)
set(QUILLON_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quillon)
set(QUILLON_DEV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${QUILLON_DEV_PACKAGE})

# Compressed with -n (no name or time stamp inside): the package is reproducible.
function(quillon_gzip source output destination component)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/gz/${component}/${output})
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gz/${component}
                     COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${compressed}
                     DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  set_property(GLOBAL APPEND PROPERTY QUILLON_GZ_OUTPUTS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination} COMPONENT ${component})
endfunction()

if(NOT QUILLON_ENGINE_ONLY)
  # The game in games (/usr/games in the package, as Debian keeps games), the
  # tools for level authors in bin (they work in the current folder).
  install(TARGETS quillon RUNTIME DESTINATION games COMPONENT game)
  install(TARGETS quillon-replay quillon-preview quillon-lint quillon-edit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT game)

  # The data, laid out as in the repository root, which the game enters.
  install(FILES ql-font.ttf ql-font-LICENSE.txt vGameOver.txt DESTINATION ${QUILLON_DATA_INSTALL_DIR} COMPONENT game)
  install(DIRECTORY Resources Resource DESTINATION ${QUILLON_DATA_INSTALL_DIR} COMPONENT game)

  # The desktop entry, the icon and the manual pages.
  install(FILES data/quillon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
  install(FILES data/quillon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps COMPONENT game)
  foreach(page quillon.6 quillon-replay.1 quillon-preview.1 quillon-lint.1 quillon-edit.1)
    string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
    quillon_gzip(docs/man/${page} ${page}.gz ${CMAKE_INSTALL_MANDIR}/man${section} game)
  endforeach()
  quillon_gzip(data/changelog changelog.gz ${CMAKE_INSTALL_DATADIR}/doc/quillon game)
  install(FILES data/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillon COMPONENT game)
endif()

# The engine: library, public headers (the list QUILLON_PUBLIC_HEADERS in
# engine/CMakeLists.txt) and the package files.
install(TARGETS engine EXPORT QuillonTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Quillon COMPONENT dev)
install(EXPORT QuillonTargets NAMESPACE Quillon:: DESTINATION ${QUILLON_CMAKE_INSTALL_DIR} COMPONENT dev)
configure_package_config_file(cmake/QuillonConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/QuillonConfig.cmake
                              INSTALL_DESTINATION ${QUILLON_CMAKE_INSTALL_DIR}
                              PATH_VARS QUILLON_ENGINE_DATA_INSTALL_DIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QuillonConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QuillonConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/QuillonConfigVersion.cmake
        DESTINATION ${QUILLON_CMAKE_INSTALL_DIR} COMPONENT dev)

# pkg-config's file, for builds without CMake. Its paths hang off ${prefix},
# so --define-variable=prefix=<elsewhere> finds an unpacked or moved copy.
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(QUILLON_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(QUILLON_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
configure_file(cmake/quillon.pc.in ${CMAKE_CURRENT_BINARY_DIR}/quillon.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quillon.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)

# The font every program on the engine needs (the engine reads "ql-font.ttf"
# from the working directory: the examples copy it there).
install(FILES ql-font.ttf ql-font-LICENSE.txt DESTINATION ${QUILLON_ENGINE_DATA_INSTALL_DIR} COMPONENT dev)

# The guide, the examples (every folder under examples/, as sources) and the
# API reference when docs-api has made it (cmake/ApiDocs.cmake).
quillon_gzip(docs/using-the-engine.md using-the-engine.md.gz ${QUILLON_DEV_DOC_DIR} dev)
quillon_gzip(data/changelog changelog.gz ${QUILLON_DEV_DOC_DIR} dev)
install(FILES data/copyright DESTINATION ${QUILLON_DEV_DOC_DIR} COMPONENT dev)
install(DIRECTORY examples/ DESTINATION ${QUILLON_DEV_DOC_DIR}/examples COMPONENT dev
        PATTERN "build*" EXCLUDE)
install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/api/html/ DESTINATION ${QUILLON_DEV_DOC_DIR}/api COMPONENT dev OPTIONAL)

get_property(QUILLON_GZ_OUTPUTS GLOBAL PROPERTY QUILLON_GZ_OUTPUTS)
add_custom_target(compressed_docs ALL DEPENDS ${QUILLON_GZ_OUTPUTS})
