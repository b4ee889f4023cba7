# The command line: its commands in-process against the simulated mouse, and
# the built program itself where only a separate process shows the behaviour
# (terminal, signals, the real guard, linked libraries).
vyrn_add_test(test_cli SOURCES test_cli.cpp json_lines.h update_outcomes.h
  LIBS vyrn_cli vyrn_resources vyrn_sim_testlib vyrn_image_builder)
add_dependencies(test_cli dc)
# Any loadable library without the device entry points.
target_compile_definitions(test_cli PRIVATE VYRN_FOREIGN_LIBRARY="$<TARGET_FILE:ZLIB::ZLIB>")

if(UNIX)
  # Whole updates with real waits: four parts at once, as they mostly wait.
  vyrn_add_test(test_cli_process SOURCES test_cli_process.cpp json_lines.h
    LIBS vyrn_update vyrn_image_builder util LABEL realtime PARTS 4 TIMEOUT 300 SECONDS 25)
  add_dependencies(test_cli_process vyrn-update dc)
endif()
