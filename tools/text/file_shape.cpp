#include "text/file_shape.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

#include "base/text_lines.h"
#include "config/config_buffer.h"
#include "text/line_scan.h"
#include "utf8_paths.h"

using namespace qav;

namespace qav_config {

namespace {

// Writes the file at `path` to `copy` with its first line cut after FirstLineBound bytes, on a
// character's end, and gathers the facts of that line whole.
bool writeBoundedCopy(const std::string& path, const std::string& copy, TextFacts& facts)
{
    std::FILE* in = openFileForReading(path.c_str());
    if (in == nullptr)
        return false;
    std::FILE* out = openFileUtf8(copy, "wb");
    if (out == nullptr) {
        std::fclose(in);
        return false;
    }
    std::string pending;  // read, but not yet in the facts: a cut character, or a CR that may end the line
    std::string start;    // the line's start, for the copy
    bool first = true;
    const auto addPiece = [&](size_t bytes) {
        std::string_view piece(pending.data(), bytes);
        if (first && startsWithByteOrderMark(piece))
            piece.remove_prefix(ByteOrderMark.size());
        first = false;
        addTextPiece(facts, piece);
        if (start.size() < FirstLineBound + 4)
            start.append(pending, 0, std::min(bytes, FirstLineBound + 4 - start.size()));
        pending.erase(0, bytes);
    };
    char buffer[1 << 16];
    size_t read = 0, lineFeed = sizeof buffer;
    while (lineFeed == sizeof buffer && (read = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        const char* end = std::find(buffer, buffer + read, '\n');
        lineFeed = end == buffer + read ? sizeof buffer : static_cast<size_t>(end - buffer);
        pending.append(buffer, std::min(read, lineFeed));
        size_t complete = completeCharacters(pending);
        if (complete > 0 && pending[complete - 1] == '\r')
            complete--;  // it ends the line if an LF follows
        addPiece(complete);
    }
    if (!pending.empty() && pending.back() == '\r')
        pending.pop_back();  // the first half of the line end
    addPiece(pending.size());
    start.resize(completeCharacters(start.substr(0, std::min(start.size(), FirstLineBound))));
    bool written = std::fwrite(start.data(), 1, start.size(), out) == start.size();
    if (lineFeed < read)  // the rest of the file from the line feed on, as it is
        written = written && std::fwrite(buffer + lineFeed, 1, read - lineFeed, out) == read - lineFeed;
    while (written && (read = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        written = std::fwrite(buffer, 1, read, out) == read;
    std::fclose(in);
    written = std::fclose(out) == 0 && written;
    return written;
}

}  // namespace

FileShape scanFileShape(const std::string& path)
{
    FileShape file;
    std::FILE* handle = openFileForReading(path.c_str());
    if (handle == nullptr)
        return file;
    const LineScan scan = scanLines(handle, ShownLineBytes + 1, [&](int line, std::string_view start, size_t bytes) {
        if (line == 0) {
            file.firstLineStart = start;
            file.firstLineBytes = bytes;
        }
        if (line < ConfigBufferLines && file.endMark < 0 && bytes == 1 && start == "#")
            file.endMark = line;
        else if (file.endMark >= 0 && file.textAfterEnd < 0 && bytes > 0) {
            file.textAfterEnd = line;
            file.textAfterEndStart = start;
            file.textAfterEndBytes = bytes;
        }
    });
    std::fclose(handle);
    file.lines = scan.lines;
    file.linesRead = file.endMark >= 0 ? file.endMark + 1 : std::min(file.lines, ConfigBufferLines);
    file.crLineEnds = scan.bareCarriageReturn && !scan.lineFeed;
    file.utf16 = looksLikeUtf16(file.firstLineStart);
    return file;
}

TemporaryCopy::~TemporaryCopy()
{
    std::error_code ignored;
    if (!path.empty())
        std::filesystem::remove(pathFromUtf8(path), ignored);
}

namespace {

// Writes a copy into the temporary folder with `write`, which returns false on failure;
// `copy` keeps an empty path when there is no temporary folder or the write fails.
template <typename Write>
void writeTemporaryCopy(TemporaryCopy& copy, Write write)
{
    std::error_code noTemp;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(noTemp);
    const std::string path = utf8FromPath(folder / ("qav-config-" + std::to_string(std::random_device{}()) + ".txt"));
    if (!noTemp && write(path))
        copy.path = path;
    else
        std::filesystem::remove(pathFromUtf8(path), noTemp);
}

bool writeUtf8Copy(const std::string& path, TextEncoding encoding, const std::string& copy)
{
    std::FILE* in = openFileForReading(path.c_str());
    if (in == nullptr)
        return false;
    std::FILE* out = openFileUtf8(copy, "wb");
    bool written = out != nullptr && startTextFile(in) == encoding;
    std::string text;
    while (written && readTextCharacter(in, encoding, text)) {
        if (text.size() >= 1 << 16) {
            written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
            text.clear();
        }
    }
    written = written && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    std::fclose(in);
    return out != nullptr && std::fclose(out) == 0 && written;
}

}  // namespace

void boundFirstLine(const std::string& path, const FileShape& file, BoundedCopy& bounded)
{
    if (file.firstLineBytes <= FirstLineBound)
        return;
    writeTemporaryCopy(bounded, [&](const std::string& copy) { return writeBoundedCopy(path, copy, bounded.name); });
}

void copyAsUtf8(const std::string& path, TextEncoding encoding, TemporaryCopy& copy)
{
    if (encoding != TextEncoding::Utf16LittleEndian && encoding != TextEncoding::Utf16BigEndian)
        return;
    writeTemporaryCopy(copy, [&](const std::string& to) { return writeUtf8Copy(path, encoding, to); });
}

void writeTemporaryFile(const std::string& content, TemporaryCopy& copy)
{
    writeTemporaryCopy(copy, [&](const std::string& to) {
        std::FILE* out = openFileUtf8(to, "wb");
        if (out == nullptr)
            return false;
        const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
        return std::fclose(out) == 0 && written;
    });
}

}  // namespace qav_config
