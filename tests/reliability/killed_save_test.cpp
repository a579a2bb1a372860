// A save killed at any point (the game crashing, the process ended from outside) leaves
// the value file whole: the old values or the new ones, never a cut file. The next save
// of that file goes through whatever the killed one left behind.
#include <gtest/gtest.h>

#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "plugin_rig.h"
#include "storage/file_paths.h"
#include "storage/value_files.h"
#include "value_helpers.h"

using namespace qav;

TEST(KilledSave, LeavesTheOldFileOrTheNewOneAHundredTimes)
{
    GameFolder folder;
    ValueRecord oldValues;
    ValueRecord newValues;
    setRecord(oldValues, uniformValues(-1234567));
    setRecord(newValues, uniformValues(7654321));
    std::mt19937 random(19);
    std::uniform_int_distribution<int> killAfter(0, 3000);  // microseconds: before, during and between saves

    for (int run = 0; run < 100; run++) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_EQ(writeValueFile(FilePath::Save, oldValues), ValueFileOutcome::Done);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)  // saves the new values over and over until killed
                writeValueFile(FilePath::Save, newValues);
        }
        usleep(static_cast<useconds_t>(killAfter(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        ValueRecord read;
        ASSERT_EQ(readValueFile(FilePath::Save, read), ValueFileOutcome::Done) << "a cut file";
        EXPECT_TRUE(read.values == oldValues.values || read.values == newValues.values);
        // A temporary file the kill left behind does not stand in the next save's way.
        ASSERT_EQ(writeValueFile(FilePath::Save, oldValues), ValueFileOutcome::Done);
        EXPECT_FALSE(std::filesystem::exists(std::string(FilePath::Save) + ".tmp"));
    }
}
