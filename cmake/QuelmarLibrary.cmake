# Every code folder is one static library made of the .cpp files directly inside it.
# New files are picked up without editing any CMakeLists (the glob is re-checked at build time).

set(QUELMAR_WARNINGS -Wall -Wextra -Wpedantic -Wno-psabi -Wsuggest-override -Woverloaded-virtual -Wshadow
                      -Wnon-virtual-dtor)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC (Debian 12's, the program's own build) counts every member a designated initializer leaves at its default
  # as missing, though that is how the command and step rows are written (clang, the test build's compiler, still
  # warns about positional initializers that fall short); and at -O2 it reports overlapping copies of absurd sizes
  # inside std::string's own operator+ (GCC bug 105329).
  list(APPEND QUELMAR_WARNINGS -Wno-missing-field-initializers -Wno-restrict)
endif()
if(QUELMAR_WERROR)
  list(APPEND QUELMAR_WARNINGS -Werror)
endif()

add_library(quelmar_options INTERFACE)
target_compile_options(quelmar_options INTERFACE ${QUELMAR_WARNINGS})
# Nothing reads errno after a math function. Without this every rounding of an extended real to an integer (each
# coordinate of every primitive painted) is a library call, and every square root checks for a negative argument.
target_compile_options(quelmar_options INTERFACE -fno-math-errno)
if(QUELMAR_SANITIZE)
  target_compile_options(quelmar_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  # The checked standard library: bounds of operator[], front() of an empty container and the like.
  target_compile_definitions(quelmar_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(quelmar_options INTERFACE -fsanitize=address,undefined)
endif()
# Coverage for libFuzzer in the product's libraries only (quelmar_fuzz_coverage), not in the test programs that
# link the same libraries; only the harnesses link the fuzzer's own main.
function(quelmar_fuzz_coverage target)
  if(QUELMAR_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# Every library sees only its own folder and the folders of the libraries it uses (transitively): its include
# path is a folder of its own below build/layers/ that holds links to exactly those folders' headers, so an include
# of a folder above it does not compile. Headers are linked one by one, since a folder's code subfolders
# (draw/pictures in draw/, space/solids in space/) may stand elsewhere in the graph than their parent.
#
# quelmar_header_view(<target> <folders>...): makes the view and puts it on the target's include path.
function(quelmar_header_view target)
  set(view ${PROJECT_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${view})
  foreach(folder ${ARGN})
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    file(MAKE_DIRECTORY ${view}/${folder})
    foreach(header ${headers})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${view}/${folder}/${header} SYMBOLIC)
    endforeach()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    # A folder of headers only: nothing of its own is compiled.
    return()
  endif()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# The folders a target may include: its own and, transitively, those of the libraries it uses (those made by
# quelmar_library or given QUELMAR_FOLDER and QUELMAR_DEPS by hand).
function(quelmar_visible_folders out folder)
  set(folders ${folder})
  set(open ${ARGN})
  set(seen "")
  while(open)
    list(POP_FRONT open dep)
    if(dep IN_LIST seen OR NOT TARGET ${dep})
      continue()
    endif()
    list(APPEND seen ${dep})
    get_target_property(dep_folder ${dep} QUELMAR_FOLDER)
    if(NOT dep_folder)
      continue()
    endif()
    list(APPEND folders ${dep_folder})
    get_target_property(dep_deps ${dep} QUELMAR_DEPS)
    if(dep_deps)
      list(APPEND open ${dep_deps})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Makes the header view of a target once every library is defined (libraries are added bottom first, but a
# folder's code subfolder may be added after a library that uses it).
function(quelmar_deferred_view target folder)
  quelmar_visible_folders(folders ${folder} ${ARGN})
  quelmar_header_view(${target} ${folders})
endfunction()

# quelmar_layered(<target> <folder> <libs>...): the target's view is its folder and those of the libraries.
function(quelmar_layered target folder)
  set_target_properties(${target} PROPERTIES QUELMAR_FOLDER "${folder}" QUELMAR_DEPS "${ARGN}")
  cmake_language(EVAL CODE "
    cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL quelmar_deferred_view \"${target}\" \"${folder}\" ${ARGN})")
endfunction()

# quelmar_library(<name> <folder> [DEPS <libs>...])
function(quelmar_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC quelmar_options ${ARG_DEPS})
    quelmar_fuzz_coverage(${name})
  else()
    # A folder that holds only headers so far.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE quelmar_options ${ARG_DEPS})
  endif()
  quelmar_layered(${name} ${folder} ${ARG_DEPS})
endfunction()

# Programs outside the layers (tests, benchmarks, fuzz harnesses, build tools) include any folder from the
# repository root.
function(quelmar_sees_everything target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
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
  quelmar_sees_everything(${name})
  # Every file starts from the tests' prelude (GoogleTest, GoogleMock, common standard headers, how points print),
  # precompiled once for the program.
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TestPrelude.h)
  # Test code is compiled without optimisation: it is most of what CI compiles and little of what it runs (the
  # product's libraries keep their optimisation), and -O0 compiles it in about half the time.
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  target_link_libraries(${name} PRIVATE quelmar_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()
