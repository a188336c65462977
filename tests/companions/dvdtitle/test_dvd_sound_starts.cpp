// Where each sound stream of a DVD title starts after its first picture, read forward from the
// title's first units: with the picture, 120 ms and 1.5 s after it, and not found when the reading
// may not go as far as the first sound packet. The disc is authored here: three PAL titles of 3 s,
// each in a title set of its own.
#include "dvd_sound_ends.h"

#include "support/soundendsdisc.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

#include <gtest/gtest.h>

namespace {

constexpr double kSeconds = 3;
// The AC-3 encoder dates its first frame 256 samples before the sound it was given.
constexpr double kPriming = 256.0 / 48000;

const QString &discFolder()
{
    static QTemporaryDir folder;
    static const QString said = testsupport::authorSoundEndsDisc(
        folder.path(), {{kSeconds, kSeconds, 0}, {kSeconds, kSeconds, 0.12}, {kSeconds, kSeconds, 1.5}});
    static const QString path = said.isEmpty() ? folder.path() : QString();
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    return path;
}

// What dvdSoundEnds and then dvdSoundStarts find of title set set's first program chain.
DVDLayoutReport soundOf(int set, long long mostSectors)
{
    DVDLayoutReport report{};
    dvd_reader_t *dvd = DVDOpen(QFile::encodeName(discFolder()).constData());
    EXPECT_TRUE(dvd);
    if (!dvd)
        return report;
    ifo_handle_t *vts = ifoOpen(dvd, set);
    EXPECT_TRUE(vts && vts->vts_pgcit && vts->vts_pgcit->nr_of_pgci_srp >= 1);
    if (vts && vts->vts_pgcit && vts->vts_pgcit->nr_of_pgci_srp >= 1) {
        const pgc_t *pgc = vts->vts_pgcit->pgci_srp[0].pgc;
        dvdSoundEnds(dvd, set, vts, pgc, mostSectors, &report);
        dvdSoundStarts(dvd, set, vts, pgc, mostSectors, &report);
    }
    if (vts)
        ifoClose(vts);
    DVDClose(dvd);
    return report;
}

// The sectors of about a second of title's data.
long long aSecondOf(int title)
{
    const QString vob = discFolder() + QStringLiteral("/VIDEO_TS/VTS_%1_1.VOB").arg(title, 2, 10, QChar(u'0'));
    return QFileInfo(vob).size() / 2048 / (long long)kSeconds;
}

struct Row
{
    int title;
    long long mostSectors;
    double startsAfter;   // -1: not found
};

} // namespace

TEST(DVDSoundStarts, EachStreamsFirstPacketIsPlacedAfterTheTitlesFirstPicture)
{
    ASSERT_FALSE(discFolder().isEmpty());
    // A second's sectors reach past the first unit, not to the unit 1.5 s in.
    const Row rows[] = {
        {1, DVDSoundWalkFileSectors, 0},
        {2, DVDSoundWalkFileSectors, 0.12 - kPriming},
        {3, DVDSoundWalkFileSectors, 1.5 - kPriming},
        {2, aSecondOf(2), 0.12 - kPriming},
        {3, aSecondOf(3), -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("title " + std::to_string(row.title) + ", at most " + std::to_string(row.mostSectors) + " sectors");
        const DVDLayoutReport report = soundOf(row.title, row.mostSectors);
        ASSERT_EQ(report.soundStreams, 1);
        EXPECT_EQ(report.soundIds[0], 0x80);
        if (row.startsAfter < 0)
            EXPECT_EQ(report.soundStartsAfter[0], -1);
        else
            EXPECT_NEAR(report.soundStartsAfter[0], row.startsAfter, 0.02);
    }
}
