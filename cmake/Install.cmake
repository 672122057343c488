# Installing Fark like any Linux game: the program in bin/, what it reads in share/fark/ (found
# from the program's own place, so the tree can be installed under any prefix), a desktop entry,
# icons, AppStream metainfo and a man page; and a Debian package of the same tree with CPack.
#
#   cmake --install build --prefix P     everything, the fonts copied into P/share/fark/fonts
#   (cd build && cpack -G DEB)           fark_<version>_<arch>.deb, the fonts from Debian's packages
#   cmake --build build --target uninstall   removes what the install put in, its folders too

include(GNUInstallDirs)

set(FARK_APP_ID org.fark.Fark)
set(FARK_RELEASE_DATE 2026-12-25)  # of PROJECT_VERSION, for the metainfo and the man page
# The program looks for share/fark one level above bin/: these two stay fixed whatever
# GNUInstallDirs would choose.
set(FARK_INSTALL_BINDIR bin)
set(FARK_INSTALL_DATADIR share/fark)

# A build tree's program finds build/assets beside bin/. A tree that borrows another's assets
# (FARK_ASSETS_DIR elsewhere, as the sanitizer build does) gets a link there, so its program
# runs the same way without --assets.
set(FARK_BUILD_ASSETS_LINK ${CMAKE_BINARY_DIR}/assets)
if(NOT FARK_ASSETS_DIR STREQUAL FARK_BUILD_ASSETS_LINK)
  if(IS_SYMLINK ${FARK_BUILD_ASSETS_LINK})
    file(REMOVE ${FARK_BUILD_ASSETS_LINK})
  endif()
  if(NOT EXISTS ${FARK_BUILD_ASSETS_LINK})
    file(CREATE_LINK ${FARK_ASSETS_DIR} ${FARK_BUILD_ASSETS_LINK} SYMBOLIC)
  endif()
endif()

# Icons in the sizes the hicolor theme has folders for, drawn by levelforge (the same list as
# its appIconSizes()).
set(FARK_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(FARK_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(FARK_ICON_FILES)
foreach(size IN LISTS FARK_ICON_SIZES)
  list(APPEND FARK_ICON_FILES ${FARK_ICON_DIR}/icon-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${FARK_ICON_FILES}
  COMMAND levelforge --icons ${FARK_ICON_DIR}
  DEPENDS levelforge
  COMMENT "levelforge: drawing the desktop icon"
  VERBATIM)
add_custom_target(app_icons ALL DEPENDS ${FARK_ICON_FILES})

set(FARK_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
configure_file(${FARK_PACKAGING_DIR}/${FARK_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${FARK_APP_ID}.metainfo.xml @ONLY)
configure_file(${FARK_PACKAGING_DIR}/fark.6.in ${CMAKE_BINARY_DIR}/packaging/fark.6 @ONLY)
# Man pages go compressed; -n keeps the time stamp out so the package is the same byte for byte.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/fark.6.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/fark.6
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/fark.6
  VERBATIM)
add_custom_target(man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/fark.6.gz)

# Before any file goes in: which folders each part is about to make, so that an uninstall can
# take them away again (and leave those that were there before).
set(FARK_GAME_FOLDERS ${FARK_INSTALL_BINDIR} ${FARK_INSTALL_DATADIR} ${CMAKE_INSTALL_DATADIR}/applications
  ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size IN LISTS FARK_ICON_SIZES)
  list(APPEND FARK_GAME_FOLDERS ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
foreach(part game fonts)
  set(folders "${FARK_GAME_FOLDERS}")
  if(part STREQUAL fonts)
    set(folders ${FARK_INSTALL_DATADIR}/fonts)
  endif()
  # One record a part, whole install or not: each part's note runs before any file goes in,
  # and must not meet the other's folders, which do not exist yet.
  install(CODE "
    set(FARK_FOLDERS_RECORD \"${CMAKE_BINARY_DIR}/install_folders_${part}.txt\")
    set(FARK_FOLDERS_TO_FILL \"${folders}\")
    include(\"${CMAKE_SOURCE_DIR}/cmake/RecordFolders.cmake\")" COMPONENT ${part})
endforeach()

install(TARGETS fark RUNTIME DESTINATION ${FARK_INSTALL_BINDIR} COMPONENT game)
# Everything levelforge drew except what it draws for people (contact sheets, the report).
install(DIRECTORY ${FARK_ASSETS_DIR}/ DESTINATION ${FARK_INSTALL_DATADIR} COMPONENT game
  PATTERN "contact-sheet-*" EXCLUDE
  PATTERN "levels-report.tsv" EXCLUDE
  PATTERN ".levelforge-stamp" EXCLUDE
  PATTERN "*.tmp" EXCLUDE)
install(FILES ${FARK_PACKAGING_DIR}/${FARK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${FARK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  COMPONENT game)
foreach(size IN LISTS FARK_ICON_SIZES)
  install(FILES ${FARK_ICON_DIR}/icon-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${FARK_APP_ID}.png COMPONENT game)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/fark.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)

# The fonts the labels use, so an installed tree carries everything it reads. The Debian package
# leaves this part out and depends on the font packages instead.
set(FARK_FONT_PACKAGES fonts-dejavu-core fonts-wqy-microhei)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf wqy-microhei.ttc)
  string(MAKE_C_IDENTIFIER "FARK_FONT_${font}" var)
  find_file(${var} ${font} PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/truetype/wqy NO_DEFAULT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "font ${font} not found: install ${FARK_FONT_PACKAGES} (./setup.sh)")
  endif()
  install(FILES ${${var}} DESTINATION ${FARK_INSTALL_DATADIR}/fonts COMPONENT fonts)
endforeach()

set(CPACK_PACKAGE_NAME fark)
set(CPACK_PACKAGE_VENDOR "Fark")
set(CPACK_PACKAGE_CONTACT "Fark developers <fark@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spot-the-difference puzzle game")
# Lines of the package's long description stay under 80 columns, as Debian asks.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Two nearly identical pictures stand one above the other and five places"
  "differ: tap them before the three-minute clock runs out. A wrong tap costs"
  "30 seconds; finding all five wins the level with one to three stars."
  "100 levels, a paged level menu, hints, zoom, and best stars kept between runs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${FARK_FONT_PACKAGES}")
set(CPACK_GENERATOR DEB)
include(CPack)

# `cmake --build build --target uninstall` takes away what `cmake --install build` put in,
# the folders it made included.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -D MANIFESTS=${CMAKE_BINARY_DIR}/install_manifest.txt
    -D "FOLDERS=${CMAKE_BINARY_DIR}/install_folders_game.txt$<SEMICOLON>${CMAKE_BINARY_DIR}/install_folders_fonts.txt"
    -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the files and folders that cmake --install put in"
  VERBATIM)

# The installed tree, run from outside the source tree, and its desktop files validated.
add_test(NAME install_tree
  COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check-install.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${FARK_APP_ID}
    ${PROJECT_VERSION})
set_tests_properties(install_tree PROPERTIES LABELS install)
