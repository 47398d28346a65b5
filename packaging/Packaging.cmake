# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Pellaro as a desktop program: the program folder (program, text catalogue library)
# under lib/, the Animations under share/pellaro, a launcher on the PATH, the desktop entry, the
# icons and the AppStream metainfo (each named by the application ID), the manual page and the
# copyright notices. The Debian package (debian/) is built from this install.

set(PELLARO_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")

# Hardening that Debian asks of binaries, also where the build flags do not ask for it: all
# symbols bound at load time, and read-only relocations.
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

# The desktop entry, the metainfo and the manual page, with the application ID, the web host and
# the install folders filled in (setup/run.sh also makes its menu entry from the desktop entry).
set(PELLARO_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(PELLARO_DESKTOP_FILE "${CMAKE_BINARY_DIR}/packaging/${PELLARO_APP_ID}.desktop")
set(PELLARO_METAINFO_FILE "${CMAKE_BINARY_DIR}/packaging/${PELLARO_APP_ID}.metainfo.xml")
configure_file("${PELLARO_PACKAGING_DIR}/pellaro.desktop.in" "${PELLARO_DESKTOP_FILE}" @ONLY)
configure_file("${PELLARO_PACKAGING_DIR}/pellaro.metainfo.xml.in" "${PELLARO_METAINFO_FILE}" @ONLY)
configure_file("${PELLARO_PACKAGING_DIR}/pellaro.6.in" "${CMAKE_BINARY_DIR}/packaging/pellaro.6" @ONLY)
install(FILES "${PELLARO_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PELLARO_METAINFO_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_BINARY_DIR}/packaging/pellaro.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
# Every work the content is made from, with its licence (the package's copyright file).
install(FILES "${CMAKE_SOURCE_DIR}/debian/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/pellaro")

foreach(size 16 24 32 48 64 128 256)
  install(FILES "${CMAKE_SOURCE_DIR}/resources/ICON/pellaro-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${PELLARO_APP_ID}.png")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/resources/ICON/pellaro.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${PELLARO_APP_ID}.svg")
