// DVD titles whose programme clock starts again, converted for real through the driver, on the
// roads that read a title (the title stream, main title and Matroska backups, H.264, MPEG-2 and
// AVI):
// whole, trimmed and merged, each output holds every picture of what was asked, shows each flash
// at its time and keeps each beep within 15 ms of where the disc puts it, at every cell's start
// as inside a cell, and the driver's status says what was written. The disc is "restarts" (see
// tests/fixtures/README.md: title 1 of twelve cells of 1 and 2 s, each on a clock of its own;
// title 2 of two 10 s programmes in one cell, the clock starting again at 10 s; title 3 of one
// cell whose clock jumps 0.49 s ahead at 10 s; title 4 with an angle block; titles 5 and 6 of 2 s,
// title 6 ending with a cell of one picture); and "latesound", whose sound starts 40 ms (title 1)
// and 120 ms (title 2) after the picture; and the LPCM disc of "restarts", two titles of two 3 s
// programmes in one cell whose clock starts again at 3 s, title 2 stating 3 s; and the NTSC
// "beeps" disc, a flash and a beep every 1.001 s (every 30th picture at 29.97 a second).

#include "DriverTestSupport.h"

#include "../engine/FlashesAndBeeps.h"
#include "convert/driver/ConvertFailureReason.h"
#include "dvd/DNDVDGroupTitle.h"
#include "support/testname.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <ostream>
#include <string>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

constexpr double kWhole = -1;

// The flashes of a title of the discs, on the title's own time (each at a whole second of the
// programme it belongs to, or every 1.001 s on NTSC), how long the title lasts and its pictures
// a second.
struct TitleFlashes
{
    const char *disc;
    int title;
    double seconds;
    std::vector<double> flashes;
    double rate = 25;
};

std::vector<double> everySecond(double from, int count, double period = 1)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(from + i * period);
    return times;
}

const TitleFlashes &titleFlashes(const char *disc, int title)
{
    static const std::vector<TitleFlashes> titles = [] {
        std::vector<double> jump = everySecond(0, 10);
        const std::vector<double> after = everySecond(10.49, 10);
        jump.insert(jump.end(), after.begin(), after.end());
        // The LPCM disc first: its name starts as the AC-3 disc's does.
        return std::vector<TitleFlashes>{
            {"restarts/lpcm", 1, 6, everySecond(0, 6)}, {"restarts/lpcm", 2, 6, everySecond(0, 6)},
            {"restarts", 1, 18, everySecond(0, 18)},   {"restarts", 2, 20, everySecond(0, 20)},
            {"restarts", 3, 20.49, jump},              {"restarts", 4, 15, everySecond(0, 15)},
            {"restarts", 5, 2, everySecond(0, 2)},     {"restarts", 6, 2.04, everySecond(0, 3)},
            {"latesound", 1, 10, everySecond(0, 10)},  {"latesound", 2, 10, everySecond(0, 10)},
            {"beeps/ntsc", 1, 20, everySecond(0, 20, 1.001), 30000.0 / 1001},
        };
    }();
    for (const TitleFlashes &known : titles)
        if (QLatin1String(disc).startsWith(QLatin1String(known.disc)) && known.title == title)
            return known;
    ADD_FAILURE() << "no flashes known of " << disc << " title " << title;
    return titles.front();
}

struct Row
{
    const char *disc;      // below the fixtures folder
    int title;             // from 1
    const char *profile;
    double start;          // kWhole: the whole title
    double end;
    bool merged;           // with the title after it, whole
    int pictures;          // what the output holds
};

std::ostream &operator<<(std::ostream &out, const Row &row)
{
    out << row.disc << " title " << row.title << " " << row.profile << " ";
    if (row.start == kWhole)
        out << "whole";
    else
        out << row.start << "-" << row.end;
    return out << (row.merged ? " merged" : "");
}

