// A value file of any bytes. Whatever reads completely must write back and read
// again as the same values.
#include <cstdlib>

#include "fuzz_game.h"
#include "storage/file_paths.h"
#include "storage/value_files.h"

using namespace qav;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const InGameFolder folder;
    writeGameFile(FilePath::Save, bytesText(data, size));
    ValueRecord record;
    if (readValueFile(FilePath::Save, record) != ValueFileOutcome::Done)
        return 0;
    if (writeValueFile(FilePath::USave1, record) != ValueFileOutcome::Done)
        std::abort();
    ValueRecord again;
    if (readValueFile(FilePath::USave1, again) != ValueFileOutcome::Done || again.values != record.values)
        std::abort();
    return 0;
}
