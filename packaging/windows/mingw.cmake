# Cross build for Windows with Debian's MinGW-w64 (POSIX threads). VYRN_MINGW_ARCH:
# i686 (the default: the bitness that can load the vendor's 32-bit libdc.dll)
# or x86_64 (what runs under Wine on machines without 32-bit user code). The
# Windows Qt comes in through CMAKE_PREFIX_PATH (scripts/windows-qt.sh);
# programs the build runs itself (the sample update.bin) run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
if(NOT VYRN_MINGW_ARCH)
  set(VYRN_MINGW_ARCH i686)
endif()
set(CMAKE_SYSTEM_PROCESSOR ${VYRN_MINGW_ARCH})
# try_compile projects read this file again and need the choice too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VYRN_MINGW_ARCH)
set(vyrn_triple ${VYRN_MINGW_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER ${vyrn_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${vyrn_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${vyrn_triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${vyrn_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
