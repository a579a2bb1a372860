// Look names: what every platform takes as a file name, and names that are one look.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "storage/look_names.h"

using namespace qav;

TEST(LookNames, ANameThatSomePlatformRefusesIsRefusedEverywhere)
{
    // A device name is refused in either case and with an extension, even after a blank, as in
    // "nul .look". COM and LPT count with exactly one digit: "Com1" is refused, "COM10" and "LPT"
    // are not.
    const struct {
        const char* name;
        const char* fault;  // a part of the reason, or null for a name that works
    } cases[] = {
        {"Mine", nullptr},
        {"Mâchoire", nullptr},
        {"Ñandú 2", nullptr},
        {"Console", nullptr},
        {"COM10", nullptr},
        {"a.b", nullptr},
        {"", "empty"},
        {"\xC3", "not UTF-8"},
        {"\xC0\xAF", "not UTF-8"},
        {"\xED\xA0\x80", "not UTF-8"},
        {"tab\there", "control character"},
        {"a/b", "path separator"},
        {"a\\b", "path separator"},
        {"what?", "Windows refuses"},
        {"a:b", "Windows refuses"},
        {"say \"hi\"", "Windows refuses"},
        {"..", "\"..\""},
        {"a..b", "\"..\""},
        {"Mine ", "blank"},
        {" Mine", "blank"},
        {"Mine.", "dot"},
        {"CON", "device"},
        {"con", "device"},
        {"CON.txt", "device"},
        {"nul .look", "device"},
        {"Com1", "device"},
        {"LPT9.x", "device"},
        {"CONOUT$", "device"},
        {"conin$", "device"},
        {"com0", "device"},
        {"LPT0.look", "device"},
        {"COM\xC2\xB9", "device"},  // the superscript digits, which Windows takes as digits
        {"com\xC2\xB2.txt", "device"},
        {"LPT\xC2\xB3", "device"},
        {"COM\xE2\x81\xB4", nullptr},  // a superscript four is no digit to Windows
        {"COM\xC2\xB9\xC2\xB9", nullptr},
        {"LPT", nullptr},
    };
    for (const auto& c : cases) {
        // Null means the name can be used, so the two branches below ask for opposite things; the
        // second tests for null before it builds a string from the reason.
        const char* fault = lookNameFault(c.name);
        if (c.fault == nullptr)
            EXPECT_EQ(fault, nullptr) << c.name << ": " << fault;
        else
            EXPECT_TRUE(fault != nullptr && std::string(fault).find(c.fault) != std::string::npos) << c.name;
    }
}

// The device names share one reason, which lists them. The names tried include both ends of the
// digit ranges and the superscripts; each must appear in the text and be refused with that same
// text.
TEST(LookNames, TheDeviceReasonListsEveryNameItRefuses)
{
    const std::string fault = lookNameFault("CON");
    for (const char* name : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "COM0", "COM9", "LPT0", "LPT9",
                             "COM\xC2\xB9", "COM\xC2\xB3", "LPT\xC2\xB9", "LPT\xC2\xB3"}) {
        EXPECT_NE(fault.find(name), std::string::npos) << name;
        EXPECT_EQ(std::string(lookNameFault(name)), fault) << name;
    }
}

TEST(LookNames, ANameEndingInOldIsTheKeptLooks)
{
    // The ending counts in any case and needs its dot, so "Mineold" is not one. Nothing has to
    // stand before it: ".old" counts.
    const struct {
        const char* name;
        bool old;
    } cases[] = {
        {"Mine.old", true}, {"Mine.OLD", true},    {"mine.Old", true}, {".old", true},
        {"Mine", false},    {"Mine.older", false}, {"Mineold", false}, {"Mine.old2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOldLookName(c.name), c.old) << c.name;
}

TEST(LookNames, NamesCompareWithoutCaseInOneUnicodeForm)
{
    // The literal is split because a hex escape takes in as many hex digits as follow. Joined, the
    // "c" of "choire" would become part of \x82.
    const char* const decomposed = "Ma\xCC\x82"
                                   "choire";  // a and a combining circumflex
    EXPECT_EQ(composedLookName(decomposed), "Mâchoire");
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Mine", "mine", true},   {"Mine", "MINE", true},  {decomposed, "MÂCHOIRE", true}, {"Ñandú", "ñANDÚ", true},
        {"Żółw", "żÓŁW", true},   {"Ёж", "ёЖ", true},      {"Σοφία", "ΣΟΦΊΑ", true},       {"Ώρα", "ώρα", true},
        {"Mine", "Mine2", false}, {"Mine", "Miné", false},
    };
    // Two names are one look when their keys are equal. Case and the way an accent is encoded do
    // not count, but the accent itself does: "Mine" and "Miné" stay apart.
    for (const auto& c : cases)
        EXPECT_EQ(lookNameKey(c.a) == lookNameKey(c.b), c.same) << c.a << " / " << c.b;
}

TEST(LookNames, AFileIsFoundByItsLooksName)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "look_names_test";
    // Files left by a run that was broken off could change what is found, so the folder is emptied
    // first.
    std::filesystem::remove_all(folder);
    // This makes the test folder and, inside it, a folder whose name looks like a look file.
    std::filesystem::create_directories(folder / "Folder.txt");
    for (const char* name : {"mine.TXT", "Ñandú.txt", "Other.look", "CON.txt"})
        std::fclose(std::fopen((folder / name).string().c_str(), "wb"));
    const std::string path = folder.string() + "/";
    // The result is the name as it stands on disk, not as it was asked for. An empty result covers
    // another extension, a folder, a device name and a missing folder alike.
    EXPECT_EQ(findLookFile(path, "Mine"), "mine.TXT");
    EXPECT_EQ(findLookFile(path, "ñandú"), "Ñandú.txt");
    EXPECT_EQ(findLookFile(path, "Other"), "");
    EXPECT_EQ(findLookFile(path, "Folder"), "");
    EXPECT_EQ(findLookFile(path, "CON"), "");
    EXPECT_EQ(findLookFile(path + "missing/", "Mine"), "");
    std::filesystem::remove_all(folder);
}
