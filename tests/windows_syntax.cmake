# The Windows code (Q_OS_WIN, _WIN32), type-checked on Linux with MinGW-w64,
# 64-bit and 32-bit (where __stdcall matters), against the build's Qt headers
# and with the build's own warnings, so a warning on a Windows-only line fails
# here as it would in a Windows build. Each compiler has a cross build tree of
# its own below windows-check/, made by the test's first run and reused.
if(NOT WIN32)
  set(windows_check_dir ${CMAKE_BINARY_DIR}/windows-check)
  set(warnings)
  get_directory_property(build_options COMPILE_OPTIONS)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  foreach(option ${build_options} ${flags})
    if(option MATCHES "^-W")
      list(APPEND warnings ${option})
    endif()
  endforeach()
  # The Linux mkspec folder is left out; only Qt's own sources include from it.
  set(qt_dirs ${Qt5Core_INCLUDE_DIRS} ${Qt5Gui_INCLUDE_DIRS} ${Qt5Widgets_INCLUDE_DIRS})
  list(REMOVE_DUPLICATES qt_dirs)
  list(FILTER qt_dirs EXCLUDE REGEX "/mkspecs/")
  # Rewritten only when it changes, so an unchanged tree stays checked.
  file(CONFIGURE OUTPUT ${windows_check_dir}/options.cmake @ONLY CONTENT [==[
set(VYRN_SOURCE_DIR "@CMAKE_SOURCE_DIR@")
set(VYRN_BINARY_DIR "@CMAKE_BINARY_DIR@")
set(VYRN_FOLDERS app ui update system device cli translations)
set(VYRN_CXX_STANDARD @CMAKE_CXX_STANDARD@)
# The definitions that targets set for themselves.
set(VYRN_DEFINITIONS [=[VYRN_VERSION="@PROJECT_VERSION@"]=])
set(VYRN_WARNINGS "@warnings@")
set(VYRN_QT_INCLUDE_DIRS "@qt_dirs@")
set(VYRN_PCH_HEADERS "@VYRN_PCH_WIDGETS@")
]==])

  foreach(target x86_64 i686)
    add_test(NAME windows_syntax_${target}
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows_syntax/check.sh ${target}-w64-mingw32
              ${CMAKE_SOURCE_DIR} ${windows_check_dir}/${target} ${windows_check_dir}/options.cmake)
    set_tests_properties(windows_syntax_${target} PROPERTIES SKIP_RETURN_CODE 77 LABELS windows COST 50
                         FIXTURES_SETUP windows_tree_${target})
  endforeach()
  # Run under Wine, so with the Wine tests: making a prefix takes the cores
  # for a while, which the real-time tests beside it could not spare. The
  # 32-bit one is skipped, and says so, where no 32-bit code runs.
  foreach(target x86_64 i686)
    set(name windows_library_reload)
    if(target STREQUAL i686)
      set(name windows_library_reload32)
    endif()
    add_test(NAME ${name}
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows_syntax/reload.sh ${target}-w64-mingw32 ${windows_check_dir}/${target})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS wine FIXTURES_REQUIRED windows_tree_${target})
  endforeach()
endif()
