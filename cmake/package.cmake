# PX10 on a desktop: `cmake --install` puts the distribution into lib/px10
# (see distribution.cmake), px10 on the search path, a menu entry, its icon
# and AppStream metainfo, the manual pages and the guide where people look.
# The Debian package is made from the same by debian/ (dpkg-buildpackage).
set(desktopFiles ${PROJECT_SOURCE_DIR}/src/install/distribution)
install(FILES ${desktopFiles}/px10.desktop DESTINATION share/applications)
install(FILES ${desktopFiles}/px10.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${desktopFiles}/px10.metainfo.xml DESTINATION share/metainfo
        RENAME example.px10.parabolix.metainfo.xml)
install(FILES ${PX10_DIST_DIR}/README.txt DESTINATION share/doc/px10)
# The installer's page is px10-install: install(1) is the system's.
foreach(page px10 px10-install)
  install(FILES ${desktopFiles}/man/${page}.1 DESTINATION share/man/man1)
  install(FILES ${desktopFiles}/man/${page}.de.1 DESTINATION share/man/de/man1 RENAME ${page}.1)
endforeach()
# A link, so that px10 still runs from its own folder beside its modules.
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(CREATE_LINK ../${PX10_INSTALL_DIR}/px10 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/px10\"
       SYMBOLIC)")
