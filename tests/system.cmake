# The platform's services. The wait runs in real time but briefly.
vyrn_add_test(test_delay
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_delay.cpp
  LIBS vyrn_system)

# The one-copy guard's claims in-process; the real programs' use of it is
# test_single_instance's (realtime).
vyrn_add_test(test_instance_guard
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_instance_guard.cpp
  LIBS vyrn_system)
if(NOT WIN32)
  add_dependencies(test_instance_guard guard_abuser)
endif()

# The sleep and shutdown lock and the wake-up watch, against a private bus
# daemon and a stand-in for logind; both test helpers serve other tests too.
if(NOT WIN32)
  add_executable(login1_stand_in ${CMAKE_CURRENT_LIST_DIR}/login1_stand_in.cpp)
  target_link_libraries(login1_stand_in PRIVATE Qt5::DBus)
  vyrn_precompile_qt(login1_stand_in core)

  add_library(vyrn_dbus_testlib STATIC
    ${CMAKE_CURRENT_LIST_DIR}/dbus_test_bus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dbus_test_bus.h)
  target_include_directories(vyrn_dbus_testlib PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(vyrn_dbus_testlib PUBLIC Qt5::Core vyrn_system)
  vyrn_precompile_qt(vyrn_dbus_testlib core)
  target_compile_definitions(vyrn_dbus_testlib PRIVATE VYRN_LOGIN1_STAND_IN="$<TARGET_FILE:login1_stand_in>")
  # Whoever links the helper needs the stand-in built.
  add_dependencies(vyrn_dbus_testlib login1_stand_in)

  # Most cases wait out the bus's deadline, a short one here (three parts at
  # once); one case each waits out the real 3 s in the real-time label.
  vyrn_add_test(test_sleep_inhibitor
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_sleep_inhibitor.cpp
    LIBS vyrn_system vyrn_dbus_testlib PARTS 3)
  vyrn_add_run(test_sleep_inhibitor_real_deadline test_sleep_inhibitor realtime
    ARGS "goes_on_without_a_lock:logind hangs" ENV VYRN_TEST_REAL_DEADLINE=1)

  vyrn_add_test(test_resume_watch
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resume_watch.cpp
    LIBS vyrn_system vyrn_dbus_testlib PARTS 3)
  vyrn_add_run(test_resume_watch_real_deadline test_resume_watch realtime
    ARGS "goes_on_without_wake_ups:silent unix:path=" ENV VYRN_TEST_REAL_DEADLINE=1)
endif()
