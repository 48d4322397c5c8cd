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
endfunction()

# A library made of every .cpp directly in the calling folder.
function(vantor_folder_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  vantor_target_options(${name})
endfunction()

# A program: one thin main over the libraries. Release programs carry their own C++ runtime:
# the dynamic loader binding libstdc++'s symbols took a good part of every short run (the game
# is started through command.com twice). The C library stays shared; the sanitizer and fuzz
# builds keep the shared runtimes that their own runtimes expect.
function(vantor_program name source)
  add_executable(${name} ${source})
  vantor_target_options(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(programs ${name})
  if(NOT VANTOR_SANITIZE AND NOT VANTOR_FUZZ)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
