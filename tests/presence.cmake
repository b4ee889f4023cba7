# Presence: the simulated mouse plugged and unplugged through vyrn-sim while
# the window (in-process) and vyrn-update status --watch (the built program)
# look on; resume from sleep through a private bus. status --watch takes the
# one-copy guard, so it never runs beside another test that does.
if(UNIX)
  vyrn_add_test(test_presence SOURCES test_presence.cpp json_lines.h
    LIBS vyrn_ui vyrn_resources vyrn_sim_testlib vyrn_dbus_testlib vyrn_image_builder Qt5::DBus
    LOCK single_instance)
  add_dependencies(test_presence dc dc_nocb vyrn-sim vyrn-update vyrn-image)
  # Any loadable library without the device entry points.
  target_compile_definitions(test_presence PRIVATE VYRN_FOREIGN_LIBRARY="$<TARGET_FILE:ZLIB::ZLIB>")
  set_tests_properties(test_presence PROPERTIES TIMEOUT 300)
endif()
