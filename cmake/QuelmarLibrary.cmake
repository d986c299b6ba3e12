# Every code folder is one static library made of the .cpp files directly inside it.
# New files are picked up without editing any CMakeLists (the glob is re-checked at build time).

set(QUELMAR_WARNINGS -Wall -Wextra -Wpedantic -Wno-psabi -Wsuggest-override -Woverloaded-virtual -Wshadow
                      -Wnon-virtual-dtor)
if(QUELMAR_WERROR)
  list(APPEND QUELMAR_WARNINGS -Werror)
endif()

add_library(quelmar_options INTERFACE)
target_compile_options(quelmar_options INTERFACE ${QUELMAR_WARNINGS})
target_include_directories(quelmar_options INTERFACE ${PROJECT_SOURCE_DIR})
if(QUELMAR_SANITIZE)
  target_compile_options(quelmar_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  # The checked standard library: bounds of operator[], front() of an empty container and the like.
  target_compile_definitions(quelmar_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(quelmar_options INTERFACE -fsanitize=address,undefined)
endif()
if(QUELMAR_FUZZ)
  # Coverage for libFuzzer in every library; only the harnesses link the fuzzer's own main.
  target_compile_options(quelmar_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# quelmar_library(<name> <folder> [DEPS <libs>...])
function(quelmar_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC quelmar_options ${ARG_DEPS})
  else()
    # A folder that holds only headers so far.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE quelmar_options ${ARG_DEPS})
  endif()
endfunction()

# quelmar_test(<name> <folder> [DEPS <libs>...]): one test program of every .cpp in tests/<folder>.
function(quelmar_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(quelmar_platform_headless IN_LIST ARG_DEPS)
    # Unscripted questions and dialogs fail the test (the headless back end's strict mode).
    list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/StrictPrompts.cpp)
  endif()
  # Failures print points as their coordinates, the same way in every file of the program.
  list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/PointPrinting.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/PointPrinting.h)
  target_link_libraries(${name} PRIVATE quelmar_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()
