# The per-run update log.
vyrn_add_test(test_update_log
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_update_log.cpp
  LIBS vyrn_update)

vyrn_add_test(test_run_log SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_run_log.cpp LIBS vyrn_update)

# What a redacted report masks, and that the masks keep a recording whole.
vyrn_add_test(test_redaction SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_redaction.cpp LIBS vyrn_update vyrn_device)
