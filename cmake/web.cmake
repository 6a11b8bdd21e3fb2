# The browser build (make web): the same modules compiled by emscripten
# against the libraries tools/web/build-deps made from Debian's sources.
#   QUILMERA_WEB_DEPS    the libraries' install prefix (build-web/deps/prefix)
#   QUILMERA_HOST_ASSETS the assets folder of a desktop build: the art and
#                        sound generators run on the host, not in the browser
# The page is quilmera.html with its .js, .wasm and .data (the assets).
set(QUILMERA_WEB_DEPS "" CACHE PATH "Install prefix of the WebAssembly libraries")
set(QUILMERA_HOST_ASSETS "" CACHE PATH "Assets folder of a desktop build")
if(NOT IS_DIRECTORY "${QUILMERA_WEB_DEPS}/lib" OR NOT IS_DIRECTORY "${QUILMERA_HOST_ASSETS}/Sprites")
  message(FATAL_ERROR "make web sets QUILMERA_WEB_DEPS and QUILMERA_HOST_ASSETS (see the Makefile's web target)")
endif()

set(web_lib ${QUILMERA_WEB_DEPS}/lib)
set(web_include ${QUILMERA_WEB_DEPS}/include)
# The names the modules link on the desktop, made of the browser's libraries.
function(quilmera_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(lib ${ARGN})
    list(APPEND files ${web_lib}/lib${lib}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}"
    INTERFACE_INCLUDE_DIRECTORIES "${web_include};${web_include}/SDL2;${web_include}/freetype2;${web_include}/harfbuzz;${web_include}/fribidi;${web_include}/cairo;${web_include}/pixman-1")
endfunction()
quilmera_web_library(PkgConfig::SDL2 SDL2_image SDL2_mixer SDL2 webp png16 jpeg z)
quilmera_web_library(PkgConfig::SQLITE sqlite3)
quilmera_web_library(PkgConfig::PUGIXML pugixml)
quilmera_web_library(PkgConfig::TURBOJPEG turbojpeg)
quilmera_web_library(PkgConfig::BOX2D box2d)
quilmera_web_library(PkgConfig::CAIRO cairo pixman-1 png16 z)
# The text backend of the browser (render/web/) in place of Pango's.
quilmera_web_library(PkgConfig::PANGOCAIRO harfbuzz freetype fribidi png16 z)
quilmera_web_library(PkgConfig::LIBZIP zip z)
quilmera_web_library(PkgConfig::LIBPNG png16 z)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Everything threaded: the background jobs run on WebAssembly threads.
add_compile_options(-pthread)
add_link_options(-pthread)

# Desktop-only sources the browser replaces with its own (in web/ folders).
set(QUILMERA_EXCLUDED_SOURCES "/render/text_raster\\.cpp$")
set(QUILMERA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
add_custom_target(assets
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUILMERA_HOST_ASSETS} ${QUILMERA_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILMERA_ASSET_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
    /usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
    /usr/share/fonts/opentype/mplus/Mplus1-Medium.otf /usr/share/fonts/opentype/mplus/Mplus1-Bold.otf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    ${QUILMERA_ASSET_DIR}/fonts
  COMMENT "Gathering the desktop build's assets and the fonts for the page")

include(cmake/modules.cmake)
add_subdirectory(src)
