# One static library per source folder ("module"). Every .cpp in the folder
# and its subfolders belongs to it (the engine keeps its rooms in subfolders,
# held to their order by tools/check-layering); its unit tests are
# tests/<folder>/*_test.cpp, built into one GoogleTest binary per module so a
# module can be built and tested alone.
#
#   quilmera_module(NAME records DIR records DEPS platform_store PkgConfig::PUGIXML)
#
# A module does not see src/ as a whole: its include root (build/include/NAME)
# holds links to its own folder and to the folders of the modules it depends
# on, directly or through others, so `#include "editor/control_juego.h"` only
# compiles where the editor is a dependency. tools/check-layering holds the
# intended layering and fails on an include that crosses it.

# Makes ${CMAKE_BINARY_DIR}/include/NAME with a link per source folder in DIRS
# (e.g. "platform/engine" → src/platform/engine) and puts its path in OUT.
function(quilmera_include_root name out)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  # Links only: removing the root never touches the sources behind them.
  file(REMOVE_RECURSE ${root})
  foreach(dir ${ARGN})
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

function(quilmera_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS" ${ARGN})
  set(deps "")
  set(visible ${M_DIR})
  foreach(dep ${M_DEPS})
    if(TARGET quilmera_${dep})
      list(APPEND deps quilmera_${dep})
      get_property(dep_visible GLOBAL PROPERTY QUILMERA_MODULE_VISIBLE_${dep})
      list(APPEND visible ${dep_visible})
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES visible)
  quilmera_include_root(${M_NAME} root ${visible})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${M_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  # One platform's sources are not the other's (QUILMERA_EXCLUDED_SOURCES:
  # web/ folders on the desktop, the desktop backends in the browser).
  if(QUILMERA_EXCLUDED_SOURCES)
    list(FILTER sources EXCLUDE REGEX "${QUILMERA_EXCLUDED_SOURCES}")
  endif()
  if(sources)
    add_library(quilmera_${M_NAME} STATIC ${sources})
    target_include_directories(quilmera_${M_NAME} PUBLIC ${root})
    target_link_libraries(quilmera_${M_NAME} PUBLIC ${deps})
  else()
    add_library(quilmera_${M_NAME} INTERFACE)
    target_include_directories(quilmera_${M_NAME} INTERFACE ${root})
    target_link_libraries(quilmera_${M_NAME} INTERFACE ${deps})
  endif()
  set_property(GLOBAL APPEND PROPERTY QUILMERA_MODULES ${M_NAME})
  set_property(GLOBAL PROPERTY QUILMERA_MODULE_DIR_${M_NAME} ${M_DIR})
  set_property(GLOBAL PROPERTY QUILMERA_MODULE_VISIBLE_${M_NAME} ${visible})
endfunction()
