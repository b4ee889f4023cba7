# cmake -DCLANG_FORMAT=… -DSOURCE_DIR=… -P check_format.cmake
# Links are not followed: a Wine prefix in a build tree links to the root.
cmake_policy(SET CMP0009 NEW)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
# Build trees inside the source tree hold generated code.
list(FILTER sources EXCLUDE REGEX "^(build[^/]*|\\.git)/")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE diff)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "not in the layout of .clang-format (run clang-format -i on these):\n${diff}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources in the layout of .clang-format")
