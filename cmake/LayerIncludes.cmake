# Each layer's libraries see only the folders of the layers they may use, so that a header from a
# layer above fails to compile instead of only failing to link. A layer's include root is a folder
# of the build tree holding one link per folder it may use; the includes keep their
# "layer/File.h" form, and nothing puts the source tree itself on a library's include path.
set(KLOTZFALL_SEES_logging logging)
set(KLOTZFALL_SEES_game game)
# The tables name GameState's fields (Choices.h), so they see the rules, and nothing else.
set(KLOTZFALL_SEES_catalogue catalogue game)
set(KLOTZFALL_SEES_control control catalogue game)
set(KLOTZFALL_SEES_render render catalogue game logging)
set(KLOTZFALL_SEES_settings settings catalogue game logging)
set(KLOTZFALL_SEES_sound sound logging)
set(KLOTZFALL_SEES_shell shell control render settings sound catalogue game logging)

# The include root of a layer, made (or brought up to date) at configure time.
function(klotzfall_layer_root layer out_var)
  if(NOT DEFINED KLOTZFALL_SEES_${layer})
    message(FATAL_ERROR "klotzfall_layer_root: no layer named ${layer}")
  endif()
  set(root ${CMAKE_BINARY_DIR}/include-roots/${layer})
  file(MAKE_DIRECTORY ${root})
  # A folder the layer no longer may use goes, so that an old build folder does not keep it open.
  # Only links are removed: the entries are links into the source tree.
  file(GLOB entries LIST_DIRECTORIES true ${root}/*)
  foreach(entry ${entries})
    get_filename_component(name ${entry} NAME)
    if(IS_SYMLINK ${entry} AND NOT name IN_LIST KLOTZFALL_SEES_${layer})
      file(REMOVE ${entry})
    endif()
  endforeach()
  foreach(dir ${KLOTZFALL_SEES_${layer}})
    # A link left by a checkout at another place points there; it is made again.
    if(IS_SYMLINK ${root}/${dir})
      file(READ_SYMLINK ${root}/${dir} target)
      if(NOT target STREQUAL "${CMAKE_SOURCE_DIR}/${dir}")
        file(REMOVE ${root}/${dir})
      endif()
    endif()
    if(NOT IS_SYMLINK ${root}/${dir})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
    endif()
  endforeach()
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# Gives targets of a layer that layer's include root, for themselves and for what builds on them.
function(klotzfall_layer_includes layer)
  klotzfall_layer_root(${layer} root)
  foreach(target ${ARGN})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      target_include_directories(${target} INTERFACE ${root})
    else()
      target_include_directories(${target} PUBLIC ${root})
    endif()
  endforeach()
endfunction()
