# Runs from the folder without the device library, so the window shows its
# missing-library box in every language.
vyrn_add_test(test_translations SOURCES test_translations.cpp LIBS vyrn_ui vyrn_resources vyrn_translations vyrn_help_text)
set_target_properties(test_translations PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/nolib)
string(REPLACE ";" "," languages "${VYRN_LANGUAGES}")
target_compile_definitions(test_translations PRIVATE
  VYRN_TRANSLATIONS_DIR="${CMAKE_SOURCE_DIR}/translations"
  VYRN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  VYRN_LUPDATE="$<TARGET_FILE:Qt5::lupdate>"
  VYRN_CLI_PATH="$<TARGET_FILE:vyrn-update>"
  VYRN_WINDOW_PATH="$<TARGET_FILE:vyrn-updater>"
  VYRN_IMAGE_TOOL_PATH="$<TARGET_FILE:vyrn-image>"
  VYRN_SIM_TOOL_PATH="$<TARGET_FILE:vyrn-sim>"
  VYRN_LANGUAGES="${languages}")
add_dependencies(test_translations vyrn-update vyrn-updater vyrn-image vyrn-sim dc)
