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
# What the install takes from doc/ is made in a folder of the build tree of its own, which in an
# in-source build (cmake .) is not doc/ itself: the tracked files are only ever read.
set(VORLUND_DOC_OUT ${CMAKE_CURRENT_BINARY_DIR}/install-doc)
# Written as it stands (no second substitution over the license text), replaced only on a change.
file(WRITE ${VORLUND_DOC_OUT}/copyright.new
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Vorlund
Upstream-Contact: The Vorlund developers <maintainers@vorlund.org>
Source: https://vorlund.org/

Files: *
Copyright: ${VORLUND_NOTICE}
License: Expat
${VORLUND_LICENSE}
")
configure_file(${VORLUND_DOC_OUT}/copyright.new ${VORLUND_DOC_OUT}/copyright COPYONLY)
install(FILES ${VORLUND_DOC_OUT}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorlund)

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

# The manual page in every language the game speaks: doc/po/<lang>.po translates doc/vorlund.6.
# po4a merges each catalogue with the page as it stands into the build tree (a text whose
# translation is kept among a catalogue's obsolete ones is taken back) and writes the pages from
# there; the catalogues in the sources are only read. The languages are po4a.cfg's.
option(VORLUND_MANUAL_TRANSLATIONS "Build and install the manual page in every language (po4a)" ON)
set(VORLUND_MANUAL_LANGUAGES)
set(VORLUND_TRANSLATED_MANUALS)
if(VORLUND_MANUAL_TRANSLATIONS)
  find_program(VORLUND_PO4A po4a REQUIRED)
  file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/doc/po4a.cfg VORLUND_PO4A_LANGS
       REGEX "^\\[po4a_langs\\]")
  string(REGEX REPLACE "^\\[po4a_langs\\][ \t]*" "" VORLUND_PO4A_LANGS "${VORLUND_PO4A_LANGS}")
  separate_arguments(VORLUND_MANUAL_LANGUAGES UNIX_COMMAND "${VORLUND_PO4A_LANGS}")
  set(VORLUND_MANUAL_PO)
  foreach(lang ${VORLUND_MANUAL_LANGUAGES})
    list(APPEND VORLUND_MANUAL_PO ${CMAKE_CURRENT_SOURCE_DIR}/doc/po/${lang}.po)
    list(APPEND VORLUND_TRANSLATED_MANUALS ${VORLUND_DOC_OUT}/man/${lang}/vorlund.6)
  endforeach()
  # --force: po4a's own look at the times misses a changed page or .po, and the build has looked
  # already. --keep 0: a translation behind the English page still gives a page (the English
  # text where it lags); test_manual_pages fails until the translation has caught up.
  add_custom_command(OUTPUT ${VORLUND_TRANSLATED_MANUALS}
    COMMAND ${VORLUND_PO4A} --force --keep 0 --srcdir ${CMAKE_CURRENT_SOURCE_DIR}/doc
            --destdir ${VORLUND_DOC_OUT} ${CMAKE_CURRENT_SOURCE_DIR}/doc/po4a.cfg
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/doc/vorlund.6 ${CMAKE_CURRENT_SOURCE_DIR}/doc/po4a.cfg
            ${VORLUND_MANUAL_PO}
    VERBATIM)
  # Takes a changed vorlund.6 into doc/po/vorlund.pot and every .po, for translating.
  add_custom_target(update_manual_translations
    COMMAND ${VORLUND_PO4A} --no-translations po4a.cfg
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/doc VERBATIM)
endif()

# The manual pages and the changelog, compressed as Debian wants them: -9, and -n so that no name
# or time stamp goes in and the same sources give the same bytes. gzip reads the file where it
# lies and writes the copy beside the build's other documents.
find_program(VORLUND_GZIP gzip REQUIRED)
set(VORLUND_UNCOMPRESSED_DOCS ${CMAKE_CURRENT_SOURCE_DIR}/doc/vorlund.6
    ${CMAKE_CURRENT_SOURCE_DIR}/doc/changelog ${VORLUND_TRANSLATED_MANUALS})
set(VORLUND_COMPRESSED_DOCS ${VORLUND_DOC_OUT}/vorlund.6.gz ${VORLUND_DOC_OUT}/changelog.gz)
foreach(page ${VORLUND_TRANSLATED_MANUALS})
  list(APPEND VORLUND_COMPRESSED_DOCS ${page}.gz)
endforeach()
foreach(doc out IN ZIP_LISTS VORLUND_UNCOMPRESSED_DOCS VORLUND_COMPRESSED_DOCS)
  add_custom_command(OUTPUT ${out}
    COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${VORLUND_GZIP} ${doc} ${out}
    DEPENDS ${doc} VERBATIM)
endforeach()
add_custom_target(vorlund_docs ALL DEPENDS ${VORLUND_COMPRESSED_DOCS})
install(FILES ${VORLUND_DOC_OUT}/vorlund.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(lang ${VORLUND_MANUAL_LANGUAGES})
  install(FILES ${VORLUND_DOC_OUT}/man/${lang}/vorlund.6.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man6)
endforeach()
install(FILES ${VORLUND_DOC_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorlund)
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
