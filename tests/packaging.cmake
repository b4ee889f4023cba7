# Builds both Debian packages from a Release build of the source tree and
# checks them unpacked. Its Release tree is kept below this build tree; the
# first run compiles everything once more. It runs alone, so timed tests
# don't share the cores with the compiler.
add_test(NAME test_packaging
  COMMAND ${VYRN_OWN_NAMESPACES} bash ${CMAKE_CURRENT_LIST_DIR}/test_packaging.sh ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION}
          ${CMAKE_BINARY_DIR}/packaging-release)
set_tests_properties(test_packaging PROPERTIES TIMEOUT 1800 RUN_SERIAL TRUE COST 55 LABELS packaging
  ENVIRONMENT "VYRN_INSTANCE_NAME=${VYRN_TEST_INSTANCE_NAME}")
