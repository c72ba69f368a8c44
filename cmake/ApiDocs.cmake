# docs-api: the engine's API reference, HTML made by Doxygen from the public
# headers (the list in engine/CMakeLists.txt), into <build>/api/html; the
# -dev package ships it. Not part of the default build. Doxygen warns about
# every public class, function or member without a comment; the warnings go
# to <build>/api/warnings.txt and their count is printed.
find_program(DOXYGEN_EXECUTABLE doxygen)
if(NOT DOXYGEN_EXECUTABLE)
  add_custom_target(docs-api COMMAND ${CMAKE_COMMAND} -E echo
                    "docs-api: doxygen is not installed (apt-get install doxygen): no API reference made")
  return()
endif()

get_target_property(QUILLON_API_HEADERS engine PUBLIC_HEADER)
# Doxygen wants its inputs on one line, separated by blanks.
list(JOIN QUILLON_API_HEADERS " " QUILLON_API_INPUT)
set(QUILLON_API_DIR ${CMAKE_CURRENT_BINARY_DIR}/api)
configure_file(cmake/Doxyfile.in ${QUILLON_API_DIR}/Doxyfile @ONLY)
add_custom_command(OUTPUT ${QUILLON_API_DIR}/html/index.html
                   COMMAND ${CMAKE_COMMAND} -E remove_directory ${QUILLON_API_DIR}/html
                   COMMAND ${DOXYGEN_EXECUTABLE} ${QUILLON_API_DIR}/Doxyfile
                   COMMAND ${CMAKE_COMMAND} -DWARNINGS=${QUILLON_API_DIR}/warnings.txt
                           -P ${PROJECT_SOURCE_DIR}/cmake/CountApiWarnings.cmake
                   DEPENDS ${QUILLON_API_HEADERS} ${QUILLON_API_DIR}/Doxyfile ${PROJECT_SOURCE_DIR}/docs/using-the-engine.md
                   WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                   COMMENT "Making the API reference with Doxygen")
add_custom_target(docs-api DEPENDS ${QUILLON_API_DIR}/html/index.html)
