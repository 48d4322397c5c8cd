# SPDX-License-Identifier: GPL-2.0-or-later
# The standard character shapes that loaded glyphs are matched against: Debian's Lat15-VGA16
# console font (package console-setup-linux), decompressed at configure time and turned into a
# constexpr table at build time.
set(vantor_console_font /usr/share/consolefonts/Lat15-VGA16.psf.gz)
if(NOT EXISTS ${vantor_console_font})
  message(FATAL_ERROR "${vantor_console_font} is missing: install console-setup-linux")
endif()
set(vantor_font_psf ${CMAKE_CURRENT_BINARY_DIR}/Lat15-VGA16.psf)
execute_process(COMMAND gzip -dc ${vantor_console_font} OUTPUT_FILE ${vantor_font_psf}
  RESULT_VARIABLE vantor_gzip_result)
if(NOT vantor_gzip_result EQUAL 0)
  message(FATAL_ERROR "cannot decompress ${vantor_console_font}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vantor_console_font})

add_executable(make_glyph_table ${CMAKE_CURRENT_SOURCE_DIR}/programs/make_glyph_table.cpp)
vantor_target_options(make_glyph_table)
set_target_properties(make_glyph_table PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

set(vantor_shapes_header ${CMAKE_CURRENT_BINARY_DIR}/generated/terminal_standard_shapes.h)
add_custom_command(OUTPUT ${vantor_shapes_header}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND make_glyph_table ${vantor_font_psf} ${vantor_shapes_header}
  DEPENDS make_glyph_table ${vantor_font_psf}
  COMMENT "Standard glyph shapes from Lat15-VGA16")
# A target of its own, which waits for nothing but its tool: as a custom command of
# platform_terminal it would wait for every room below first, and every object of the layers
# above waits for the table.
add_custom_target(glyph_shapes DEPENDS ${vantor_shapes_header})
