cmake_minimum_required(VERSION 3.25)
# cmake -DROOT=<folder holding src/> -P CheckTexts.cmake
#
# Keeps the texts a player reads out of the code: they live in the bundles' text tables (assets/*/texts/*.json),
# where a wording can change without a build. A string literal in src/ that holds a letter beyond ASCII (a
# Vietnamese word) is an offence, unless its file is in <ROOT>/cmake/TextsInCode.txt, which names the few files
# whose texts a rule builds (the names of cards and hands) with the reason. Comments are not looked at. Prints
# every offence and fails when there is one.

if(NOT ROOT)
    get_filename_component(ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()

set(allowed "")
if(EXISTS ${ROOT}/cmake/TextsInCode.txt)
    file(STRINGS ${ROOT}/cmake/TextsInCode.txt entries REGEX "^src/")
    foreach(entry ${entries})
        string(REGEX MATCH "^[^ \t:]+" path "${entry}")
        list(APPEND allowed ${path})
    endforeach()
endif()

# The lead bytes of UTF-8 sequences: any letter beyond ASCII starts with one.
string(ASCII 194 lead_first)
string(ASCII 244 lead_last)
set(wide "[${lead_first}-${lead_last}]")
set(offences 0)

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
foreach(source ${sources})
    if(source IN_LIST allowed)
        continue()
    endif()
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
                message("${source}: a text for the player belongs in a bundle's text table: ${shown}")
                math(EXPR offences "${offences} + 1")
                break()
            endif()
        endforeach()
    endforeach()
endforeach()

if(offences GREATER 0)
    message(FATAL_ERROR "${offences} line(s) with texts for the player written in the code")
endif()
