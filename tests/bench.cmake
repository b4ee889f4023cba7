# Not a test: scripts/bench.sh builds and runs it.
add_executable(bench-update EXCLUDE_FROM_ALL bench_update.cpp)
target_link_libraries(bench-update PRIVATE vyrn_update vyrn_device vyrn_sim_testlib vyrn_image_builder vyrn_test_support)
target_include_directories(bench-update PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(bench-update dc)

# The window's start-up against a bare Qt window (scripts/bench.sh startup).
if(NOT WIN32)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  add_executable(bench-startup EXCLUDE_FROM_ALL bench_startup.cpp)
  target_link_libraries(bench-startup PRIVATE PkgConfig::XCB)
  add_executable(bench-bare-window EXCLUDE_FROM_ALL bench_bare_window.cpp)
  target_link_libraries(bench-bare-window PRIVATE Qt5::Widgets)
else()
  # The same yardstick for the window under Wine (docs/windows.md).
  add_executable(bench-bare-window WIN32 EXCLUDE_FROM_ALL bench_bare_window.cpp)
  target_link_libraries(bench-bare-window PRIVATE Qt5::Widgets)
endif()
