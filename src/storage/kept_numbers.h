// The numbers of morphs that the configuration in force lacks. When a move of the stored
// looks drops a morph, each value file's number for it (other than 0) is kept in
// `Kept_QAV.txt` in the plugin's folder, beside the record, and it returns to that file
// when a later configuration holds the morph again, so that trying a configuration and
// going back loses nothing. A morph is named as the move pairs it: by its kind, its text
// and which occurrence of that text among the kind's positions it is. A kept number
// belongs to its look: a look that replaces another as a whole brings its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/look_layout.h"
#include "storage/value_files.h"
#include "storage/value_record.h"

namespace qav {

enum class MorphKind : uint8_t { Slider, Button };

struct KeptNumber {
    std::string file;  // the value file's name in the plugin's folder, as valueFileName gives it
    MorphKind kind = MorphKind::Slider;
    std::string morph;   // the morph text exactly, trailing blank included
    int32_t occurrence;  // 1 for the first position of its kind that holds this text, 2 for the second...
    int32_t number;      // never 0
};

struct KeptNumbers {
    // At most one for each file, kind, morph and occurrence, in that order: keep them
    // through keepNumber and replaceKeptNumbers.
    std::vector<KeptNumber> entries;
};

// The file: a first line `QAV kept numbers 1`, then one line an entry,
// `FILE KIND OCCURRENCE NUMBER MORPH` (KIND `slider` or `button`, MORPH to the end of the
// line, its trailing blank included), CR LF line ends.
inline constexpr const char* KeptNumbersName = "Kept_QAV.txt";

std::string keptNumbersText(const KeptNumbers& kept);
// Reads a text as the record is read (a UTF-8 mark, LF or CR LF, blank lines at the end).
// False, leaving `kept` unspecified, when it is not a list of kept numbers.
bool parseKeptNumbers(std::string_view text, KeptNumbers& kept);
// Reads the kept numbers of `folder` (which ends in a separator). A missing file holds none.
// Sets `why` on a file that cannot be read or is not a list of kept numbers.
bool readKeptNumbers(const std::string& folder, KeptNumbers& kept, std::string& why);
// Whether a kept numbers' file stands at `path`, by a look at the folder rather than an open.
bool keptNumbersAt(const char* path);
// Writes them whole or not at all, as every value file is written.
ValueFileOutcome writeKeptNumbers(const std::string& folder, const KeptNumbers& kept);

// Keeps `number` for a morph of `file`, in place of what was kept for it; 0 keeps nothing.
void keepNumber(KeptNumbers& kept, std::string_view file, MorphKind kind, std::string_view morph, int32_t occurrence,
                int32_t number);
// The number kept for a morph of `file`, or 0.
int32_t keptNumber(const KeptNumbers& kept, std::string_view file, MorphKind kind, std::string_view morph,
                   int32_t occurrence);
// The entries of `from`, each named as an entry of `as`: what a look carries from one file to another.
KeptNumbers keptNumbersOf(const KeptNumbers& kept, std::string_view from, std::string_view as);
// The entries of `file` become those of `look` (whatever file they name): a look that
// replaces a file's whole brings its own kept numbers. An empty `look` leaves `file` none.
void replaceKeptNumbers(KeptNumbers& kept, std::string_view file, const KeptNumbers& look);

// Moves one file's record to a new layout with its kept numbers: every morph the plan
// drops leaves its number (other than 0) in `kept`, and every position that would start at
// 0 for a morph takes back the number kept for that morph, held within 0 and the slider's
// top. A position starts at 0 where its morph is new, and where a rename carries a 0 over
// to it; a number other than 0 that a rename carries is newer than the kept one, and
// stands. Returns how many numbers returned.
int moveWithKeptNumbers(const LookPlan& plan, const LookLayout& before, const LookLayout& after, std::string_view file,
                        const ValueRecord& record, ValueRecord& moved, KeptNumbers& kept);
// Forgets, in every file, the kept numbers of the morphs that `layout` holds: once a
// morph is back, its number is in the files, or a rename's newer number took its place,
// or its file is gone. Returns how many it forgot: those returned and those given up.
int forgetHeldMorphs(KeptNumbers& kept, const LookLayout& layout);

}  // namespace qav
