// The length a DVD title's own data gives it, as the driver measures a pass's output against it:
// the stretches of its clock added up, where the clock starts again in every cell, inside one
// cell (the IFO's stated time and its cell's first and last units then disagree), and over an
// angle block, whose second angle plays instead of the first and adds nothing. The disc is
// "restarts" (tests/fixtures/README.md): folder and image.
#include "dvd/DVDLayoutCheck.h"

#include "support/paths.h"

#include <gtest/gtest.h>

namespace {

struct TitleRow
{
    int title;
    // What its pictures span as the copy lays them, each cell to its last picture: the sound
    // that runs on past it (the cells' units end with it) not counted.
    double seconds;
};

} // namespace

TEST(DVDLayoutCheck, ATitlesDataSpansEveryStretchOfItsClock)
{
    const TitleRow rows[] = {
        {1, 18},      // twelve cells of 1 and 2 s, their units spanning 18.17 s
        {2, 20.01},   // two programmes of 10 s in one cell
        {3, 20.50},   // one cell whose clock jumps 0.49 s ahead: a picture held, no new start
        {4, 15},      // three cells of 5 s played, one of them an angle block (units: 15.06 s)
    };
    for (const char *disc : {"restarts/pal", "restarts/pal.iso"}) {
        for (const TitleRow &row : rows) {
            SCOPED_TRACE(std::string(disc) + " title " + std::to_string(row.title));
            const DVDSourceLayout layout = checkDVDSourceLayout(testsupport::fixturePath(QString::fromLatin1(disc)), row.title);
            EXPECT_TRUE(layout.problem.isEmpty()) << layout.problem.toStdString();
            EXPECT_NEAR(layout.dataSeconds, row.seconds, 0.02);
        }
    }
}
