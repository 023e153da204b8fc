# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The same seed must give the same run on every machine, so floating point is never contracted.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -pipe)

# Settings structures are filled with designated initialisers that name only what differs from the defaults.
add_compile_options(-Wno-missing-field-initializers)

# Vectors start at zero and quaternions at identity. This gives them copy constructors, but copies stay cheap.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_compile_options(-Wno-range-loop-construct)

option(TIDEWRACK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(TIDEWRACK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

# GCC 12's optimiser raises these falsely inside std::string and std::optional, depending on what it inlines.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND (CMAKE_BUILD_TYPE STREQUAL Release OR TIDEWRACK_SANITIZE))
    add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread
                        -Wno-error=maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings the cache works with the precompiled header and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
