# Unit tests of the widget-free update pieces. Those that drive the simulated
# mouse need libdc built beside them.
vyrn_add_test(test_update_image
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_update_image.cpp ${CMAKE_CURRENT_LIST_DIR}/update_image_file.h
  LIBS vyrn_update vyrn_device)

vyrn_add_test(test_firmware_records
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_firmware_records.cpp
  LIBS vyrn_update)

vyrn_add_test(test_rom_transfer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_rom_transfer.cpp ${CMAKE_CURRENT_LIST_DIR}/update_image_file.h
  LIBS vyrn_update vyrn_device vyrn_sim_testlib)
add_dependencies(test_rom_transfer dc)

vyrn_add_test(test_identity_stamp
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_identity_stamp.cpp
  LIBS vyrn_update vyrn_device vyrn_sim_testlib)
add_dependencies(test_identity_stamp dc)

# The update holds off sleep: against the private bus of the system tests.
if(NOT WIN32)
  vyrn_add_test(test_update_inhibit
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_update_inhibit.cpp
    LIBS vyrn_update vyrn_device vyrn_dbus_testlib vyrn_sim_testlib vyrn_image_builder)
  add_dependencies(test_update_inhibit dc)
  # A silent bus is waited out under a short deadline; once with the real 3 s.
  vyrn_add_run(test_update_inhibit_real_deadline test_update_inhibit realtime
    ARGS "goes_on_without_a_lock:bus that never answers" ENV VYRN_TEST_REAL_DEADLINE=1)
endif()

vyrn_add_test(test_presence_rules
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_presence_rules.cpp
  LIBS vyrn_update)

vyrn_add_test(test_library_check SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_library_check.cpp LIBS vyrn_update vyrn_device)
# The version record it reads is vyrn-update.exe's, beside it on Windows.
target_compile_definitions(test_library_check PRIVATE VYRN_VERSION="${PROJECT_VERSION}")
if(NOT WIN32)
  target_compile_definitions(test_library_check PRIVATE VYRN_SIM_LIBRARY="$<TARGET_FILE:dc>"
    VYRN_FOREIGN_LIBRARY="$<TARGET_FILE:ZLIB::ZLIB>")
  add_dependencies(test_library_check dc)
endif()

# Which device each call reaches when mice are plugged or pulled out around an
# update, through vyrn-sim and the state file.
vyrn_add_test(test_which_mouse
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_which_mouse.cpp
  LIBS vyrn_update vyrn_device vyrn_sim_testlib vyrn_image_builder)
add_dependencies(test_which_mouse dc vyrn-sim)

vyrn_add_test(test_progress_estimate SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_progress_estimate.cpp LIBS vyrn_update)
