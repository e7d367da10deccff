cmake_minimum_required(VERSION 3.25)
# cmake -DROOT=<folder holding src/> -P CheckTexts.cmake
#
# Keeps the texts a player reads out of the code: they live in the bundles' text tables (assets/*/texts/*.json),
# where a wording can change without a build. A line of src/ with a string literal that holds a letter beyond
# ASCII (a Vietnamese word) is an offence; comments are not looked at. <ROOT>/cmake/TextsInCode.txt lets a file
# keep at most a number of such lines ("src/PATH COUNT why"): the files whose texts a rule builds (the names of
# cards and hands). Prints the lines of every file over its count and fails when there is one.

if(NOT ROOT)
    get_filename_component(ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()

set(allowed "")
if(EXISTS ${ROOT}/cmake/TextsInCode.txt)
    file(STRINGS ${ROOT}/cmake/TextsInCode.txt entries REGEX "^src/")
    foreach(entry ${entries})
        if(entry MATCHES "^([^ \t]+)[ \t]+([0-9]+)")
            list(APPEND allowed ${CMAKE_MATCH_1})
            set(allowance_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        endif()
    endforeach()
endif()

# The lead bytes of UTF-8 sequences: any letter beyond ASCII starts with one.
string(ASCII 194 lead_first)
string(ASCII 244 lead_last)
set(wide "[${lead_first}-${lead_last}]")
set(offences 0)

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
foreach(source ${sources})
    set(allowance 0)
    if(source IN_LIST allowed)
        set(allowance ${allowance_${source}})
    endif()
    set(found "")
    set(count 0)
    file(STRINGS ${ROOT}/${source} lines ENCODING UTF-8 REGEX "\"[^\"]*${wide}")
    foreach(line ${lines})
        # A comment line, or the comment at the end of a line, is no text on screen.
        if(line MATCHES "^[ \t]*(//|\\*|/\\*)")
            continue()
        endif()
        string(REGEX REPLACE "^([^\"]*)//.*$" "\\1" code "${line}")
        string(REGEX REPLACE "//[^\"]*$" "" code "${code}")
        # Literals in turn; an escaped quote does not end one.
        string(REGEX MATCHALL "\"([^\"\\\\]|\\\\.)*\"" literals "${code}")
        foreach(literal ${literals})
            if(literal MATCHES "${wide}")
                string(STRIP "${line}" shown)
                string(APPEND found "\n${source}: a text for the player belongs in a bundle's text table: ${shown}")
                math(EXPR count "${count} + 1")
                break()
            endif()
        endforeach()
    endforeach()
    if(count GREATER allowance)
        string(STRIP "${found}" found)
        message("${found}\n${source}: ${count} line(s) with texts, ${allowance} allowed")
        math(EXPR offences "${offences} + ${count} - ${allowance}")
    elseif(count LESS allowance)
        message("${source}: ${count} line(s) with texts now; lower its count in cmake/TextsInCode.txt")
    endif()
endforeach()

if(offences GREATER 0)
    message(FATAL_ERROR "${offences} line(s) with texts for the player written in the code")
endif()
