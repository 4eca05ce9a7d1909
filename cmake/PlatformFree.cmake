# The Qt-free layers alone: game/, catalogue/, control/, the settings' file-system unit and rules
# and, on Windows, the registry's store, and their tests. This is what goes to Windows unchanged;
# scripts/windows-check builds it with cmake/mingw-w64.cmake and runs the tests under wine. It
# also configures natively, as a quick check of what it leaves out.

# No GoogleTest is packaged for mingw-w64, so it is built here from Debian's googletest sources,
# with the same compiler as the tests.
set(KLOTZFALL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's googletest package)")
if(NOT EXISTS ${KLOTZFALL_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${KLOTZFALL_GOOGLETEST_SOURCE}: install the googletest package")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${KLOTZFALL_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
# The names find_package(GTest) gives, where these sources do not give them already.
foreach(lib gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${lib})
    add_library(GTest::${lib} ALIAS ${lib})
  endif()
endforeach()

include(GoogleTest)
# Listing a test program's tests runs it; across systems that needs the emulator, so it waits for
# ctest instead of running at build time.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

add_subdirectory(game)
add_subdirectory(catalogue)
add_subdirectory(control)
add_subdirectory(settings)
# The tests see the whole tree: their own helpers (tests/...) and the layer each tests.
include_directories(${CMAKE_SOURCE_DIR})
foreach(dir game catalogue control filesystem)
  add_subdirectory(tests/${dir})
endforeach()
if(WIN32)
  add_subdirectory(tests/registry)
endif()
