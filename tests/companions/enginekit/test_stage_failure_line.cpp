// The line a companion gives for an engine that failed: the engine's own telling words, with its
// working files shown as the user knows them, after what it was doing to which item where the
// companion says so (an engine whose words name only its own streams, "output stream 0:1", says
// nothing of the title alone).
#include "enginekit/FailureWords.h"
#include "enginekit/StageFailure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StageFailureLine, TheEnginesWordsComeAfterWhatItWasDoingToWhichItem)
{
    const std::vector<std::string> lines{
        "[matroska @ 0x55b8f768ea40] sample rate not set",
        "Could not write header for output file #0 (incorrect codec parameters ?): Invalid argument",
        "Error initializing output stream 0:1 -- "};
    const struct
    {
        const char *doing;
        const char *words;
    } rows[] = {
        {"", "Error initializing output stream 0:1 --"},
        {"putting title 3's sound and chapters into the backup",
         "putting title 3's sound and chapters into the backup: Error initializing output stream 0:1 --"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.doing);
        const std::optional<FirstFailure> line =
            parseFirstFailureLine(stageFailureLine("ffmpeg", 1, lines, {{"/tmp/p/title.vob", "title 3 of the DVD"}}, row.doing));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->program, "ffmpeg");
        EXPECT_EQ(line->words.rfind(row.words, 0), 0u) << line->words;
    }
}
