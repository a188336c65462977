// A copy asked for silence announces a sound that starts later in it: two silent frames that end
// where its first frame starts go ahead of the copy's first pack, so that a reader of the copy
// finds the stream at once (one that looked for it as far as it starts held every picture before
// it in memory meanwhile). Where the title's reading does not tell where the sound starts (its
// walk reads only the title's first units), the start the title's facts found is given with
// --sound-start; without it the copy's first sound is the disc's, where the disc has it.
//
// The disc is authored here: one PAL title of a 6 s cell without sound and a 4 s cell with it
// (AC-3). The title's reading kept for the run is planted without the sound's start.

#include "dvdtitle/DvdTitleCopyRun.h"

#include "discrecords/DVDTitleReading.h"
#include "support/ffprobe.h"
#include "support/paths.h"
#include "support/soundendsdisc.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

using namespace testsupport;

namespace {

constexpr double kSilentSeconds = 6;
constexpr int kAc3 = 0x80;
// Two AC-3 frames of 32 ms.
constexpr double kAhead = 2 * 0.032;

// The disc of titles authored into folder: its path, empty where it could not be made (the
// authoring's words then fail the test).
QString authoredDisc(const QTemporaryDir &folder, const std::vector<SoundCellsTitle> &titles)
{
    const QString said = authorSoundCellsDisc(folder.path(), titles);
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    return said.isEmpty() ? folder.path() : QString();
}

const QString &discFolder()
{
    static QTemporaryDir folder;
    static const QString path = authoredDisc(folder, {{{{kSilentSeconds, 0}, {4, 4}}, CellSound::Ac3}});
    return path;
}

std::string program()
{
    return dvdTitleCopyProgram((buildDir() + QStringLiteral("/lib/talvane/fws")).toStdString());
}

// Reads the title's facts (which keep its reading for the run) and plants that reading again
// without where its sound starts.
void plantReadingWithoutSoundStart(const std::string &device)
{
    DvdFactsReader reader;
    const DvdTitleFacts facts = reader.read(program(), device, 1, 0, {}, nullptr);
    ASSERT_TRUE(facts.known) << facts.unreadable;
    char *path = dvdTitleReadingPath(device.c_str(), 1);
    ASSERT_TRUE(path) << "no folder named for the run's readings";
    DVDTitleReading reading{};
    const bool loaded = dvdTitleReadingLoad(path, &reading);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(reading.soundKnown);
    for (int s = 0; s < reading.soundStreams && s < DVDReadingMostSounds; ++s)
        reading.soundStartsAfter[s] = -1;
    EXPECT_TRUE(dvdTitleReadingSave(path, &reading));
    dvdTitleReadingFree(&reading);
    std::free(path);
}

// The copy's sound packets as ffprobe reads them in file order: "pts_time,pos" lines.
QStringList soundPackets(const QString &copy)
{
    const std::optional<QByteArray> packets =
        packetEntries(copy, QStringLiteral("a:0"), {QStringLiteral("pts_time"), QStringLiteral("pos")});
    EXPECT_TRUE(packets.has_value()) << "ffprobe cannot read " << copy.toStdString();
    return QString::fromUtf8(packets.value_or(QByteArray())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct StartRow
{
    const char *what;
    bool told;   // --sound-start given
};

void PrintTo(const StartRow &row, std::ostream *out)
{
    *out << row.what;
}

class TitleCopySoundStart : public ::testing::TestWithParam<StartRow>
{
};

} // namespace

TEST_P(TitleCopySoundStart, ALaterSoundIsAnnouncedWhereItsStartIsKnown)
{
    ASSERT_FALSE(discFolder().isEmpty());
    const std::string device = QFile::encodeName(discFolder()).toStdString();
    ASSERT_NO_FATAL_FAILURE(plantReadingWithoutSoundStart(device));
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("title.vob"));
    QStringList args{QStringLiteral("copy"), discFolder(), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), copy,
                     QStringLiteral("--fill-silence"), QStringLiteral("/usr/bin/ffmpeg")};
    if (GetParam().told)
        args << QStringLiteral("--sound-start") << QStringLiteral("%1:%2").arg(kAc3).arg(kSilentSeconds);
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QString::fromStdString(program()), args);
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAll().toStdString();

    const QStringList packets = soundPackets(copy);
    ASSERT_GE(packets.size(), 3) << "no sound in the copy";
    const double firstAt = packets[0].section(QLatin1Char(','), 0, 0).toDouble();
    const qint64 firstPos = packets[0].section(QLatin1Char(','), 1, 1).toLongLong();
    // The disc's first frame: the first packet after the two ahead, or the first of all.
    const double discAt = packets[GetParam().told ? 2 : 0].section(QLatin1Char(','), 0, 0).toDouble();
    constexpr qint64 kFirstPacks = 4 * 2048;
    if (GetParam().told) {
        EXPECT_LT(firstPos, kFirstPacks) << "the sound is announced at the copy's start";
        EXPECT_NEAR(discAt - firstAt, kAhead, 0.002) << "two frames that end where the sound starts";
    } else {
        EXPECT_GT(firstPos, 10 * kFirstPacks) << "without its start known, the first sound is the disc's own";
        EXPECT_DOUBLE_EQ(firstAt, discAt);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, TitleCopySoundStart,
                         ::testing::Values(StartRow{"Told", true}, StartRow{"NotTold", false}),
                         [](const ::testing::TestParamInfo<StartRow> &info) { return std::string(info.param.what); });