const Row kRows[] = {
    // Twelve cells whose clocks start again: every road whole (a backup follows its cells), and a
    // trim of the main title backup across five cells.
    {"restarts/pal", 1, "DVDFullBackup.plist", kWhole, 0, false, 450},
    {"restarts/pal", 1, "DVDMainBackup.plist", kWhole, 0, false, 450},
    {"restarts/pal.iso", 1, "iPod5_H264.plist", kWhole, 0, false, 450},
    {"restarts/pal", 1, "PCGen_MPEG_MPEG2.plist", kWhole, 0, false, 450},
    {"restarts/pal", 1, "PCGen_AVI_MP3_Audio.plist", kWhole, 0, false, 450},
    {"restarts/pal.iso", 1, "DVDMainBackup.plist", 3, 11, false, 200},
    // A clock that starts again inside one cell: whole on every road, trims across it on the
    // title stream backup and H.264, and merged with the title after it.
    {"restarts/pal.iso", 2, "DVDFullBackup.plist", kWhole, 0, false, 500},
    {"restarts/pal", 2, "DVDMainBackup.plist", kWhole, 0, false, 500},
    {"restarts/pal", 2, "iPod5_H264.plist", kWhole, 0, false, 500},
    {"restarts/pal.iso", 2, "PCGen_MPEG_MPEG2.plist", kWhole, 0, false, 500},
    {"restarts/pal", 2, "PCGen_AVI_MP3_Audio.plist", kWhole, 0, false, 500},
    {"restarts/pal", 2, "DVDFullBackup.plist", 8, 14, false, 150},
    {"restarts/pal.iso", 2, "DVDBackupMKV.plist", kWhole, 0, false, 500},
    {"restarts/pal", 2, "DVDBackupMKV.plist", 8, 14, false, 150},
    {"restarts/pal.iso", 2, "iPod5_H264.plist", 8, 14, false, 150},
    {"restarts/pal", 2, "PCGen_MPEG_MPEG2.plist", kWhole, 0, true, 500 + 512},
    // A clock that jumps 0.49 s ahead inside a cell: the encoding roads hold the picture there.
    {"restarts/pal", 3, "iPod5_H264.plist", kWhole, 0, false, 512},
    {"restarts/pal", 3, "DVDFullBackup.plist", kWhole, 0, false, 500},
    // An angle block: the first angle plays.
    {"restarts/pal.iso", 4, "DVDFullBackup.plist", kWhole, 0, false, 375},
    {"restarts/pal", 4, "iPod5_H264.plist", kWhole, 0, false, 375},
    // A merge whose second title ends with a cell of one picture.
    {"restarts/pal", 5, "PCGen_MPEG_MPEG2.plist", kWhole, 0, true, 50 + 51},
    // MPEG-2 trims across a clock's jump ahead, across an angle block, and to the end of a title
    // whose last cell is one picture: each first picture the one at the trim's start, none twice.
    {"restarts/pal", 3, "PCGen_MPEG_MPEG2.plist", 8, 14, false, 150},
    {"restarts/pal.iso", 4, "PCGen_MPEG_MPEG2.plist", 3, 12, false, 225},
    {"restarts/pal", 6, "PCGen_MPEG_MPEG2.plist", 1, 2.04, false, 26},
    // Titles whose sound starts 40 and 120 ms after the picture, merged into MPEG-2.
    {"latesound/pal", 1, "PCGen_MPEG_MPEG2.plist", kWhole, 0, true, 500},
    // LPCM sound cut where the clock starts again inside a cell: a title whose units the title's
    // copy walks, and one whose records state the first programme's time alone (its cell's first
    // and last units bear that out, so only a walk of every unit finds the restart): the title's
    // one reading holds it, and the output is measured against the whole title it found (loaded
    // as a drive loads it, nothing walked: test_dvd_kept_reading.cpp).
    {"restarts/lpcm", 1, "iPod5_H264.plist", kWhole, 0, false, 150},
    {"restarts/lpcm", 2, "PCGen_MPEG_MPEG2.plist", kWhole, 0, false, 150},
    {"restarts/lpcm", 2, "iPod5_H264.plist", kWhole, 0, false, 150},
    // The title stream and Matroska backups of those titles, records right and records that
    // state the first programme alone: every programme, each on the title's one clock.
    {"restarts/lpcm", 2, "DVDFullBackup.plist", kWhole, 0, false, 150},
    {"restarts/lpcm", 2, "DVDBackupMKV.plist", kWhole, 0, false, 150},
    {"restarts/lpcm", 1, "DVDBackupMKV.plist", kWhole, 0, false, 150},
    // Trims of that title wholly after the restart its records do not tell, and across it: each
    // is read from where the title's time puts it, not the records.
    {"restarts/lpcm", 2, "PCGen_MPEG_MPEG2.plist", 4, 6, false, 50},
    {"restarts/lpcm", 2, "iPod5_H264.plist", 4, 5, false, 25},
    {"restarts/lpcm", 2, "iPod5_H264.plist", 2, 5, false, 75},
    {"restarts/lpcm", 2, "DVDMainBackup.plist", 4, 6, false, 50},
    {"restarts/lpcm", 2, "DVDFullBackup.plist", 4, 5, false, 25},
    // An NTSC trim of 9 s, whose last picture starts less than a sound frame before its end: all
    // 270 pictures, as every road writes them.
    {"beeps/ntsc", 1, "DVDBackupMKV.plist", 5, 14, false, 270},
};

