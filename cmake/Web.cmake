# The WebAssembly build (emscripten): the libraries come from FARK_WEB_PREFIX, where
# web/build-libs.sh built them from Debian's source packages, and stand in for the targets the
# native build finds with pkg-config and find_package. Emscripten's own ports would download.
set(FARK_WEB_PREFIX "" CACHE PATH "Folder of the WebAssembly libraries (web/build-libs.sh)")
if(NOT EXISTS "${FARK_WEB_PREFIX}/.done")
  message(FATAL_ERROR "FARK_WEB_PREFIX (${FARK_WEB_PREFIX}) holds no finished library build: use web/build.sh")
endif()
set(_web_lib "${FARK_WEB_PREFIX}/lib")
set(_web_inc "${FARK_WEB_PREFIX}/include")

# No threads without cross-origin isolation, which embedding sites do not give: the engine runs
# its background work on the main thread between frames.
add_compile_definitions(FARK_SINGLE_THREAD=1 FARK_WEB=1)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(fark_web_interface name)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS" ${ARGN})
  string(MAKE_C_IDENTIFIER "fark_web_${name}" target)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${W_INCLUDES})
  target_link_libraries(${target} INTERFACE ${W_LIBS})
  add_library(${name} ALIAS ${target})
endfunction()

fark_web_interface(ZLIB::ZLIB INCLUDES ${_web_inc} LIBS ${_web_lib}/libz.a)
# For find_package(ZLIB), which then keeps the target above.
set(ZLIB_LIBRARY ${_web_lib}/libz.a CACHE FILEPATH "zlib of the web build" FORCE)
set(ZLIB_INCLUDE_DIR ${_web_inc} CACHE PATH "zlib headers of the web build" FORCE)
# Linked by path: -lSDL2_mixer and friends would quietly pick emscripten's ports instead.
fark_web_interface(PkgConfig::SDL2 INCLUDES ${_web_inc} ${_web_inc}/SDL2
  LIBS ${_web_lib}/libSDL2_ttf.a ${_web_lib}/libSDL2_mixer.a ${_web_lib}/libSDL2_image.a
       ${_web_lib}/libSDL2.a ${_web_lib}/libharfbuzz.a ${_web_lib}/libfreetype.a ${_web_lib}/libz.a)
fark_web_interface(PkgConfig::SDL2_IMAGE INCLUDES ${_web_inc} ${_web_inc}/SDL2 LIBS ${_web_lib}/libSDL2_image.a ${_web_lib}/libSDL2.a)
fark_web_interface(PkgConfig::CAIRO INCLUDES ${_web_inc}/cairo ${_web_inc}/pixman-1
  LIBS ${_web_lib}/libcairo.a ${_web_lib}/libpixman-1.a ${_web_lib}/libz.a)
fark_web_interface(PkgConfig::FONTCONFIG)
fark_web_interface(nlohmann_json::nlohmann_json INCLUDES ${_web_inc})
fark_web_interface(CLI11::CLI11 INCLUDES ${_web_inc})
fark_web_interface(Threads::Threads)

option(FARK_WEB_TEST_HOOKS "Link the browser tests' hook (window.farkTestTarget) into the web program" ON)

# The program's link: a .js loader and a .wasm, run by the page in web/shell.
function(fark_web_program target)
  # The browser tests ask the running game where to touch through it, as the desktop scripts do.
  file(GLOB hooks CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/tests/hooks/*.cpp)
  if(hooks AND FARK_WEB_TEST_HOOKS)
    target_sources(${target} PRIVATE ${hooks})
  endif()
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAXIMUM_MEMORY=480MB
    -sTOTAL_STACK=2MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXIT_RUNTIME=0
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    # SDL's renderer draws with what every WebGL context has; turning on each extension the
    # browser offers, as the context is made, was a third of the start's longest step.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    "-sEXPORTED_FUNCTIONS=_main,_htons,_ntohs,_malloc,_free,_fark_web_page_hidden,_fark_web_back,_fark_web_start_step,_fark_web_worker_answer"
    "-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,ccall"
    --js-library ${CMAKE_SOURCE_DIR}/platform/web/page_library.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=fark_page_runtime)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page_library.js)
endfunction()

# A worker program beside the game (BUILD_AS_WORKER): work that would stop the page's frames
# runs in it, called through platform/web/WorkerCall.h. Its exported functions take (bytes, size).
function(fark_web_worker target)
  cmake_parse_arguments(W "" "" "SOURCES;LIBS;FUNCTIONS" ${ARGN})
  add_executable(${target} ${W_SOURCES})
  target_link_libraries(${target} PRIVATE ${W_LIBS})
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  list(TRANSFORM W_FUNCTIONS PREPEND "_")
  list(JOIN W_FUNCTIONS "," exported)
  target_link_options(${target} PRIVATE
    -sBUILD_AS_WORKER=1 -sENVIRONMENT=worker
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB -sMAXIMUM_MEMORY=480MB -sTOTAL_STACK=2MB
    -sEXIT_RUNTIME=0 "-sEXPORTED_FUNCTIONS=_malloc,_free,${exported}")
endfunction()
