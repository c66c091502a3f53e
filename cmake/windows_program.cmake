# The programs as Windows shows them: linked for the window subsystem (no
# console opens beside a double-clicked program), with the icon drawn from
# px10.svg, the version and the manifest as resources. Other systems build
# their programs as they are.
if(WIN32)
  enable_language(RC)
  find_program(PX10_RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(PX10_ICOTOOL icotool REQUIRED)
  set(PX10_WINDOWS_FILES ${PROJECT_SOURCE_DIR}/src/install/distribution/windows)
  set(iconSource ${PROJECT_SOURCE_DIR}/src/install/distribution/px10.svg)
  set(PX10_WINDOWS_ICON ${PROJECT_BINARY_DIR}/px10.ico)
  # Each size of it as icon-SIZE.png.
  set(PX10_WINDOWS_ICON_SIZES ${PROJECT_BINARY_DIR}/icon)
  add_custom_command(
    OUTPUT ${PX10_WINDOWS_ICON}
    COMMAND ${CMAKE_COMMAND} -DSVG=${iconSource} -DICO=${PX10_WINDOWS_ICON}
            -DWORK=${PX10_WINDOWS_ICON_SIZES} -DRSVG=${PX10_RSVG_CONVERT} -DICOTOOL=${PX10_ICOTOOL}
            -P ${PROJECT_SOURCE_DIR}/cmake/windows_icon.cmake
    DEPENDS ${iconSource} ${PROJECT_SOURCE_DIR}/cmake/windows_icon.cmake
    COMMENT "The programs' icon")
  add_custom_target(px10_windows_icon DEPENDS ${PX10_WINDOWS_ICON})
endif()

# px10_windows_program(TARGET FILE_NAME DESCRIPTION): the program TARGET,
# shipped as FILE_NAME, described in German by DESCRIPTION.
function(px10_windows_program target fileName description)
  if(NOT WIN32)
    return()
  endif()
  get_filename_component(NAME ${fileName} NAME_WE)
  set(FILE_NAME ${fileName})
  set(DESCRIPTION ${description})
  set(ICON ${PX10_WINDOWS_ICON})
  set(WINDOWS_VERSION ${PROJECT_VERSION}.0)
  string(REPLACE "." "," VERSION_COMMAS ${WINDOWS_VERSION})
  set(MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.manifest)
  configure_file(${PX10_WINDOWS_FILES}/program.manifest.in ${MANIFEST} @ONLY)
  set(resources ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.rc)
  configure_file(${PX10_WINDOWS_FILES}/program.rc.in ${resources} @ONLY)
  set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS
                                                      "${PX10_WINDOWS_ICON};${MANIFEST}")
  target_sources(${target} PRIVATE ${resources})
  add_dependencies(${target} px10_windows_icon)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
