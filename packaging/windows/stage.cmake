# cmake -P stage.cmake: lays out what the installer packs, from bin/: every
# Windows binary stripped (its debug information kept in DEBUG_DIR, for
# support, with a link from the stripped file), our own ones signed, and the
# installed size before and after stripping written to SIZE_REPORT.
#   -DBIN_DIR= -DSTAGE_DIR= -DDEBUG_DIR= -DFILES=<a;b/c> -DSIGNED=<a;b>
#   -DOBJCOPY= -DSIGN_COMMAND=<script> -DSIGN_CONFIG=<file> -DSIZE_REPORT=
foreach(variable BIN_DIR STAGE_DIR DEBUG_DIR FILES OBJCOPY SIZE_REPORT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "stage.cmake needs -D${variable}=")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE_DIR})
file(MAKE_DIRECTORY ${STAGE_DIR} ${DEBUG_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${error}")
  endif()
endfunction()

set(unstripped 0)
set(shipped 0)
foreach(name ${FILES})
  set(from ${BIN_DIR}/${name})
  set(to ${STAGE_DIR}/${name})
  get_filename_component(to_dir ${to} DIRECTORY)
  file(MAKE_DIRECTORY ${to_dir})
  if(name MATCHES "\\.(exe|dll)$")
    string(REPLACE "/" "_" debug_name ${name})
    set(debug ${DEBUG_DIR}/${debug_name}.debug)
    run(${OBJCOPY} --only-keep-debug ${from} ${debug})
    run(${OBJCOPY} --strip-all ${from} ${to})
    run(${OBJCOPY} --add-gnu-debuglink=${debug} ${to})
  else()
    file(COPY_FILE ${from} ${to})
  endif()
  file(SIZE ${from} size)
  math(EXPR unstripped "${unstripped} + ${size}")
endforeach()
file(COPY ${BIN_DIR}/licenses DESTINATION ${STAGE_DIR})

# Signed after stripping: stripping would break the signature.
foreach(name ${SIGNED})
  run(bash ${SIGN_COMMAND} ${SIGN_CONFIG} ${STAGE_DIR}/${name})
endforeach()

foreach(name ${FILES})
  file(SIZE ${STAGE_DIR}/${name} size)
  math(EXPR shipped "${shipped} + ${size}")
endforeach()
file(GLOB_RECURSE license_files ${BIN_DIR}/licenses/*)
foreach(file ${license_files})
  file(SIZE ${file} size)
  math(EXPR unstripped "${unstripped} + ${size}")
  math(EXPR shipped "${shipped} + ${size}")
endforeach()
math(EXPR percent "100 * ${shipped} / ${unstripped}")
set(report "installed files: ${unstripped} bytes as built, ${shipped} bytes stripped (${percent} %)")
file(WRITE ${SIZE_REPORT} "${report}\n")
message(STATUS "${report}")
