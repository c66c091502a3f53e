# PX10 on a desktop: `cmake --install` puts the distribution into lib/px10
# (see distribution.cmake), px10 on the search path, a menu entry and its
# icon; CPack makes the Debian package of the same.
set(desktopFiles ${PROJECT_SOURCE_DIR}/src/install/distribution)
install(FILES ${desktopFiles}/px10.desktop DESTINATION share/applications)
install(FILES ${desktopFiles}/px10.svg DESTINATION share/icons/hicolor/scalable/apps)
# A link, so that px10 still runs from its own folder beside its modules.
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(CREATE_LINK ../${PX10_INSTALL_DIR}/px10 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/px10\"
       SYMBOLIC)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME px10)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(CPACK_PACKAGE_CONTACT "PX10 <px10@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Parabolix 1.0, Lernprogramm zu quadratischen Funktionen")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Für Schülerinnen und Schüler der Sekundarstufe I: quadratische Funktionen\n"
       "auswerten und bestimmen, Schnittpunkte, Theorieseiten und weitere\n"
       "Funktionen, mit dem Graphen im Koordinatensystem und einem Ergebnisblatt\n"
       "zum Ausdrucken.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded only when the first sheet goes to a queue, so not seen by shlibdeps;
# its newest function in use came with 1.7.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2 (>= 1.7)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
