// Which of a failing engine's last lines says why: the last that names a problem, else the last
// of the lines every failing run ends with.
#include "enginekit/FailureWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EngineClosingLines, TheLastProblemElseTheLastClosingLineSaysWhy)
{
    const struct
    {
        const char *name;
        std::vector<std::string> lines;   // oldest first
        const char *telling;
    } cases[] = {
        {"two closing lines: the last", {"Exiting...", "ffmpeg failed with status 1"}, "ffmpeg failed with status 1"},
        {"two closing lines after a progress line", {"frame=  120 fps= 60", "Conversion failed!", "encoder stopped"},
         "encoder stopped"},
        {"a problem before two closing lines", {"Error opening output a.mp4: Permission denied", "Conversion failed!",
          "ffmpeg failed with status 1"},
         "Error opening output a.mp4: Permission denied"},
        {"two problems: the last", {"Invalid data found when processing input", "No space left on device",
          "Conversion failed!"},
         "No space left on device"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mostTellingEngineLine(c.lines), c.telling);
    }
}

} // namespace
