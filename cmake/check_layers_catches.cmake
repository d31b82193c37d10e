# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)

# The layer check must catch each wrong include of tests/layers/wrong:
#   cmake -DCHECK=check_layers.cmake -DSOURCE_DIR=... -DGUI_HEADER_DIRS=... -P check_layers_catches.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} "-DGUI_HEADER_DIRS=${GUI_HEADER_DIRS}" -P ${CHECK}
                RESULT_VARIABLE status ERROR_VARIABLE output OUTPUT_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "the layer check passed a tree with wrong includes")
endif()
foreach(expected
        "core/widget_long.h: core/ is QtCore only, but includes <QtWidgets/QWidget>"
        "exchange/painter_bare.cpp: exchange/ is QtCore only, but includes <QPainter>"
        "support/upward.h: support/ may not include main_window/main_frm.h")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the layer check missed: ${expected}\nit said:\n${output}")
    endif()
endforeach()
