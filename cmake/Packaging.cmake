# The Debian package that CPack builds from the install rules:
#   cmake --build BUILD && cpack -G DEB --config BUILD/CPackConfig.cmake   (or scripts/package)

include(GNUInstallDirs)

set(KLOTZFALL_DEBIAN_REVISION 1 CACHE STRING "Debian revision of the package: bump it to repackage one version")
set(klotzfall_debian_version ${PROJECT_VERSION}-${KLOTZFALL_DEBIAN_REVISION})
set(klotzfall_maintainer "Orvane Games <games@orvane.example>")
set(klotzfall_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/klotzfall)
set(packaging_dir ${CMAKE_SOURCE_DIR}/packaging/debian)

# The changelog names the version it describes; a package whose changelog lags behind is wrong.
file(READ ${packaging_dir}/changelog changelog_head LIMIT 200)
if(NOT changelog_head MATCHES "^klotzfall \\(${klotzfall_debian_version}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog does not start with an entry for "
                      "klotzfall ${klotzfall_debian_version}: add one at its top")
endif()

# Debian wants the changelog compressed to the maximum and without a time stamp or file name
# (gzip -9n), so that the same sources give the same package. The manual pages are docs/'s.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${GZIP_PROGRAM} -9n -c ${packaging_dir}/changelog > ${changelog_gz}
  DEPENDS ${packaging_dir}/changelog VERBATIM)
add_custom_target(klotzfall_packaging_files ALL DEPENDS ${changelog_gz})

# The copyright and changelog are the Debian package's own; a plain `cmake --install` leaves them out.
install(FILES ${packaging_dir}/copyright ${changelog_gz}
        DESTINATION ${klotzfall_doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)

# Debian keeps a game's program in /usr/games (scripts/package configures CMAKE_INSTALL_BINDIR so);
# the command in /usr/bin points there, so that it is found on every PATH, root's too.
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin")
  file(RELATIVE_PATH klotzfall_bin_link_target ${CMAKE_INSTALL_PREFIX}/bin
       ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/klotzfall)
  install(CODE "
    set(bin_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${bin_dir}\")
    file(CREATE_LINK ${klotzfall_bin_link_target} \"\${bin_dir}/klotzfall\" SYMBOLIC)"
    COMPONENT debian EXCLUDE_FROM_ALL)
endif()

# The web address without its query is the maker's page for the games, as in the AppStream file.
string(REGEX REPLACE "[?#].*$" "" klotzfall_homepage "${KLOTZFALL_MAKER_PAGE}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klotzfall)
set(CPACK_PACKAGE_VENDOR "Orvane Games")
set(CPACK_PACKAGE_CONTACT "${klotzfall_maintainer}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# For generators that show a licence; CPack's default would be CMake's own. The Debian package
# states it in its copyright file instead.
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The unnamed component holds the program and its data; "debian" adds the copyright and changelog.
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME klotzfall)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KLOTZFALL_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${klotzfall_maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${klotzfall_homepage}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game loads SDL when the pad starts, so the program's links do not name it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0")
# Qt's own texts (its buttons, key names) in the player's language; the game's are compiled in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[falling-blocks puzzle game
Klotzfall is a single-player puzzle game. Pieces of four blocks, and now
and then a cross of five, fall into a well. Move and turn them so that they
fill whole rows: a full row is removed, and the pieces fall faster with
every hundred rows.

Choose among ten tile sets, four backgrounds and three colour themes; the
best score is kept between games.]=])

include(CPack)
