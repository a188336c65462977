// A DVD title is walked once while the program runs: the load's walk keeps each title's reading
// with the length it found, and the check before a pass takes it instead of walking the title
// again, completes its sound and keeps it; without one the check reads as it always did and keeps
// what it read. The discs are "restarts" (tests/fixtures/README.md).
#include "dvd/DVDKeptReading.h"
#include "dvd/DVDLayoutCheck.h"
#include "dvd/NXDVDUtilities.h"

#include "discrecords/DVDTitleReading.h"
#include "support/paths.h"
#include "support/titlereadingsfolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace testsupport;

namespace {

// The reading kept for title of disc; false when there is none whole.
bool keptReading(const QString &disc, int title, DVDTitleReading *reading)
{
    char *path = dvdTitleReadingPath(disc.toLocal8Bit().constData(), title);
    const bool loaded = path && dvdTitleReadingLoad(path, reading);
    std::free(path);
    return loaded;
}

bool keep(const QString &disc, int title, const DVDTitleReading &reading)
{
    char *path = dvdTitleReadingPath(disc.toLocal8Bit().constData(), title);
    const bool saved = path && dvdTitleReadingSave(path, &reading);
    std::free(path);
    return saved;
}

bool everyCellWalked(const DVDTitleReading &reading)
{
    for (int c = 0; c < reading.cellCount; ++c)
        for (int r = 0; r < reading.cells[c].runCount; ++r)
            if (!reading.cells[c].runs[r].walked)
                return false;
    return reading.cellCount > 0;
}

} // namespace

// Every title the load reads is kept with the length the load gives it, walked to every unit and
// its sound left for later: the PAL disc's title 2 (its records right, its clock starting again),
// the LPCM disc's title 2 (stated 3 s, holding 6 s), and the titles whose records are right.
TEST(DVDTitleReadings, TheLoadKeepsEachTitlesReadingWithTheLengthItFound)
{
    QTemporaryDir readings;
    const TitleReadingsFolder kept(readings.path());
    struct Row
    {
        const char *disc;
        int titles;
        int title;     // one to look at closer
        double seconds;
    };
    for (const Row &row : {Row{"restarts/pal", 6, 2, 20}, Row{"restarts/lpcm", 2, 2, 6}}) {
        SCOPED_TRACE(row.disc);
        const QString disc = fixturePath(QString::fromLatin1(row.disc));
        QString error;
        const auto structure = NXDVDUtilities::readDVDIFO(disc, QString(), &error);
        ASSERT_TRUE(structure) << error.toStdString();
        ASSERT_EQ(structure->listOfTitles.size(), row.titles);
        for (const DNDVDTitlePtr &title : structure->listOfTitles) {
            SCOPED_TRACE("title " + std::to_string(title->titleNumber()));
            DVDTitleReading reading{};
            ASSERT_TRUE(keptReading(disc, title->titleNumber(), &reading));
            EXPECT_NEAR(reading.seconds, title->frames() / title->fps(), 1 / title->fps());
            EXPECT_TRUE(everyCellWalked(reading));
            EXPECT_EQ(reading.soundKnown, 0);
            if (title->titleNumber() == row.title)
                EXPECT_NEAR(reading.seconds, row.seconds, 0.02);
            dvdTitleReadingFree(&reading);
        }
    }
}

// The check before a pass follows the reading kept for the title, never walking the title again: a
// reading planted with a walked run 4 s longer than the disc's gives that much more data time. Without a
// reading it gives what it always gave, and keeps what it read; the sound it reads is kept with it.
TEST(DVDTitleReadings, TheCheckBeforeAPassTakesTheKeptReading)
{
    struct Row
    {
        const char *disc;
        int title;
    };
    for (const Row &row : {Row{"restarts/pal", 2}, Row{"restarts/lpcm", 2}, Row{"restarts/pal.iso", 4}}) {
        SCOPED_TRACE(std::string(row.disc) + " title " + std::to_string(row.title));
        const QString disc = fixturePath(QString::fromLatin1(row.disc));
        DVDSourceLayout alone;
        {
            const TitleReadingsFolder none{QString()};
            alone = checkDVDSourceLayout(disc, row.title);
        }
        ASSERT_TRUE(alone.problem.isEmpty()) << alone.problem.toStdString();
        ASSERT_GT(alone.dataSeconds, 0);

        QTemporaryDir readings;
        const TitleReadingsFolder kept(readings.path());
        const DVDSourceLayout first = checkDVDSourceLayout(disc, row.title);
        EXPECT_EQ(first.dataSeconds, alone.dataSeconds);
        EXPECT_EQ(first.soundEndsBefore, alone.soundEndsBefore);
        EXPECT_EQ(first.soundStartsAfter, alone.soundStartsAfter);
        DVDTitleReading reading{};
        ASSERT_TRUE(keptReading(disc, row.title, &reading));
        EXPECT_EQ(reading.soundKnown, 1);
        ASSERT_EQ(reading.soundStreams, 1);
        ASSERT_TRUE(alone.soundEndsBefore.contains(reading.soundIds[0]) && alone.soundStartsAfter.contains(reading.soundIds[0]));
        EXPECT_EQ(alone.soundEndsBefore.value(reading.soundIds[0]), reading.soundEndsBefore[0]);
        EXPECT_EQ(alone.soundStartsAfter.value(reading.soundIds[0]), reading.soundStartsAfter[0]);

        // As if a walk of the last cell had found its last run 4 s longer.
        DVDTitleReading &planted = reading;
        DVDReadingCell &last = planted.cells[planted.cellCount - 1];
        last.runs[last.runCount - 1].end += 4 * 90000;
        for (int r = 0; r < last.runCount; ++r)
            last.runs[r].walked = 1;
        ASSERT_TRUE(keep(disc, row.title, planted));
        const DVDSourceLayout taken = checkDVDSourceLayout(disc, row.title);
        EXPECT_NEAR(taken.dataSeconds, alone.dataSeconds + 4, 1e-6);
        EXPECT_EQ(taken.soundEndsBefore, alone.soundEndsBefore);
        EXPECT_EQ(taken.soundStartsAfter, alone.soundStartsAfter);
        dvdTitleReadingFree(&reading);
    }
}

