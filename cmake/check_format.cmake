# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)

# Fails when a C++ file differs from what clang-format makes of it under the
# tree's .clang-format, naming the files and the first lines that differ:
#   cmake -DSOURCE_DIR=... -DCLANG_FORMAT=... -P check_format.cmake
# scripts/format.sh formats them in place.

if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format 14 is not installed: scripts/install-deps.sh test installs it")
endif()

set(folders core exchange support themes main_window settings_dialog app tests bench fuzz)
set(sources "")
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    list(APPEND sources ${found})
endforeach()
list(SORT sources)

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror --ferror-limit=3 ${sources}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${complaints}\nNot formatted as .clang-format says; run scripts/format.sh")
endif()
