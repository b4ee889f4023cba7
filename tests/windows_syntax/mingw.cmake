# Cross toolchain for the Windows check: MinGW-w64's g++ for VYRN_MINGW_TRIPLE
# (x86_64-w64-mingw32 or i686-w64-mingw32), the POSIX thread model as in
# Debian's packages.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_CXX_COMPILER ${VYRN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VYRN_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
