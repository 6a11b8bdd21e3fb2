# Every header compiles on its own. For each header under src/, tests/,
# tools/ and bench/ the build writes one source that includes only that
# header and compiles it with the include folders, definitions and libraries
# of the target that builds the header's folder (the longest folder that
# names one). The sources are part of the normal build, so a header that
# needs an include it does not make fails the build; a header in a folder no
# target builds stops the configure step.
#
#   quilmera_header_checks(FOLDERS tests/crash store_crash tools/art generate_art ...)
#
# Each module's folder (src/DIR) and its tests' folder (tests/DIR) are
# checked with the module's library and its test binary without being listed.

# The folder → target pairs: the modules and their tests, then the FOLDERS given.
function(quilmera_header_hosts out)
  set(pairs "")
  get_property(modules GLOBAL PROPERTY QUILMERA_MODULES)
  foreach(m ${modules})
    get_property(dir GLOBAL PROPERTY QUILMERA_MODULE_DIR_${m})
    list(APPEND pairs src/${dir} quilmera_${m})
    if(TARGET ${m}_tests)
      list(APPEND pairs tests/${dir} ${m}_tests)
    endif()
  endforeach()
  list(APPEND pairs ${ARGN})
  set(${out} ${pairs} PARENT_SCOPE)
endfunction()

# The target whose flags compile HEADER (a path relative to the project), or ""
# when no folder of PAIRS holds it.
function(quilmera_header_host header pairs out)
  set(best "")
  set(best_length 0)
  list(LENGTH pairs count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} folder)
    list(GET pairs ${j} host)
    string(LENGTH "${folder}" length)
    if(header MATCHES "^${folder}/" AND length GREATER best_length)
      set(best ${host})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

function(quilmera_header_checks)
  cmake_parse_arguments(H "" "" "FOLDERS" ${ARGN})
  quilmera_header_hosts(pairs ${H_FOLDERS})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/tests/*.h
       ${PROJECT_SOURCE_DIR}/tools/*.h ${PROJECT_SOURCE_DIR}/bench/*.h)
  set(generated ${CMAKE_BINARY_DIR}/header-checks)
  set(hosts "")
  foreach(header ${headers})
    quilmera_header_host(${header} "${pairs}" host)
    if(NOT host)
      message(FATAL_ERROR "${header}: no target builds its folder, so nothing checks that it compiles "
                          "on its own; add the folder and its target to quilmera_header_checks")
    endif()
    if(NOT TARGET ${host})
      continue()  # a target switched off (QUILMERA_BENCH=OFF, say)
    endif()
    set(source ${generated}/${header}.cpp)
    # Written only when it changes, so a configure run rebuilds nothing.
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${PROJECT_SOURCE_DIR}/${header}\"\n" @ONLY)
    list(APPEND hosts ${host})
    list(APPEND sources_${host} ${source})
  endforeach()

  # Sources of headers that have moved or gone would only confuse a reader of the folder.
  file(GLOB_RECURSE stale ${generated}/*.cpp)
  foreach(host ${hosts})
    list(REMOVE_ITEM stale ${sources_${host}})
  endforeach()
  if(stale)
    file(REMOVE ${stale})
  endif()
  list(REMOVE_DUPLICATES hosts)
  add_custom_target(header_checks ALL)
  foreach(host ${hosts})
    add_library(header_check_${host} OBJECT ${sources_${host}})
    # The host's own settings, private ones too; what it links brings the
    # rest, so the libraries' headers stay system headers (-isystem).
    get_target_property(includes ${host} INCLUDE_DIRECTORIES)
    get_target_property(definitions ${host} COMPILE_DEFINITIONS)
    get_target_property(libraries ${host} LINK_LIBRARIES)
    foreach(values includes definitions libraries)
      if(NOT ${values})
        set(${values} "")
      endif()
    endforeach()
    target_include_directories(header_check_${host} PRIVATE ${includes})
    target_compile_definitions(header_check_${host} PRIVATE ${definitions})
    target_link_libraries(header_check_${host} PRIVATE ${libraries})
    add_dependencies(header_checks header_check_${host})
  endforeach()
endfunction()
