# The compiler, its flags for each build type, the cache and the linker.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines, sometimes silently. "
                        "Build with clang 19: `./dev build`, or `cmake --preset release` in a fresh build folder.")
endif()

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

# One plain list, because the precompiled headers must be made with exactly the flags of the code that uses them.
# Game values must come out the same on every processor, hence no fused multiply-add.
set(DUSKHOLD_FLAGS -std=c++20 -fPIE -ffp-contract=off -DFMT_SHARED
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter)
set(DUSKHOLD_TEST_FLAGS -O0 -DGTEST_HAS_PTHREAD=1)

if(CMAKE_BUILD_TYPE STREQUAL "Dev")
    list(APPEND DUSKHOLD_FLAGS -O1 -g1 -D_GLIBCXX_ASSERTIONS)
elseif(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    list(APPEND DUSKHOLD_FLAGS -O1 -g1 -D_GLIBCXX_ASSERTIONS -fno-omit-frame-pointer ${sanitizers})
    add_link_options(${sanitizers})
elseif(CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(APPEND DUSKHOLD_FLAGS -O0 -g -D_GLIBCXX_ASSERTIONS)
else()
    list(APPEND DUSKHOLD_FLAGS -O2 -DNDEBUG)
endif()

string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(CMAKE_CXX_FLAGS_${build_type} "")
add_compile_options(${DUSKHOLD_FLAGS})

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# With these settings every checkout on a computer shares the others' objects.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
