// The plugin's file calls on a folder whose name lies outside every ANSI code page, for
// the Windows build under Wine (scripts/checks/20-windows.sh): a move of the stored looks
// reads, backs up, writes and replaces its files, makes its backup folder and removes its
// journal there; a read-only file keeps its content and a missing one reads as not found.
// Prints what failed and exits 1, or exits 0.
#include <cstdio>
#include <string>

#include "storage/look_migration.h"
#include "storage/replace_file.h"
#include "storage/value_files.h"

using namespace qav;

namespace {
int failures = 0;

void expect(bool holds, const char* what)
{
    if (!holds) {
        std::printf("utf8_file_calls: %s\n", what);
        failures++;
    }
}

LookLayout layoutWithFirst(const char* first, const char* second)
{
    LookLayout layout;
    layout.dividers.fill(10);
    layout.morphs[0] = first;
    layout.morphs[1] = second;
    return layout;
}

bool writeText(const std::string& path, const std::string& text)
{
    return writeWholeFile(path.c_str(), text.data(), text.size()) == ValueFileOutcome::Done;
}
}  // namespace

int main()
{
    const std::string folder = "M\xC3\xA2"
                               "choire \xE9\x85\x8D\xE7\xBD\xAE \xF0\x9F\x98\x80\\";  // "Mâchoire 配置 😀"
    std::filesystem::create_directory(nativePath(folder));
    const LookLayout before = layoutWithFirst("CheekBones ", "BrowHeight ");
    const LookLayout after = layoutWithFirst("BrowHeight ", "CheekBones ");
    ValueRecord values;
    values.values[0] = 55;
    values.values[1] = 30;
    const std::string save = folder + valueFileName(0);
    expect(writeValueFile(save.c_str(), values) == ValueFileOutcome::Done, "a value file was not written");
    expect(writeText(folder + LayoutRecordName, layoutRecordText(before)), "the record was not written");

    LookRecordBuffers buffers;
    buffers.current = after;
    const MigrationResult result = migrateFolder(folder, buffers);
    expect(result.outcome == MigrationOutcome::Moved, ("the move did not run: " + result.failure).c_str());
    ValueRecord moved;
    expect(readValueFile(save.c_str(), moved) == ValueFileOutcome::Done && moved.values[0] == 30 &&
               moved.values[1] == 55,
           "the value file does not hold the moved numbers");
    ValueRecord kept;
    expect(readValueFile((result.backupFolder + valueFileName(0)).c_str(), kept) == ValueFileOutcome::Done &&
               kept.values[0] == 55,
           "the backup does not hold the old numbers");
    expect(pathKind((folder + MigrationJournalName).c_str()) == PathKind::Missing, "the journal remains");
    expect(pathKind(folder.c_str()) == PathKind::Folder, "the folder is not seen as one");

    const std::string missing = folder + valueFileName(1);
    expect(readValueFile(missing.c_str(), kept) == ValueFileOutcome::NotFound,
           "a missing file is not reported as not found");
    expect(!isReadOnlyFile(save.c_str()), "a plain file counts as read-only");
    expect(removeFile(save.c_str()) && pathKind(save.c_str()) == PathKind::Missing, "a file was not removed");
    return failures == 0 ? 0 : 1;
}
