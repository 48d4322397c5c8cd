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
add_executable(vantor2 ${CMAKE_CURRENT_SOURCE_DIR}/program/vantor2.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/program/runtime.cpp ${CMAKE_CURRENT_SOURCE_DIR}/program/child_by_fork.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stub_command.cpp ${spawn_sources})
target_include_directories(vantor2 PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(vantor2 PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion -Werror ${stub_code_options})
# The link step compiles the whole program, so it takes the code options too.
target_link_options(vantor2 PRIVATE ${stub_code_options} -nostdlib -static -no-pie
  -Wl,-T,${stub_script} -Wl,--gc-sections -Wl,--build-id=none -Wl,--no-warn-rwx-segments -Wl,-s
  -Wl,-n)
set_target_properties(vantor2 PROPERTIES LINK_DEPENDS ${stub_script})

# A host tool: it must be the last step that touches the file.
add_executable(drop_section_headers ${CMAKE_CURRENT_SOURCE_DIR}/program/drop_section_headers.cpp)
add_custom_command(TARGET vantor2 POST_BUILD
  COMMAND drop_section_headers $<TARGET_FILE:vantor2>
  COMMENT "Dropping vantor2's section header table")
install(TARGETS vantor2 RUNTIME DESTINATION bin)
