# The Ansible collection in contrib/ run by ansible-core against local hosts,
# each with its own simulated mouse, through the built vyrn-update: whole
# updates with the engine's real waits (about a minute), so a quick run can
# leave it out (ctest -LE ansible).
if(UNIX)
  find_package(Python3 COMPONENTS Interpreter)
  find_program(VYRN_ANSIBLE_PLAYBOOK ansible-playbook)
  if(Python3_Interpreter_FOUND AND VYRN_ANSIBLE_PLAYBOOK)
    # Five parts at once, one test each (VYRN_TEST_PART), each with its own
    # one-copy guard, and each host of a fleet with one of its own, as hosts on
    # machines of their own have.
    # They mostly wait, the rollout up to a minute: started among the first (COST).
    foreach(part 1 2 3 4 5)
      add_test(NAME test_ansible_part${part}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_ansible.py
                ${CMAKE_BINARY_DIR}/bin ${CMAKE_SOURCE_DIR}/contrib/ansible)
      set_tests_properties(test_ansible_part${part} PROPERTIES
        TIMEOUT 600 LABELS ansible COST 40
        ENVIRONMENT "VYRN_SIM=;DBUS_SYSTEM_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/no-system-bus;VYRN_INSTANCE_NAME=${VYRN_TEST_INSTANCE_NAME}-test_ansible_part${part};VYRN_TEST_PART=${part}/5")
    endforeach()
  else()
    message(STATUS "ansible-playbook not found: test_ansible left out (scripts/setup.sh test installs ansible-core)")
  endif()
endif()
