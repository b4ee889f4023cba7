# Every C++ source of the tree in the layout .clang-format gives; a diff names
# the file and line to run clang-format on.
find_program(VYRN_CLANG_FORMAT clang-format)
if(VYRN_CLANG_FORMAT)
  add_test(NAME test_format
    COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${VYRN_CLANG_FORMAT} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DCHECKED=${CMAKE_BINARY_DIR}/format-checked.txt -P ${CMAKE_CURRENT_LIST_DIR}/check_format.cmake)
  set_tests_properties(test_format PROPERTIES LABELS fast)
endif()
