# Two archives, made by one cpack run (or the package target):
#   cmake --build build-windows --target package
#
# QAV-<version>.zip, for players: its root stands for the game's Data folder, so a mod
# manager (or a person) unpacks it into Data as it is. No path begins with Data/. It names
# no game runtime: the plugin is version-independent and loads on every runtime. Its FOMOD
# installer (fomod/) asks for the panel's language and installs that file as language.txt;
# unpacked by hand, the English language.txt is in place and the translations wait in
# SFSE/Plugins/QAV/languages/<code>/.
#
# QAV-<version>-authoring-tools.zip, for configuration authors and translators: qav-config
# and the headless qav-sim with the plugin beside it (where qav-sim looks for it), an
# example game folder and a script to preview it, and the authoring guide. Nothing in it
# goes into the game.
#
# Each archive is a CPack component, so both come from the same build and the same install
# rules and cannot drift apart.

set(QAV_PLUGIN_FOLDER SFSE/Plugins/QAV)
set(QAV_EXAMPLE_FILES
  ${PROJECT_SOURCE_DIR}/examples/game/Data/SFSE/Plugins/QAV/Config_QAV.txt
  ${PROJECT_SOURCE_DIR}/examples/game/Data/SFSE/Plugins/QAV/language.txt)

# The guides also as web pages, since Windows opens no Markdown on a double-click.
# cmark-gfm renders them in the build; without it (a Visual Studio build, say) the
# archives go without them.
find_program(QAV_CMARK cmark-gfm)
set(QAV_GUIDE_PAGES "")
if(QAV_CMARK)
  foreach(guide IN ITEMS "user-guide|QAV user guide" "authoring-guide|QAV authoring guide")
    string(REPLACE "|" ";" guide "${guide}")
    list(GET guide 0 name)
    list(GET guide 1 title)
    set(page ${PROJECT_BINARY_DIR}/guides/${name}.html)
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -DCMARK=${QAV_CMARK} -DINPUT=${PROJECT_SOURCE_DIR}/docs/${name}.md -DOUTPUT=${page}
        "-DTITLE=${title}" -P ${PROJECT_SOURCE_DIR}/cmake/render-guide.cmake
      DEPENDS ${PROJECT_SOURCE_DIR}/docs/${name}.md ${PROJECT_SOURCE_DIR}/cmake/render-guide.cmake
      COMMENT "Rendering ${name}.html")
    list(APPEND QAV_GUIDE_PAGES ${page})
  endforeach()
  add_custom_target(qav_guide_pages ALL DEPENDS ${QAV_GUIDE_PAGES})
  list(GET QAV_GUIDE_PAGES 0 QAV_USER_GUIDE_PAGE)
  list(GET QAV_GUIDE_PAGES 1 QAV_AUTHORING_GUIDE_PAGE)
  # The archive's root, which a player opens first, leads to the guide beside the plugin's files.
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/QAV-user-guide.html DESTINATION . COMPONENT release)
  install(FILES ${QAV_USER_GUIDE_PAGE} DESTINATION ${QAV_PLUGIN_FOLDER} COMPONENT release)
  install(FILES ${QAV_AUTHORING_GUIDE_PAGE} DESTINATION . COMPONENT authoring)
else()
  message(WARNING "cmark-gfm not found: the archives go without the guides as web pages")
endif()

# The library file alone: a Windows build also makes an import library that the game has no use for.
install(FILES $<TARGET_FILE:QAV> DESTINATION SFSE/Plugins COMPONENT release)
install(FILES ${QAV_EXAMPLE_FILES} ${PROJECT_SOURCE_DIR}/docs/user-guide.md ${PROJECT_SOURCE_DIR}/docs/panel.png
  DESTINATION ${QAV_PLUGIN_FOLDER} COMPONENT release)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/game/Data/SFSE/Plugins/QAV/languages
  DESTINATION ${QAV_PLUGIN_FOLDER} COMPONENT release)
configure_file(${PROJECT_SOURCE_DIR}/cmake/fomod/info.xml.in ${PROJECT_BINARY_DIR}/fomod/info.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/fomod/info.xml ${PROJECT_SOURCE_DIR}/cmake/fomod/ModuleConfig.xml
  DESTINATION fomod COMPONENT release)

install(FILES $<TARGET_FILE:qav-config> $<TARGET_FILE:qav-sim> $<TARGET_FILE:QAV>
  ${PROJECT_SOURCE_DIR}/docs/authoring-guide.md ${PROJECT_SOURCE_DIR}/examples/demo.qav
  DESTINATION . COMPONENT authoring)
install(FILES ${QAV_EXAMPLE_FILES} DESTINATION example-game/Data/${QAV_PLUGIN_FOLDER} COMPONENT authoring)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME QAV)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_COMPONENTS_ALL release authoring)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_RELEASE_FILE_NAME "QAV-${PROJECT_VERSION}")
set(CPACK_ARCHIVE_AUTHORING_FILE_NAME "QAV-${PROJECT_VERSION}-authoring-tools")
include(CPack)
