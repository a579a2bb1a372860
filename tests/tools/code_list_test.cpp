// qav-config's lists: every code with its kind and meaning, and every companion, one a line
// with tab-separated fields that a script can read.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "check_codes.h"
#include "code_list.h"
#include "log/message_log.h"
#include "storage/companion_table.h"

using namespace qav;
using namespace qav_config;

namespace {

std::vector<std::vector<std::string>> printedRows(void (*print)(std::ostream&))
{
    std::ostringstream out;
    print(out);
    std::istringstream lines(out.str());
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

}  // namespace

TEST(CodeList, EveryMessageAndCheckCodeHasOneLineWithItsKindAndMeaning)
{
    const auto rows = printedRows(printCodes);
    ASSERT_EQ(rows.size(), std::size(MessageRows) + std::size(CheckCodeRows));
    for (const auto& fields : rows) {
        ASSERT_EQ(fields.size(), 3u) << fields[0];
        EXPECT_FALSE(fields[1].empty() || fields[2].empty()) << fields[0];
    }
    const std::vector<std::string> expected[] = {
        {"E001", "plugin file", "a value file to be read does not exist, or a folder stands in its place"},
        {"C011", "plugin conversion", "a button name line is empty"},
        {"A003", "plugin check", "the button amount is above the button count"},
        {"utf-16", "checker fault", checkCodeRow(CheckCode::Utf16).meaning},
        {"nul-byte", "checker fault", checkCodeRow(CheckCode::NulByte).meaning},
        // The same name as a warning in a hidden control and as a fault in a shown one.
        {"morph-blank", "checker warning", checkCodeRow(CheckCode::MorphBlank).meaning},
        {"morph-blank", "checker fault", checkCodeRow(CheckCode::ShownMorphBlank).meaning},
        // The same name as a warning in a name and as a fault in a morph.
        {"control-character", "checker warning", checkCodeRow(CheckCode::ControlCharacter).meaning},
        {"control-character", "checker fault", checkCodeRow(CheckCode::MorphControlCharacter).meaning},
    };
    for (const auto& line : expected)
        EXPECT_EQ(std::count(rows.begin(), rows.end(), line), 1) << line[0] << " " << line[1];
    EXPECT_EQ(rows.front()[0], "E001");
    EXPECT_EQ(rows[std::size(MessageRows)][0], "utf-16");  // the checker's codes follow the plugin's
}

TEST(CodeList, CompanionsWithTheirFormIdsAndFiles)
{
    const auto rows = printedRows(printCompanions);
    ASSERT_EQ(rows.size(), static_cast<size_t>(CompanionCount));
    EXPECT_EQ(rows.front(), (std::vector<std::string>{"00005788", "Barrett", "00005788_QAV.txt"}));
    for (int i = 0; i < CompanionCount; i++)
        EXPECT_EQ(rows[i][2], rows[i][0] + "_QAV.txt") << rows[i][1];
}
