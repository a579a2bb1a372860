// The fresh copies qav-sim plays of a dropped game folder and of the example beside it.
#include "game_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

using namespace qav_sim;
namespace fs = std::filesystem;

namespace {

// Reads in binary so the comparison covers the exact bytes. A file that cannot be opened gives an
// empty string.
std::string content(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A game folder with a configuration and a translation in a subfolder, one for each test,
// as ctest runs them at once.
struct GameFolderTest : testing::Test {
    // The process ID keeps test programs running side by side apart, and the test name does so
    // within one program.
    fs::path game = fs::temp_directory_path() / (std::string("qav-game-folder-") + std::to_string(::getpid()) + "-" +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from game, so it must be declared after it: members are initialised in the order of
    // declaration.
    fs::path plugin = game / "Data" / "SFSE" / "Plugins" / "QAV";
    void SetUp() override
    {
        // Clears what an interrupted run may have left under the same name.
        fs::remove_all(game);
        // Must come before the writes, since an ofstream does not create missing folders.
        fs::create_directories(plugin / "languages" / "de");
        std::ofstream(plugin / "Config_QAV.txt") << "config\n";
        std::ofstream(plugin / "languages" / "de" / "language.txt") << "Spieler wählen\n";
        std::ofstream(game / "Starfield.exe") << "not copied\n";
    }
    void TearDown() override { fs::remove_all(game); }
};

TEST_F(GameFolderTest, CopiesThePluginFolderIntoANewFolderEachTime)
{
    std::string error;
    const std::string first = freshGameCopy(game.string(), error);
    const std::string second = freshGameCopy(game.string(), error);
    ASSERT_FALSE(first.empty()) << error;
    ASSERT_FALSE(second.empty()) << error;
    EXPECT_NE(first, second);
    const fs::path copied = fs::path(first) / "Data" / "SFSE" / "Plugins" / "QAV";
    EXPECT_EQ(content(copied / "Config_QAV.txt"), "config\n");
    EXPECT_EQ(content(copied / "languages" / "de" / "language.txt"), "Spieler wählen\n");
    EXPECT_FALSE(fs::exists(fs::path(first) / "Starfield.exe"));  // only what the plugin reads
    EXPECT_TRUE(holdsPluginFolder(first));

    // What a session writes in the copy leaves the original as it was.
    std::ofstream(copied / "Save_QAV.txt") << "55\n";
    std::ofstream(copied / "Config_QAV.txt") << "changed\n";
    EXPECT_FALSE(fs::exists(plugin / "Save_QAV.txt"));
    EXPECT_EQ(content(plugin / "Config_QAV.txt"), "config\n");
    // TearDown removes only the game folder, so the two copies are deleted here.
    fs::remove_all(first);
    fs::remove_all(second);
}

TEST_F(GameFolderTest, ATemporaryFolderThatCannotBeUsedIsNamed)
{
    const char* before = std::getenv("TMPDIR");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string kept = before == nullptr ? "" : before;
    const fs::path missing = game / "no-such-folder";
    // The fixture worked out its own path beforehand, so TearDown still finds the game folder.
    setenv("TMPDIR", missing.c_str(), 1);
    std::string error;
    const std::string copy = freshGameCopy(game.string(), error);
    // Put back before the checks, so later tests in this process get the usual temporary folder.
    if (kept.empty())
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", kept.c_str(), 1);
    EXPECT_EQ(copy, "");
    EXPECT_NE(error.find("cannot make a folder for a fresh copy of " + game.string()), std::string::npos) << error;
}

TEST_F(GameFolderTest, AFolderWithoutThePluginFolderIsNoGameFolder)
{
    EXPECT_TRUE(holdsPluginFolder(game.string()));
    // The path must be the folder that contains Data; the plugin folder itself does not qualify.
    EXPECT_FALSE(holdsPluginFolder(plugin.string()));
    EXPECT_FALSE(holdsPluginFolder((game / "missing").string()));
}

}  // namespace
