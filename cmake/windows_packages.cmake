# The Windows distribution as a school gets it, beside the folder (inside
# it, the installer would copy them too), made anew by every build: the zip
# of the distribution, and the Windows Installer package px10.msi (wixl).
get_property(distNames GLOBAL PROPERTY PX10_DIST_NAMES)
set(PX10_WINDOWS_ZIP
    ${PROJECT_BINARY_DIR}/px10-${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}-windows.zip)
add_custom_target(px10_windows_zip ALL
  COMMAND ${CMAKE_COMMAND} -E rm -f ${PX10_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${PX10_WINDOWS_ZIP} --format=zip -- ${distNames}
  WORKING_DIRECTORY ${PX10_DIST_DIR}
  COMMENT "Zip of the distribution")
add_dependencies(px10_windows_zip px10_distribution)

find_program(PX10_WIXL wixl REQUIRED)
set(PX10_WINDOWS_MSI ${PROJECT_BINARY_DIR}/px10.msi)
# wixl takes the package's files by paths relative to where it runs.
file(RELATIVE_PATH distFolder ${PROJECT_BINARY_DIR} ${PX10_DIST_DIR})
file(RELATIVE_PATH icon ${PROJECT_BINARY_DIR} ${PX10_WINDOWS_ICON})
add_custom_target(px10_windows_msi ALL
  COMMAND ${PX10_WIXL} --arch x64 --output ${PX10_WINDOWS_MSI} -D Version=${PROJECT_VERSION}
          -D Dist=${distFolder} -D Icon=${icon}
          ${PROJECT_SOURCE_DIR}/src/install/distribution/windows/px10.wxs
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Windows Installer package")
add_dependencies(px10_windows_msi px10_distribution px10_windows_icon)
