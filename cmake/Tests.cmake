find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# What the tests of one layer share; each layer builds on the one below.
function(tessel_test_support name)
  tessel_module(${name} ${ARGN} PRECOMPILE <gtest/gtest.h>)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PUBLIC GTest::gtest)
endfunction()
tessel_test_support(engine_support FOLDERS tests/support EXCEPT tests/support/board tests/support/game USES engine)
set_source_files_properties(tests/support/Folders.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_DEFINITIONS
  "TESSEL_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";TESSEL_BUILD_DIR=\"${CMAKE_BINARY_DIR}\"")
tessel_test_support(board_support FOLDERS tests/support/board USES engine_support board)
tessel_test_support(game_support FOLDERS tests/support/game USES board_support app)

function(tessel_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  tessel_sources(sources ${ARG_FOLDERS})
  add_executable(${name} ${sources} cmake/empty.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name} PRIVATE ${TESSEL_PRECOMPILED} <gtest/gtest.h> <gmock/gmock.h>)
  add_dependencies(${name} content)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
tessel_tests(engine_tests FOLDERS tests/engine USES engine_support)
tessel_tests(board_tests FOLDERS tests/board USES board_support)
tessel_tests(tools_tests FOLDERS tests/tools USES board_support tools)
tessel_tests(game_tests FOLDERS tests/shell tests/economy tests/screens tests/activities tests/app tests/journeys
             USES game_support)

add_test(NAME ContentBuild COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tests/scripts/content_build_test.py)

tessel_sources(bench_sources bench)
add_executable(tessel-bench EXCLUDE_FROM_ALL bench/main.cpp ${bench_sources})
target_link_libraries(tessel-bench PRIVATE game_support benchmark::benchmark PkgConfig::SDL)
add_dependencies(tessel-bench content)
