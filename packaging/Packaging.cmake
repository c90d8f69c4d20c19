# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page, installed beside the program. The Debian package is built
# from the source package in debian/ (scripts/debian), which adds the
# copyright file and the changelog.

# Compressed as Debian ships them: gzip -9, without the file's name and time.
# The manual page is in French, the program's own language, where man finds
# it by default, and in English for the English locales.
set(packaging_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(data/quadrivel.6 ${packaging_dir}/quadrivel.6 COPYONLY)
configure_file(data/quadrivel.en.6 ${packaging_dir}/en/quadrivel.6 COPYONLY)
foreach(file quadrivel.6 en/quadrivel.6)
    add_custom_command(OUTPUT ${packaging_dir}/${file}.gz
        COMMAND gzip -9nkf ${packaging_dir}/${file}
        DEPENDS ${packaging_dir}/${file}
        VERBATIM)
endforeach()
add_custom_target(documentation ALL DEPENDS ${packaging_dir}/quadrivel.6.gz ${packaging_dir}/en/quadrivel.6.gz)

install(FILES ${packaging_dir}/quadrivel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_dir}/en/quadrivel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/en/man6)
