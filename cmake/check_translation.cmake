# cmake -DTS_FILE=<file> -P check_translation.cmake
# Fails on an entry that is unfinished or whose placeholders differ from those of its source text.
cmake_minimum_required(VERSION 3.25)

function(placeholders_of text result)
    string(REGEX MATCHALL "%L?([1-9][0-9]?|n)" found "${text}")
    list(SORT found)
    set(${result} "${found}" PARENT_SCOPE)
endfunction()

file(READ ${TS_FILE} content)
# These characters would split or join the items of a CMake list.
string(REGEX REPLACE "[][;\\]" " " content "${content}")
string(REPLACE "<message" ";" entries "${content}")
list(POP_FRONT entries)

foreach(entry IN LISTS entries)
    string(REGEX MATCH "<source>([^<]*)" match "${entry}")
    set(source "${CMAKE_MATCH_1}")
    if(NOT entry MATCHES "<translation>([^<]+)</translation>")
        message(SEND_ERROR "${TS_FILE}: not translated: \"${source}\"")
        continue()
    endif()
    placeholders_of("${CMAKE_MATCH_1}" kept)
    placeholders_of("${source}" wanted)
    if(NOT kept STREQUAL wanted)
        message(SEND_ERROR "${TS_FILE}: placeholders differ: \"${source}\"")
    endif()
endforeach()
