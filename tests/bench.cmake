# Not a test: scripts/bench.sh builds and runs it.
add_executable(bench-update EXCLUDE_FROM_ALL bench_update.cpp)
target_link_libraries(bench-update PRIVATE vyrn_update vyrn_device vyrn_sim_testlib vyrn_image_builder vyrn_test_support)
target_include_directories(bench-update PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(bench-update dc)
