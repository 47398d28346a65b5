# Installing Pellaro as a desktop program: the program folder (program, text catalogue library,
# Animations) under lib/pellaro, a launcher on the PATH, the desktop entry, the icons and the
# AppStream metainfo; and the Debian package built from the same install.

set(PELLARO_APP_ID "example.quorvel.Pellaro")
set(PELLARO_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The launcher: a relative symbolic link from bin/ to the program in its folder. The program
# finds its library and animations beside its own (resolved) path.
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

foreach(size 16 24 32 48 64 128 256)
  install(FILES "${CMAKE_SOURCE_DIR}/resources/ICON/pellaro-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${PELLARO_APP_ID}.png")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/resources/ICON/pellaro.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${PELLARO_APP_ID}.svg")

# Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "pellaro")
set(CPACK_PACKAGE_VENDOR "${PELLARO_COMPANY}")
set(CPACK_PACKAGE_CONTACT "${PELLARO_SUPPORT_MAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Learn English words with photos, spoken words and games")
set(CPACK_PACKAGE_DESCRIPTION "Pellaro teaches English words to young children: the alphabet with
words, photos and spoken examples, a quiz by subject, a hidden-word game, a memory game and
animations that show how each letter is written. British or American words, help in English
or Korean.")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://${PELLARO_WEB_HOST}/pellaro/")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (xcb, wayland) and SDL (for sound) are loaded at run time, so shlibdeps
# cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsdl2-2.0-0")
include(CPack)
