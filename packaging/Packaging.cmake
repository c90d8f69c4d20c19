# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page, the copyright file and the changelog, installed beside the
# program, and the Debian package that CPack builds from the installed tree:
#   cpack --config build/CPackConfig.cmake -B build/package

# Whoever builds the package for a school or a distribution puts their own
# name and address here (-DQUADRIVEL_MAINTAINER="Name <address>"). It is the
# package's Maintainer and signs its changelog.
set(QUADRIVEL_MAINTAINER "L'équipe Quadrivel <quadrivel@example.org>" CACHE STRING
    "Maintainer of the Debian package, as: Name <address>")

# Compressed as Debian ships them: gzip -9, without the file's name and time.
# The manual page is in French, the program's own language, where man finds
# it by default, and in English for the English locales.
set(packaging_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(data/quadrivel.6 ${packaging_dir}/quadrivel.6 COPYONLY)
configure_file(data/quadrivel.en.6 ${packaging_dir}/en/quadrivel.6 COPYONLY)
configure_file(packaging/changelog.in ${packaging_dir}/changelog @ONLY)
foreach(file quadrivel.6 en/quadrivel.6 changelog)
    add_custom_command(OUTPUT ${packaging_dir}/${file}.gz
        COMMAND gzip -9nkf ${packaging_dir}/${file}
        DEPENDS ${packaging_dir}/${file}
        VERBATIM)
endforeach()
add_custom_target(documentation ALL DEPENDS ${packaging_dir}/quadrivel.6.gz ${packaging_dir}/en/quadrivel.6.gz
    ${packaging_dir}/changelog.gz)

install(FILES ${packaging_dir}/quadrivel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_dir}/en/quadrivel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/en/man6)
install(FILES packaging/copyright ${packaging_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadrivel)
set(CPACK_PACKAGE_CONTACT "${QUADRIVEL_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries it links: the platform plugins that open a window,
# and the look-alike of the font the window is drawn in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-comic-neue")
# No debugging information in the package.
set(CPACK_STRIP_FILES ON)
# CPack puts the summary first; the description follows it, a blank line
# between paragraphs.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fraction exercise for children: colour part of a rectangle")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "QUADRIVEL shows a rectangle of 12, 15, 16 or 20 cells and a fraction; the
child colours that fraction of the rectangle, cell by cell or all at once
with a paint pot, then checks the answer. Ten questions make a series, with
2 points for a right answer at the first attempt and 1 at the second; the
score is out of 20.

It can be played with the mouse or with the keyboard alone, and a screen
reader reads every control. It speaks the desktop's language among English,
French, German, Italian, Norwegian Bokmål and Spanish, and French otherwise.")
include(CPack)
