// The simulator's list of the panel's button texts, and what it tells a script written for
// the English panel that meets a translation.
#include "panel_labels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "language/label_table.h"

using namespace qav_sim;
namespace fs = std::filesystem;

namespace {

TEST(PanelLabels, AreThePluginsDefaultsOnTheirLines)
{
    for (const PanelLabel& label : panelButtonLabels())
        EXPECT_STREQ(label.english, qav::LabelRows[label.line - 1].text) << "line " << label.line;
}

// A game folder, entered for the test, whose language file holds what `write` gives; one for
// each test, as ctest runs them at once.
struct TranslatedGame : testing::Test {
    fs::path before = fs::current_path();
    fs::path game = fs::temp_directory_path() / (std::string("qav-panel-labels-") + std::to_string(::getpid()) + "-" +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name());
    void write(const std::string& bytes)
    {
        fs::create_directories(game / "Data" / "SFSE" / "Plugins" / "QAV");
        std::ofstream(game / "Data" / "SFSE" / "Plugins" / "QAV" / "language.txt", std::ios::binary) << bytes;
        fs::current_path(game);
    }
    void TearDown() override
    {
        fs::current_path(before);
        fs::remove_all(game);
    }
};

TEST_F(TranslatedGame, NamesTheLineAndTheTextToPress)
{
    std::string german = "\xEF\xBB\xBFSpiel pausieren\r\n";
    for (int line = 2; line <= 9; line++)
        german += "x\r\n";
    german += "Sichern 1\r\nSichern 2\r\n";
    write(german);
    EXPECT_EQ(translatedLabelNote("Safe 1"),
              "\"Safe 1\" is the English text of line 10 of the language file, and the game folder's "
              "Data/SFSE/Plugins/QAV/language.txt gives \"Sichern 1\" there: the panel shows that, so write press "
              "Sichern 1");
    EXPECT_NE(translatedLabelNote("Pause game").find("gives \"Spiel pausieren\" there"), std::string::npos);
    EXPECT_EQ(translatedLabelNote("Load 1"), "");   // the file has no line 13
    EXPECT_EQ(translatedLabelNote("Sarah"), "");    // no text of the language file
    EXPECT_EQ(translatedLabelNote("Safe 1 "), "");  // only the whole text
}

TEST_F(TranslatedGame, SaysNothingWhereTheFileKeepsTheEnglishText)
{
    write("Pause game\nSelect player\n");
    EXPECT_EQ(translatedLabelNote("Select player"), "");
}

}  // namespace
