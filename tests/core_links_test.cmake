# SPDX-License-Identifier: MIT
# The core's tests link the core alone: none of their programs may need Qt
# Widgets, PrintSupport or Svg. A UI test's program is read as well and must
# need Qt Widgets, so that the check is seen to read what a program needs.
#   cmake -DCORE_PROGRAMS="a;b" -DUI_PROGRAM=c -P core_links_test.cmake
find_program(READELF readelf REQUIRED)

function(needed_libraries program out)
    execute_process(COMMAND "${READELF}" -d "${program}"
        OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "readelf could not read ${program}")
    endif()
    string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" lines "${dynamic}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

set(forbidden "libQt6(Widgets|PrintSupport|Svg)")
set(failed FALSE)
foreach(program IN LISTS CORE_PROGRAMS)
    needed_libraries("${program}" needed)
    foreach(library IN LISTS needed)
        if(library MATCHES "${forbidden}")
            message(SEND_ERROR "${program} is a core test but needs ${library}")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()

needed_libraries("${UI_PROGRAM}" needed)
if(NOT needed MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${UI_PROGRAM} needs no Qt Widgets: the check reads nothing")
endif()
if(NOT failed)
    list(LENGTH CORE_PROGRAMS count)
    message(STATUS "${count} core test programs need no Qt Widgets, PrintSupport or Svg")
endif()
