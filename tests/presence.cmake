# Presence: the simulated mouse plugged and unplugged through vyrn-sim while
# the window (in-process) and vyrn-update status --watch (the built program)
# look on; resume from sleep through a private bus. Its latencies are real
# time: two parts at once, each with its own one-copy guard for status --watch.
if(UNIX)
  vyrn_add_test(test_presence SOURCES test_presence.cpp json_lines.h
    LIBS vyrn_ui vyrn_device vyrn_resources vyrn_sim_testlib vyrn_dbus_testlib vyrn_image_builder Qt5::DBus
    LABEL realtime PARTS 2 TIMEOUT 300 SECONDS 30)
  add_dependencies(test_presence dc dc_nocb vyrn-sim vyrn-update vyrn-image)
  # Any loadable library without the device entry points.
  target_compile_definitions(test_presence PRIVATE VYRN_FOREIGN_LIBRARY="$<TARGET_FILE:ZLIB::ZLIB>")
endif()
