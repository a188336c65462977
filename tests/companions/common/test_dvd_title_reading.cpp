// A DVD title's reading made from the disc ("restarts", tests/fixtures/README.md): its cells' runs of
// one clock and its length, read as far as asked and no further; a reading is taken only for the
// program chain it was made of, so that another disc put where the first one was keeps nothing.
#include "dvd_title_reading.h"

#include "support/fixturecopy.h"
#include "support/paths.h"
#include "support/titlereadingsfolder.h"

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdlib>
#include <functional>
#include <string>

using namespace testsupport;

namespace {

// One title of a disc opened with libdvdread: its title set and its program chain.
class OpenTitle
{
public:
    OpenTitle(const QString &path, int title)
    {
        static const dvd_logger_cb quiet = {[](void *, dvd_logger_level_t, const char *, va_list) {}};
        m_dvd = DVDOpen2(nullptr, &quiet, path.toLocal8Bit().constData());
        ifo_handle_t *vmg = m_dvd ? ifoOpen(m_dvd, 0) : nullptr;
        if (!vmg || !vmg->tt_srpt || title > vmg->tt_srpt->nr_of_srpts) {
            if (vmg)
                ifoClose(vmg);
            return;
        }
        const title_info_t info = vmg->tt_srpt->title[title - 1];
        ifoClose(vmg);
        set = info.title_set_nr;
        vts = ifoOpen(m_dvd, set);
        if (!vts || !vts->vts_ptt_srpt || !vts->vts_pgcit)
            return;
        const ttu_t &ttu = vts->vts_ptt_srpt->title[info.vts_ttn - 1];
        pgc = vts->vts_pgcit->pgci_srp[ttu.ptt[0].pgcn - 1].pgc;
    }
    ~OpenTitle()
    {
        if (vts)
            ifoClose(vts);
        if (m_dvd)
            DVDClose(m_dvd);
    }
    OpenTitle(const OpenTitle &) = delete;
    OpenTitle &operator=(const OpenTitle &) = delete;

    dvd_reader_t *dvd() const { return m_dvd; }
    bool open() const { return pgc != nullptr; }
    // A reading of the title made afresh, or completed from reading, as walk asks.
    bool read(int walk, DVDTitleReading *reading, DVDCellTimes *known = nullptr) const
    {
        return dvdReadTitle(m_dvd, set, vts, pgc, walk, 0, known, reading) != 0;
    }

    int set = 0;
    ifo_handle_t *vts = nullptr;
    const pgc_t *pgc = nullptr;

private:
    dvd_reader_t *m_dvd = nullptr;
};

int runsOf(const DVDTitleReading &reading)
{
    int runs = 0;
    for (int c = 0; c < reading.cellCount; ++c)
        runs += reading.cells[c].runCount;
    return runs;
}

} // namespace

// What a reading holds of a title, walked as far as each level asks: the LPCM disc's title 2 (two
// programmes of 3 s in one cell that states 3 s, which its first and last units bear out) shows its
// restart only to a walk of every unit; the PAL disc's title 2 (the same of 10 s, its cell stating
// 20 s) to a walk of the cells whose ends do not bear out their time; and a reading whose cells
// were not walked keeps the stated length.
TEST(DVDTitleReadingOfDisc, HoldsTheRunsOfItsCellsReadAsFarAsAsked)
{
    struct Row
    {
        const char *disc;
        int title;
        int walk;
        int runs;
        bool walked;
        double seconds;   // the title's length
    };
    const Row rows[] = {
        {"restarts/lpcm", 2, DVDWalkNone, 1, false, 3},
        {"restarts/lpcm", 2, DVDWalkUnborne, 1, false, 3},
        {"restarts/lpcm", 2, DVDWalkEvery, 2, true, 6},        // its pictures: its sound runs 30 ms past
        {"restarts/pal", 2, DVDWalkNone, 1, false, 20},
        {"restarts/pal", 2, DVDWalkUnborne, 2, true, 20},     // its runs span 20.01 s
        {"restarts/pal", 4, DVDWalkEvery, 3, true, 15},       // of an angle block, one angle
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.disc) + " title " + std::to_string(row.title) + " walk " + std::to_string(row.walk));
        const OpenTitle title(fixturePath(QString::fromLatin1(row.disc)), row.title);
        ASSERT_TRUE(title.open());
        DVDTitleReading reading{};
        ASSERT_TRUE(title.read(row.walk, &reading));
        EXPECT_EQ(runsOf(reading), row.runs);
        EXPECT_EQ(dvdTitleReadingWalked(&reading) != 0, row.walked);
        EXPECT_NEAR(reading.seconds, row.seconds, 0.02);
        EXPECT_EQ(reading.soundKnown, 0);   // no sound was asked for
        dvdTitleReadingFree(&reading);
    }
}