// After the load's walk the check takes its reading, walked to every unit: the LPCM title whose
// cell bears out its stated 3 s is 6 s of data to the check too, which alone walks no unit of it.
TEST(DVDTitleReadings, TheCheckAfterTheLoadHasWhatTheLoadFound)
{
    QTemporaryDir readings;
    const TitleReadingsFolder kept(readings.path());
    const QString disc = fixturePath(QStringLiteral("restarts/lpcm"));
    ASSERT_TRUE(NXDVDUtilities::readDVDIFO(disc, QString()));
    const DVDSourceLayout layout = checkDVDSourceLayout(disc + QStringLiteral("/VIDEO_TS"), 2);
    EXPECT_EQ(layout.ifoSeconds, 3);
    EXPECT_NEAR(layout.dataSeconds, 6, 0.02);
    DVDTitleReading reading{};
    ASSERT_TRUE(keptReading(disc, 2, &reading));
    EXPECT_TRUE(everyCellWalked(reading));
    EXPECT_EQ(reading.soundKnown, 1);
    dvdTitleReadingFree(&reading);
}

// What a kept reading gives a title after a pass (its length, where its sound falls silent) is
// taken only from a reading of the disc in the drive now: a drive keeps its path when another disc
// is put in, and the readings are kept by path. The LPCM disc's title 2 holds 6 s, and a silence
// is planted in its reading as a copy keeps one; the PAL disc's title 2 reading (20 s), planted
// under the LPCM disc's path as if that disc had been swapped in, gives it nothing, nor does its
// own reading once it states a length its cells cannot hold.
TEST(DVDTitleReadings, AKeptReadingIsTakenOnlyForTheDiscItWasReadFrom)
{
    QTemporaryDir readings;
    const TitleReadingsFolder kept(readings.path());
    const QString disc = fixturePath(QStringLiteral("restarts/lpcm")), other = fixturePath(QStringLiteral("restarts/pal"));
    ASSERT_TRUE(NXDVDUtilities::readDVDIFO(disc, QString()));
    ASSERT_TRUE(NXDVDUtilities::readDVDIFO(other, QString()));
    EXPECT_NEAR(keptDVDTitle(other, 2).seconds, 20, 0.02);

    DVDTitleReading own{}, swapped{};
    ASSERT_TRUE(keptReading(disc, 2, &own));
    ASSERT_TRUE(keptReading(other, 2, &swapped));
    ASSERT_EQ(dvdTitleReadingAddSilence(&own, {0xa0, 1.5, 3.25}), 1);
    ASSERT_TRUE(keep(disc, 2, own));
    const KeptDVDTitle ownTaken = keptDVDTitle(disc, 2);
    EXPECT_NEAR(ownTaken.seconds, 6, 0.02);
    ASSERT_EQ(ownTaken.soundSilences.value(0xa0).size(), 1);
    EXPECT_EQ(ownTaken.soundSilences.value(0xa0)[0].from, 1.5);
    EXPECT_EQ(ownTaken.soundSilences.value(0xa0)[0].to, 3.25);

    ASSERT_TRUE(keep(disc, 2, swapped));
    const KeptDVDTitle swappedTaken = keptDVDTitle(disc, 2);
    EXPECT_EQ(swappedTaken.seconds, 0);
    EXPECT_TRUE(swappedTaken.soundSilences.isEmpty());

    own.seconds = 360000;
    ASSERT_TRUE(keep(disc, 2, own));
    const KeptDVDTitle absurd = keptDVDTitle(disc, 2);
    EXPECT_EQ(absurd.seconds, 0);
    EXPECT_TRUE(absurd.soundSilences.isEmpty());
    dvdTitleReadingFree(&own);
    dvdTitleReadingFree(&swapped);
}
