# Cross-builds the Windows x86-64 executables with mingw-w64 (Debian's
# g++-mingw-w64-x86-64-posix). They are linked statically, so casegen.exe and
# ringscore.exe run with no DLL beside them, and their tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# A private wine prefix in the build folder, so that no test touches the
# user's own; no wine notes on standard error, where the tests look for the
# programs' messages; and a UTF-8 locale, which wine needs to make a folder
# whose name is not ASCII, whatever the environment (a container sets none).
set(KIT_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
set(KIT_WINE_ENV "WINEPREFIX=${KIT_WINEPREFIX}" WINEDEBUG=-all LC_ALL=C.UTF-8)
set(CMAKE_CROSSCOMPILING_EMULATOR env ${KIT_WINE_ENV} /usr/lib/wine/wine64)
