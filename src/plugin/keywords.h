// The words that the input line acts on instead of sending them to the console. Each
// keyword's row says what it does: at once, in the frame that confirms it, and what it
// asks of the next frame, which does that work after its file work and before it draws.
#pragma once

#include <string_view>

namespace qav {

struct Plugin;

// Acts on the text confirmed in the box under the minilog. In the input line a keyword
// acts, and any other text, the empty one included, is sent to the console as typed; in
// an amount editor, the text sets that amount.
void actOnTypedText(Plugin& plugin);
// Runs `text` if it is one of the keywords, or one of the colour rows' keywords
// ("SkintoneOff", "SkintoneOn", ...), and says whether it was.
bool runKeyword(Plugin& plugin, std::string_view text);
// The work that a keyword asked of this frame, if any. Once it is done, none is asked.
void runRequestedWork(Plugin& plugin);

}  // namespace qav
