# `cmake --install` makes one self-contained installation folder: the program, the player's
# engine and plugin, the previewer and the content tools beside it, and the program's own
# pictures (glyph/, png/). The reference content (db/, swf/, adaptadores/) is the workshop's:
# kiro-import brings its database in, kiro-demo writes the demo installation. No benchmark and
# no test is installed.
install(TARGETS kiro kiro-swf kiro-import kiro-check kiro-demo kiro-obd RUNTIME DESTINATION "${KIRO_DESTINO}")

# The pictures are drawn by the demo builder; take its glyph/ and png/.
set(kiro_figuras "${CMAKE_BINARY_DIR}/figuras-instalacao")
install(CODE "
  file(REMOVE_RECURSE \"${kiro_figuras}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env QT_QPA_PLATFORM=offscreen
                          \"$<TARGET_FILE:kiro-demo>\" \"${kiro_figuras}\"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR \"kiro-demo could not draw the program's pictures\")
  endif()
  file(INSTALL \"${kiro_figuras}/glyph\" \"${kiro_figuras}/png\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${KIRO_DESTINO}\")
")

if(NOT KIRO_PACOTE_DEB)
  return()
endif()

# The Debian package: the installation in /opt/kiro (the program finds its folders beside its
# own file, also when started through a link), links in /usr/bin, a desktop entry and its icon.
# The desktop entry and /usr/bin/kiro start it through a launcher that gives it a working folder
# of the user's own; /opt/kiro/kiro itself keeps the working folder it is started in.
install(PROGRAMS "${CMAKE_SOURCE_DIR}/resources/kiro-iniciar" DESTINATION "${KIRO_DESTINO}")
install(FILES "${CMAKE_SOURCE_DIR}/resources/kiro.desktop" DESTINATION usr/share/applications)
install(FILES "${CMAKE_SOURCE_DIR}/resources/kiro.png" DESTINATION usr/share/icons/hicolor/256x256/apps)
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/usr/bin\")
  foreach(programa kiro-import kiro-check kiro-demo kiro-swf kiro-obd)
    file(CREATE_LINK \"/opt/kiro/\${programa}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/usr/bin/\${programa}\" SYMBOLIC)
  endforeach()
  file(CREATE_LINK \"/opt/kiro/kiro-iniciar\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/usr/bin/kiro\" SYMBOLIC)
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kiro)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "KIRO")
set(CPACK_PACKAGE_CONTACT "KIRO <kiro@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Consulta de informações técnicas de sistemas eletrônicos de veículos")
set(CPACK_PACKAGE_DESCRIPTION
  "KIRO mostra, para um sistema eletrônico de um veículo, os códigos de falha com seus diagramas, sintomas, verificações, terminais da unidade de comando, componentes, esquemas elétricos, a localização do conector de diagnóstico e os modos de teste. Os textos vêm do banco db/kiro.db e as mídias (SWF) da pasta swf/ da instalação em /opt/kiro.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link come from dpkg-shlibdeps; what is loaded at run time is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core | fonts-liberation")
include(CPack)
