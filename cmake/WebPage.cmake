# The game as a web page: build/web/index.html with regolith.js and regolith.wasm beside it, the
# content and the fonts preloaded into the page's file system.
set(web_fonts ${CMAKE_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${web_fonts})
# Every family that content/fonts.json names, as fontconfig finds it on this machine, so that the
# browser draws text from the very files the desktop game uses.
file(READ ${CMAKE_SOURCE_DIR}/content/fonts.json fonts_json)
string(JSON font_count LENGTH "${fonts_json}")
math(EXPR font_last "${font_count} - 1")
foreach(i RANGE ${font_last})
  string(JSON font_name MEMBER "${fonts_json}" ${i})
  string(JSON family GET "${fonts_json}" ${font_name} family)
  string(JSON bold ERROR_VARIABLE no_bold GET "${fonts_json}" ${font_name} bold)
  if(bold STREQUAL "ON" OR bold STREQUAL "true")
    set(weight bold)
    set(suffix Bold)
  else()
    set(weight regular)
    set(suffix Regular)
  endif()
  execute_process(COMMAND fc-match -f "%{file}" "${family}:weight=${weight}" OUTPUT_VARIABLE font_file
                  RESULT_VARIABLE fc_result)
  if(NOT fc_result EQUAL 0 OR NOT EXISTS "${font_file}")
    message(FATAL_ERROR "content/fonts.json: no font file for family '${family}' (fc-match)")
  endif()
  configure_file(${font_file} "${web_fonts}/${family}-${suffix}.ttf" COPYONLY)
endforeach()

set(web_shell ${CMAKE_SOURCE_DIR}/src/engine/app/web_shell.html)
set(web_pre_js ${CMAKE_SOURCE_DIR}/src/engine/app/web_page.js)
set_target_properties(regolith PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                      LINK_DEPENDS "${web_shell};${web_pre_js}")
target_link_options(regolith PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sMINIFY_HTML=0  # emcc 3.1.6 crashes minifying its HTML output
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS
  "SHELL:--shell-file ${web_shell}" "SHELL:--pre-js ${web_pre_js}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content" "SHELL:--preload-file ${web_fonts}@/fonts")

# A benchmark as a page of its own, build/web/bench/NAME.html; its output goes into the page.
function(regolith_web_bench_page name)
  set(shell ${CMAKE_SOURCE_DIR}/bench/web_shell.html)
  set_target_properties(${name} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
                        LINK_DEPENDS ${shell})
  target_link_options(${name} PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sEXIT_RUNTIME=1
                      -sMINIFY_HTML=0 "SHELL:--shell-file ${shell}")
endfunction()
