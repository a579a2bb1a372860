// qav-config's lists: every code with its kind and meaning, every companion and every keyword, one a line
// with tab-separated fields that a script can read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "check/check_codes.h"
#include "config/config_buffer.h"
#include "log/message_log.h"
#include "plugin/keyword_list.h"
#include "reference/code_list.h"
#include "storage/companion_table.h"

using namespace qav;
using namespace qav_config;

namespace {

// Takes the printing function as a parameter so that both lists are split in the same way. An
// empty field between two tabs is kept, but one after the last tab is lost: "a\t\tb" gives three
// fields, "a\tb\t" only two.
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
    // Checked first, since the loop below indexes one row for each companion.
    ASSERT_EQ(rows.size(), static_cast<size_t>(CompanionCount));
    EXPECT_EQ(rows.front(), (std::vector<std::string>{"00005788", "Barrett", "00005788_QAV.txt"}));
    // The file name must be built from the row's own form id: "00005788" gives "00005788_QAV.txt".
    // A name paired with another companion's file would fail here.
    for (int i = 0; i < CompanionCount; i++)
        EXPECT_EQ(rows[i][2], rows[i][0] + "_QAV.txt") << rows[i][1];
}

// The map's unindented entries are the file's lines and blocks in order: each starts where the
// one before ends, and the last is the end mark on the file's last line.
TEST(CodeList, TheLayoutCoversEveryLineOnceInOrder)
{
    std::ostringstream out;
    printConfigLayout(out);
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "A configuration has " + std::to_string(ExpectedConfigLength) + " lines:");
    int next = 1;
    std::string last;
    while (std::getline(lines, line)) {
        if (line.rfind("  ", 0) == 0)
            continue;  // a line of a block
        int first = 0;
        int end = 0;
        const int read = std::sscanf(line.c_str(), "%d-%d", &first, &end);
        ASSERT_GE(read, 1) << line;
        EXPECT_EQ(first, next) << line;
        next = (read == 2 ? end : first) + 1;
        last = line;
    }
    EXPECT_EQ(next, ExpectedConfigLength + 1);
    EXPECT_NE(last.find("the end mark: # alone"), std::string::npos) << last;
    EXPECT_NE(out.str().find("\n24 "), std::string::npos) << "the free line stands alone";
}

TEST(CodeList, KeywordsWithWhatTheyDo)
{
    const auto rows = printedRows(printKeywords);
    const std::vector<KeywordEntry> list = listKeywords();
    ASSERT_EQ(rows.size(), list.size());
    for (size_t i = 0; i < rows.size(); i++)
        EXPECT_EQ(rows[i], (std::vector<std::string>{list[i].keyword, list[i].whatItDoes}));
    EXPECT_EQ(rows.front(), (std::vector<std::string>{"initial", list.front().whatItDoes}));
}
