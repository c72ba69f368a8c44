# Prints how many public members Doxygen found without a comment (and any
# other warning), from its warning file WARNINGS.
file(STRINGS "${WARNINGS}" lines)
set(undocumented 0)
set(other 0)
foreach(line IN LISTS lines)
  if(line MATCHES "is not documented")
    math(EXPR undocumented "${undocumented} + 1")
  elseif(line MATCHES "warning:")
    math(EXPR other "${other} + 1")
  endif()
endforeach()
message(STATUS "API reference: ${undocumented} undocumented public members, ${other} other warnings (${WARNINGS})")
