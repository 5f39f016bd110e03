# Helpers shared by every folder's CMakeLists.txt.

set(APRONIS_ROOT ${CMAKE_SOURCE_DIR})

function(apronis_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W3)
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # GCC 12 reports overlapping copies inside std::string concatenation that
  # cannot happen (a known false positive of its optimiser); keep the rest.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

if(APRONIS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "APRONIS_FUZZ needs clang (the \"test\" and \"fuzz\" presets set it)")
  endif()
  # Everything carries the fuzzer's coverage and the sanitizers, so that one
  # build serves the tests and the fuzz targets; only the fuzz targets link
  # libFuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(APRONIS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Data races between the host's thread and the workers (downloads, update check).
if(APRONIS_TSAN)
  if(APRONIS_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# apronis_system_sources(<list variable>)
# Keeps the sources of the system being built for: a file named *_win32.cpp
# is built only for Windows, one named *_posix.cpp only for the others.
macro(apronis_system_sources var)
  if(WIN32)
    list(FILTER ${var} EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER ${var} EXCLUDE REGEX "_win32\\.cpp$")
  endif()
endmacro()

# apronis_library(<name> DIR <folder> [DEPS <targets>...])
# A static library of every .cpp under <folder> (recursively).
function(apronis_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  apronis_system_sources(srcs)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    if(APRONIS_HOST_SDK_INCLUDE)
      # The host's own SDK header comes before ours (host/api/CMakeLists.txt).
      target_include_directories(${name} BEFORE PUBLIC ${APRONIS_HOST_SDK_INCLUDE})
    endif()
    target_include_directories(${name} PUBLIC ${APRONIS_ROOT} ${APRONIS_ROOT}/src)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    apronis_warnings(${name})
    if(COMMAND apronis_windows_pch)
      apronis_windows_pch(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${APRONIS_ROOT} ${APRONIS_ROOT}/src)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# apronis_host_program(<target>)
# A program that loads plug-in modules: the whole host simulator is linked in
# and exported, so that a module's undefined host symbols resolve against it.
# On Windows the program exports them and has an import library, as the real
# host does.
function(apronis_host_program target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,apronis_hostsim>")
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  if(WIN32)
    target_link_options(${target} PRIVATE -Wl,--export-all-symbols)
  endif()
endfunction()

# apronis_host_interface(<module target>)
# A plug-in module takes the host interface from the host program. On Linux
# the symbols stay undefined until the host loads the module, which binds to
# its own definitions first; on Windows the module links against the host
# program's import library (the simulator's here, the host's own in the real
# client).
function(apronis_host_interface target)
  if(APRONIS_HOST_SDK_DIR)
    # The host's own import library comes with the host interface target.
    return()
  elseif(WIN32)
    target_link_libraries(${target} PRIVATE apronis-sim)
    set_target_properties(${target} PROPERTIES PREFIX "")
  else()
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic)
  endif()
endfunction()

# apronis_test(<name> DIR <folder> [DEPS <targets>...])
# One GoogleTest program of every .cpp under <folder>; each test case is
# registered with CTest. Tests run with the working directory at the
# project root so fixtures are found as tests/<folder>/fixtures/...
# Sources under a plugin_module/ folder are plug-in modules the tests load,
# not part of the test program.
function(apronis_test name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/plugin_module/")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # Every test program can host a plug-in module (see apronis_host_program).
  list(REMOVE_ITEM A_DEPS apronis_hostsim)
  apronis_host_program(${name})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${APRONIS_ROOT} ${APRONIS_ROOT}/src ${APRONIS_ROOT}/tests)
  apronis_warnings(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${APRONIS_ROOT} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "APRONIS_SOURCE_DIR=${APRONIS_ROOT}")
endfunction()
