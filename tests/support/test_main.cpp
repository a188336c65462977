#include "core/platform/DNBackgroundWork.h"
#include "core/platform/DNTitleReadingsFolder.h"
#include "support/ownhome.h"

#include <gtest/gtest.h>

namespace {
// What a test started on the program's background threads (a thumbnail, an update check) ends
// with the test: it never runs into the next test, sees the next test's server or settings, or
// is still running when the process tears its statics down and exits.
class BackgroundWorkEndsWithItsTest : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override { DNWaitForBackgroundWorkServingEvents(); }
};
} // namespace

// Every test program's main(). Tests leave their application object to the end of the process,
// so the thumbnail and cover jobs a test started are waited for at the end of each test (and
// here once more), as the program waits for them before its application object goes: never
// while the statics they use are torn down.
int main(int argc, char **argv)
{
    // First of all: nothing may read a setting or a folder before the test has its own.
    if (!testsupport::takeOwnTestHome())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    // ctest lists the tests in the environment of whoever runs it, before it gives them theirs:
    // a listing makes no folder (the run folder's start tidies, and logs, a killed run's).
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // As the program does, before any thread: each test's companions keep their title readings
    // in the test's own run folder.
    DNSetTitleReadingsFolder();
    ::testing::UnitTest::GetInstance()->listeners().Append(new BackgroundWorkEndsWithItsTest);
    const int result = RUN_ALL_TESTS();
    DNWaitForBackgroundWork();
    return result;
}
