# vantor2, the launcher stub: a freestanding static executable (no C library, its own _start and
# linker script) that holds the stored WAD list at file offset 144 and stays small in memory
# while the game runs. It takes none of the sanitizer options, which need a C library. Built
# whole-program (LTO, identical constants merged) and without its section header table, so the
# file stays under 4 KB.
file(GLOB process_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/process/*.cpp)
set(stub_script ${CMAKE_CURRENT_SOURCE_DIR}/program/vantor2.ld)
set(stub_code_options -ffreestanding -fno-exceptions -fno-rtti -fno-stack-protector
  -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-threadsafe-statics -fno-pie
  -fcf-protection=none -ffunction-sections -fdata-sections -fmerge-all-constants -Oz -flto
  -mno-sse -g0)
# GCC's own size options; clang (the fuzz build) knows none of them and rejects them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND stub_code_options -fno-tree-loop-distribute-patterns -fno-tree-ch -fno-ivopts
    -fno-inline-small-functions -fno-move-loop-invariants -fno-tree-loop-im -fno-shrink-wrap
    -mpreferred-stack-boundary=3
    # Passes that, measured on this code, only make it longer: dead-store removal,
    # if-conversion, tail merging, code hoisting, both forward propagations, PHI
    # simplification, bit-level constant propagation and the second scheduling pass.
    -fno-tree-dse -fno-if-conversion -fno-tree-tail-merge -fno-code-hoisting -fno-tree-forwprop
    -fno-forward-propagate -fno-ssa-phiopt -fno-tree-bit-ccp -fno-schedule-insns2)
endif()
add_executable(vantor2 ${CMAKE_CURRENT_SOURCE_DIR}/program/vantor2.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/program/runtime.cpp ${CMAKE_CURRENT_SOURCE_DIR}/program/child_by_fork.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stub_command.cpp ${process_sources})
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
