# One program folder: its computing core (no Qt) and, with the windows, its window class TForm1 as
# <name>_form and the executable, installed to bin/, which knows the project's version for
# --version and carries the program's icon.
# The sizes of the PNG copies of each program's icon in packaging/icons/png (render_png.py).
set(NUMWIN_ICON_SIZES 16 32 48 64 128)

function(numwin_program name)
    cmake_parse_arguments(ARG "" "" "CORE" ${ARGN})
    add_library(${name}_core STATIC ${ARG_CORE})
    target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_core PUBLIC common)
    numwin_target_flags(${name}_core)
    if(NOT NUMWIN_WINDOWS)
        return()
    endif()

    add_library(${name}_form STATIC main_form.cpp)
    target_link_libraries(${name}_form PUBLIC ${name}_core ui)
    numwin_target_flags(${name}_form)

    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_form)
    target_compile_definitions(${name} PRIVATE NUMWIN_VERSION="${PROJECT_VERSION}")
    if(NUMWIN_UI_BACKEND STREQUAL win32)
        numwin_win32_resources(${name})
        numwin_target_flags(${name})
        return()
    endif()
    # The icon the windows show where the desktop's icon theme has none: PNG copies of
    # packaging/icons/<name>.svg, made by packaging/icons/render_png.py, as :/icon/<size>.png.
    set(icons)
    foreach(size ${NUMWIN_ICON_SIZES})
        set(icon ${PROJECT_SOURCE_DIR}/packaging/icons/png/${name}-${size}.png)
        set_source_files_properties(${icon} PROPERTIES QT_RESOURCE_ALIAS ${size}.png)
        list(APPEND icons ${icon})
    endforeach()
    qt_add_resources(${name} ${name}_icon PREFIX /icon FILES ${icons})
    numwin_target_flags(${name})
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# A Windows program: no console window, and its resources (ui/win32/program.rc): the icon, made
# from the same PNG copies with ImageMagick, and the manifest.
function(numwin_win32_resources name)
    find_program(NUMWIN_MAGICK NAMES magick convert REQUIRED)
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
    set(pngs)
    foreach(size ${NUMWIN_ICON_SIZES})
        list(APPEND pngs ${PROJECT_SOURCE_DIR}/packaging/icons/png/${name}-${size}.png)
    endforeach()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/resources)
    add_custom_command(OUTPUT ${folder}/icon.ico
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${NUMWIN_MAGICK} ${pngs} ${folder}/icon.ico
                       DEPENDS ${pngs} VERBATIM)
    get_filename_component(rc_folder ${NUMWIN_WIN32_RESOURCES} DIRECTORY)
    target_sources(${name} PRIVATE ${NUMWIN_WIN32_RESOURCES} ${folder}/icon.ico)
    # windres finds the icon and the manifest in the include folders.
    target_include_directories(${name} PRIVATE ${folder} ${rc_folder})
    set_source_files_properties(${NUMWIN_WIN32_RESOURCES} PROPERTIES
                                OBJECT_DEPENDS "${folder}/icon.ico;${rc_folder}/program.manifest")
endfunction()
