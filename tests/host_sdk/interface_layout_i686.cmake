# cmake -DCLANG=<clang++> -DSOURCE_DIR=<repository> -DWORK=<folder> -P interface_layout_i686.cmake
# Compiles interface_layout_i686.cpp for 32-bit Windows with the MSVC ABI
# (its size checks are static assertions) and compares its assembly with
# interface_layout_i686.txt: the probes' virtual tables slot by slot, and
# the linker names it must refer to.
set(here ${SOURCE_DIR}/tests/host_sdk)
set(asm ${WORK}/interface_layout_i686.s)
execute_process(
  COMMAND ${CLANG} --target=i686-pc-windows-msvc -std=c++20 -fno-rtti -isystem ${here}/msvc_i686
          -I${SOURCE_DIR} -S -o ${asm} ${here}/interface_layout_i686.cpp
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "interface_layout_i686.cpp does not compile for i686-pc-windows-msvc")
endif()

# The virtual tables in the assembly: a label, then one .long line a slot.
file(STRINGS ${asm} lines)
set(tables "")
set(in_table FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^\"\\?\\?_7([A-Za-z]+)@@6B@\":$")
    string(APPEND tables "${CMAKE_MATCH_1} vftable:\n")
    set(in_table TRUE)
  elseif(in_table AND line MATCHES "^\t\\.long\t\"([^\"]+)\"")
    string(APPEND tables "${CMAKE_MATCH_1}\n")
  else()
    set(in_table FALSE)
  endif()
endforeach()

# The kept list: the tables, then after "names:" the names the assembly must hold.
file(STRINGS ${here}/interface_layout_i686.txt kept)
set(expected "")
set(names "")
set(in_names FALSE)
foreach(line IN LISTS kept)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  elseif(line STREQUAL "names:")
    set(in_names TRUE)
  elseif(in_names)
    list(APPEND names "${line}")
  else()
    string(APPEND expected "${line}\n")
  endif()
endforeach()

if(NOT tables STREQUAL expected)
  message(FATAL_ERROR "The virtual tables differ from interface_layout_i686.txt.\n"
                      "Expected:\n${expected}\nFound:\n${tables}")
endif()
file(READ ${asm} text)
foreach(name IN LISTS names)
  string(FIND "${text}" "\"${name}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The assembly does not name ${name}")
  endif()
endforeach()
list(LENGTH names count)
message(STATUS "virtual tables and ${count} linker names as kept")
