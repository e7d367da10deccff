# Adds an empty library that only builds a precompiled header, for other targets to reuse.
function(orvex_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(${name} PRIVATE <Precompiled.h> ${ARGN})
endfunction()

orvex_precompile(orvex_precompiled)

# orvex_library(NAME FOLDER [USES lib...] [PRIVATE lib...] [PRECOMPILED target])
#
# Makes orvex_NAME of every source under FOLDER except main.cpp. Its objects go whole into each
# program that uses it, since a component that only scene files name has no other reference. With
# ORVEX_SHARED_LAYERS it is a shared library instead, which every program loads whole: the sanitizer
# builds' programs would otherwise each carry their own copy of every layer, several hundred MiB apiece.
function(orvex_library name folder)
    cmake_parse_arguments(ARG "" "PRECOMPILED" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED orvex_precompiled)
    endif()

    set(target orvex_${name})
    if(ORVEX_SHARED_LAYERS)
        add_library(${target} SHARED ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
        target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    else()
        add_library(${target} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
        target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE} INTERFACE $<TARGET_OBJECTS:${target}>)
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(${target} REUSE_FROM ${ARG_PRECOMPILED})
endfunction()

# orvex_program(NAME MAIN lib...)
#
# The program reaches the libraries through an interface target, so that each object comes in once: through the
# libraries' own object lists, and not again as a direct dependent of an object library.
function(orvex_program name main)
    add_executable(${name} ${main})
    add_library(${name}_links INTERFACE)
    target_link_libraries(${name}_links INTERFACE ${ARGN})
    target_link_libraries(${name} PRIVATE ${name}_links)
endfunction()
