# The five kinds of target. Each takes its sources from the calling folder.

# The .cpp files of the calling folder and below, less those of folders that are targets themselves.
function(folder_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB_RECURSE lists CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    file(GLOB_RECURSE foreign ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${foreign})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets `target` and whoever links it include the calling folder as "<folder>/file.h". Nobody else
# can, so an include against the arrows of docs/architecture.md fails the build.
function(publish_headers target)
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE folder)
  string(REGEX MATCH "/.*" name ${folder})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET name PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# markup_library(NAME [SHARED] USES target...)
# SHARED is for code whose state the host and its modules must have in common.
function(markup_library name)
  cmake_parse_arguments(arg "SHARED" "" "USES" ${ARGN})
  folder_sources(sources)
  if(arg_SHARED)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  publish_headers(${name})
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# markup_module(NAME FILE file-name USES target...)
# A library that is loaded at run time. It lies beside the programs under the given file name.
function(markup_module name)
  cmake_parse_arguments(arg "" "FILE" "USES" ${ARGN})
  folder_sources(sources)
  add_library(${name} MODULE ${sources})
  publish_headers(${name})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX "" OUTPUT_NAME ${arg_FILE}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  if(NOT MARKUP_SANITIZE)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# What every test runs with: no display, and none of the user's own files.
set(MARKUP_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen TMPDIR=${PROJECT_BINARY_DIR}/tmp
  HOME=${PROJECT_BINARY_DIR}/tmp XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/tmp XDG_STATE_HOME=${PROJECT_BINARY_DIR}/tmp
  XDG_RUNTIME_DIR=${PROJECT_BINARY_DIR}/tmp)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/tmp)
file(CHMOD ${PROJECT_BINARY_DIR}/tmp PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# markup_script_test(NAME command...)
function(markup_script_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${MARKUP_TEST_ENVIRONMENT}" TIMEOUT 600)
endfunction()

# markup_test(NAME USES target... [LOADS module...] [OWN_MAIN])
# One GoogleTest program from the folder's sources.
function(markup_test name)
  cmake_parse_arguments(arg "OWN_MAIN" "" "USES;LOADS" ${ARGN})
  folder_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_USES} test_support GTest::gmock)
  if(NOT arg_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  # Test bodies run once: optimising them costs far more time than it saves.
  target_compile_options(${name} PRIVATE -O0)
  if(arg_LOADS)
    add_dependencies(${name} ${arg_LOADS})
  endif()
  markup_script_test(${name} ${name})
endfunction()

# markup_benchmark(NAME USES target... [LOADS module...])
# The program bench-NAME from the folder's sources; scripts/bench runs them all.
function(markup_benchmark name)
  cmake_parse_arguments(arg "" "" "USES;LOADS" ${ARGN})
  if(MARKUP_SANITIZE)
    return()
  endif()
  folder_sources(sources)
  add_executable(bench-${name} ${sources})
  target_link_libraries(bench-${name} PRIVATE ${arg_USES} bench_support)
  if(arg_LOADS)
    add_dependencies(bench-${name} ${arg_LOADS})
  endif()
endfunction()

add_custom_target(fuzzers)

# markup_fuzzer(NAME USES target...)
# The program fuzz-NAME from the folder's sources, and a test that replays its corpus/ folder.
function(markup_fuzzer name)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  if(NOT MARKUP_FUZZ)
    return()
  endif()
  folder_sources(sources)
  add_executable(fuzz-${name} ${sources})
  target_link_libraries(fuzz-${name} PRIVATE ${arg_USES})
  target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers fuzz-${name})
  markup_script_test(fuzz-${name} fuzz-${name} -runs=0 ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
endfunction()
