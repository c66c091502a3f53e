# The distribution: the folder build/dist, from which `install` copies PX10
# onto a machine, and the installed folder lib/px10 under the prefix hold the
# same files, all beside each other. Every program, runtime module and file
# that belongs to PX10 is added here once; both places get it.
set(PX10_DIST_DIR ${PROJECT_BINARY_DIR}/dist)
set(PX10_INSTALL_DIR lib/px10)
set(stampDir ${PROJECT_BINARY_DIR}/dist-stamps)
add_custom_target(px10_distribution ALL)

# px10_add_to_distribution(TARGET [NAME]): the file an executable or library
# target builds, copied into the distribution folder and installed beside the
# programs, under the program name NAME if given. On Windows the
# distribution's names are the DOS ones, in capitals.
function(px10_add_to_distribution target)
  set(stamp ${stampDir}/${target}.stamp)
  set(name $<TARGET_FILE_NAME:${target}>)
  if(ARGV1)
    set(name ${ARGV1}${CMAKE_EXECUTABLE_SUFFIX})
    if(WIN32)
      string(TOUPPER ${name} name)
    endif()
  elseif(WIN32)
    set(name $<UPPER_CASE:${name}>)
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PX10_DIST_DIR} ${stampDir}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${PX10_DIST_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${target}
    COMMENT "Distribution: ${target}")
  set_property(GLOBAL APPEND PROPERTY PX10_DIST_NAMES ${name})
  add_custom_target(px10_distribution_${target} DEPENDS ${stamp})
  add_dependencies(px10_distribution px10_distribution_${target})
  if(ARGV1)
    install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION ${PX10_INSTALL_DIR} RENAME ${name})
  else()
    install(TARGETS ${target} RUNTIME DESTINATION ${PX10_INSTALL_DIR}
            LIBRARY DESTINATION ${PX10_INSTALL_DIR})
  endif()
endfunction()

# px10_add_guide_to_distribution(PART...): the guide README.txt (README.TXT
# on Windows) made of these text files in order (guide.cmake).
function(px10_add_guide_to_distribution)
  set(parts)
  foreach(part ${ARGN})
    get_filename_component(part ${part} ABSOLUTE)
    list(APPEND parts ${part})
  endforeach()
  set(name README.txt)
  if(WIN32)
    set(name README.TXT)
  endif()
  set(guide ${PX10_DIST_DIR}/${name})
  string(JOIN "|" partList ${parts})
  add_custom_command(
    OUTPUT ${guide}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PX10_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} "-DPARTS=${partList}" -DTO=${guide} -DWINDOWS=${WIN32}
            -P ${PROJECT_SOURCE_DIR}/cmake/guide.cmake
    DEPENDS ${parts} ${PROJECT_SOURCE_DIR}/cmake/guide.cmake
    COMMENT "Distribution: ${name}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY PX10_DIST_NAMES ${name})
  add_custom_target(px10_distribution_guide DEPENDS ${guide})
  add_dependencies(px10_distribution px10_distribution_guide)
  install(FILES ${guide} DESTINATION ${PX10_INSTALL_DIR})
endfunction()