namespace {

// A title of one 12 s cell whose sound starts 9 s in (AC-3): the multiplexer's first unit holds
// the 9 s before it, so that a copy of any part of them starts at the title's start.
const QString &lateInCellDisc()
{
    static QTemporaryDir folder;
    static const QString path = authoredDisc(folder, {{{{12, 12, 9}}, CellSound::Ac3}});
    return path;
}

// How many sound packets come in the copy before its first picture's.
int soundPacketsBeforeThePicture(const QString &copy)
{
    const std::optional<QByteArray> packets = packetEntries(copy, QString(), {QStringLiteral("codec_type")});
    EXPECT_TRUE(packets.has_value()) << "ffprobe cannot read " << copy.toStdString();
    int sound = 0;
    for (const QString &type : QString::fromUtf8(packets.value_or(QByteArray())).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (type == QLatin1String("video"))
            return sound;
        sound += type == QLatin1String("audio") ? 1 : 0;
    }
    return sound;
}

} // namespace

// A part that lies before a sound that starts after it, its silence asked ahead in the step of the
// sound's first frame (as an AVI's copy asks it) without the sound's start told: the copy is
// silent as its pictures go, from its start. (Its first frame, found only after the part, was
// led by silence from the part's start all ahead of the first pack: 7 s of sound before any
// picture, and ffmpeg, looking for the streams in the copy's first seconds, found no picture.)
TEST(TitleCopySoundStart, APartBeforeALaterSoundIsSilentAsItsPicturesGo)
{
    ASSERT_FALSE(lateInCellDisc().isEmpty());
    const std::string device = QFile::encodeName(lateInCellDisc()).toStdString();
    DvdFactsReader reader;
    const DvdTitleFacts facts = reader.read(program(), device, 1, 2, {}, nullptr);
    ASSERT_TRUE(facts.known) << facts.unreadable;
    ASSERT_EQ(facts.soundCutTimes.size(), 1u);
    ASSERT_GT(facts.soundCutTimes[0], facts.cutTime + 6) << "the sound's first frame, found from the part's start";
    ASSERT_NO_FATAL_FAILURE(plantReadingWithoutSoundStart(device));

    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("part.vob"));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QString::fromStdString(program()),
              {QStringLiteral("copy"), lateInCellDisc(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("6"), copy,
               QStringLiteral("--sound"), QStringLiteral("untimed"), QStringLiteral("--fill-silence"),
               QStringLiteral("/usr/bin/ffmpeg"), QStringLiteral("--silence-ahead"),
               QStringLiteral("%1:%2").arg(kAc3).arg(facts.soundCutTimes[0], 0, 'f', 6)});
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAll().toStdString();

    EXPECT_FALSE(soundPackets(copy).isEmpty()) << "no silence in the copy";
    EXPECT_LE(soundPacketsBeforeThePicture(copy), 2) << "the silence went ahead of the pictures";
}
