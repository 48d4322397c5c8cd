# vantor2, the launcher stub: a freestanding static executable (no C library, its own _start and
# linker script) that holds the stored WAD list at file offset 144 and stays small in memory
# while the game runs. It takes none of the sanitizer options, which need a C library.
file(GLOB process_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/process/*.cpp)
set(stub_script ${CMAKE_CURRENT_SOURCE_DIR}/program/vantor2.ld)
add_executable(vantor2 ${CMAKE_CURRENT_SOURCE_DIR}/program/vantor2.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/program/runtime.cpp ${CMAKE_CURRENT_SOURCE_DIR}/stub_command.cpp
  ${process_sources})
target_include_directories(vantor2 PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(vantor2 PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion -Werror -ffreestanding -fno-exceptions -fno-rtti -fno-stack-protector
  -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-threadsafe-statics -fno-pie
  -fcf-protection=none -fno-tree-loop-distribute-patterns -ffunction-sections -fdata-sections -Oz -mno-sse -mpreferred-stack-boundary=3 -g0)
target_link_options(vantor2 PRIVATE -nostdlib -static -no-pie -Wl,-T,${stub_script}
  -Wl,--gc-sections -Wl,--build-id=none -Wl,--no-warn-rwx-segments -Wl,-s -Wl,-n)
set_target_properties(vantor2 PROPERTIES LINK_DEPENDS ${stub_script})
install(TARGETS vantor2 RUNTIME DESTINATION bin)
