# The Ansible collection in contrib/ run by ansible-core against local hosts,
# each with its own simulated mouse, through the built vyrn-update: whole
# updates with the engine's real waits (about a minute), so a quick run can
# leave it out (ctest -LE ansible). It takes the one-copy guard like
# test_cli_process.
if(UNIX)
  find_package(Python3 COMPONENTS Interpreter)
  find_program(VYRN_ANSIBLE_PLAYBOOK ansible-playbook)
  if(Python3_Interpreter_FOUND AND VYRN_ANSIBLE_PLAYBOOK)
    add_test(NAME test_ansible
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_ansible.py
              ${CMAKE_BINARY_DIR}/bin ${CMAKE_SOURCE_DIR}/contrib/ansible)
    set_tests_properties(test_ansible PROPERTIES
      TIMEOUT 600 LABELS ansible RESOURCE_LOCK single_instance
      ENVIRONMENT "VYRN_SIM=;DBUS_SYSTEM_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/no-system-bus")
  else()
    message(STATUS "ansible-playbook not found: test_ansible left out (scripts/setup.sh installs ansible-core)")
  endif()
endif()
