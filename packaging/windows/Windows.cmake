# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: its icon, version and licence inside quadrivel.exe,
# and the ways a school installs it, built with the program into
# build/packages by packages.sh:
#   quadrivel-VERSION-windows-x64.zip     the program and its licences, to unzip and run
#   quadrivel-VERSION-installer.exe       the installer (silent with /S)
#   quadrivel-VERSION.msi                 the Windows Installer package (msiexec /i ... /qn)
# The same commit gives the same bytes wherever and whenever it is built.
set(windows_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
# The publisher is the maintainer, as for the .deb: the one debian/control
# names, or whoever builds the packages for a school
# (-DQUADRIVEL_MAINTAINER="Name <address>"). Windows shows the name.
set(control_maintainer "L'équipe Quadrivel <quadrivel@example.org>")
if(EXISTS ${PROJECT_SOURCE_DIR}/debian/control)
    file(STRINGS ${PROJECT_SOURCE_DIR}/debian/control control_maintainer
        REGEX "^Maintainer: " LIMIT_COUNT 1 ENCODING UTF-8)
    string(REGEX REPLACE "^Maintainer: *" "" control_maintainer "${control_maintainer}")
endif()
set(QUADRIVEL_MAINTAINER "${control_maintainer}" CACHE STRING
    "Maintainer of the Windows packages, as: Name <address>")
string(REGEX REPLACE " *<.*$" "" windows_publisher "${QUADRIVEL_MAINTAINER}")
set(windows_description "QUADRIVEL : colorier une fraction d'un rectangle")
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
# Shipped without its symbols, without the time of the link, and without
# the build's folders in the code.
target_link_options(quadrivel PRIVATE $<$<CONFIG:Release>:-s> -Wl,--no-insert-timestamp)
foreach(target quadrivel_exercise quadrivel_platform quadrivel_translations quadrivel_core quadrivel)
    target_compile_options(${target} PRIVATE
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
        -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
endforeach()

# What goes beside the program: its licence, and Qt's, Qt being linked in.
# The build script of the Windows Qt leaves them in its licences folder.
get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
set(QUADRIVEL_QT_LICENCES "${qt_prefix}/licences" CACHE PATH
    "Folder of Qt's copyright and licence texts, shipped with the program")
file(GLOB qt_licences ${QUADRIVEL_QT_LICENCES}/*.txt)
if(NOT qt_licences)
    message(WARNING "No Qt licences in ${QUADRIVEL_QT_LICENCES}: the packages cannot be built")
endif()

set(packages_dir ${CMAKE_CURRENT_BINARY_DIR}/packages)
set(windows_zip ${packages_dir}/quadrivel-${PROJECT_VERSION}-windows-x64.zip)
set(windows_installer ${packages_dir}/quadrivel-${PROJECT_VERSION}-installer.exe)
set(windows_msi ${packages_dir}/quadrivel-${PROJECT_VERSION}.msi)
configure_file(packaging/windows/installer.nsi.in ${windows_dir}/installer.nsi @ONLY)

# The MSI. Its upgrade code never changes: each version replaces the one
# before. Its product code is made from the version, and each file's
# component code from the file's name, so that they stay the same from one
# build to the next.
set(msi_upgrade_code 87E903A9-102F-49F8-BEE3-51C5BE56BCD4)
string(UUID msi_product_code NAMESPACE ${msi_upgrade_code} NAME "product ${PROJECT_VERSION}" TYPE SHA1 UPPER)
set(msi_qt_licences "")
set(msi_qt_licence_refs "")
set(number 0)
foreach(path IN LISTS qt_licences)
    get_filename_component(name "${path}" NAME)
    math(EXPR number "${number} + 1")
    string(UUID guid NAMESPACE ${msi_upgrade_code} NAME "Licences de Qt/${name}" TYPE SHA1 UPPER)
    string(APPEND msi_qt_licences
        "            <Component Id=\"QtLicence${number}\" Guid=\"${guid}\" Win64=\"yes\">\n"
        "              <File Id=\"QtLicence${number}\" Name=\"${name}\" Source=\"stage/quadrivel/Licences de Qt/${name}\" KeyPath=\"yes\"/>\n"
        "            </Component>\n")
    string(APPEND msi_qt_licence_refs "      <ComponentRef Id=\"QtLicence${number}\"/>\n")
endforeach()
# The Group Policy template of the teacher's choices, its texts in each
# language from the translations, installed beside the program in
# PolicyDefinitions, the name of the folder a domain's central store takes
# it in.
set(policy_files ${windows_dir}/policies/quadrivel.admx)
set(msi_policies
    "          <Directory Id=\"PolicyDefinitions\" Name=\"PolicyDefinitions\">\n")
string(UUID guid NAMESPACE ${msi_upgrade_code} NAME "PolicyDefinitions/quadrivel.admx" TYPE SHA1 UPPER)
string(APPEND msi_policies
    "            <Component Id=\"PolicyTemplate\" Guid=\"${guid}\" Win64=\"yes\">\n"
    "              <File Id=\"PolicyTemplate\" Name=\"quadrivel.admx\" Source=\"stage/quadrivel/PolicyDefinitions/quadrivel.admx\" KeyPath=\"yes\"/>\n"
    "            </Component>\n")
set(msi_policy_refs "      <ComponentRef Id=\"PolicyTemplate\"/>\n")
foreach(culture de-DE en-US es-ES fr-FR it-IT nb-NO)
    string(REPLACE "-" "" id ${culture})
    list(APPEND policy_files ${windows_dir}/policies/${culture}/quadrivel.adml)
    string(UUID guid NAMESPACE ${msi_upgrade_code} NAME "PolicyDefinitions/${culture}/quadrivel.adml" TYPE SHA1 UPPER)
    string(APPEND msi_policies
        "            <Directory Id=\"Policies${id}\" Name=\"${culture}\">\n"
        "              <Component Id=\"PolicyTexts${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
        "                <File Id=\"PolicyTexts${id}\" Name=\"quadrivel.adml\" Source=\"stage/quadrivel/PolicyDefinitions/${culture}/quadrivel.adml\" KeyPath=\"yes\"/>\n"
        "              </Component>\n"
        "            </Directory>\n")
    string(APPEND msi_policy_refs "      <ComponentRef Id=\"PolicyTexts${id}\"/>\n")
endforeach()
string(APPEND msi_policies "          </Directory>")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${policy_files}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/windows/policies.py
        ${PROJECT_SOURCE_DIR}/translations ${windows_dir}/policies
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/windows/policies.py ${translation_sources}
    VERBATIM)
configure_file(packaging/windows/installer.wxs.in ${windows_dir}/installer.wxs @ONLY)

find_program(MAKENSIS makensis REQUIRED)
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)
find_program(FAKETIME faketime REQUIRED)
find_program(ZIP zip REQUIRED)
# Checked at every build: the date of the last commit and the signing
# certificate, which the packages are made again for when they change.
add_custom_target(windows-package-inputs
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWINDOWS_DIR=${windows_dir}
        -P ${PROJECT_SOURCE_DIR}/packaging/windows/inputs.cmake
    BYPRODUCTS ${windows_dir}/source-date-epoch ${windows_dir}/signing
    VERBATIM)
add_custom_command(OUTPUT ${windows_zip} ${windows_installer} ${windows_msi}
    COMMAND ${PROJECT_SOURCE_DIR}/packaging/windows/packages.sh ${windows_dir} ${PROJECT_VERSION}
        $<TARGET_FILE:quadrivel> ${PROJECT_SOURCE_DIR}/LICENSE ${QUADRIVEL_QT_LICENCES}
        ${windows_zip} ${windows_installer} ${windows_msi}
    DEPENDS quadrivel ${windows_dir}/installer.nsi ${windows_dir}/installer.wxs ${windows_dir}/quadrivel.ico
            ${policy_files}
            ${windows_dir}/source-date-epoch ${windows_dir}/signing
            ${PROJECT_SOURCE_DIR}/packaging/windows/packages.sh ${PROJECT_SOURCE_DIR}/packaging/windows/sign
            ${PROJECT_SOURCE_DIR}/LICENSE ${qt_licences}
    VERBATIM)
add_custom_target(windows-packages ALL DEPENDS ${windows_zip} ${windows_installer} ${windows_msi})
