# A target is a folder: every .cpp file below it, compiled with a precompiled header.

# Library headers only, so that editing one of ours never rebuilds everything.
set(TIDEWRACK_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/ext/quaternion_float.hpp> <glm/geometric.hpp> <glm/mat4x4.hpp>)

function(tidewrack_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
        file(TOUCH ${sources})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${TIDEWRACK_COMMON_HEADERS})
endfunction()

function(tidewrack_library target folder)
    add_library(${target} STATIC)
    tidewrack_add_sources(${target} ${folder})
endfunction()

function(tidewrack_program target folder)
    add_executable(${target})
    tidewrack_add_sources(${target} ${folder})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
