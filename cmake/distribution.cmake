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

# px10_add_file_to_distribution(FILE [NAME]): a source file, under NAME if
# given; on Windows (where it is a guide to read) with its lines ended by CR LF.
function(px10_add_file_to_distribution file)
  get_filename_component(source ${file} ABSOLUTE)
  set(name ${ARGV1})
  if(NOT name)
    get_filename_component(name ${file} NAME)
  endif()
  set(copy ${CMAKE_COMMAND} -E copy ${source} ${PX10_DIST_DIR}/${name})
  if(WIN32)
    string(TOUPPER ${name} name)
    set(copy ${CMAKE_COMMAND} -DFROM=${source} -DTO=${PX10_DIST_DIR}/${name}
             -P ${PROJECT_SOURCE_DIR}/cmake/dos_text.cmake)
  endif()
  add_custom_command(
    OUTPUT ${PX10_DIST_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PX10_DIST_DIR}
    COMMAND ${copy}
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/dos_text.cmake
    COMMENT "Distribution: ${name}")
  set_property(GLOBAL APPEND PROPERTY PX10_DIST_NAMES ${name})
  add_custom_target(px10_distribution_${name} DEPENDS ${PX10_DIST_DIR}/${name})
  add_dependencies(px10_distribution px10_distribution_${name})
  install(FILES ${source} DESTINATION ${PX10_INSTALL_DIR} RENAME ${name})
endfunction()
