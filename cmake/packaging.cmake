# Two archives, made by one cpack run (or the package target):
#   cmake --build build-windows --target package
#
# QAV-<version>.zip, for players: its root stands for the game's Data folder, so a mod
# manager (or a person) unpacks it into Data as it is. No path begins with Data/. It names
# no game runtime: the plugin is version-independent and loads on every runtime.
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

# The library file alone: a Windows build also makes an import library that the game has no use for.
install(FILES $<TARGET_FILE:QAV> DESTINATION SFSE/Plugins COMPONENT release)
install(FILES ${QAV_EXAMPLE_FILES} ${PROJECT_SOURCE_DIR}/docs/user-guide.md
  DESTINATION ${QAV_PLUGIN_FOLDER} COMPONENT release)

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
