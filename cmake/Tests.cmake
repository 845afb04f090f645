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
# The frames of the application are heard by the real program that shows the dialogs, found beside the tests.
add_dependencies(engine_tests tessel-dialogs)
tessel_tests(board_tests FOLDERS tests/board USES board_support)
tessel_tests(tools_tests FOLDERS tests/tools USES board_support tools)
tessel_tests(game_tests FOLDERS tests/shell tests/economy tests/screens tests/activities tests/app tests/journeys
             USES game_support dialogs)

# Too long for ctest; `./check soak` runs it.
tessel_sources(soak_sources tests/soak)
add_executable(soak_tests ${soak_sources} cmake/empty.cpp)
target_link_libraries(soak_tests PRIVATE game_support GTest::gmock GTest::gtest_main)
add_dependencies(soak_tests content)

add_test(NAME ContentBuild COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tests/scripts/content_build_test.py)

tessel_sources(bench_sources bench)
add_executable(tessel-bench EXCLUDE_FROM_ALL bench/main.cpp ${bench_sources})
target_link_libraries(tessel-bench PRIVATE game_support benchmark::benchmark PkgConfig::SDL)
add_dependencies(tessel-bench content)

# With TESSEL_FUZZ these are libFuzzer programs; otherwise each replays the inputs in its folder of cases, as a test.
function(tessel_fuzzer name source)
  add_executable(fuzz_${name} tests/fuzz/${source})
  target_link_libraries(fuzz_${name} PRIVATE ${ARGN})
  add_dependencies(fuzz_${name} content)
  if(TESSEL_FUZZ)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(fuzz_${name} PRIVATE tests/fuzz/Replay.cpp)
    add_test(NAME FuzzCases.${name} COMMAND fuzz_${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/cases/${name})
  endif()
endfunction()
tessel_fuzzer(level LevelFuzzer.cpp board_support)
tessel_fuzzer(source SourceFuzzer.cpp engine_support tools)
tessel_fuzzer(legacy LegacyFuzzer.cpp engine_support tools)
tessel_fuzzer(template TemplateFuzzer.cpp engine_support)
tessel_fuzzer(host HostFuzzer.cpp game_support)

add_executable(tessel-playtest tests/playtest/main.cpp)
target_link_libraries(tessel-playtest PRIVATE board_support CLI11::CLI11)
add_dependencies(tessel-playtest content)