// A cell read less far than a later reading asks is read again, also where the cells read before
// are kept for the titles after: the LPCM title read first as the check reads it, then walked; the
// PAL title 2 read first as on a drive, then as the check reads it.
TEST(DVDTitleReadingOfDisc, ACellReadLessFarThanAskedIsReadAgain)
{
    {
        const OpenTitle title(fixturePath(QStringLiteral("restarts/pal")), 2);
        ASSERT_TRUE(title.open());
        DVDTitleReading reading{};
        ASSERT_TRUE(title.read(DVDWalkNone, &reading));
        ASSERT_EQ(runsOf(reading), 1);
        ASSERT_TRUE(title.read(DVDWalkUnborne, &reading));
        EXPECT_EQ(runsOf(reading), 2);
        EXPECT_NEAR(dvdTitleDataSeconds(&reading), 20.01, 0.02);
        dvdTitleReadingFree(&reading);
    }
    const OpenTitle title(fixturePath(QStringLiteral("restarts/lpcm")), 2);
    ASSERT_TRUE(title.open());
    DVDCellTimes known{};
    DVDTitleReading checked{}, walked{};
    ASSERT_TRUE(title.read(DVDWalkUnborne, &checked, &known));
    ASSERT_TRUE(title.read(DVDWalkEvery, &walked, &known));
    EXPECT_EQ(runsOf(checked), 1);
    EXPECT_EQ(runsOf(walked), 2);
    EXPECT_NEAR(walked.seconds, 6, 0.02);
    // The reading made at the first level, completed: the same as one walked at once.
    ASSERT_TRUE(title.read(DVDWalkEvery, &checked));
    EXPECT_EQ(runsOf(checked), 2);
    EXPECT_EQ(checked.seconds, walked.seconds);
    dvdTitleReadingFree(&checked);
    dvdTitleReadingFree(&walked);
    dvdCellTimesFree(&known);
}

// A reading fits the program chain it was made of and no other: title 4 of the PAL disc plays
// cells 1, 2 (the first angle of a block whose second is cell 3) and 4.
TEST(DVDTitleReadingOfDisc, FitsOnlyTheChainItWasMadeOf)
{
    const OpenTitle title(fixturePath(QStringLiteral("restarts/pal")), 4);
    ASSERT_TRUE(title.open());
    struct Case
    {
        const char *what;
        std::function<void(DVDTitleReading &)> change;
        bool fits;
    };
    const Case cases[] = {
        {"as it was made", [](DVDTitleReading &) {}, true},
        {"of another title set", [](DVDTitleReading &r) { ++r.titleSet; }, false},
        {"a cell that starts elsewhere", [](DVDTitleReading &r) { ++r.cells[1].firstSector; }, false},
        {"a cell whose last unit lies elsewhere", [](DVDTitleReading &r) { --r.cells[2].lastUnitSector; }, false},
        {"the second angle for the first", [](DVDTitleReading &r) { r.cells[1].cell = 3; }, false},
        {"a cell short", [](DVDTitleReading &r) { --r.cellCount; }, false},
        {"another stated time", [](DVDTitleReading &r) { r.statedSeconds += 1; }, false},
        // What a reader completes or finds on a drive is no other chain.
        {"another length and sound", [](DVDTitleReading &r) { r.seconds = 99, r.soundKnown = 1; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DVDTitleReading reading{};
        ASSERT_TRUE(title.read(DVDWalkNone, &reading));
        ASSERT_EQ(reading.cellCount, 3);
        const int cells = reading.cellCount;
        c.change(reading);
        EXPECT_EQ(dvdTitleReadingFits(&reading, title.set, title.pgc) != 0, c.fits);
        reading.cellCount = cells;
        dvdTitleReadingFree(&reading);
    }
}

// A reading kept for a disc folder is taken for it; once another disc stands in its place, under
// the same name, it is not.
TEST(DVDTitleReadingOfDisc, AnotherDiscInItsPlaceTakesNothing)
{
    QTemporaryDir readings, discs;
    const testsupport::TitleReadingsFolder kept(readings.path());
    const QString first = copyFixture(QStringLiteral("restarts/lpcm"), discs.path());
    const QString second = copyFixture(QStringLiteral("restarts/pal"), discs.path());
    ASSERT_FALSE(first.isEmpty() || second.isEmpty());
    const QString place = discs.filePath(QStringLiteral("disc"));
    ASSERT_TRUE(QDir().rename(first, place));
    {
        const OpenTitle title(place, 1);
        ASSERT_TRUE(title.open());
        DVDTitleReading reading{}, taken{};
        ASSERT_TRUE(title.read(DVDWalkEvery, &reading));
        dvdTitleReadingKeep(place.toLocal8Bit().constData(), 1, &reading);
        ASSERT_TRUE(dvdTitleReadingTake((place + QStringLiteral("/VIDEO_TS")).toLocal8Bit().constData(), 1, title.set,
                                        title.pgc, &taken));
        EXPECT_EQ(taken.seconds, reading.seconds);
        EXPECT_EQ(runsOf(taken), 2);
        dvdTitleReadingFree(&reading);
        dvdTitleReadingFree(&taken);
    }
    ASSERT_TRUE(QDir().rename(place, discs.filePath(QStringLiteral("gone"))));
    ASSERT_TRUE(QDir().rename(second, place));
    const OpenTitle other(place, 1);
    ASSERT_TRUE(other.open());
    DVDTitleReading taken{};
    taken.cellCount = 5;
    EXPECT_FALSE(dvdTitleReadingTake(place.toLocal8Bit().constData(), 1, other.set, other.pgc, &taken));
    EXPECT_EQ(taken.cellCount, 0);
}
