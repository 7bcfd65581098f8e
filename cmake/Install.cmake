# Installation into a GNU layout and the Debian package. Destinations stay relative so DESTDIR,
# --prefix and CPack all work; the program finds its help at ../share/vorlund from its games
# (or bin) folder.
set(VORLUND_APP_ID org.vorlund.Vorlund)

install(TARGETS vorlund RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cmake --install --strip, and CPack's CPACK_STRIP_FILES) runs plain strip,
# which keeps the compilers' .comment section; Debian's packaging drops it, and so does this.
if(CMAKE_OBJCOPY)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
    set(VORLUND_INSTALLED_PROGRAM "${CMAKE_INSTALL_BINDIR}/vorlund")
  else()
    set(VORLUND_INSTALLED_PROGRAM "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vorlund")
  endif()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}${VORLUND_INSTALLED_PROGRAM}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()
# The translations are inside the program; the help pages of every language lie beside the
# English one.
install(FILES ${VORLUND_HELP_PAGES} DESTINATION ${CMAKE_INSTALL_DATADIR}/vorlund)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/${VORLUND_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/${VORLUND_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The copyright file in Debian's machine-readable form, made from LICENSE so that the two never
# differ: the notice after "Copyright (c)", and the text below it as the license (Debian calls
# the MIT license "Expat"), each line indented and a blank line written as ".".
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE VORLUND_LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" VORLUND_NOTICE "${VORLUND_LICENSE}")
set(VORLUND_NOTICE ${CMAKE_MATCH_1})
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n" "" VORLUND_LICENSE "${VORLUND_LICENSE}")
string(STRIP "${VORLUND_LICENSE}" VORLUND_LICENSE)
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" VORLUND_LICENSE "${VORLUND_LICENSE}")
string(REPLACE "\n" "\n " VORLUND_LICENSE " ${VORLUND_LICENSE}")
# Written as it stands (no second substitution over the license text), replaced only on a change.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/doc/copyright.new
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Vorlund
Upstream-Contact: The Vorlund developers <maintainers@vorlund.org>
Source: https://vorlund.org/

Files: *
Copyright: ${VORLUND_NOTICE}
License: Expat
${VORLUND_LICENSE}
")
configure_file(${CMAKE_CURRENT_BINARY_DIR}/doc/copyright.new ${CMAKE_CURRENT_BINARY_DIR}/doc/copyright
               COPYONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorlund)

# The theme icons; a size not drawn yet is left out rather than failing the configure.
foreach(size 16 32 48 64 128)
  set(icon ${CMAKE_CURRENT_SOURCE_DIR}/assets/icons/vorlund-${size}.png)
  if(EXISTS ${icon})
    install(FILES ${icon}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VORLUND_APP_ID}.png)
  else()
    message(STATUS "Vorlund: icon ${icon} not found; it will not be installed")
  endif()
endforeach()

# The manual page and the changelog, compressed as Debian wants them: -9, and -n so that no name
# or time stamp goes in and the same sources give the same bytes.
find_program(VORLUND_GZIP gzip REQUIRED)
set(VORLUND_COMPRESSED_DOCS)
foreach(doc vorlund.6 changelog)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/doc/${doc})
  add_custom_command(OUTPUT ${out}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/doc/${doc} ${out}
    COMMAND ${VORLUND_GZIP} -9nf ${out}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/doc/${doc} VERBATIM)
  list(APPEND VORLUND_COMPRESSED_DOCS ${out}.gz)
endforeach()
add_custom_target(vorlund_docs ALL DEPENDS ${VORLUND_COMPRESSED_DOCS})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/vorlund.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorlund)
# Each override says why, in the file.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/doc/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vorlund)

# Debian package. Icon caches and the desktop database are refreshed by the system's triggers.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlund)
set(CPACK_PACKAGE_VENDOR "The Vorlund developers")
set(CPACK_PACKAGE_CONTACT "The Vorlund developers <maintainers@vorlund.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mine-field puzzle game")
# Wrapped by hand: dpkg shows the long description line by line.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Vorlund is a single-player puzzle: clear a rectangular field of square\n"
  "cells without opening any of its hidden mines, using the number of mines\n"
  "around each opened cell as clues. Three levels and custom fields, flags\n"
  "and question marks, undo of a losing press, the same field again, and\n"
  "best times for each level.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vorlund.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own buttons (Yes, No, OK, Cancel) in the player's language come from Debian's Qt
# translations; without them those buttons stay English. Without Qt's Wayland plugin the game
# falls back to XWayland in a Wayland session, and does not start where there is no X server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
