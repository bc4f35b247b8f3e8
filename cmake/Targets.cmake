# How a folder becomes a library and a main file becomes a program.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

add_library(tavrin_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(tavrin_pch PRIVATE fmt::fmt nlohmann_json::nlohmann_json Boost::headers)
set(TAVRIN_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <nlohmann/json.hpp>)
target_precompile_headers(tavrin_pch PRIVATE ${TAVRIN_COMMON_HEADERS})

# Every source below `folder` but main.cpp, linked against the remaining arguments.
function(tavrin_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM tavrin_pch)
endfunction()

function(tavrin_layer layer)
  tavrin_library(tavrin_${layer} src/${layer} ${ARGN})
  target_include_directories(tavrin_${layer} PUBLIC src)
endfunction()

function(tavrin_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} game_data)
endfunction()
