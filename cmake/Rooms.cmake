# SPDX-License-Identifier: GPL-2.0-or-later
# The rooms of platform/: a room is a folder and a library, platform_<room>, linked to the rooms
# it names. The public service headers at platform/'s top each belong to the room that defines
# them (vantor_room_headers below). Every include of a platform header must point to the room
# itself or to a room it reaches through the rooms it names, so the order stays one way.
set(vantor_room_headers
  bios.h=machine console.h=machine scan_codes.h=machine dos_env.h=drive dos_files.h=drive dos_find.h=drive
  dos_exec.h=run program.h=run)

function(vantor_room_reach room out)
  set(reach ${room})
  foreach(used ${vantor_room_uses_${room}})
    vantor_room_reach(${used} used_reach)
    list(APPEND reach ${used_reach})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

function(vantor_room_of_include include out)
  string(REGEX REPLACE "^platform/" "" rest "${include}")
  if(rest MATCHES "^([a-z_]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    return()
  endif()
  foreach(pair ${vantor_room_headers})
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 header)
    list(GET pair 1 owner)
    if(rest STREQUAL header)
      set(${out} ${owner} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "platform/${rest}: a header at platform/'s top that no room owns")
endfunction()

# Checks the includes of the room's files, and of the top headers it owns.
function(vantor_room_includes room)
  vantor_room_reach(${room} reach)
  file(GLOB files ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/${room}/hosted/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${room}/hosted/*.h)
  foreach(pair ${vantor_room_headers})
    if(pair MATCHES "^(.*)=${room}$")
      list(APPEND files ${CMAKE_CURRENT_SOURCE_DIR}/${CMAKE_MATCH_1})
    endif()
  endforeach()
  foreach(file ${files})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} lines REGEX "^#include \"platform/")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" include "${line}")
      vantor_room_of_include(${include} owner)
      if(NOT owner IN_LIST reach)
        message(FATAL_ERROR "${file} includes ${include} of room ${owner}, which room ${room} "
          "does not use: rooms depend one way (platform/CMakeLists.txt)")
      endif()
    endforeach()
  endforeach()
endfunction()

macro(vantor_room room)
  set(vantor_room_uses_${room} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY vantor_room_libraries platform_${room})
  # A room's hosted/ folder holds what only hosted programs take of it (the freestanding stub
  # compiles the room's own files alone).
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/${room}/hosted/*.cpp)
  if(sources)
    add_library(platform_${room} STATIC ${sources})
    vantor_target_options(platform_${room})
    set(scope PUBLIC)
  else()
    add_library(platform_${room} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(platform_${room} ${scope} ${PROJECT_SOURCE_DIR})
  foreach(used ${ARGN})
    target_link_libraries(platform_${room} ${scope} platform_${used})
  endforeach()
  vantor_room_includes(${room})
endmacro()
