# use_precompiled_header(TARGET HEADERS file... [FLAGS flag...])
#
# CMake's own precompiled header lies in the build folder, so ccache never matches it across checkouts. This one is
# made at configure time in the user's cache folder, named by a hash of its text, flags, compiler and library
# versions. It holds third-party includes only; sources still include what they use.
function(use_precompiled_header target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;FLAGS")
    target_compile_options(${target} PRIVATE ${arg_FLAGS})
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        return()
    endif()

    set(text "")
    foreach(header IN LISTS arg_HEADERS)
        file(READ ${PROJECT_SOURCE_DIR}/${header} part)
        string(APPEND text "${part}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${header})
    endforeach()
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    list(APPEND flags ${DUSKHOLD_FLAGS} ${arg_FLAGS})
    string(SHA256 hash
        "${text};${flags};${CMAKE_CXX_COMPILER};${CMAKE_CXX_COMPILER_VERSION};${Boost_VERSION};${PACKAGED_fmt_VERSION}")
    string(SUBSTRING ${hash} 0 16 name)

    set(folder "$ENV{XDG_CACHE_HOME}")
    if(NOT folder)
        set(folder "$ENV{HOME}/.cache")
    endif()
    string(APPEND folder /duskhold-build/headers)
    set(base ${folder}/${name})

    file(MAKE_DIRECTORY ${folder})
    file(LOCK ${base}.lock GUARD FUNCTION)
    # The compiler refuses a precompiled header once an update has changed one of the system's headers.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fsyntax-only -Xclang -include-pch -Xclang ${base}.pch
                            -x c++ /dev/null
                    RESULT_VARIABLE unusable OUTPUT_QUIET ERROR_QUIET)
    if(unusable OR NOT EXISTS ${base}.pch.sum)
        message(STATUS "Precompiling the headers of ${target}")
        file(WRITE ${base}.h "${text}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                                -x c++-header ${base}.h -o ${base}.pch
                        WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
        # ccache reads this sum in place of the large file.
        file(SHA256 ${base}.pch sum)
        file(WRITE ${base}.pch.sum ${sum})
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${base}.pch.sum)
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang '${base}.pch'")
endfunction()
