# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Pellaro as a desktop program: the program folder (program, text catalogue library)
# under lib/, the Animations under share/pellaro, a launcher on the PATH, the desktop entry, the
# icons, the AppStream metainfo, the manual page, the copyright notices and the changelog; and
# the Debian package built from the same install.

set(PELLARO_APP_ID "example.quorvel.Pellaro")
set(PELLARO_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")

# What a packager sets: the maintainer of the package (the web host and the support mail are set
# in the top CMakeLists.txt). The defaults are placeholders on the reserved example domain.
set(PELLARO_MAINTAINER_NAME "Quorvel Software Dev." CACHE STRING "Maintainer of the Debian package: name")
set(PELLARO_MAINTAINER_MAIL "packages@quorvel.example" CACHE STRING "Maintainer of the Debian package: mail address")

# Hardening that Debian asks of binaries: all symbols bound at load time, and read-only
# relocations.
foreach(target pellaro quortext)
  target_link_options(${target} PRIVATE "LINKER:-z,relro" "LINKER:-z,now")
endforeach()

# The launcher: a relative symbolic link from bin/ to the program in its folder. The program
# finds its library beside its own (resolved) path, and its animations from there.
file(RELATIVE_PATH PELLARO_LAUNCHER_TARGET "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${PELLARO_INSTALL_DIR}/pellaro")
install(CODE "
  set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bindir}\")
  file(REMOVE \"\${bindir}/pellaro\")
  message(STATUS \"Installing: \${bindir}/pellaro -> ${PELLARO_LAUNCHER_TARGET}\")
  file(CREATE_LINK \"${PELLARO_LAUNCHER_TARGET}\" \"\${bindir}/pellaro\" SYMBOLIC)
")

install(FILES "${PELLARO_PACKAGING_DIR}/${PELLARO_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

configure_file("${PELLARO_PACKAGING_DIR}/${PELLARO_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/${PELLARO_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${PELLARO_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The manual page and the changelog, compressed as Debian wants them (gzip -9n: no name, no time).
configure_file("${PELLARO_PACKAGING_DIR}/changelog.in" "${CMAKE_BINARY_DIR}/packaging/changelog" @ONLY)
set(PELLARO_GZIPPED_DOCS "${CMAKE_BINARY_DIR}/packaging/gz/changelog.gz" "${CMAKE_BINARY_DIR}/packaging/gz/pellaro.6.gz")
foreach(doc "${CMAKE_BINARY_DIR}/packaging/changelog" "${PELLARO_PACKAGING_DIR}/pellaro.6")
  get_filename_component(name "${doc}" NAME)
  set(copy "${CMAKE_BINARY_DIR}/packaging/gz/${name}")
  add_custom_command(OUTPUT "${copy}.gz"
    COMMAND ${CMAKE_COMMAND} -E copy "${doc}" "${copy}"
    COMMAND gzip -9nf "${copy}"
    DEPENDS "${doc}"
    VERBATIM)
endforeach()
add_custom_target(pellaro_docs ALL DEPENDS ${PELLARO_GZIPPED_DOCS})
install(FILES "${CMAKE_BINARY_DIR}/packaging/gz/pellaro.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${PELLARO_PACKAGING_DIR}/copyright" "${CMAKE_BINARY_DIR}/packaging/gz/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/pellaro")

install(FILES "${PELLARO_PACKAGING_DIR}/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME pellaro)

foreach(size 16 24 32 48 64 128 256)
  install(FILES "${CMAKE_SOURCE_DIR}/resources/ICON/pellaro-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${PELLARO_APP_ID}.png")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/resources/ICON/pellaro.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${PELLARO_APP_ID}.svg")

# A stripped install (as the package is) also drops the compiler's notes, which nothing reads.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file \"${PELLARO_INSTALL_DIR}/$<TARGET_FILE_NAME:pellaro>\" \"${PELLARO_INSTALL_DIR}/$<TARGET_FILE_NAME:quortext>\")
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\")
    endforeach()
  endif()
")

# Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "pellaro")
set(CPACK_PACKAGE_VENDOR "${PELLARO_COMPANY}")
set(CPACK_PACKAGE_CONTACT "${PELLARO_MAINTAINER_NAME} <${PELLARO_MAINTAINER_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PELLARO_MAINTAINER_NAME} <${PELLARO_MAINTAINER_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn English words with photos, spoken words and games")
# The long description: lines of at most 80 characters, as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION
"Pellaro teaches English words to young children: the alphabet with words,
photos and spoken examples, a quiz by subject, a hidden-word game, a memory
game and animations that show how each letter is written. British or American
words, help in English or Korean.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${PELLARO_WEB_HOST}/pellaro/")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (xcb, wayland) and SDL (for sound) are loaded at run time, so shlibdeps
# cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsdl2-2.0-0")
include(CPack)
