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

# The link runs the toolchain's JavaScript optimiser, which needs Debian's
# node modules (acorn) whichever node is first on PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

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
# The desktop portal's D-Bus client has the page's file input in its place,
# the window icon drawn by librsvg the page's own.
add_library(PkgConfig::GIO INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::RSVG INTERFACE IMPORTED GLOBAL)

# Everything threaded (the background jobs run on WebAssembly threads) and
# with C++ exceptions, which the toolchain leaves out unless asked.
add_compile_options(-pthread -fexceptions)
# The toolchain's C++ library lacks a few C++20 headers the app uses: the
# shims of web/compat come first on the include path.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)
# EM_ASM's JavaScript names its arguments $0, $1...; the coroutine types
# come from std::experimental through the shim.
add_compile_options(-Wno-dollar-in-identifier-extension -Wno-deprecated-experimental-coroutine)
add_link_options(-pthread -fexceptions)

# Desktop-only sources the browser replaces with its own (in web/ folders).
set(QUILMERA_EXCLUDED_SOURCES "/render/text_raster\\.cpp$|/system/desktop_open\\.cpp$|/system/thread_priority\\.cpp$|/media/sheet_text\\.cpp$|/system/portal_chooser\\.cpp$|/window/window_icon\\.cpp$")
set(QUILMERA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
# The page's data package is made when the program links, so the link
# depends on a stamp that follows every file of the desktop's assets.
file(GLOB_RECURSE host_assets CONFIGURE_DEPENDS ${QUILMERA_HOST_ASSETS}/*)
set(QUILMERA_ASSET_STAMP ${CMAKE_BINARY_DIR}/assets.stamp)
add_custom_command(OUTPUT ${QUILMERA_ASSET_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUILMERA_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUILMERA_HOST_ASSETS} ${QUILMERA_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILMERA_ASSET_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy
    /usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
    /usr/share/fonts/opentype/mplus/Mplus1-Medium.otf /usr/share/fonts/opentype/mplus/Mplus1-Bold.otf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf /usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf
    /usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf
    /usr/share/fonts/opentype/tlwg/Loma.otf /usr/share/fonts/opentype/tlwg/Loma-Bold.otf
    ${QUILMERA_ASSET_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${QUILMERA_ASSET_STAMP}
  DEPENDS ${host_assets}
  COMMENT "Gathering the desktop build's assets and the fonts for the page")
add_custom_target(assets DEPENDS ${QUILMERA_ASSET_STAMP})

include(cmake/modules.cmake)
add_subdirectory(src)
