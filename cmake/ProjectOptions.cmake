# Warnings and sanitizers apply to project targets only, never to system headers.
add_library(regolith_options INTERFACE)
target_compile_options(regolith_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(regolith_options INTERFACE REGOLITH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
if(REGOLITH_SANITIZE)
  target_compile_options(regolith_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(regolith_options INTERFACE -fsanitize=address,undefined)
endif()

# One static library per source folder: regolith_module(NAME DIR DEPS...)
function(regolith_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC regolith_options ${ARGN})
endfunction()

# One test executable per folder of tests/: regolith_test(NAME DIR DEPS...)
function(regolith_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
