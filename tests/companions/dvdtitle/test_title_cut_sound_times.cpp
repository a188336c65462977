// Where a trim's sound starts, as the program that reads DVD titles (HVDVDTitleCopy) tells it: for
// every sound track, the first frame at or after the cut and the frame the cut falls in, the one
// just before it. A copy of the sound keeps that frame, so a copied-sound trim starts with the
// sound the disc plays at the cut; a frame from further back would be left out as too early, and
// the trim's sound would start up to a frame late. On the real discs, AC-3 and MPEG audio, from a
// folder and an image, and across the clocks of a title's cells.

#include "dvdtitle/DvdTitleCopyRun.h"

#include "support/paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

// A frame of 48 kHz sound: AC-3 holds 1536 samples, MPEG audio layer II 1152.
constexpr double kAc3Frame = 1536.0 / 48000.0;
constexpr double kMpegAudioFrame = 1152.0 / 48000.0;
// A time on the disc's 90 kHz clock, read back from seconds.
constexpr double kTick = 1.0 / 90000.0;

struct CutRow
{
    const char *disc;   // below the fixtures folder
    int title;          // 1 on
    double start;       // the trim's start, whole seconds of the title
    std::vector<double> frames;   // by track: how long each of its frames lasts
};

std::ostream &operator<<(std::ostream &out, const CutRow &row)
{
    return out << row.disc << " title " << row.title << " from " << row.start << " s";
}

// dvd/pal: "en" AC-3 and "fr" MPEG audio; dvd/ntsc: two AC-3 tracks; cells/pal: one AC-3 track in a
// title whose cells each start their clock again (7 s lies in its second cell, 15 s in its third).
const CutRow kRows[] = {
    {"dvd/pal", 2, 3, {kAc3Frame, kMpegAudioFrame}},
    {"dvd/pal.iso", 1, 4, {kAc3Frame, kMpegAudioFrame}},
    {"dvd/ntsc", 2, 5, {kAc3Frame, kAc3Frame}},
    {"cells/pal", 1, 7, {kAc3Frame}},
    {"cells/pal.iso", 1, 15, {kAc3Frame}},
};

class TitleCutSoundTimes : public ::testing::TestWithParam<CutRow>
{
};

} // namespace

TEST_P(TitleCutSoundTimes, EachSoundKeepsTheFrameTheCutFallsIn)
{
    const CutRow &row = GetParam();
    const std::string program = dvdTitleCopyProgram((buildDir() + QStringLiteral("/lib/talvane/fws")).toStdString());
    const std::string disc = QFile::encodeName(fixturePath(QString::fromLatin1(row.disc))).toStdString();
    DvdFactsReader reader;
    const DvdTitleFacts facts = reader.read(program, disc, row.title, row.start, {}, nullptr);
    ASSERT_TRUE(facts.known) << facts.unreadable;
    ASSERT_EQ(facts.soundCutTimes.size(), row.frames.size());
    ASSERT_EQ(facts.soundFramesBefore.size(), row.frames.size());
    for (std::size_t track = 0; track < row.frames.size(); ++track) {
        SCOPED_TRACE("track " + std::to_string(track) + ", the cut at " + std::to_string(facts.cutTime) + " s");
        const double after = facts.soundCutTimes[track];
        const double before = facts.soundFramesBefore[track];
        // The first frame from the cut on, and the one before it, which holds the cut.
        EXPECT_GE(after, facts.cutTime - kTick);
        EXPECT_LT(after, facts.cutTime + row.frames[track]);
        EXPECT_LT(before, facts.cutTime);
        EXPECT_NEAR(after - before, row.frames[track], kTick) << "the frame before starts at " << before << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Discs, TitleCutSoundTimes, ::testing::ValuesIn(kRows), [](const auto &info) {
    std::string name = std::string(info.param.disc) + "_" + std::to_string(info.param.title) + "_from_"
        + std::to_string(int(info.param.start));
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// The sound at the cut is read with libavformat, which the program loads only then: where what
// it finds is no libavformat, the title's facts are not known and say why, instead of telling a
// trim that no track has sound near its cut.
TEST(TitleCutSoundTimes, AReaderThatCannotBeLoadedLeavesTheFactsUnknownWithItsReason)
{
    QTemporaryDir libraries;
    ASSERT_TRUE(libraries.isValid());
    // A real library of another name: it loads, and holds none of libavformat's calls.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/lib/x86_64-linux-gnu/libdvdread.so.8"),
                            libraries.filePath(QStringLiteral("libavformat.so.59"))));
    const QByteArray before = qgetenv("LD_LIBRARY_PATH");
    qputenv("LD_LIBRARY_PATH", QFile::encodeName(libraries.path()));
    const std::string program = dvdTitleCopyProgram((buildDir() + QStringLiteral("/lib/talvane/fws")).toStdString());
    const std::string disc = QFile::encodeName(fixturePath(QStringLiteral("dvd/pal"))).toStdString();
    DvdFactsReader reader;
    const DvdTitleFacts facts = reader.read(program, disc, 2, 3, {}, nullptr);
    if (before.isNull())
        qunsetenv("LD_LIBRARY_PATH");
    else
        qputenv("LD_LIBRARY_PATH", before);
    EXPECT_FALSE(facts.known);
    EXPECT_NE(facts.unreadable.find("the sound at the cut cannot be read: libavformat.so.59 has no av_malloc"),
              std::string::npos)
        << facts.unreadable;
}
