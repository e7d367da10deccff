# Adds the fuzzers (tests/fuzz, a project of its own built with clang) and their short runs, labelled "fuzz".
# ORVEX_FUZZ is on when clang with the fuzzer runtime is found, so a build with g++ alone goes on without them.
find_program(ORVEX_CLANG NAMES clang++-14 clang++)
set(fuzz_runtime_found OFF)
if(ORVEX_CLANG)
    execute_process(COMMAND ${ORVEX_CLANG} -print-file-name=libclang_rt.fuzzer-x86_64.a
                    OUTPUT_VARIABLE fuzz_runtime OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(IS_ABSOLUTE "${fuzz_runtime}" AND EXISTS "${fuzz_runtime}")
        set(fuzz_runtime_found ON)
    else()
        execute_process(COMMAND ${ORVEX_CLANG} -print-runtime-dir OUTPUT_VARIABLE runtime_dir
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(EXISTS "${runtime_dir}/libclang_rt.fuzzer-x86_64.a")
            set(fuzz_runtime_found ON)
        endif()
    endif()
endif()
option(ORVEX_FUZZ "Build the fuzzers and run them briefly among the tests (needs clang and libFuzzer)"
       ${fuzz_runtime_found})
if(NOT ORVEX_FUZZ)
    return()
endif()

include(ExternalProject)
set(fuzz_dir ${PROJECT_BINARY_DIR}/fuzz)
set(launcher "")
if(CCACHE)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
endif()
ExternalProject_Add(fuzzers
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
    BINARY_DIR ${fuzz_dir}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${ORVEX_CLANG} -DORVEX_ROOT=${PROJECT_SOURCE_DIR} ${launcher}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${fuzz_dir} -j 2
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")

# A short run of each from its seed corpus: seeded, so a failure replays with the same command. The counts keep
# each to a few seconds.
foreach(run message:80000 read:50000 bundle:250000 markup:150000)
    string(REPLACE ":" ";" run ${run})
    list(GET run 0 name)
    list(GET run 1 runs)
    set(corpus ${name})
    if(name STREQUAL "read")
        set(corpus message)
    endif()
    add_test(NAME fuzz.${name}
             COMMAND ${CMAKE_COMMAND} -DFUZZER=${fuzz_dir}/bin/fuzz-${name} -DCORPUS=${fuzz_dir}/corpus/${corpus}
                     -DARTIFACTS=${fuzz_dir}/found/${name} -DRUNS=${runs} -DSEED=1
                     -P ${CMAKE_CURRENT_LIST_DIR}/RunFuzzer.cmake)
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 120)
endforeach()
