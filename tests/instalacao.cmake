# cmake -DBUILD=<build folder> -DDESTINO=<empty folder> -P instalacao.cmake
# The installation folder `cmake --install` makes holds the program with everything it runs on,
# and no benchmark or test program.
file(REMOVE_RECURSE "${DESTINO}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${DESTINO}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(arquivo kiro kiro-swf kiro-import kiro-check kiro-demo kiro-obd plugins/libkiromotorswf.so ruffle/ruffle.js
        glyph/confirma_48.bmp glyph/informa_48.bmp png/logo_tarnwick_200x64.png)
  if(NOT EXISTS "${DESTINO}/${arquivo}")
    message(FATAL_ERROR "the installation lacks ${arquivo}")
  endif()
endforeach()
file(GLOB_RECURSE tudo RELATIVE "${DESTINO}" "${DESTINO}/*")
foreach(arquivo ${tudo})
  if(arquivo MATCHES "_bench$|_test$|^db/|^swf/|^usr/|^opt/")
    message(FATAL_ERROR "the installation should not hold ${arquivo}")
  endif()
endforeach()
file(REMOVE_RECURSE "${DESTINO}")
