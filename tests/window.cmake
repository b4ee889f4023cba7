# The window tests run from a folder without the device library, so they also
# see the missing-library report; the tool's own tests use the real folder.
vyrn_add_test(test_window SOURCES test_window.cpp LIBS vyrn_ui vyrn_resources)
set_target_properties(test_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/nolib)

# The status line's words and colours, event by event, without the window.
vyrn_add_test(test_status_display SOURCES test_status_display.cpp LIBS vyrn_ui)

# Real starts of both programs, which mostly wait for a copy to stay up: three
# parts at once. Its one timing compares two starts made back to back.
vyrn_add_test(test_single_instance SOURCES test_single_instance.cpp LIBS vyrn_system vyrn_update vyrn_device
  LABEL realtime PARTS 3)
target_compile_definitions(test_single_instance PRIVATE VYRN_FOREIGN_LIBRARY="$<TARGET_FILE:ZLIB::ZLIB>")
add_dependencies(test_single_instance vyrn-updater vyrn-update dc)

# The guard's socket under attack, from another account (setup.sh test makes one
# when run as root) and from the same one.
add_executable(guard_abuser guard_abuser.cpp)
vyrn_add_test(test_guard_abuse SOURCES test_guard_abuse.cpp
  LIBS vyrn_ui vyrn_resources vyrn_sim_testlib vyrn_image_builder LABEL realtime PARTS 2)
add_dependencies(test_guard_abuse guard_abuser vyrn-update dc)
# As on a system with no face of Arial's metrics, where only the built-in one can draw the window like Arial.
set_property(TEST test_window APPEND PROPERTY ENVIRONMENT
  "FONTCONFIG_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fonts/without_arial_metrics.conf")

# The missing-library box's chooser copies a library into the program's folder,
# a folder of the test's own.
vyrn_add_test(test_library_choice SOURCES test_library_choice.cpp LIBS vyrn_ui vyrn_resources)
set_target_properties(test_library_choice PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/choose)
target_compile_definitions(test_library_choice PRIVATE VYRN_SIM_LIBRARY="$<TARGET_FILE:dc>"
  VYRN_FOREIGN_LIBRARY="$<TARGET_FILE:ZLIB::ZLIB>")
add_dependencies(test_library_choice dc)

# The real window on a virtual display, sent real signals at rest and mid-write.
if(UNIX)
  vyrn_add_test(test_window_signals SOURCES test_window_signals.cpp LIBS vyrn_image_builder
    LABEL realtime PARTS 3 TIMEOUT 300)
  add_dependencies(test_window_signals vyrn-updater dc)
endif()
