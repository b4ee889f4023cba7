# The device-library binding, against both simulated library builds.
vyrn_add_test(test_devices_handler
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_devices_handler.cpp
  LIBS vyrn_device vyrn_sim_testlib)
add_dependencies(test_devices_handler dc dc_nocb)
