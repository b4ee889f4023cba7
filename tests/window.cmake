# The window tests run from a folder without the device library, so they also
# see the missing-library report; the tool's own tests use the real folder.
vyrn_add_test(test_window SOURCES test_window.cpp LIBS vyrn_ui vyrn_resources)
set_target_properties(test_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/nolib)

vyrn_add_test(test_single_instance SOURCES test_single_instance.cpp LIBS Qt5::Core LOCK single_instance
  LABEL realtime)
add_dependencies(test_single_instance vyrn-updater vyrn-update)
# It times a start of the real tool: keep other tests off the cores meanwhile.
set_tests_properties(test_single_instance PROPERTIES RUN_SERIAL TRUE)
