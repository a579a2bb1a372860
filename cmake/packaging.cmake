# The release archive: a ZIP whose root stands for the game's Data folder, so a mod
# manager (or a person) unpacks it into Data as it is. No path begins with Data/.
#   cmake --build build-windows --target package

set(QAV_PLUGIN_FOLDER SFSE/Plugins/QAV)
# The library file alone: a Windows build also makes an import library that the game has no use for.
install(FILES $<TARGET_FILE:QAV> DESTINATION SFSE/Plugins)
install(FILES
  ${PROJECT_SOURCE_DIR}/examples/game/Data/SFSE/Plugins/QAV/Config_QAV.txt
  ${PROJECT_SOURCE_DIR}/examples/game/Data/SFSE/Plugins/QAV/language.txt
  ${PROJECT_SOURCE_DIR}/docs/user-guide.md
  DESTINATION ${QAV_PLUGIN_FOLDER})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME QAV)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "QAV-${PROJECT_VERSION}-runtime-${QAV_GAME_RUNTIME}")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
include(CPack)
