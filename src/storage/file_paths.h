// Where the plugin's files live, relative to the game's working directory.
// The plugin makes the `Looks` folder in it, and a move's backups, never the folder itself.
#pragma once

#ifdef _WIN32
#define QAV_FOLDER "Data\\SFSE\\Plugins\\QAV\\"
#define QAV_SEPARATOR "\\"
#else
#define QAV_FOLDER "Data/SFSE/Plugins/QAV/"
#define QAV_SEPARATOR "/"
#endif

namespace qav {

inline constexpr const char* PluginFolder = QAV_FOLDER;
inline constexpr char PathSeparator = QAV_FOLDER[sizeof(QAV_FOLDER) - 2];

namespace FilePath {
inline constexpr const char* Config = QAV_FOLDER "Config_QAV.txt";
inline constexpr const char* Language = QAV_FOLDER "language.txt";
inline constexpr const char* Save = QAV_FOLDER "Save_QAV.txt";
inline constexpr const char* USave1 = QAV_FOLDER "uSave1_QAV.txt";
inline constexpr const char* USave2 = QAV_FOLDER "uSave2_QAV.txt";
inline constexpr const char* USave3 = QAV_FOLDER "uSave3_QAV.txt";
inline constexpr const char* Kept = QAV_FOLDER "Kept_QAV.txt";  // the kept numbers, storage/kept_numbers.h
// The players' look files, in a folder the plugin makes when it is missing.
inline constexpr const char* Looks = QAV_FOLDER "Looks" QAV_SEPARATOR;
}  // namespace FilePath

}  // namespace qav
