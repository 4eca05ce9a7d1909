# The Windows game's folder: klotzfall.exe and everything it needs to run from any folder, installed
# by the "windows" component (cmake --install BUILD --component windows --prefix DIST, which
# scripts/windows-build does). Every file is one row below, and the same rows write
# windows-files.txt in the build folder: the list of the folder's files, relative to it, that the
# installer and the portable zip both take.

set(klotzfall_windows_files "")
# Installs file (a path or a generator expression) into folder (relative, "." for the top) of the
# game's folder, and adds it to the list.
function(klotzfall_windows_file file folder)
  install(FILES ${file} DESTINATION ${folder} COMPONENT windows)
  if(folder STREQUAL ".")
    set(entry "$<PATH:GET_FILENAME,${file}>")
  else()
    set(entry "${folder}/$<PATH:GET_FILENAME,${file}>")
  endif()
  set(klotzfall_windows_files ${klotzfall_windows_files} ${entry} PARENT_SCOPE)
endfunction()

install(TARGETS klotzfall RUNTIME DESTINATION . COMPONENT windows)
list(APPEND klotzfall_windows_files $<TARGET_FILE_NAME:klotzfall>)

# Qt: the three libraries the game links, the Windows platform plugin (without which no window
# opens) and the native widget style; images are PNGs, which Qt Gui reads itself.
foreach(library Core Gui Widgets)
  klotzfall_windows_file($<TARGET_FILE:Qt6::${library}> .)
endforeach()
klotzfall_windows_file($<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> platforms)
klotzfall_windows_file($<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> styles)
# Qt's folders relative to the program, so that it finds its plugins and translations wherever it
# is installed.
set(qt_conf ${CMAKE_BINARY_DIR}/windows/qt.conf)
file(WRITE ${qt_conf} "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
klotzfall_windows_file(${qt_conf} .)

# The compiler's runtime, which Qt's libraries and the game share.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not have ${runtime}")
  endif()
  klotzfall_windows_file(${runtime_path} .)
endforeach()

# Game controllers: SDL2.dll from the SDL build scripts/windows-sdl makes, loaded when the pad starts.
find_package(SDL2 REQUIRED)
klotzfall_windows_file($<TARGET_FILE:SDL2::SDL2> .)

# Qt's own texts (its buttons, its key names) in each of the game's languages, from the host's
# qt6-translations-l10n: the same files on every system. The game's own are in its resources.
set(KLOTZFALL_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Qt's own translations (qtbase_<code>.qm)")
foreach(language ${KLOTZFALL_LANGUAGES})
  set(qm ${KLOTZFALL_QT_TRANSLATIONS}/qtbase_${language}.qm)
  if(NOT EXISTS ${qm})
    message(FATAL_ERROR "${qm} is missing: install qt6-translations-l10n")
  endif()
  klotzfall_windows_file(${qm} translations)
endforeach()

klotzfall_windows_file(${CMAKE_SOURCE_DIR}/LICENSE .)

list(JOIN klotzfall_windows_files "\n" klotzfall_windows_list)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/windows-files.txt CONTENT "${klotzfall_windows_list}\n")
