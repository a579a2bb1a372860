// What the script's commands share to speak: lines printed, trimming, quotes and numbers.
#include "script_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>

namespace qav_sim {

namespace sim_script {

std::string shortened(const std::string& text)
{
    if (text.size() <= LineShown)
        return text;
    size_t cut = LineShown;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to the byte
    // that starts it. With a three-byte character at 510, the cut goes from 512 to 510, and the
    // count covers its bytes too.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        cut--;
    return text.substr(0, cut) + "... (" + std::to_string(text.size() - cut) + " more bytes not shown)";
}

void printLine(ScriptSession& session, const char* prefix, const std::string& text)
{
    session.out << prefix << shortened(text) << "\n";
}

void printText(ScriptSession& session, const std::string& text)
{
    size_t start = 0;
    // A newline ends a line rather than starting one: "a\n" prints one line, "a\n\nb" prints
    // three.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        printLine(session, "", text.substr(start, end - start));
    if (start < text.size())
        printLine(session, "", text.substr(start));
}

void printLines(ScriptSession& session, const char* prefix, const std::vector<std::string>& lines, size_t from)
{
    for (size_t i = from; i < lines.size(); i++)
        printLine(session, prefix, lines[i]);
}

void fail(ScriptSession& session, const std::string& message)
{
    printLine(session, "error: ", message);
    session.errors++;
}

void say(ScriptSession& session, const std::string& message) { printLine(session, "  ", message); }

std::string trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string unquote(const std::string& text)
{
    // The length test keeps a lone quote from matching as both ends, where size() - 2 would wrap
    // around.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

bool parseInteger(const std::string& text, long& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtol skips leading blanks and takes a sign. A number beyond long's range becomes the
    // nearest limit and still passes.
    value = std::strtol(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0';
}

bool splitLastWord(const std::string& text, std::string& label, std::string& word)
{
    const size_t blank = text.find_last_of(" \t");
    if (blank == std::string::npos)
        return false;
    // This is written before text is read again, so label and text must be different strings. A
    // blank at the very end gives an empty word, yet still true.
    label = trim(text.substr(0, blank));
    word = text.substr(blank + 1);
    return !label.empty();
}

std::string shownPath(std::string path)
{
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

std::string lowered(std::string text)
{
    // tolower is undefined for negative values, which bytes of UTF-8 text can be where char is
    // signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string text;
    // The separator depends on the text so far, so empty items at the front add no comma.
    for (const std::string& item : texts)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string plural(long count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace sim_script

}  // namespace qav_sim
