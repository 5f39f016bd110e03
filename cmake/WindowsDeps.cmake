# Libraries of the Windows cross-build. nlohmann/json, {fmt} (header-only
# mode) and CLI11 are header-only and taken from the build machine's Debian
# packages through a folder holding just them, so no other Linux header is
# seen by the cross-compiler. GoogleTest is built from Debian's sources.

set(_apronis_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${_apronis_host_headers})
foreach(dir nlohmann fmt CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup-windows")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${_apronis_host_headers}/${dir} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${_apronis_host_headers})

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${_apronis_host_headers})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${_apronis_host_headers})

# Every Windows program and module: no min/max macros, and the C++ runtime
# linked in, so Wine (or Windows) needs no MinGW DLLs beside them.
add_compile_definitions(NOMINMAX _USE_MATH_DEFINES _WIN32_WINNT=0x0601)
add_link_options(-static -Wl,--exclude-libs,libpthread.a:libwinpthread.a:libgcc_eh.a:libgcc.a:libstdc++.a)

# GoogleTest built from Debian's sources (googletest), for the Windows tests.
macro(apronis_windows_gtest)
  if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(FATAL_ERROR "/usr/src/googletest is missing: run scripts/setup-windows")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endmacro()

# Programs and the DLLs they load sit in one folder, where Windows looks first.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# apronis_windows_pch(<target>)
# With mingw-w64, parsing <windows.h> is a third or more of a source's
# compile time: each library precompiles it once, with the standard headers
# most sources include. The Linux builds compile without, so a source that
# lacks an include of its own still fails there.
function(apronis_windows_pch target)
  if(MINGW)
    target_precompile_headers(${target} PRIVATE ${APRONIS_ROOT}/platform/types.h
      <algorithm> <array> <cmath> <cstdint> <optional> <string> <string_view>
      <unordered_map> <utility> <vector>)
  endif()
endfunction()
