# The dependencies of a web build: the same target names as the desktop's, made from the static
# WebAssembly libraries that scripts/web-libs builds from Debian's sources.
set(REGOLITH_WEB_LIBS "" CACHE PATH "The folder scripts/web-libs printed (include/, lib/)")
if(NOT EXISTS "${REGOLITH_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "REGOLITH_WEB_LIBS must name the folder that scripts/web-libs printed")
endif()

# Header-only libraries come from the Debian packages, each through a folder of its own, so that
# no other host header can shadow the WebAssembly system's.
set(web_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${web_host_headers})
file(CREATE_LINK /usr/include/nlohmann ${web_host_headers}/nlohmann SYMBOLIC)
file(CREATE_LINK /usr/include/SimpleIni.h ${web_host_headers}/SimpleIni.h SYMBOLIC)

function(regolith_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${REGOLITH_WEB_LIBS}/lib/${file})
  set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${ARGN})
endfunction()

set(web_include ${REGOLITH_WEB_LIBS}/include)
regolith_web_library(regolith_web_z libz.a ${web_include})
regolith_web_library(regolith_web_png libpng16.a ${web_include})
regolith_web_library(regolith_web_freetype libfreetype.a ${web_include}/freetype2)
regolith_web_library(SDL2::SDL2 libSDL2.a ${web_include} ${web_include}/SDL2)
regolith_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a ${web_include}/SDL2)
regolith_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a ${web_include}/SDL2)
regolith_web_library(box2d::box2d libbox2d.a ${web_include})
set_property(TARGET PkgConfig::SDL2_IMAGE PROPERTY INTERFACE_LINK_LIBRARIES regolith_web_png regolith_web_z SDL2::SDL2)
set_property(TARGET PkgConfig::SDL2_TTF PROPERTY INTERFACE_LINK_LIBRARIES regolith_web_freetype regolith_web_z SDL2::SDL2)
set_property(TARGET regolith_web_png PROPERTY INTERFACE_LINK_LIBRARIES regolith_web_z)
if(REGOLITH_BENCH)
  set(REGOLITH_WEB_BENCH_LIBS "" CACHE PATH "The folder 'scripts/web-libs bench' printed")
  if(NOT EXISTS "${REGOLITH_WEB_BENCH_LIBS}/lib/libbenchmark.a")
    message(FATAL_ERROR "REGOLITH_WEB_BENCH_LIBS must name the folder that 'scripts/web-libs bench' printed")
  endif()
  add_library(benchmark::benchmark STATIC IMPORTED GLOBAL)
  set_target_properties(benchmark::benchmark PROPERTIES
                        IMPORTED_LOCATION ${REGOLITH_WEB_BENCH_LIBS}/lib/libbenchmark.a
                        INTERFACE_INCLUDE_DIRECTORIES ${REGOLITH_WEB_BENCH_LIBS}/include)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_property(TARGET nlohmann_json::nlohmann_json PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${web_host_headers})
# Fonts come bundled with the page (font_file.h), not through fontconfig.
set(REGOLITH_FONT_LOOKUP "")
# SimpleIni sits beside nlohmann on the desktop, in /usr/include.
include_directories(SYSTEM ${web_host_headers})

# The game throws and catches content errors; the fluid and Box2D's callers vectorise with
# WebAssembly SIMD, which every current browser runs.
add_compile_options(-fexceptions -msimd128 -O3)
add_link_options(-fexceptions)
