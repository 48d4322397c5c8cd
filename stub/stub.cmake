# SPDX-License-Identifier: GPL-2.0-or-later
# vantor2, the launcher stub: a freestanding static executable (no C library, its own _start and
# linker script) that holds the stored WAD list at file offset 144 and stays small in memory
# while the game runs. It takes none of the sanitizer options, which need a C library. Built
# whole-program for size (LTO, identical constants merged) and without its section header table;
# its file must stay within its budget of 8,192 bytes, which a test of the stub holds it to.
file(GLOB spawn_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/spawn/*.cpp)
set(stub_script ${CMAKE_CURRENT_SOURCE_DIR}/program/vantor2.ld)
set(stub_code_options -ffreestanding -fno-exceptions -fno-rtti -fno-stack-protector
  -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-threadsafe-statics -fno-pie
  -fcf-protection=none -ffunction-sections -fdata-sections -fmerge-all-constants -Oz -flto
  -mno-sse -g0)
# GCC's switch that keeps loops from being rewritten into calls of memcpy and memset, which the
# stub's own memset would then make of itself; clang (the fuzz build) rejects it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND stub_code_options -fno-tree-loop-distribute-patterns)
endif()
# A host tool: it must be the last step that touches the file.
add_executable(drop_section_headers ${CMAKE_CURRENT_SOURCE_DIR}/program/drop_section_headers.cpp)

# The launcher names the command.com it falls back on at build time: two builds of it, one for
# the build tree and one for where it is installed.
function(vantor_stub target interpreter)
  add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/program/vantor2.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/runtime.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/child_by_fork.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/stub_command.cpp ${CMAKE_CURRENT_SOURCE_DIR}/launcher_mark.cpp
    ${spawn_sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE VANTOR_INSTALLED_INTERPRETER="${interpreter}")
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Werror ${stub_code_options})
  # The link step compiles the whole program, so it takes the code options too.
  target_link_options(${target} PRIVATE ${stub_code_options} -nostdlib -static -no-pie
    -Wl,-T,${stub_script} -Wl,--gc-sections -Wl,--build-id=none -Wl,--no-warn-rwx-segments -Wl,-s
    -Wl,-n)
  set_target_properties(${target} PROPERTIES LINK_DEPENDS ${stub_script} OUTPUT_NAME vantor2)
  add_dependencies(programs ${target})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND drop_section_headers $<TARGET_FILE:${target}>
    COMMENT "Dropping ${target}'s section header table")
endfunction()

vantor_stub(vantor2 ${CMAKE_BINARY_DIR}/bin/command.com)
vantor_stub(vantor2_installed ${VANTOR_PROGRAM_DIR}/command.com)
set_target_properties(vantor2_installed PROPERTIES RUNTIME_OUTPUT_DIRECTORY
  ${CMAKE_BINARY_DIR}/installed)
install(PROGRAMS $<TARGET_FILE:vantor2_installed> DESTINATION bin)
