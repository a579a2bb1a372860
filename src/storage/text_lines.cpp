/*
 * Reads a text file one line per call, byte by byte, into a string that the caller can reuse.
 */
#include "storage/text_lines.h"

bool readTextLine(std::FILE* file, std::string& line)
{
    int c = std::getc(file);
    if (c == EOF)
        return false;
    line.clear();
    while (c != EOF && c != '\n') {
        line.push_back(static_cast<char>(c));
        c = std::getc(file);
    }
    // A CR that ends the file without an LF stays in the line.
    if (c == '\n' && !line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}
