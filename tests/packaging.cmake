# Builds both Debian packages from a fresh Release build of the source tree
# and checks them unpacked. It compiles everything once more: it runs alone,
# so timed tests don't share the cores with the compiler, and the label lets
# a quick run leave it out (ctest -LE packaging).
add_test(NAME test_packaging
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/test_packaging.sh ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION})
set_tests_properties(test_packaging PROPERTIES TIMEOUT 1800 RUN_SERIAL TRUE LABELS packaging
  ENVIRONMENT "VYRN_INSTANCE_NAME=${VYRN_TEST_INSTANCE_NAME}")
