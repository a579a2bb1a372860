/*
 * Moves a game folder's stored looks from the layout they are saved under to that of a new
 * configuration, or tells what the move would do. The configurations are converted and NEW is read
 * first; then the game folder becomes the current folder, and the plugin's relative paths work
 * from there. The starting layout comes from a waiting move, the folder's record or OLD, in that
 * order. A waiting move is finished before the new one begins. Problems are explained where they
 * are found, and the callers just pass the refusal on.
 */
#include "migrate/folder_migration.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "migrate/look_changes.h"
#include "storage/file_paths.h"
#include "storage/look_migration.h"
#include "storage/value_files.h"
#include "utf8_paths.h"

using namespace qav;

namespace qav_config {

namespace {

constexpr int Refused = 1;
// The plugin's configuration, by its name in the plugin's folder.
const char* const ConfigName = FilePath::Config + std::strlen(PluginFolder);
// What the folder's value files hold: the layout they are stored under and who says so.
struct FolderLayout {
    LookLayout layout;
    // The path the messages name as the origin of the layout: the configuration in force, the
    // record or OLD.
    std::string source;
    bool moveCutShort = false;  // a journal waits: the files are a mix until it is finished
};

// A move cut short is finished by the plugin's next start to the configuration in force, so
// that configuration is what the files will hold.
bool layoutOfCutShortMove(FolderLayout& folder, std::ostream& out)
{
    folder.moveCutShort = true;
    folder.source = FilePath::Config;
    if (convertedLayout(FilePath::Config, folder.layout, out))
        return true;
    out << "A move cut short waits in the folder (" << MigrationJournalName
        << "), to be finished to the configuration there, which has to convert first: nothing written.\n";
    return false;
}

// A waiting journal comes first, because the files are then a mix that no record describes. Next
// comes the record, and OLD serves only when the record is missing: one that is there but cannot
// be read or parsed is refused even with OLD given. On false the reason has been printed.
bool readFolderLayout(const MigrateRequest& request, const LookLayout* given, FolderLayout& folder, std::ostream& out)
{
    if (migrationInterrupted(PluginFolder))
        return layoutOfCutShortMove(folder, out);
    folder.source = std::string(PluginFolder) + LayoutRecordName;
    std::string text;
    // Cleared so that a value left by an earlier call is not printed as the reason below. If it is
    // still 0 after the failure, the general wording is used.
    errno = 0;
    const ValueFileOutcome outcome = readWholeFile(folder.source.c_str(), text);
    if (outcome == ValueFileOutcome::NotFound && given != nullptr) {
        folder.layout = *given;
        folder.source = request.oldPath;
        return true;
    }
    if (outcome == ValueFileOutcome::NotFound)
        out << folder.source
            << " is missing, so nothing tells which morph each stored number belongs to: name the configuration "
               "the files were saved with, as in qav-config migrate OLD NEW GAME_FOLDER. Nothing written.\n";
    else if (outcome != ValueFileOutcome::Done)
        out << folder.source << ": cannot be read: " << (errno != 0 ? std::strerror(errno) : "it cannot be opened")
            << ". Nothing written.\n";
    else if (!parseLayoutRecord(text, folder.layout))
        out << folder.source << ": " << notALayoutRecord() << ", so QAV moves no look either. Nothing written.\n";
    else
        return true;
    return false;
}

// An OLD the folder's record contradicts would move the files from a layout they are not in.
bool agreesWithFolder(const MigrateRequest& request, const LookLayout& given, const FolderLayout& folder,
                      const LookLayout& after, std::ostream& out)
{
    // Holds trivially when the layout was taken from OLD itself, so the test bites only with a
    // record or a waiting move.
    if (sameLayout(given, folder.layout))
        return true;
    out << request.oldPath << " is not the configuration the stored looks follow, which "
        << (folder.moveCutShort ? "a move cut short ends at, " + folder.source : folder.source)
        << " names: " << firstDifferences(folder.layout, given, request.oldPath) << ".\n";
    // Tells a folder that already follows NEW from one that follows some third configuration,
    // since only the second has looks left to move by leaving OLD out.
    if (sameLayout(folder.layout, after))
        out << "They follow " << request.newPath << " already, so nothing is left to move. Nothing written.\n";
    else
        out << "Nothing written. Leave OLD out to move the files from what the folder says: qav-config migrate NEW "
               "GAME_FOLDER\n";
    return false;
}

// Writes to the folder, so it is called only with --apply. Once it succeeds the files hold the
// layout of the configuration in force, which the new move then starts from.
bool finishCutShortMove(const LookLayout& configured, std::ostream& out)
{
    LookRecordBuffers buffers;
    buffers.current = configured;
    const MigrationResult finished = migrateFolder(PluginFolder, buffers);
    if (finished.outcome == MigrationOutcome::Stopped) {
        out << "A move cut short waits in the folder (" << MigrationJournalName
            << "), and it cannot be finished: " << finished.failedPath << ": " << finished.failure
            << ". Nothing else written.\n";
        return false;
    }
    out << "A move cut short was waiting in the folder (" << MigrationJournalName << "): finished first, to "
        << FilePath::Config << ", from the files as they were in " << finished.backupFolder << ": "
        << countedText(finished.filesChanged, "file changed", "files changed") << ".\n";
    return true;
}

bool readFileBytes(const std::string& path, std::string& bytes)
{
    std::ifstream file(pathFromUtf8(path), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // Tells a file that could not be opened from an empty one, as both leave bytes empty.
    return !file.bad() && file.is_open();
}

// Called only when NEW differs from the configuration in place and the move did not stop.
void printConfigPlacement(const MigrateRequest& request, const MigrationResult& result, bool hadConfig,
                          std::ostream& out)
{
    if (!request.apply)
        out << "With --apply, " << request.newPath << " also becomes " << FilePath::Config
            << (hadConfig ? ", the old one kept in the backup.\n" : ".\n");
    else if (hadConfig)
        out << FilePath::Config << " now holds " << request.newPath << "; the old one is in " << result.backupFolder
            << "\n";
    else
        out << FilePath::Config << " now holds " << request.newPath << ".\n";
}

}  // namespace

bool enterGameFolder(const std::string& gameFolder, std::ostream& err)
{
    std::error_code error;
    // Entering comes first, since PluginFolder is looked up from the new current folder. The
    // change holds for the whole process, so relative paths from the command line have to be read
    // before this call.
    if (enterFolderUtf8(gameFolder) && std::filesystem::is_directory(PluginFolder, error))
        return true;
    err << "qav-config: cannot open the game folder " << gameFolder << " with " << PluginFolder << " in it\n";
    return false;
}

int migrateGameFolder(const MigrateRequest& request, std::ostream& out, std::ostream& err)
{
    LookLayout after;
    LookLayout given;
    const bool oldGiven = !request.oldPath.empty();
    std::string newContent;
    // Both paths are meant from the caller's folder, so they are converted before the game folder
    // is entered. For the same reason NEW's bytes are kept in memory.
    if (!convertedLayout(request.newPath, after, out) || (oldGiven && !convertedLayout(request.oldPath, given, out)))
        return Refused;
    if (!readFileBytes(request.newPath, newContent)) {
        out << request.newPath << ": cannot be read\n";
        return Refused;
    }
    // The plugin's file calls take its own folder's ASCII path, so the move runs from the
    // game folder, whatever its name holds, as the plugin runs from the game's.
    if (!enterGameFolder(request.gameFolder, err))
        return Refused;
    FolderLayout folder;
    if (!readFolderLayout(request, oldGiven ? &given : nullptr, folder, out) ||
        (oldGiven && !agreesWithFolder(request, given, folder, after, out)))
        return Refused;
    if (folder.moveCutShort && request.apply && !finishCutShortMove(folder.layout, out))
        return Refused;
    printLookChanges(folder.layout, after, out);
    // Without --apply the waiting move stays unfinished, so the files are still a mix and counting
    // their changes would give wrong numbers. The changes between the layouts are already printed.
    if (folder.moveCutShort && !request.apply) {
        out << "A move cut short waits in the folder (" << MigrationJournalName << "): --apply, or QAV's next start, "
            << "first finishes it to " << FilePath::Config << ".\n"
            << "Dry run: nothing written. The files are counted once that move is finished.\n";
        return 0;
    }
    std::string oldContent;
    const bool hadConfig = readWholeFile(FilePath::Config, oldContent) == ValueFileOutcome::Done;
    // When the bytes are equal, a null pointer tells the move to leave the configuration alone,
    // and no line about its placement is printed.
    const bool configInPlace = hadConfig && oldContent == newContent;
    const ReplacedFile config{ConfigName, newContent};
    const MigrationResult result =
        moveFolderLooks(PluginFolder, folder.layout, after, !request.apply, configInPlace ? nullptr : &config);
    printMigration(result, !request.apply, out);
    if (result.outcome == MigrationOutcome::Stopped) {
        // A journal still there means that some files were not put back; without one this extra
        // message is left out. The status is the same either way.
        if (migrationInterrupted(PluginFolder))
            out << "Not every file could be put back, so the journal (" << MigrationJournalName
                << ") stays: QAV's next start, or migrate run again, finishes the move to the configuration in "
                << FilePath::Config << ".\n";
        return Refused;
    }
    if (!configInPlace)
        printConfigPlacement(request, result, hadConfig, out);
    return 0;
}

}  // namespace qav_config
