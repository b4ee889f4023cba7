# The command line: its commands in-process against the simulated mouse, and
# the built program itself where only a separate process shows the behaviour
# (terminal, signals, the real guard, linked libraries).
# Its status --watch rows wait for the presence watch's looks: three parts at once.
vyrn_add_test(test_cli SOURCES test_cli.cpp json_lines.h update_outcomes.h verdict_cases.h
  LIBS vyrn_cli vyrn_resources vyrn_sim_testlib vyrn_image_builder PARTS 3)
add_dependencies(test_cli dc)
# Any loadable library without the device entry points.
target_compile_definitions(test_cli PRIVATE VYRN_FOREIGN_LIBRARY="$<TARGET_FILE:ZLIB::ZLIB>"
  VYRN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# What a command line asks for and what stop requests do, without running anything.
vyrn_add_test(test_command_line SOURCES test_command_line.cpp LIBS vyrn_cli)

if(UNIX)
  # Whole updates with real waits: four parts at once, as they mostly wait.
  vyrn_add_test(test_cli_process SOURCES test_cli_process.cpp json_lines.h
    LIBS vyrn_update vyrn_image_builder util LABEL realtime PARTS 4 TIMEOUT 300 SECONDS 25)
  add_dependencies(test_cli_process vyrn-update dc)
endif()

# The JSON form against its schema in docs/: a table of runs of the built
# program, and every line the command line tests above read (they keep them
# in VYRN_JSON_CAPTURE_DIR), so it runs after them.
find_package(Python3 COMPONENTS Interpreter)
if(UNIX AND Python3_Interpreter_FOUND)
  add_test(NAME test_json_schema
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_json_schema.py
            ${CMAKE_BINARY_DIR}/bin ${CMAKE_SOURCE_DIR}/docs/vyrn-update.schema.json ${VYRN_JSON_CAPTURE_DIR})
  set(schema_after test_cli_part1 test_cli_part2 test_cli_part3)
  foreach(part 1 2 3 4)
    list(APPEND schema_after test_cli_process_part${part})
  endforeach()
  set_tests_properties(test_json_schema PROPERTIES
    LABELS fast DEPENDS "${schema_after}"
    ENVIRONMENT "VYRN_SIM=;LC_ALL=C.UTF-8;LANGUAGE=;DBUS_SYSTEM_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/no-system-bus;VYRN_INSTANCE_NAME=${VYRN_TEST_INSTANCE_NAME}-test_json_schema")
endif()
