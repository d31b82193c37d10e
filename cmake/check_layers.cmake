# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)

# Fails when a source file includes across the layers the wrong way:
#   cmake -DSOURCE_DIR=... -DGUI_HEADER_DIRS="dir;dir" -P check_layers.cmake
# Each folder may include its own headers and those of the folders below it.
# core/ and exchange/ hold logic only: no header of Qt Gui or Qt Widgets,
# whether written <QtWidgets/QWidget>, <QWidget> or <QtGui>.

set(allowed_core core)
set(allowed_exchange core exchange)
set(allowed_support core support)
set(allowed_themes core support themes)
set(allowed_main_window core support themes main_window)
set(allowed_settings_dialog core exchange support themes main_window settings_dialog)
set(allowed_app core exchange support themes main_window settings_dialog app)
set(layers core exchange support themes main_window settings_dialog app)
set(logic_only core exchange)

# Whether a bare <QName> is a header of Qt Gui or Widgets (and not of Core).
function(is_gui_header name dirs out)
    if(name MATCHES "^(QtGui|QtWidgets|QtOpenGL|QtOpenGLWidgets|QtPrintSupport)(/|$)")
        set(${out} TRUE PARENT_SCOPE)
        return()
    endif()
    foreach(dir IN LISTS dirs)
        if(EXISTS "${dir}/${name}" AND NOT IS_DIRECTORY "${dir}/${name}")
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

set(faults "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.h.in")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header "${line}")
            if(header MATCHES "^([a-z_]+)/")
                set(folder "${CMAKE_MATCH_1}")
                if(folder IN_LIST layers AND NOT folder IN_LIST allowed_${layer})
                    list(APPEND faults "${shown}: ${layer}/ may not include ${header}")
                endif()
            endif()
            if(layer IN_LIST logic_only AND header MATCHES "^Q")
                is_gui_header("${header}" "${GUI_HEADER_DIRS}" gui)
                if(gui)
                    list(APPEND faults "${shown}: ${layer}/ is QtCore only, but includes <${header}>")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(NOTICE "${text}")
    message(FATAL_ERROR "wrong includes")
endif()
message(STATUS "layers hold")
