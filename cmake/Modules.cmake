# Modules are object libraries, because components register themselves and an archive would drop them.

set(TESSEL_PRECOMPILED <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp>)

function(tessel_sources result)
  set(sources)
  if(ARGN)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tessel_module(name [FOLDERS folder...] [FILES file...] [EXCEPT folder or file...] [USES module...]
#               [LIBRARIES lib...] [PRECOMPILE header...])
# Whoever links `name` gets its objects and those of the modules that it uses.
function(tessel_module name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;FILES;EXCEPT;USES;LIBRARIES;PRECOMPILE" ${ARGN})
  tessel_sources(sources ${ARG_FOLDERS})
  list(TRANSFORM ARG_FILES PREPEND ${PROJECT_SOURCE_DIR}/)
  list(APPEND sources ${ARG_FILES})
  foreach(folder ${ARG_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "/${folder}(/|$)")
  endforeach()
  add_library(${name} OBJECT ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} fmt::fmt PRIVATE ${ARG_LIBRARIES})
  target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
  target_precompile_headers(${name} PRIVATE ${TESSEL_PRECOMPILED} ${ARG_PRECOMPILE})
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()
