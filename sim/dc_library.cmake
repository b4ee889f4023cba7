# The simulated device library libdc (and libdc without callbacks), built the
# same way by the tool's build (sim/CMakeLists.txt) and by the Windows check.
# Needs the targets dc_api and ZLIB::ZLIB.
set(vyrn_sim_dir ${CMAKE_CURRENT_LIST_DIR})

find_package(Threads REQUIRED)

# The control API together with dc_api.h, for the library, its tests and
# anyone else who needs to talk to it.
add_library(vyrn_dc_api INTERFACE ${vyrn_sim_dir}/sim_control_api.h)
target_include_directories(vyrn_dc_api INTERFACE ${vyrn_sim_dir})
target_link_libraries(vyrn_dc_api INTERFACE dc_api)

set(vyrn_dc_compile_options)
set(vyrn_dc_definitions)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A unique symbol marks the library as never to be unloaded.
  list(APPEND vyrn_dc_compile_options -fno-gnu-unique)
endif()
if(MSVC)
  list(APPEND vyrn_dc_definitions _CRT_SECURE_NO_WARNINGS)
endif()

add_library(vyrn_sim_core OBJECT
  ${vyrn_sim_dir}/sim_config.cpp ${vyrn_sim_dir}/sim_config.h
  ${vyrn_sim_dir}/sim_mouse.cpp ${vyrn_sim_dir}/sim_mouse.h
  ${vyrn_sim_dir}/sim_replay.cpp ${vyrn_sim_dir}/sim_replay.h
  ${vyrn_sim_dir}/sim_state_file.cpp ${vyrn_sim_dir}/sim_state_file.h
  ${vyrn_sim_dir}/sim_text.cpp ${vyrn_sim_dir}/sim_text.h
  ${vyrn_sim_dir}/sim_worker.cpp ${vyrn_sim_dir}/sim_worker.h)
set_target_properties(vyrn_sim_core PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
target_link_libraries(vyrn_sim_core PRIVATE vyrn_dc_api ZLIB::ZLIB)
target_compile_options(vyrn_sim_core PRIVATE ${vyrn_dc_compile_options})
target_compile_definitions(vyrn_sim_core PRIVATE ${vyrn_dc_definitions})

# Names a Windows DLL must export undecorated (32-bit __stdcall decorates
# them): MSVC's link takes them from a .def file, MinGW's from the declarations.
# The device's names come from the binding's table of entry points.
file(READ ${vyrn_sim_dir}/../device/dc_api.h vyrn_dc_api_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vyrn_sim_dir}/../device/dc_api.h)
string(REGEX MATCHALL "\n    X\\(dc[A-Za-z]+," vyrn_dc_entry_rows "${vyrn_dc_api_text}")
string(REGEX REPLACE "\n    X\\((dc[A-Za-z]+)," "\\1" vyrn_dc_exports "${vyrn_dc_entry_rows}")
list(APPEND vyrn_dc_exports dcSimControl dcSimLog dcSimPeek dcSimEvent vyrnSimulatedLibrary)

# vyrn_dc_library(target output_dir [names left out...])
function(vyrn_dc_library target output_dir)
  add_library(${target} SHARED ${vyrn_sim_dir}/dc_exports.cpp $<TARGET_OBJECTS:vyrn_sim_core>)
  target_link_libraries(${target} PRIVATE vyrn_dc_api ZLIB::ZLIB Threads::Threads)
  target_compile_definitions(${target} PRIVATE DC_SIM_BUILDING ${vyrn_dc_definitions})
  target_compile_options(${target} PRIVATE ${vyrn_dc_compile_options})
  set_target_properties(${target} PROPERTIES
    PREFIX "lib"
    OUTPUT_NAME "dc"
    NO_SONAME ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${output_dir}
    RUNTIME_OUTPUT_DIRECTORY ${output_dir}
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${target})
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Catch a missing symbol at link time rather than at dlopen time, and
    # export nothing but the entry points, so dlclose really unloads.
    target_link_options(${target} PRIVATE -Wl,--version-script=${vyrn_sim_dir}/dc.map)
    # Clang links the sanitizers' runtime into programs only, and a sanitized
    # library takes its hooks from the program that loads it.
    if(NOT (VYRN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
      target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${vyrn_sim_dir}/dc.map)
  endif()
  if(MINGW)
    # dllexport on 32-bit __stdcall adds each name a second time decorated
    # (dcAsk@20), which no vendor DLL has: only the plain names stay.
    target_link_options(${target} PRIVATE -Wl,--kill-at)
  elseif(WIN32)
    set(names ${vyrn_dc_exports})
    if(ARGN)
      list(REMOVE_ITEM names ${ARGN})
    endif()
    list(JOIN names "\n  " lines)
    set(def ${CMAKE_CURRENT_BINARY_DIR}/${target}.def)
    file(WRITE ${def} "LIBRARY libdc\nEXPORTS\n  ${lines}\n")
    target_sources(${target} PRIVATE ${def})
  endif()
endfunction()

vyrn_dc_library(dc ${CMAKE_BINARY_DIR}/bin)

# The same library without the callback registrations, for the tool's path
# that has to live without them.
vyrn_dc_library(dc_nocb ${CMAKE_BINARY_DIR}/bin/nocb dcOnDeviceEvent dconDeviceData)
target_compile_definitions(dc_nocb PRIVATE DC_SIM_NO_CALLBACKS)
