# Prints how many public members Doxygen found without a comment (each
# counted once, though Doxygen repeats an inherited one for every class
# that inherits it), and how many other warnings it gave, from its warning
# file WARNINGS.
file(STRINGS "${WARNINGS}" lines)
set(undocumented "")
set(other 0)
foreach(line IN LISTS lines)
  if(line MATCHES "is not documented")
    list(APPEND undocumented "${line}")
  elseif(line MATCHES "warning:")
    math(EXPR other "${other} + 1")
  endif()
endforeach()
list(REMOVE_DUPLICATES undocumented)
list(LENGTH undocumented count)
message(STATUS "API reference: ${count} undocumented public members, ${other} other warnings (${WARNINGS})")
