# The Windows builds that scripts/windows.sh leaves in build-windows/ (32-bit,
# the product) and build-windows64/ (64-bit, the twin that runs under Wine on
# every machine); scripts/test.sh makes both first when the wine label runs.
# Their files are read back, and the programs run under Wine in each tree's
# prefix: the 32-bit ones only where the machine runs 32-bit code.
if(NOT WIN32)
  set(vyrn_windows64 ${CMAKE_SOURCE_DIR}/build-windows64)
  set(vyrn_wine_prefix ${vyrn_windows64}/wine-prefix)
  set(vyrn_windows32 ${CMAKE_SOURCE_DIR}/build-windows)
  set(vyrn_wine32_prefix ${vyrn_windows32}/wine-prefix)

  vyrn_add_test(test_windows_build SOURCES test_windows_build.cpp LABEL wine)
  target_compile_definitions(test_windows_build PRIVATE VYRN_WINDOWS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VYRN_LINUX_DC="$<TARGET_FILE:dc>" VYRN_LINUX_DC_NOCB="$<TARGET_FILE:dc_nocb>")
  add_dependencies(test_windows_build dc dc_nocb)

  # Each tree's own run of the Wine tests: the 64-bit twin as <test>, the
  # 32-bit product as <test>32 (it skips, and says so, where no 32-bit code
  # runs). Each its own prefix, one test at a time in it.
  set(vyrn_runs_32bit ${CMAKE_SOURCE_DIR}/scripts/runs_32bit.sh)
  function(vyrn_wine_tree_test name bits)
    cmake_parse_arguments(W "" "" "TEST;DEFINITIONS;DEPENDS" ${ARGN})
    set(tree_dir ${vyrn_windows64})
    set(target ${name})
    if(bits EQUAL 32)
      set(tree_dir ${vyrn_windows32})
      set(target ${name}32)
    endif()
    vyrn_add_test(${target} ${W_TEST})
    target_compile_definitions(${target} PRIVATE VYRN_WINDOWS_BITS=${bits} VYRN_RUNS_32BIT_PROBE="${vyrn_runs_32bit}"
      VYRN_WINDOWS_TREE="${tree_dir}" VYRN_WINDOWS_BIN="${tree_dir}/bin" VYRN_WINE_PREFIX="${tree_dir}/wine-prefix"
      ${W_DEFINITIONS})
    if(W_DEPENDS)
      add_dependencies(${target} ${W_DEPENDS})
    endif()
  endfunction()

  foreach(bits 64 32)
    # A DLL of the other bitness, which the tree's programs cannot load.
    set(other_compiler i686-w64-mingw32-gcc-posix)
    if(bits EQUAL 32)
      set(other_compiler x86_64-w64-mingw32-gcc-posix)
    endif()
    set(wrong_bitness ${CMAKE_CURRENT_BINARY_DIR}/wrong-bitness-for-${bits}/libdc.dll)
    add_custom_command(OUTPUT ${wrong_bitness}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/wrong-bitness-for-${bits}
      COMMAND sh -c "echo 'int vyrn_placeholder;' | ${other_compiler} -x c - -shared -o \"$1\"" sh ${wrong_bitness}
      VERBATIM)
    add_custom_target(vyrn_wrong_bitness_library${bits} DEPENDS ${wrong_bitness})

    vyrn_wine_tree_test(test_wine_cli ${bits}
      TEST SOURCES test_wine_cli.cpp json_lines.h wine_tree.h LIBS vyrn_image_builder util LABEL wine PARTS 2
           TIMEOUT 600 SECONDS 60
      DEFINITIONS VYRN_WRONG_BITNESS_LIBRARY="${wrong_bitness}" DEPENDS vyrn_wrong_bitness_library${bits})
    # The window on a virtual display of its own, beside the Linux window.
    vyrn_wine_tree_test(test_wine_window ${bits}
      TEST SOURCES test_wine_window.cpp wine_tree.h LIBS Qt5::Gui LABEL wine TIMEOUT 900 SECONDS 120
      DEFINITIONS VYRN_LINUX_BIN="${CMAKE_BINARY_DIR}/bin" DEPENDS vyrn-updater dc)
    # Recordings made on one platform replayed on the other.
    vyrn_wine_tree_test(test_wine_replay ${bits}
      TEST SOURCES test_wine_replay.cpp wine_tree.h LIBS vyrn_replay_run vyrn_resources vyrn_sim_testlib LABEL wine
           TIMEOUT 600 SECONDS 40
      DEFINITIONS VYRN_RECORDINGS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/recordings" DEPENDS dc vyrn-image)
  endforeach()

  # Stand-ins for libraries a user may point the installer at, in each
  # bitness: one with every entry point of dc_api.h (as the vendor's has), one
  # without dcAsk; a program that tells whether the one-copy guard is held, and
  # one that tells whether a label of a window shows all of its text.
  set(stand_in_dir ${CMAKE_CURRENT_BINARY_DIR}/library-stand-ins)
  set(stand_in_source ${CMAKE_CURRENT_SOURCE_DIR}/library_stand_in.cpp)
  set(stand_ins)
  foreach(arch i686 x86_64)
    set(compiler ${arch}-w64-mingw32-g++-posix)
    set(out ${stand_in_dir}/${arch})
    set(stand_in ${compiler} -std=c++17 -shared -static -I${CMAKE_SOURCE_DIR}/device ${stand_in_source})
    add_custom_command(OUTPUT ${out}/vendor.dll ${out}/incomplete.dll ${out}/wine_guard_held.exe
                              ${out}/wine_text_fits.exe
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND ${stand_in} -o ${out}/vendor.dll
      COMMAND ${stand_in} -DdcAsk=withheld -o ${out}/incomplete.dll
      COMMAND ${arch}-w64-mingw32-gcc-posix -municode ${CMAKE_CURRENT_SOURCE_DIR}/wine_guard_held.c
              -o ${out}/wine_guard_held.exe
      COMMAND ${arch}-w64-mingw32-gcc-posix -municode ${CMAKE_CURRENT_SOURCE_DIR}/wine_text_fits.c
              -lgdi32 -o ${out}/wine_text_fits.exe
      DEPENDS ${stand_in_source} ${CMAKE_SOURCE_DIR}/device/dc_api.h ${CMAKE_CURRENT_SOURCE_DIR}/wine_guard_held.c
              ${CMAKE_CURRENT_SOURCE_DIR}/wine_text_fits.c
      VERBATIM)
    list(APPEND stand_ins ${out}/vendor.dll ${out}/incomplete.dll ${out}/wine_guard_held.exe ${out}/wine_text_fits.exe)
  endforeach()
  add_custom_target(vyrn_library_stand_ins DEPENDS ${stand_ins})

  foreach(bits 64 32)
    vyrn_wine_tree_test(test_wine_installer ${bits}
      TEST SOURCES test_wine_installer.cpp wine_tree.h LABEL wine TIMEOUT 900 SECONDS 120
      DEFINITIONS VYRN_VERSION="${PROJECT_VERSION}" VYRN_STAND_INS="${stand_in_dir}" DEPENDS vyrn_library_stand_ins)
  endforeach()

  # One Wine prefix (one wineserver, one state folder): one test at a time.
  set_tests_properties(test_wine_cli_part1 test_wine_cli_part2 test_wine_installer test_wine_window test_wine_replay
    PROPERTIES RESOURCE_LOCK wine_prefix_state)
  set_tests_properties(test_wine_cli32_part1 test_wine_cli32_part2 test_wine_installer32 test_wine_window32
    test_wine_replay32 PROPERTIES RESOURCE_LOCK wine32_prefix_state)

  # The Windows build's own unit tests, as Windows programs under Wine, in
  # each tree: wine_<name> the 64-bit one, wine32_<name> the 32-bit product
  # (skipped, and said so, where the machine runs no 32-bit code). Those with
  # widgets take Qt's display-less platform by argument, since Wine passes no
  # QT_* variable on. One prefix, one state folder: one test at a time in each.
  include(${CMAKE_CURRENT_SOURCE_DIR}/windows_units.cmake)
  set(widget_tests test_resources test_update_sequence)
  set(runner ${CMAKE_CURRENT_SOURCE_DIR}/run_under_wine.sh)
  foreach(tree 64 32)
    if(tree STREQUAL 64)
      set(prefix wine_)
      set(tree_dir ${vyrn_windows64})
      set(runner_options ${vyrn_wine_prefix})
      set(lock wine_prefix_state)
    else()
      set(prefix wine32_)
      set(tree_dir ${vyrn_windows32})
      set(runner_options --32 ${vyrn_wine32_prefix})
      set(lock wine32_prefix_state)
    endif()
    foreach(test ${vyrn_windows_unit_tests})
      set(arguments)
      if(test IN_LIST widget_tests)
        set(arguments -platform offscreen)
      endif()
      add_test(NAME ${prefix}${test} COMMAND ${runner} ${runner_options} ${tree_dir}/bin/${test}.exe ${arguments}
        WORKING_DIRECTORY ${tree_dir}/bin)
      set_tests_properties(${prefix}${test} PROPERTIES LABELS wine-unit RESOURCE_LOCK ${lock} TIMEOUT 600
                           SKIP_RETURN_CODE 77)
    endforeach()
  endforeach()
endif()
