# Tests of the simulated device library and the image tool, and the helper
# other tests use to drive the simulated mouse.

add_library(vyrn_sim_testlib STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sim_library.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sim_library.h)
target_include_directories(vyrn_sim_testlib PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vyrn_sim_testlib PUBLIC Qt5::Core vyrn_dc_api)
vyrn_precompile_qt(vyrn_sim_testlib core)
# Whoever links the helper needs the libraries it loads, built.
add_dependencies(vyrn_sim_testlib dc dc_nocb)

if(NOT WIN32)
  vyrn_add_test(test_sim
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_sim.cpp
    LIBS vyrn_sim_testlib vyrn_image_builder)
  add_dependencies(test_sim vyrn-image)
endif()

# The recordings of tests/recordings/ replayed through the engine and the
# command line; a recording from a real mouse joins the table in the source.
vyrn_add_test(test_replay SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_replay.cpp
  LIBS vyrn_replay_run vyrn_cli vyrn_resources vyrn_sim_testlib)
add_dependencies(test_replay vyrn-image)
target_compile_definitions(test_replay PRIVATE VYRN_RECORDINGS_DIR="${CMAKE_CURRENT_LIST_DIR}/recordings")

# The same recordings through the window.
if(NOT WIN32)
  vyrn_add_test(test_replay_window SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_replay_window.cpp
    LIBS vyrn_ui vyrn_resources vyrn_sim_testlib)
  add_dependencies(test_replay_window dc vyrn-image)
  target_compile_definitions(test_replay_window PRIVATE VYRN_RECORDINGS_DIR="${CMAKE_CURRENT_LIST_DIR}/recordings")
endif()
