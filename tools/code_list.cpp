/*
 * Prints the code and companion lists straight from the constant tables, so a row added to one of
 * them appears without a change here.
 */
#include "code_list.h"

#include <ostream>
#include <string_view>

#include "check_codes.h"
#include "log/message_log.h"
#include "storage/companion_table.h"
#include "storage/file_paths.h"

using namespace qav;

namespace qav_config {

namespace {

// By MessageKind.
constexpr const char* MessageKindNames[] = {"plugin file", "plugin conversion", "plugin check"};

void printCode(std::ostream& out, std::string_view code, const char* kind, const char* meaning)
{
    out << code << "\t" << kind << "\t" << meaning << "\n";
}

}  // namespace

void printCodes(std::ostream& out)
{
    // The explicit length 4 means the code needs no terminator; the kind's value indexes
    // MessageKindNames, so their orders must match.
    for (const MessageRow& row : MessageRows)
        printCode(out, std::string_view(row.code, 4), MessageKindNames[static_cast<int>(row.kind)], row.meaning);
    // "control-character" appears twice, once as a fault and once as a warning.
    for (const CheckCodeRow& row : CheckCodeRows)
        printCode(out, row.name, isFault(row.section) ? "checker fault" : "checker warning", row.meaning);
}

void printCompanions(std::ostream& out)
{
    // Cut off by length without a comparison, so every valuePath must begin with PluginFolder.
    const std::string_view folder = PluginFolder;
    for (const Companion& companion : CompanionTable)
        out << companion.formId << "\t" << companion.name << "\t"
            << std::string_view(companion.valuePath).substr(folder.size()) << "\n";
}

}  // namespace qav_config
