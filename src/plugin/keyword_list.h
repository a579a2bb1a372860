// The input line's keywords as a list, for the tools that document them: each keyword as it
// is typed and what it does. This is the one view of the keywords that programs outside the
// plugin may include (the layer check holds that), so that a guide's list of them is printed
// from the table the input line acts on.
#pragma once

#include <string>
#include <vector>

namespace qav {

struct KeywordEntry {
    std::string keyword;  // as typed; one that takes a name is followed by " NAME"
    std::string whatItDoes;
};

// The keywords in the order the input line compares them, then each colour row's two.
std::vector<KeywordEntry> listKeywords();

}  // namespace qav
