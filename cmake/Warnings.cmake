# SPDX-License-Identifier: GPL-2.0-or-later
# Warnings are errors everywhere; the sanitizer build adds ASan and UBSan.
function(vantor_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wconversion -Wno-sign-conversion -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 takes std::string concatenation at -O3 for overlapping copies (a known false alarm).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VANTOR_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(VANTOR_STATIC_PIE_RUNS)
    target_compile_options(${target} PRIVATE -fPIE)
  endif()
endfunction()

# A library made of every .cpp directly in the calling folder.
function(vantor_folder_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  vantor_target_options(${name})
endfunction()

# Release programs are linked whole (-static-pie where the toolchain gives one that runs): the
# dynamic loader binding symbols took a good part of every short run, and the game is started
# through command.com twice; position independence keeps their addresses random. Where it does
# not, they carry their own C++ runtime over the shared C library. -static-libstdc++ is never
# combined with -static-pie: gcc 12 then puts -Bdynamic after libstdc++ and links a program that
# has no loader and crashes at its first instruction. The sanitizer and fuzz builds keep the
# shared runtimes that their own runtimes expect; the freestanding stub has its own link. The
# Debian package links against the shared C library, so that its security updates reach them.
option(VANTOR_STATIC_PIE "Link the programs with -static-pie where the toolchain can" ON)
if(VANTOR_STATIC_PIE AND NOT VANTOR_SANITIZE AND NOT VANTOR_FUZZ)
  include(CheckCXXSourceRuns)
  set(CMAKE_REQUIRED_FLAGS -fPIE)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  check_cxx_source_runs("#include <string>
    int main(int, char** argv) { try { throw std::string(argv[0]); } catch (const std::string& s) {
      return s.empty(); } }" VANTOR_STATIC_PIE_RUNS)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
else()
  unset(VANTOR_STATIC_PIE_RUNS CACHE)
endif()

# An installed program: built by `programs` and installed in one place, so neither can miss it.
function(vantor_program name source)
  add_executable(${name} ${source})
  vantor_target_options(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(programs ${name})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  if(VANTOR_STATIC_PIE_RUNS)
    target_link_options(${name} PRIVATE -static-pie)
  elseif(NOT VANTOR_SANITIZE AND NOT VANTOR_FUZZ)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
