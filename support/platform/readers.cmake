# SPDX-License-Identifier: GPL-3.0-or-later
# The readers of what the desktop keeps (key files, the icon colours, the
# work area, the root pixmap's state, the layout words): value types only, no
# widgets and no display. A library of their own, so that the fuzz tree, which
# builds no toolkit services, links the very code the program runs.
set(tavrin_readers ${CMAKE_CURRENT_LIST_DIR})
add_library(tavrin_desktop_readers STATIC
    ${tavrin_readers}/desktop_work_area.cpp
    ${tavrin_readers}/wallpaper_layout.cpp
    ${tavrin_readers}/linux/key_file.cpp
    ${tavrin_readers}/linux/desktop_icon_colours.cpp
    ${tavrin_readers}/linux/root_pixmap_state.cpp)
set(tavrin_reader_headers ${CMAKE_BINARY_DIR}/include/tavrin_desktop_readers)
file(MAKE_DIRECTORY ${tavrin_reader_headers})
if(NOT EXISTS ${tavrin_reader_headers}/support)
    file(CREATE_LINK ${tavrin_readers}/.. ${tavrin_reader_headers}/support SYMBOLIC)
endif()
target_include_directories(tavrin_desktop_readers PUBLIC ${tavrin_reader_headers})
target_link_libraries(tavrin_desktop_readers PUBLIC tavrin_core Qt6::Gui)
