/*
 * Prints the tables of the plugin and the checker as text, read from the tables themselves so that
 * no second list has to be kept in step. The codes, companions and keywords come out one row a
 * line in table order, with tabs between the fields. The configuration layout is set in columns
 * instead: lineColumn makes the number column, and a run of equal blocks is described by its first
 * block and a range for the others. Nothing is kept between calls.
 */
#include "reference/code_list.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "check/check_codes.h"
#include "check/line_roles.h"
#include "config/config_layout.h"
#include "log/message_log.h"
#include "plugin/keyword_list.h"
#include "storage/companion_table.h"
#include "storage/file_paths.h"

using namespace qav;

namespace qav_config {

namespace {

// By MessageKind.
constexpr const char* MessageKindNames[] = {"plugin file", "plugin conversion", "plugin check"};

void printCode(std::ostream& out, std::string_view code, const char* kind, std::string_view meaning)
{
    out << code << "\t" << kind << "\t" << meaning << "\n";
}

// A line number or a range of them, as an editor counts (from 1), in a column of its own.
std::string lineColumn(int first, int last, int indent)
{
    // Both numbers come in counted from 0 and are printed from 1.
    std::string column(static_cast<size_t>(indent), ' ');
    column += std::to_string(first + 1);
    if (last > first)
        column += "-" + std::to_string(last + 1);
    // Pads to 10 characters, or by one blank when the text is already that long: "  1" is filled
    // up to 10, while 12 characters become 13, so the text that follows never touches the numbers.
    column.resize(std::max<size_t>(column.size() + 1, 10), ' ');
    return column;
}

void printLineRole(std::ostream& out, int line, int indent)
{
    const LineRole role = lineRole(line);
    out << lineColumn(line, line, indent) << role.what << ": " << role.should << "\n";
}

// A section of blocks: its range, the first block line by line, and the range of the others.
void printBlocks(std::ostream& out, const ConfigSection& section)
{
    // Whatever is not a button is called a slider here; printConfigLayout keeps sections without a
    // control away from this function.
    const std::string control = section.control == SectionControl::Button ? "button" : "slider";
    // endLine() is one past the section's last line, hence the - 1 for a printed range.
    out << lineColumn(section.firstLine, section.endLine() - 1, 0) << section.blocks << " " << control << " blocks of "
        << section.rowCount << " lines, one a " << control << "; the first:\n";
    for (int line = section.firstLine; line < section.firstLine + section.rowCount; line++)
        printLineRole(out, line, 2);
    // With firstLine 10, 3 blocks of 4 lines and endLine() 22, the section is shown as 11-22 and
    // this range as 15-22. A single block leaves no others to give a range for.
    if (section.blocks > 1)
        out << lineColumn(section.firstLine + section.rowCount, section.endLine() - 1, 2) << control << "s 2 to "
            << section.blocks << ", the same lines each\n";
}

}  // namespace

void printConfigLayout(std::ostream& out)
{
    out << "A configuration has " << ExpectedConfigLength << " lines:\n";
    for (const ConfigSection& section : ConfigSections) {
        if (section.control != SectionControl::None) {
            printBlocks(out, section);
            continue;
        }
        for (int line = section.firstLine; line < section.endLine(); line++)
            printLineRole(out, line, 0);
    }
}

void printCodes(std::ostream& out)
{
    // The view is given its length, so the code needs no terminating null. The kind is used as an
    // index, so MessageKindNames must keep the order of MessageKind and have a name for each kind
    // in the table.
    for (const MessageRow& row : MessageRows)
        printCode(out, std::string_view(row.code, 4), MessageKindNames[static_cast<int>(row.kind)], row.meaning);
    for (const CheckCodeRow& row : CheckCodeRows)
        printCode(out, row.name, isFault(row.section) ? "checker fault" : "checker warning", row.meaning);
}

void printCompanions(std::ostream& out)
{
    // The folder is cut off by its length without a comparison, so every valuePath must begin with
    // PluginFolder; a path shorter than that would make substr throw.
    const std::string_view folder = PluginFolder;
    for (const Companion& companion : CompanionTable)
        out << companion.formId << "\t" << companion.name << "\t"
            << std::string_view(companion.valuePath).substr(folder.size()) << "\n";
}

void printKeywords(std::ostream& out)
{
    for (const KeywordEntry& entry : listKeywords())
        out << entry.keyword << "\t" << entry.whatItDoes << "\n";
}

}  // namespace qav_config
