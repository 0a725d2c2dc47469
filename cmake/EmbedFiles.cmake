# tavilor_embed_tables(<out-var> NAME=path ...)
# Turns resource files into a C++ source with one byte array per file, so the
# engine carries its tables without reading anything from disk.
function(tavilor_embed_tables out_var)
  set(out_cpp "${CMAKE_CURRENT_BINARY_DIR}/embedded_tables.cpp")
  set(args "")
  set(deps "")
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 name)
    list(GET parts 1 path)
    list(APPEND args "${name}=${path}")
    list(APPEND deps "${path}")
  endforeach()
  string(REPLACE ";" "|" joined "${args}")
  add_custom_command(
    OUTPUT "${out_cpp}"
    COMMAND ${CMAKE_COMMAND} -DOUT=${out_cpp} "-DTABLES=${joined}" -P ${PROJECT_SOURCE_DIR}/cmake/GenerateTables.cmake
    DEPENDS ${deps} ${PROJECT_SOURCE_DIR}/cmake/GenerateTables.cmake
    COMMENT "Embedding built-in tables"
    VERBATIM)
  set(${out_var} "${out_cpp}" PARENT_SCOPE)
endfunction()
