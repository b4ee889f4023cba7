# cmake -DOUTPUT=FILE -P system_headers_key.cmake: writes into FILE, as
# comments, the installed versions of the packages that bring headers and
# compilers, and leaves FILE untouched when they are the same as before. The
# precompiled headers include FILE, so an upgrade of those packages builds
# them again: dpkg gives the upgraded headers the package's own, older times,
# which a build tool does not take for a change.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND dpkg-query -W "-f=\${Package}:\${Architecture} \${Version}\\n"
  OUTPUT_VARIABLE installed RESULT_VARIABLE failed ERROR_QUIET)
set(text "// The packages the precompiled headers were built from.\n")
if(failed)
  string(APPEND text "// No package database here.\n")
else()
  string(STRIP "${installed}" installed)
  string(REPLACE "\n" ";" installed "${installed}")
  list(SORT installed)
  foreach(line IN LISTS installed)
    if(line MATCHES "^([^: ]*-dev|gcc-[0-9]+|g\\+\\+-[0-9]+|cpp-[0-9]+|clang-[0-9]+|libclang[^: ]*|libllvm[0-9]+):")
      string(APPEND text "// ${line}\n")
    endif()
  endforeach()
endif()
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
