// The built library, loaded through its exports as the real hosts load it.
#include <gtest/gtest.h>

#include <cstring>

#include "plugin_library.h"
#include "plugin_rig.h"

#ifndef QAV_LIBRARY_PATH
#error "QAV_LIBRARY_PATH names the built plugin library"
#endif

using namespace qav_sim;

// Builds the number from four bytes, lowest first, so neither the machine's byte order nor the
// record's alignment matters: the bytes A0 04 0E 01 give 0x010E04A0. Each byte is widened to
// uint32_t before its shift, since a plain byte would be promoted to int and 0x80 shifted by 24
// would reach the sign bit.
static uint32_t readU32(const unsigned char* record, size_t offset)
{
    return uint32_t(record[offset]) | uint32_t(record[offset + 1]) << 8 | uint32_t(record[offset + 2]) << 16 |
           uint32_t(record[offset + 3]) << 24;
}

TEST(Library, ExportsTheVersionRecordLoadAndReceiver)
{
    PluginLibrary library;
    ASSERT_TRUE(openPluginLibrary(QAV_LIBRARY_PATH, library)) << library.error;
    const unsigned char* record = library.versionRecord;
    EXPECT_EQ(readU32(record, 0), 1u);
    EXPECT_EQ(readU32(record, 4), 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(record + 8), "QAV");
    // QAV fills bytes 8 to 10 and its terminator byte 11, so the padding starts at 12 and ends
    // where the next string begins, at 264.
    for (size_t i = 8 + 4; i < 264; i++)
        ASSERT_EQ(record[i], 0) << "name padding at " << i;
    EXPECT_GT(std::strlen(reinterpret_cast<const char*>(record + 264)), 0u);
    EXPECT_EQ(readU32(record, 520), 1u);
    EXPECT_EQ(readU32(record, 524), 1u);
    EXPECT_EQ(readU32(record, 528), 0x010E04A0u);
    for (size_t offset = 532; offset < 604; offset += 4)
        EXPECT_EQ(readU32(record, offset), 0u) << "offset " << offset;

    EXPECT_TRUE(library.load(nullptr));

    GameFolder folder;
    RecordingHost host;
    bindRecordingHost(host);
    library.receiver(&host.api);
    ASSERT_NE(host.draw, nullptr);
    EXPECT_EQ(host.hotkeys.size(), 6u);
    drawFrame(host);
    ASSERT_GE(pluginLog(host).size(), 4u);
    EXPECT_EQ(pluginLog(host)[2], "<================================>");
    EXPECT_EQ(pluginLog(host).back(), "E001 Storage not found!");
    EXPECT_EQ(host.consoleLines, std::vector<std::string>{"PickPlayer"});
}
