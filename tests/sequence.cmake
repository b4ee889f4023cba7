vyrn_add_test(test_update_sequence SOURCES test_update_sequence.cpp update_outcomes.h LIBS vyrn_ui vyrn_resources vyrn_sim_testlib vyrn_image_builder)
add_dependencies(test_update_sequence dc)
if(NOT WIN32)
  vyrn_add_test(test_end_to_end SOURCES test_end_to_end.cpp LIBS vyrn_ui vyrn_resources vyrn_sim_testlib vyrn_image_builder
    LABEL realtime SECONDS 18)
  add_dependencies(test_end_to_end dc)
  # A whole update with real waits.
  set_tests_properties(test_end_to_end PROPERTIES TIMEOUT 300)
  vyrn_add_test(test_update_feedback SOURCES test_update_feedback.cpp update_outcomes.h verdict_cases.h LIBS vyrn_ui vyrn_resources vyrn_sim_testlib vyrn_image_builder)
  add_dependencies(test_update_feedback dc)
  vyrn_add_run(test_update_feedback_real_wait test_update_feedback realtime
    ARGS default_wait_takes_real_time ENV VYRN_TEST_REAL_TIME=1)
  # Any loadable library without the device entry points.
  target_compile_definitions(test_update_feedback PRIVATE VYRN_FOREIGN_LIBRARY="$<TARGET_FILE:ZLIB::ZLIB>")
endif()
vyrn_add_test(test_image_choice SOURCES test_image_choice.cpp LIBS vyrn_ui vyrn_resources vyrn_sim_testlib vyrn_image_builder)
add_dependencies(test_image_choice dc vyrn-updater)
