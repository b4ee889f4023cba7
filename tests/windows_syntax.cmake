# The Windows code (Q_OS_WIN, _WIN32), type-checked on Linux with MinGW-w64,
# 64-bit and 32-bit (where __stdcall matters), against the build's Qt headers
# and with the build's own warnings, so a warning on a Windows-only line fails
# here as it would in a Windows build.
if(NOT WIN32)
  # The definitions that targets set for themselves.
  set(windows_syntax_options -std=c++${CMAKE_CXX_STANDARD} "-DVYRN_VERSION=\"${PROJECT_VERSION}\"")
  get_directory_property(build_options COMPILE_OPTIONS)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  foreach(option ${build_options} ${flags})
    if(option MATCHES "^-W")
      list(APPEND windows_syntax_options ${option})
    endif()
  endforeach()
  # System headers: Qt's export macros warn under MinGW. The Linux mkspec
  # folder is left out; only Qt's own sources include from it.
  set(qt_dirs ${Qt5Core_INCLUDE_DIRS} ${Qt5Gui_INCLUDE_DIRS} ${Qt5Widgets_INCLUDE_DIRS})
  list(REMOVE_DUPLICATES qt_dirs)
  foreach(dir ${qt_dirs})
    if(NOT dir MATCHES "/mkspecs/")
      list(APPEND windows_syntax_options -isystem ${dir})
    endif()
  endforeach()

  foreach(target x86_64 i686)
    add_test(NAME windows_syntax_${target}
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows_syntax.sh ${target}-w64-mingw32-g++-posix
              ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${windows_syntax_options})
    set_tests_properties(windows_syntax_${target} PROPERTIES SKIP_RETURN_CODE 77)
  endforeach()
endif()
