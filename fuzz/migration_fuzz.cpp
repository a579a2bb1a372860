// A sequence of configurations and a set of value files: the first start takes the files
// as they are, and each start under the next configuration moves them (A, B, A, C and the
// like, with repeats and small edits, some of them faulty). A model of the files and the
// kept numbers follows the rules on its own: every number of a morph kept in both layouts
// stands at that morph's new place, a dropped morph's number other than 0 is kept and
// returns where the morph comes back (at a new place, or at a renamed one whose number is
// 0), a move that changes a file leaves one new backup holding the old files byte for
// byte, one that changes none leaves none, and a further start under the same
// configuration moves nothing.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <dirent.h>

#include "fuzz_game.h"
#include "storage/file_paths.h"
#include "storage/kept_numbers.h"
#include "storage/look_layout.h"
#include "storage/look_migration.h"
#include "storage/value_files.h"

using namespace qav;

namespace {

struct Bytes {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t next() { return at < size ? data[at++] : 0; }
};

// Few morph texts, so that morphs repeat, move and change kind; the last one a placeholder.
const char* const Morphs[] = {"Cheeks ", "BrowHeight ", "Jaw ", "Nose ", "Lips ", "Chin ", "EyeDepth ", "-"};
constexpr int MorphTexts = 8;
constexpr int MostLayouts = 5;

struct Configuration {
    std::array<uint8_t, LayoutPositions> morph{};  // index into Morphs
    std::array<uint8_t, SliderCount> divider{};
    bool faulty = false;
    LookLayout layout;
};

void fillLayout(Configuration& config)
{
    for (int at = 0; at < LayoutPositions; at++) {
        const char* morph = Morphs[config.morph[at]];
        config.layout.morphs[at] = morph[0] == '-' ? "" : morph;
        if (at < SliderCount)
            config.layout.dividers[at] = config.divider[at];
    }
}

Configuration freshConfiguration(Bytes& bytes)
{
    Configuration config;
    for (int at = 0; at < LayoutPositions; at++) {
        const uint8_t pick = bytes.next();
        config.morph[at] = pick % MorphTexts;
        if (at < SliderCount)
            config.divider[at] = static_cast<uint8_t>(1 + (pick / 8) % 10);
    }
    return config;
}

// The configurations of a sequence: the first fresh, then each a repeat of an earlier one,
// a fresh one or the one before with a few blocks changed; a high bit makes it faulty.
std::vector<Configuration> configurationsFrom(Bytes& bytes)
{
    std::vector<Configuration> configs;
    const int count = 2 + bytes.next() % (MostLayouts - 1);
    configs.push_back(freshConfiguration(bytes));
    for (int i = 1; i < count; i++) {
        const uint8_t choice = bytes.next();
        Configuration config;
        if (choice % 4 == 0) {
            config = configs[static_cast<size_t>((choice / 4) % i)];
        } else if (choice % 4 == 1) {
            config = freshConfiguration(bytes);
        } else {
            config = configs.back();
            for (int edits = 1 + (choice / 4) % 4; edits > 0; edits--) {
                const int at = bytes.next() % LayoutPositions;
                const uint8_t pick = bytes.next();
                config.morph[at] = pick % MorphTexts;
                if (at < SliderCount)
                    config.divider[at] = static_cast<uint8_t>(1 + (pick / 8) % 10);
            }
        }
        config.faulty = (choice & 0x80) != 0;
        configs.push_back(config);
    }
    for (Configuration& config : configs)
        fillLayout(config);
    return configs;
}

// The configuration file's text, written straight into one buffer.
std::string configurationText(const Configuration& config)
{
    std::string text = "Fuzzed\r\n\r\n1\r\n111111\r\n1\r\n\r\n5\r\n\r\n";
    char number[8];
    for (int n = 0; n < ButtonCount; n++) {
        std::snprintf(number, sizeof(number), "%d", n + 1);
        text.append("Button ").append(number).append("\r\n");
        text.append(Morphs[config.morph[SliderCount + n]]).append("\r\n\r\n");
    }
    text.append("Sliders\r\n").append(config.faulty ? "many" : "100").append("\r\n\r\n");
    for (int i = 0; i < SliderCount; i++) {
        std::snprintf(number, sizeof(number), "%d", i + 1);
        text.append("Slider ").append(number).append("\r\n").append(Morphs[config.morph[i]]).append("\r\n");
        std::snprintf(number, sizeof(number), "%d", config.divider[i]);
        text.append(number).append("\r\n\r\n");
    }
    text.append("#\r\n");
    return text;
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

std::string fileText(const std::string& path)
{
    std::string content;
    return readWholeFile(path.c_str(), content) == ValueFileOutcome::Done ? content : std::string();
}

// The names in a folder, read once, so that a missing file costs no open.
std::set<std::string> namesIn(const std::string& folder)
{
    std::set<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    check(listing != nullptr);
    while (const dirent* entry = ::readdir(listing))
        names.insert(entry->d_name);
    ::closedir(listing);
    return names;
}

// The value files of a folder by index, with their bytes; a missing one is empty.
using FolderFiles = std::array<std::string, ValueFileCount>;

FolderFiles valueFiles(const std::string& folder)
{
    const std::set<std::string> names = namesIn(folder);
    FolderFiles files;
    for (int index = 0; index < ValueFileCount; index++)
        if (names.count(valueFileName(index)) != 0)
            files[static_cast<size_t>(index)] = fileText(folder + valueFileName(index));
    return files;
}

std::set<std::string> backupFolders()
{
    std::set<std::string> found;
    for (const std::string& name : namesIn(PluginFolder))
        if (name.rfind(BackupFolderPrefix, 0) == 0)
            found.insert(std::string(PluginFolder) + name + PathSeparator);
    return found;
}

void start(const Configuration& config)
{
    writeGameFile(FilePath::Config, configurationText(config));
    FuzzSession session;
    startFuzzSession(session);
    drawFrames(session, 1);
}

// The model: what each file holds, and the numbers kept, under the recorded layout.
using KeptKey = std::tuple<int, int, std::string, int>;  // file, slider (1) or button (0), morph, occurrence
struct Model {
    std::array<bool, ValueFileCount> present{};
    std::array<ValueRecord, ValueFileCount> values;
    std::map<KeptKey, int32_t> kept;
    LookLayout recorded;
};

int kindFirst(int at) { return at < SliderCount ? 0 : SliderCount; }
int kindEnd(int at) { return at < SliderCount ? SliderCount : LayoutPositions; }

// The k-th occurrence (from 1) of the position's morph among its kind.
int occurrence(const LookLayout& layout, int at)
{
    int rank = 1;
    for (int j = kindFirst(at); j < at; j++)
        rank += layout.morphs[j] == layout.morphs[at];
    return rank;
}

// The old position of the same morph's occurrence of the same rank, among the same kind.
int pairedOld(const LookLayout& before, const LookLayout& after, int at)
{
    int rank = occurrence(after, at) - 1;
    for (int i = kindFirst(at); i < kindEnd(at); i++)
        if (before.morphs[i] == after.morphs[at] && rank-- == 0)
            return i;
    return -1;
}

bool heldByKind(const LookLayout& layout, bool slider, const std::string& morph)
{
    const int first = slider ? 0 : SliderCount;
    const int end = slider ? SliderCount : LayoutPositions;
    return std::find(layout.morphs.begin() + first, layout.morphs.begin() + end, morph) != layout.morphs.begin() + end;
}

int32_t heldWithin(int32_t value, int32_t lowest, int32_t highest)
{
    return std::max(lowest, std::min(value, highest));
}

// Where each new position takes its number from: an old position, or -1 for a morph the
// old layout lacks (from the kept numbers, or 0), or -2 for a placeholder where a morph stood.
std::array<int, LayoutPositions> sourcesOf(const LookLayout& before, const LookLayout& after)
{
    std::array<int, LayoutPositions> from{};
    std::array<bool, LayoutPositions> taken{};
    for (int at = 0; at < LayoutPositions; at++) {
        from[at] = after.morphs[at].empty() ? (before.morphs[at].empty() ? at : -2) : pairedOld(before, after, at);
        if (from[at] >= 0 && !after.morphs[at].empty())
            taken[from[at]] = true;
    }
    // A rename keeps its place's number: its old morph went nowhere and the new one comes
    // from no position of the other kind.
    for (int at = 0; at < LayoutPositions; at++)
        if (from[at] == -1 && !taken[at] && !before.morphs[at].empty() &&
            !heldByKind(before, at >= SliderCount, after.morphs[at])) {
            from[at] = at;
            taken[at] = true;
        }
    return from;
}

// Moves the model to `after`: numbers follow their morphs, dropped ones are kept, and
// kept ones return where their morph comes back. Returns whether anything changed.
bool moveModel(Model& model, const LookLayout& after)
{
    const LookLayout& before = model.recorded;
    const std::array<int, LayoutPositions> from = sourcesOf(before, after);
    std::array<bool, LayoutPositions> taken{};
    for (int at = 0; at < LayoutPositions; at++)
        if (from[at] >= 0 && !after.morphs[at].empty())
            taken[from[at]] = true;
    const std::map<KeptKey, int32_t> keptBefore = model.kept;
    bool changed = false;
    for (int index = 0; index < ValueFileCount; index++) {
        if (!model.present[index])
            continue;
        const ValueRecord was = model.values[index];
        ValueRecord& now = model.values[index];
        for (int at = 0; at < LayoutPositions; at++) {
            const bool slider = at < SliderCount;
            if (!taken[at] && !before.morphs[at].empty()) {
                const KeptKey key{index, slider, before.morphs[at], occurrence(before, at)};
                if (was.values[at] != 0)
                    model.kept[key] = was.values[at];
                else
                    model.kept.erase(key);
            }
            int32_t value = 0;
            if (from[at] >= 0) {
                value = was.values[from[at]];
                if (slider && !after.morphs[at].empty() && before.dividers[from[at]] != after.dividers[at])
                    value = heldWithin(
                        value, 0, std::min(sliderTopOf(before.dividers[from[at]]), sliderTopOf(after.dividers[at])));
            }
            // A morph the old layout lacks takes its kept number where it would start at 0: at a
            // new place, or at a renamed one whose number is 0; a rename's other number stands.
            const bool renamed = from[at] == at && before.morphs[at] != after.morphs[at];
            if (from[at] == -1 || (renamed && value == 0)) {
                const auto found = model.kept.find({index, slider, after.morphs[at], occurrence(after, at)});
                const int32_t number = found == model.kept.end() ? 0 : found->second;
                value = slider ? heldWithin(number, 0, sliderTopOf(after.dividers[at])) : number;
            }
            now.values[at] = value;
        }
        changed = changed || now.values != was.values;
    }
    for (auto entry = model.kept.begin(); entry != model.kept.end();) {
        const auto& [file, slider, morph, rank] = entry->first;
        const int first = slider ? 0 : SliderCount;
        const int end = slider ? SliderCount : LayoutPositions;
        const bool held = std::count(after.morphs.begin() + first, after.morphs.begin() + end, morph) >= rank;
        entry = held ? model.kept.erase(entry) : std::next(entry);
    }
    model.recorded = after;
    return changed || model.kept != keptBefore;
}

ValueRecord parsedValues(const std::string& text)
{
    ValueRecord record;
    const char* at = text.c_str();
    for (int32_t& value : record.values) {
        char* end = nullptr;
        value = static_cast<int32_t>(std::strtol(at, &end, 10));
        at = end;
    }
    return record;
}

// Returns the value files it read, for the step after.
FolderFiles checkFolderHolds(const Model& model)
{
    FolderFiles files = valueFiles(PluginFolder);
    for (int index = 0; index < ValueFileCount; index++) {
        check(files[index].empty() != model.present[index]);
        if (model.present[index])
            check(parsedValues(files[index]).values == model.values[index].values);
    }
    KeptNumbers kept;
    const std::string keptText = fileText(std::string(PluginFolder) + KeptNumbersName);
    check(keptText.empty() ? model.kept.empty() : parseKeptNumbers(keptText, kept));
    std::map<KeptKey, int32_t> read;
    for (const KeptNumber& entry : kept.entries) {
        int index = 0;
        while (index < ValueFileCount && entry.file != valueFileName(index))
            index++;
        check(index < ValueFileCount);
        read[{index, entry.kind == MorphKind::Slider, entry.morph, entry.occurrence}] = entry.number;
    }
    check(read == model.kept);
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const InGameFolder folder;
    Bytes bytes{data, size};
    const std::vector<Configuration> configs = configurationsFrom(bytes);
    Model model;
    for (int index = 0; index < ValueFileCount; index++) {
        // About four files of the 31 at a time: each moves as the others do, and the time of a
        // run goes with their count. Past the input's end, no further file: the zeros read
        // there would make every file one of zeros.
        if (bytes.at == bytes.size || (bytes.next() & 7) != 0)
            continue;
        std::string text;
        for (int at = 0; at < ValueCount; at++) {
            const int8_t value = static_cast<int8_t>(bytes.next());
            model.values[index].values[at] = value;
            text.append(std::to_string(value)).append("\r\n");
        }
        model.present[index] = true;
        writeGameFile((std::string(PluginFolder) + valueFileName(index)).c_str(), text);
    }
    model.recorded = configs[0].layout;
    // The first configuration must be whole: without a record, the files count as saved under it.
    Configuration first = configs[0];
    first.faulty = false;
    start(first);
    FolderFiles files = checkFolderHolds(model);
    std::set<std::string> backups = backupFolders();
    check(backups.empty());

    for (size_t i = 1; i < configs.size(); i++) {
        const Configuration& config = configs[i];
        const std::string oldKept = fileText(std::string(PluginFolder) + KeptNumbersName);
        start(config);
        const bool changes = !config.faulty && moveModel(model, config.layout);
        const FolderFiles old = std::move(files);
        files = checkFolderHolds(model);
        std::set<std::string> made = backupFolders();
        check(made.size() == backups.size() + (changes ? 1U : 0U));
        for (const std::string& name : backups)
            made.erase(name);
        if (changes) {
            check(valueFiles(*made.begin()) == old);
            check(fileText(*made.begin() + KeptNumbersName) == oldKept);
            backups.insert(*made.begin());
        }
    }
    start(configs.back());
    check(valueFiles(PluginFolder) == files && backupFolders() == backups);
    return 0;
}
