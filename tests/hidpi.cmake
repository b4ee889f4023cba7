# The same test at the scales a desktop uses: plain, 125 %, 150 %, 175 % and 200 %.
vyrn_add_test(test_hidpi SOURCES test_hidpi.cpp LIBS vyrn_ui vyrn_resources)
get_test_property(test_hidpi ENVIRONMENT hidpi_environment)
set_tests_properties(test_hidpi PROPERTIES ENVIRONMENT "${hidpi_environment};QT_SCALE_FACTOR=1")
foreach(scale 1.25 1.5 1.75 2)
  add_test(NAME test_hidpi_${scale} COMMAND test_hidpi)
  set_tests_properties(test_hidpi_${scale} PROPERTIES
    ENVIRONMENT "${hidpi_environment};QT_SCALE_FACTOR=${scale}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endforeach()
