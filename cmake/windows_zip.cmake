# The Windows distribution as one zip beside the folder (inside it, the
# installer would copy the zip too), made anew by every build.
get_property(distNames GLOBAL PROPERTY PX10_DIST_NAMES)
set(PX10_WINDOWS_ZIP
    ${PROJECT_BINARY_DIR}/px10-${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}-windows.zip)
add_custom_target(px10_windows_zip ALL
  COMMAND ${CMAKE_COMMAND} -E rm -f ${PX10_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${PX10_WINDOWS_ZIP} --format=zip -- ${distNames}
  WORKING_DIRECTORY ${PX10_DIST_DIR}
  COMMENT "Zip of the distribution")
add_dependencies(px10_windows_zip px10_distribution)
