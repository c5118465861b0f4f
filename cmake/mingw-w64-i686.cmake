# Cross-compiling for 32-bit x86 Windows with MinGW-w64 (Debian package
# g++-mingw-w64-i686). The posix thread model is the one whose libstdc++ has
# std::mutex, which GoogleTest needs. Programs, and the DLL of a shared
# build, are linked statically against the compiler's runtime, so they run
# on a bare Windows; ctest runs them through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

find_program(ARVORE_AVL_WINE wine)
if(ARVORE_AVL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ARVORE_AVL_WINE})
endif()
