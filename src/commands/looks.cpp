#include "commands/looks.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "config/color_row_table.h"
#include "log/message_log.h"
#include "storage/file_paths.h"
#include "storage/look_names.h"
#include "storage/replace_file.h"
#include "storage/value_files.h"

namespace qav {

namespace {

// A look's morphs that the configuration lacks, named in one line: the first few, then
// a count of the rest.
constexpr int LackingNamed = 3;

struct UndoPath {
    char text[128];
};

// `Undo_` and the actor's value file name, beside the value files.
UndoPath undoPathOf(const ValueStore& values)
{
    UndoPath path{};
    const char* file = values.closestActorPicked ? QAV_FOLDER "Closest_QAV.txt" : actorValuePath(values.selectedActor);
    std::snprintf(path.text, sizeof(path.text), "%sUndo_%s", PluginFolder, file + std::strlen(PluginFolder));
    return path;
}

std::string whyNotWritten(ValueFileOutcome outcome)
{
    if (outcome == ValueFileOutcome::ReadOnly)
        return "it is read-only";
    if (outcome == ValueFileOutcome::PathTooLong)
        return "its path is too long";
    return errno != 0 ? std::strerror(errno) : "it cannot be written";
}

// Why a write failed, or an empty text when it was done.
std::string whyOf(ValueFileOutcome outcome)
{
    return outcome == ValueFileOutcome::Done ? std::string() : whyNotWritten(outcome);
}

void logFault(MessageLog& log, MessageCode code, const std::string& line) { logJoined(log, codeText(code), line); }

// "2nd", "3rd", "11th", "21st"...
std::string ordinalText(int32_t number)
{
    const int32_t last = number % 10;
    const bool teen = number % 100 / 10 == 1;
    const char* ending = teen || last == 0 || last > 3 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : "rd";
    return std::to_string(number) + ending;
}

void logLackingMorphs(MessageLog& log, const Look& look, const LookPlacement& placed, std::string_view name)
{
    const LookPlan& plan = placed.plan;
    if (plan.droppedMorphs == 0)
        return;
    std::string line = "Look " + std::string(name) + ": kept for later, not in this configuration: ";
    int named = 0;
    for (int at = 0; at < LayoutPositions && named < LackingNamed; at++) {
        if (!plan.dropped[at])
            continue;
        line += named++ == 0 ? "" : ", ";
        // A text the look names again is told by its occurrence, as "the 2nd".
        const int32_t occurrence = occurrenceAt(look.layout, at);
        if (occurrence > 1)
            line += "the " + ordinalText(occurrence) + " ";
        line += "\"" + look.layout.morphs[at] + "\"";
    }
    if (plan.droppedMorphs > LackingNamed)
        line += " and " + std::to_string(plan.droppedMorphs - LackingNamed) + " more";
    logText(log, line.c_str());
}

// The numbers the actor's look keeps for morphs the configuration lacks, as a look file
// carries them: those a load brought, while they wait for the actor's next save, else
// those of the actor's file. False with why when that file cannot be read or is damaged.
bool actorKeptNumbers(const ValueStore& values, std::vector<LookKept>& kept, std::string& why)
{
    if (values.lookKeptPending) {
        kept = lookKeptOf(values.lookKept);
        return true;
    }
    const char* file = actorFileName(values.selectedActor);
    KeptNumbers fromFile;
    if (!keptLookOf(file, file, fromFile, why))
        return false;
    kept = lookKeptOf(fromFile);
    return true;
}

// `text` with each byte a log line should not hold written as \xNN: control characters,
// and when the text is not UTF-8, every byte past ASCII.
std::string shownMorph(std::string_view text, PlainTextFault fault)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || (fault == PlainTextFault::NotUtf8 && byte >= 0x80)) {
            char escaped[5];
            std::snprintf(escaped, sizeof(escaped), "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

// Whether every morph of `layout` is a text a look file's reader takes back; false with
// why, naming the first that is not.
bool plainMorphs(const LookLayout& layout, std::string& why)
{
    for (const std::string& morph : layout.morphs) {
        // Printable ASCII is plain text; only other morphs need the full check, which
        // allocates.
        if (std::all_of(morph.begin(), morph.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
            continue;
        const PlainTextFault fault = plainTextFault(morph);
        if (fault == PlainTextFault::None)
            continue;
        why = "the morph \"" + shownMorph(morph, fault) + "\" " +
              (fault == PlainTextFault::NotUtf8 ? "is not UTF-8" : "holds a control character");
        return false;
    }
    return true;
}

// Writes `before` to the actor's undo file. Returns false with why, and then the file
// that stood there is as it was.
bool writeUndoLook(Appearance& appearance, const ValueRecord& before, std::string& why)
{
    ValueStore& values = appearance.values;
    fillLookLayout(appearance.controls, values.undoLayout);
    std::vector<LookKept> kept;
    if (!plainMorphs(values.undoLayout, why) || !actorKeptNumbers(values, kept, why))
        return false;
    values.undoOrigin.actor = lookActorName(values);
    writeLookText(values.undoText, values.undoLayout, before, values.undoOrigin, kept);
    const UndoPath path = undoPathOf(values);
    errno = 0;
    const ValueFileOutcome outcome = writeWholeFile(path.text, values.undoText.data(), values.undoText.size());
    if (outcome == ValueFileOutcome::Done)
        return true;
    why = std::string(path.text) + ": " + whyNotWritten(outcome);
    return false;
}

// Sets the selected actor's look from `look` as a preset load does: every value is sent,
// and the actor's file is written at once, except after "Select actor" and while the
// stored files wait for a move. The look from before is kept for lookUndo first: when it
// cannot be, the line `shown` begins says why, and nothing is sent or written.
void setActorLook(Appearance& appearance, const Look& look, std::string_view name, const std::string& shown,
                  const char* readLine)
{
    ValueStore& values = appearance.values;
    std::string why;
    if (!writeUndoLook(appearance, values.currentValues, why)) {
        logFault(appearance.log, MessageCode::LookNotLoaded,
                 shown + "the look it would replace cannot be kept for lookUndo: " + why);
        return;
    }
    logText(appearance.log, readLine);
    const LookPlacement placed = placeLook(look, values.undoLayout, colorRowTops(), values.currentValues);
    logLackingMorphs(appearance.log, look, placed, name);
    values.currentValues = placed.values;
    // The look replaces the actor's whole, so its numbers of morphs the configuration
    // lacks replace the actor's kept ones at the save.
    values.lookKept = lackingNumbers(look, placed, actorFileName(values.selectedActor));
    values.lookKeptPending = true;
    applyAllValues(appearance);
    if (!values.closestActorPicked)
        values.loadedPreset[values.selectedActor] = 0;
    saveActorValues(values, appearance.log);
}

}  // namespace

std::string lookFaultText(const LookFault& fault)
{
    return (fault.line > 0 ? "line " + std::to_string(fault.line) + ": " : std::string()) + fault.why;
}

LookColorTops colorRowTops()
{
    LookColorTops tops{};
    for (int i = 0; i < LookColorCount; i++)
        tops[i] = ColorRows[i].topIndex;
    return tops;
}

const char* lookActorName(const ValueStore& values)
{
    if (values.closestActorPicked)
        return "closest actor";
    return values.selectedActor == 0 ? "Player" : CompanionTable[values.selectedActor - 1].name;
}

void keepUndoLook(Appearance& appearance, const ValueRecord& before)
{
    std::string why;
    if (!writeUndoLook(appearance, before, why))
        logFault(appearance.log, MessageCode::UndoNotKept, "Undo not kept: " + why);
}

namespace {

// Puts `text` in place of the look at `path`, whose text is `before`, and keeps `before` as
// `oldPath`. The steps go so that a failure or a stop at any of them loses no look: the
// look before is written beside the old one first (`oldPath` and ".tmp"), then the new
// look replaces it, and only then does the look before replace the old one. A failure
// takes the steps back; a stop before the last leaves the look before in that file.
// Returns why it failed, or an empty text.
std::string replaceKeepingOld(const std::string& path, const std::string& text, const std::string& before,
                              const std::string& oldPath)
{
    const std::string stage = oldPath + ".tmp";
    if (isReadOnlyFile(oldPath.c_str()))
        return whyNotWritten(ValueFileOutcome::ReadOnly);
    errno = 0;
    ValueFileOutcome outcome = writeWholeFile(stage.c_str(), before.data(), before.size());
    if (outcome == ValueFileOutcome::Done)
        outcome = writeWholeFile(path.c_str(), text.data(), text.size());
    if (outcome != ValueFileOutcome::Done) {
        std::string why = whyNotWritten(outcome);
        removeFile(stage.c_str());
        return why;
    }
    errno = 0;
    if (replaceFile(stage.c_str(), oldPath.c_str())) {
        flushFolderOf(oldPath.c_str());
        return {};
    }
    std::string why = "the one it replaces cannot be kept as " + oldPath + ": " + whyNotWritten(outcome);
    // Back to the look before, which the save then leaves as it was.
    if (replaceFile(stage.c_str(), path.c_str())) {
        flushFolderOf(path.c_str());
        return why;
    }
    return why + "; it is in " + stage;
}

}  // namespace

void saveLookFile(Appearance& appearance, std::string_view name, std::string_view configName, std::string_view version)
{
    MessageLog& log = appearance.log;
    const std::string shown = "Look not saved: " + std::string(name) + ": ";
    const char* why = lookNameFault(name);
    if (why == nullptr && isOldLookName(name))
        why = "it ends with \".old\", which names the look a save replaces";
    if (why != nullptr) {
        logFault(log, MessageCode::LookNotSaved, shown + why);
        return;
    }
    std::error_code error;
    std::filesystem::create_directory(FilePath::Looks, error);
    if (error) {
        logFault(log, MessageCode::LookNotSaved, shown + "the folder Looks cannot be made: " + error.message());
        return;
    }
    const std::string composed = composedLookName(name);
    std::string file = findLookFile(FilePath::Looks, composed);
    const bool replacing = !file.empty();
    if (!replacing)
        file = composed + std::string(LookFileSuffix);
    const std::string path = FilePath::Looks + file;
    const std::string stem = file.substr(0, file.size() - LookFileSuffix.size());
    std::string oldFile = findLookFile(FilePath::Looks, stem + std::string(OldLookSuffix));
    if (oldFile.empty())
        oldFile = stem + std::string(OldLookSuffix) + std::string(LookFileSuffix);

    ValueStore& values = appearance.values;
    LookLayout layout;
    fillLookLayout(appearance.controls, layout);
    std::vector<LookKept> kept;
    std::string unsaved;
    if (!plainMorphs(layout, unsaved) || !actorKeptNumbers(values, kept, unsaved)) {
        logFault(log, MessageCode::LookNotSaved, shown + unsaved);
        return;
    }
    const std::string text =
        lookFileText(layout, values.currentValues,
                     LookOrigin{lookActorName(values), std::string(configName), std::string(version)}, kept);
    std::string before;
    LookFault fault;
    if (replacing && readLookText(path.c_str(), before, fault) != LookReadOutcome::Read) {
        logFault(log, MessageCode::LookNotSaved, shown + "the file it would replace cannot be kept: " + fault.why);
        return;
    }
    // The same look again writes nothing, so the old one stays.
    const bool keepBefore = replacing && before != text;
    errno = 0;
    std::string failed;
    if (keepBefore)
        failed = replaceKeepingOld(path, text, before, FilePath::Looks + oldFile);
    else if (!replacing)
        failed = whyOf(writeWholeFile(path.c_str(), text.data(), text.size()));
    if (!failed.empty()) {
        logFault(log, MessageCode::LookNotSaved, shown + failed);
        return;
    }
    const std::string done = "Writing to look " + stem + " successfully";
    const std::string oldStem = oldFile.substr(0, oldFile.size() - LookFileSuffix.size());
    logText(log, (keepBefore ? done + "; the one before is kept as " + oldStem : done).c_str());
}

void loadLookFile(Appearance& appearance, std::string_view name)
{
    MessageLog& log = appearance.log;
    const std::string shown = "Look not loaded: " + std::string(name) + ": ";
    if (const char* why = lookNameFault(name)) {
        logFault(log, MessageCode::LookNotLoaded, shown + why);
        return;
    }
    const std::string composed = composedLookName(name);
    const std::string file = findLookFile(FilePath::Looks, composed);
    if (file.empty()) {
        logFault(log, MessageCode::LookNotLoaded, shown + "there is no such look in Looks");
        return;
    }
    Look look;
    LookFault fault;
    if (readLookFile((FilePath::Looks + file).c_str(), look, fault) != LookReadOutcome::Read) {
        logFault(log, MessageCode::LookNotLoaded, shown + lookFaultText(fault));
        return;
    }
    // The look as its file names it, in whatever case the name was typed.
    const std::string stem = file.substr(0, file.size() - LookFileSuffix.size());
    setActorLook(appearance, look, stem, shown, ("Reading from look " + stem + " successfully").c_str());
}

void takeBackLook(Appearance& appearance)
{
    MessageLog& log = appearance.log;
    const UndoPath path = undoPathOf(appearance.values);
    const std::string shown = "Look not loaded: " + std::string(path.text) + ": ";
    Look look;
    LookFault fault;
    switch (readLookFile(path.text, look, fault)) {
    case LookReadOutcome::Missing:
        logText(log, "Nothing to take back");
        return;
    case LookReadOutcome::Unreadable:
    case LookReadOutcome::Damaged:
        logFault(log, MessageCode::LookNotLoaded, shown + lookFaultText(fault));
        return;
    case LookReadOutcome::Read:
        break;
    }
    setActorLook(appearance, look, "undo", shown, "Reading from undo successfully");
}

}  // namespace qav