class DVDClockRestarts : public LoggedConversionTest<Row>
{
};

// The output's path, or empty when the driver failed.
QString convert(const DNDVDNodePtr &node, const Row &row, StateLog *log)
{
    const int index = row.title - 1;
    for (const DNDVDTitlePtr &title : node->titles())
        title->setIsSelected(title->index() == index || (row.merged && title->index() == index + 1));
    const DNDVDTitlePtr title = node->titleAt(index);
    if (row.start != kWhole)
        trimTitle(title, row.start, row.end - row.start);
    if (!row.merged)
        return DNVideoConverterStart(node.get(), index, StateLog::callback, log) == 0 ? title->outputName() : QString();
    node->setMergeIntoOne(true);
    const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
    if (!group || group->titles().size() != 2)
        return {};
    return DNVideoConverterStart(group.get(), -1, StateLog::callback, log) == 0 ? group->outputName() : QString();
}

} // namespace

TEST_P(DVDClockRestarts, EveryPictureAtItsTimeAndEachBeepBesideItsFlash)
{
    const Row &row = GetParam();
    const DNDVDNodePtr node = loadDisc(QString::fromLatin1(row.disc), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    StateLog log;
    const QString output = convert(node, row, &log);
    // Done, and what it wrote is there under its name, and nothing else.
    ASSERT_FALSE(output.isEmpty()) << DNVideoConverterFailureReason().text().toStdString();
    EXPECT_TRUE(DNVideoConverterFailureReason().isEmpty());
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();
    EXPECT_EQ(filesIn(out.path()), QStringList{QFileInfo(output).fileName()});
    EXPECT_EQ(testsupport::pictureCount(output), row.pictures);

    // The flashes of each title from the span's first picture, a merged title's from where the
    // one before it ends.
    std::vector<ExpectedFlash> expected;
    double partStart = 0;
    for (int title = row.title; title <= row.title + (row.merged ? 1 : 0); ++title) {
        const TitleFlashes &known = titleFlashes(row.disc, title);
        const bool trimmed = title == row.title && row.start != kWhole;
        const double from = trimmed ? std::ceil(row.start * known.rate - 1e-6) / known.rate : 0;
        const double until = trimmed ? row.end : known.seconds;
        for (const double flash : known.flashes)
            if (flash >= from - 1e-6 && flash < until - 1e-6)
                expected.push_back({partStart + flash - from, flash, title});
        partStart += until - from;
    }
    // The restarts disc's titles all lie in its one title set, the late sound disc's each in its own.
    const bool setPerTitle = QLatin1String(row.disc).startsWith(QLatin1String("latesound"));
    // The sound of these roads is the disc's AC-3 copied, AAC that ffmpeg's MP4 writer dates
    // early by its encoder's delay, or MP3 in an AVI, whose delay the file tells: none comes late
    // by a delay the file does not tell.
    expectFlashesAndBeeps(
        output, expected,
        [&](const ExpectedFlash &flash) -> const BeepOffset & {
            return discBeeps(QString::fromLatin1(row.disc), setPerTitle ? flash.title : 1);
        },
        0);
}

INSTANTIATE_TEST_SUITE_P(Roads, DVDClockRestarts, ::testing::ValuesIn(kRows), [](const auto &info) {
    const Row &row = info.param;
    std::string name = std::string(row.disc) + "_" + std::to_string(row.title) + "_" + row.profile + "_"
        + (row.start == kWhole ? std::string("whole") : std::to_string(int(row.start)) + "_" + std::to_string(int(row.end)))
        + (row.merged ? "_merged" : "");
    return testsupport::testName(name.c_str());
});
