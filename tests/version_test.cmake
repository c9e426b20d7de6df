# SPDX-License-Identifier: MIT
# The documents that carry the program's version in their own text, and so
# cannot take it from CMake, against the project's version: the newest entry
# of the Debian changelog (its upstream part), the newest release of the
# AppStream metadata and the title line of the manual page. Every one that
# differs, or that has no version where one belongs, is named; then the
# script fails.
# Arguments: -DVERSION=... (the project's version) -DCHANGELOG=... -DMETAINFO=...
# -DMANPAGE=... (the files).
cmake_minimum_required(VERSION 3.25)

if(NOT VERSION)
    message(FATAL_ERROR "no project version given (-DVERSION=...)")
endif()

set(faults "")

# "plotwise (5.0-1) unstable; ...": an epoch ("1:") and a Debian revision
# ("-1") are not the program's.
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(first MATCHES "^plotwise \\(([^)]+)\\) ")
    set(found "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^[0-9]+:" "" found "${found}")
    string(REGEX REPLACE "-[^-]+$" "" found "${found}")
    if(NOT found STREQUAL VERSION)
        string(APPEND faults "${CHANGELOG}: the newest entry is version ${found}\n")
    endif()
else()
    string(APPEND faults "${CHANGELOG}: the first line names no version: '${first}'\n")
endif()

# The releases are listed newest first.
file(READ "${METAINFO}" metainfo)
if(metainfo MATCHES "<release [^>]*version=\"([^\"]*)\"")
    if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
        string(APPEND faults "${METAINFO}: the newest release is version ${CMAKE_MATCH_1}\n")
    endif()
else()
    string(APPEND faults "${METAINFO}: no release with a version\n")
endif()

# .TH PLOTWISE 1 <date> "Plotwise 5.0" "User Commands"
file(STRINGS "${MANPAGE}" title REGEX "^\\.TH ")
if(title MATCHES "^\\.TH +PLOTWISE +1 +[^ ]+ +\"Plotwise ([^\"]*)\"")
    if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
        string(APPEND faults "${MANPAGE}: the title line says version ${CMAKE_MATCH_1}\n")
    endif()
else()
    string(APPEND faults "${MANPAGE}: no title line with \"Plotwise <version>\": '${title}'\n")
endif()

# The faults go out as they are, one a line (an error message is rewrapped).
if(faults)
    message(NOTICE "${faults}")
    message(FATAL_ERROR "the documents above do not carry the project's version, ${VERSION}")
endif()
message(STATUS "changelog, metadata and manual page: version ${VERSION}")
