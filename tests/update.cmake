# Unit tests of the widget-free update pieces.
vyrn_add_test(test_update_image
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_update_image.cpp ${CMAKE_CURRENT_LIST_DIR}/update_image_file.h
  LIBS vyrn_update)

vyrn_add_test(test_delay
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_delay.cpp
  LIBS vyrn_update)
