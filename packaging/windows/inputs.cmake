# SPDX-License-Identifier: GPL-3.0-or-later
# Run at every build: writes what the Windows packages are made from beyond
# their files, each in a file rewritten only when it changes, so that the
# packages are made again then and only then:
#   source-date-epoch   the date of every file in them: SOURCE_DATE_EPOCH,
#                       else the last commit's, else CMakeLists.txt's
#   signing             the certificate they are signed with, if any
#   cmake -DSOURCE_DIR=... -DWINDOWS_DIR=... -P inputs.cmake
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
    execute_process(COMMAND git -C "${SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT epoch)
        file(TIMESTAMP "${SOURCE_DIR}/CMakeLists.txt" epoch "%s" UTC)
        message(STATUS "No git history: the Windows packages are dated from CMakeLists.txt")
    endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${epoch}")
endif()

# The certificate's path and digest, never anything of the key but its path.
set(signing "unsigned\n")
if(DEFINED ENV{QUADRIVEL_SIGNING_CERT} OR DEFINED ENV{QUADRIVEL_SIGNING_KEY})
    set(certificate "$ENV{QUADRIVEL_SIGNING_CERT}")
    set(digest "")
    if(EXISTS "${certificate}")
        file(SHA256 "${certificate}" digest)
    endif()
    set(signing "certificate ${certificate} ${digest}\nkey $ENV{QUADRIVEL_SIGNING_KEY}\n")
endif()

function(write_if_changed file content)
    set(old "")
    if(EXISTS "${file}")
        file(READ "${file}" old)
    endif()
    if(NOT old STREQUAL content)
        file(WRITE "${file}" "${content}")
    endif()
endfunction()
write_if_changed("${WINDOWS_DIR}/source-date-epoch" "${epoch}\n")
write_if_changed("${WINDOWS_DIR}/signing" "${signing}")
