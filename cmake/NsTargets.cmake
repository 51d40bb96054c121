# Helpers that give every target of ours the same warnings and sanitizer flags.

set(NS_WARNINGS -Wall -Wextra -Werror)
# g++ 12 at -O2 and above reports impossible overlaps inside std::string (a known false positive).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND NS_WARNINGS -Wno-restrict)
endif()
if(NS_SANITIZE)
  set(NS_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
endif()

function(ns_apply_flags target)
  target_compile_options(${target} PRIVATE ${NS_WARNINGS} ${NS_SANITIZER_FLAGS})
  target_link_options(${target} PRIVATE ${NS_SANITIZER_FLAGS})
endfunction()

# ns_library(name SOURCES ... DEPS ...): a static library of ours rooted at the source tree, so
# includes read "engine/core/GameObject.h" or "game/battle/GameManager.h".
function(ns_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  ns_apply_flags(${name})
  if(NS_SANITIZE)
    target_link_options(${name} INTERFACE ${NS_SANITIZER_FLAGS})
  endif()
endfunction()

# ns_test(name SOURCES ... DEPS ...): one GoogleTest executable, its cases registered with CTest.
function(ns_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    NS_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    NS_BUILD_ASSETS="${NS_ASSETS_OUT}")
  ns_apply_flags(${name})
  # The user's own data folder is out of reach: a test that forgets to choose a data folder of its
  # own writes into NS_TESTS_DATA_HOME, which the run checks at its end (tests/CMakeLists.txt).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1"
    ENVIRONMENT_MODIFICATION "XDG_DATA_HOME=set:${NS_TESTS_DATA_HOME}"
    FIXTURES_REQUIRED default_data_home)
endfunction()

# ns_bench(name SOURCES ... DEPS ...): one Google Benchmark program (run by hand, never by ctest).
function(ns_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE NS_BUILD_ASSETS="${NS_ASSETS_OUT}")
  ns_apply_flags(${name})
endfunction()

# Adds each listed sub-folder. A listed folder without a CMakeLists.txt stops the configure: a
# module list names exactly the modules there are.
macro(ns_add_modules)
  foreach(dir ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      file(RELATIVE_PATH ns_missing_module ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      message(FATAL_ERROR "module folder ${ns_missing_module} is listed but has no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
  endforeach()
endmacro()
