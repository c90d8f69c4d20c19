# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: its icon, version and licence inside quadrivel.exe,
# and the two ways a school installs it, built with the program into
# build/packages:
#   quadrivel-VERSION-windows-x64.zip     the program and its licences, to unzip and run
#   quadrivel-VERSION-installer.exe       the installer (silent with /S)
set(windows_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
set(windows_publisher "L'équipe Quadrivel")
set(windows_description "QUADRIVEL : colorier la fraction d'un rectangle")
set(windows_copyright "© 2026 L'équipe Quadrivel. Logiciel libre sous licence GNU GPL, version 3 ou ultérieure.")

# Every size of the program's icon, so that Windows never scales one up: the
# large one kept as PNG, as Windows reads it, the others as bitmaps.
find_program(ICOTOOL icotool REQUIRED)
set(icon_dir ${PROJECT_SOURCE_DIR}/resources/hicolor)
set(icon_bitmaps 16 24 32 48 64 128)
list(TRANSFORM icon_bitmaps APPEND .png OUTPUT_VARIABLE icon_files)
add_custom_command(OUTPUT ${windows_dir}/quadrivel.ico
    COMMAND ${ICOTOOL} --create --output=${windows_dir}/quadrivel.ico ${icon_files} --raw=256.png
    WORKING_DIRECTORY ${icon_dir}
    DEPENDS ${icon_dir}/256.png ${icon_dir}/16.png ${icon_dir}/24.png ${icon_dir}/32.png
            ${icon_dir}/48.png ${icon_dir}/64.png ${icon_dir}/128.png
    VERBATIM)
add_custom_target(windows-icon DEPENDS ${windows_dir}/quadrivel.ico)

configure_file(packaging/windows/quadrivel.manifest.in ${windows_dir}/quadrivel.manifest @ONLY)
configure_file(packaging/windows/quadrivel.rc.in ${windows_dir}/quadrivel.rc @ONLY)
target_sources(quadrivel PRIVATE ${windows_dir}/quadrivel.rc)
set_source_files_properties(${windows_dir}/quadrivel.rc PROPERTIES
    OBJECT_DEPENDS "${windows_dir}/quadrivel.ico;${windows_dir}/quadrivel.manifest;${PROJECT_SOURCE_DIR}/LICENSE")
add_dependencies(quadrivel windows-icon)
# Shipped without its symbols.
target_link_options(quadrivel PRIVATE $<$<CONFIG:Release>:-s>)

# What goes beside the program: its licence, and Qt's, Qt being linked in.
# The build script of the Windows Qt leaves them in its licences folder.
get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
set(QUADRIVEL_QT_LICENCES "${qt_prefix}/licences" CACHE PATH
    "Folder of Qt's copyright and licence texts, shipped with the program")
file(GLOB qt_licences ${QUADRIVEL_QT_LICENCES}/*.txt)
if(NOT qt_licences)
    message(WARNING "No Qt licences in ${QUADRIVEL_QT_LICENCES}: the packages cannot be built")
endif()

set(windows_stage ${windows_dir}/stage/quadrivel)
set(packages_dir ${CMAKE_CURRENT_BINARY_DIR}/packages)
set(windows_zip ${packages_dir}/quadrivel-${PROJECT_VERSION}-windows-x64.zip)
set(windows_installer ${packages_dir}/quadrivel-${PROJECT_VERSION}-installer.exe)
configure_file(packaging/windows/installer.nsi.in ${windows_dir}/installer.nsi @ONLY)

find_program(MAKENSIS makensis)
add_custom_command(OUTPUT ${windows_zip} ${windows_installer}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${windows_dir}/stage
    COMMAND ${CMAKE_COMMAND} -E make_directory "${windows_stage}/Licences de Qt" ${packages_dir}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quadrivel> ${windows_stage}/quadrivel.exe
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${windows_stage}/Licence.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${qt_licences} "${windows_stage}/Licences de Qt"
    COMMAND ${CMAKE_COMMAND} -E rm -f ${windows_zip}
    COMMAND ${CMAKE_COMMAND} -E chdir ${windows_dir}/stage
        ${CMAKE_COMMAND} -E tar cf ${windows_zip} --format=zip quadrivel
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${windows_dir}/installer.nsi
    DEPENDS quadrivel ${windows_dir}/installer.nsi ${windows_dir}/quadrivel.ico
            ${PROJECT_SOURCE_DIR}/LICENSE ${qt_licences}
    VERBATIM)
add_custom_target(windows-packages ALL DEPENDS ${windows_zip} ${windows_installer})
