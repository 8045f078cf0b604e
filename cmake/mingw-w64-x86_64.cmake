# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64):
#
#     cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# The POSIX thread flavour of the compiler is taken when it is there: the
# runtime uses std::mutex, which the win32 flavour of GCC 12 lacks. The C++
# runtime, libgcc and winpthread are linked statically, so a server DLL needs
# nothing but the system's own libraries on the target machine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TAVLO_MINGW_TRIPLET x86_64-w64-mingw32)

find_program(CMAKE_C_COMPILER NAMES ${TAVLO_MINGW_TRIPLET}-gcc-posix ${TAVLO_MINGW_TRIPLET}-gcc)
find_program(CMAKE_CXX_COMPILER NAMES ${TAVLO_MINGW_TRIPLET}-g++-posix ${TAVLO_MINGW_TRIPLET}-g++)
find_program(CMAKE_RC_COMPILER NAMES ${TAVLO_MINGW_TRIPLET}-windres)
if(NOT CMAKE_CXX_COMPILER)
  message(FATAL_ERROR "The mingw-w64 cross compiler ${TAVLO_MINGW_TRIPLET}-g++ is missing: "
    "install g++-mingw-w64-x86-64 (scripts/install-deps.sh does)")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${TAVLO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
