# cmake -DCLANG_FORMAT=… -DSOURCE_DIR=… [-DCHECKED=FILE] -P check_format.cmake
# Links are not followed: a Wine prefix in a build tree links to the root.
# With CHECKED, a source already found in the layout (the same content under
# the same name, with the same clang-format and .clang-format) is not checked
# again: checking every source took most of a second of each quick run.
cmake_minimum_required(VERSION 3.25)
cmake_policy(SET CMP0009 NEW)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
# Build trees inside the source tree hold generated code.
list(FILTER sources EXCLUDE REGEX "^(build[^/]*|\\.git)/")

execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE tool OUTPUT_STRIP_TRAILING_WHITESPACE)
file(SHA256 ${SOURCE_DIR}/.clang-format style)
set(key "${tool} ${style}")
set(known "")
if(CHECKED AND EXISTS ${CHECKED})
  file(STRINGS ${CHECKED} lines)
  list(POP_FRONT lines first)
  if(first STREQUAL key)
    set(known ${lines})
  endif()
endif()
set(entries "")
set(unchecked "")
foreach(source ${sources})
  file(SHA256 ${SOURCE_DIR}/${source} hash)
  set(entry "${hash} ${source}")
  list(APPEND entries "${entry}")
  if(NOT entry IN_LIST known)
    list(APPEND unchecked ${source})
  endif()
endforeach()

if(unchecked)
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${unchecked}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE diff)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "not in the layout of .clang-format (run clang-format -i on these):\n${diff}")
  endif()
endif()
if(CHECKED)
  list(JOIN entries "\n" text)
  file(WRITE ${CHECKED} "${key}\n${text}\n")
endif()
list(LENGTH sources count)
list(LENGTH unchecked fresh)
message(STATUS "${count} sources in the layout of .clang-format (${fresh} checked now)")
