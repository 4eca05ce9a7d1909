# Compiles small files with a library's include directories: every folder it may use is found, and
# each header of a layer it must not use fails to compile as not found. Run by ctest (see
# CMakeLists.txt here) with COMPILER, INCLUDES (a file, one directory a line), LIBRARY, SEES and
# BLIND (layer folders, comma-separated) and WORK (a scratch folder outside the source tree, so
# that no quoted include is found beside the probe).

# A header of each layer, to be found or not.
set(header_logging logging/Logging.h)
set(header_game game/Types.h)
set(header_catalogue catalogue/Looks.h)
set(header_control control/GameFlow.h)
set(header_render render/BoardRenderer.h)
set(header_settings settings/Store.h)
set(header_sound sound/SoundEffects.h)
set(header_shell shell/windows/MainWindow.h)

file(STRINGS ${INCLUDES} directories)
set(flags -std=c++20 -fsyntax-only)
foreach(dir ${directories})
  list(APPEND flags -I${dir})
endforeach()
string(REPLACE "," ";" sees "${SEES}")
string(REPLACE "," ";" blind "${BLIND}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

set(failures "")
# The folders the library may use are there, so the test is not passing on an empty include path.
set(probe "")
foreach(layer ${sees})
  if(NOT DEFINED header_${layer})
    message(FATAL_ERROR "no header to probe for the layer ${layer}")
  endif()
  string(APPEND probe "#if !__has_include(\"${header_${layer}}\")\n#error \"${LIBRARY} does not find ${header_${layer}}\"\n#endif\n")
endforeach()
file(WRITE ${WORK}/sees.cpp "${probe}")
execute_process(COMMAND ${COMPILER} ${flags} sees.cpp WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  string(APPEND failures "the layers ${LIBRARY} may use are not all found:\n${output}\n")
endif()

# A source of the library that includes a header of a layer it must not use does not compile,
# and the compiler says it is the header that is missing (not some later error).
foreach(layer ${blind})
  if(NOT DEFINED header_${layer})
    message(FATAL_ERROR "no header to probe for the layer ${layer}")
  endif()
  set(header ${header_${layer}})
  string(MAKE_C_IDENTIFIER ${layer} name)
  file(WRITE ${WORK}/includes_${name}.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} ${flags} includes_${name}.cpp WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    string(APPEND failures "${LIBRARY} compiles a file that includes ${header}\n")
  elseif(NOT output MATCHES "${header}[^\n]*(No such file|not found)|(No such file|not found)[^\n]*${header}")
    string(APPEND failures "including ${header} from ${LIBRARY} fails, but not because it is not found:\n${output}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "${LIBRARY} finds ${SEES} and does not find ${BLIND}")
