vyrn_add_test(test_resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resources.cpp
  LIBS vyrn_resources Qt5::Gui Qt5::Widgets)
# The Windows icon isn't in the collection, so the test reads it from the tree.
target_compile_definitions(test_resources PRIVATE
  VYRN_RESOURCES_SOURCE_DIR="${CMAKE_CURRENT_LIST_DIR}/../resources")
