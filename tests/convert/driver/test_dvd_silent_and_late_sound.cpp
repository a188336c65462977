// DVD titles whose sound is not the plain kind, converted for real through the driver: a title
// without sound and one whose sound starts half a second after its picture, alone and merged
// with titles that have sound, on every picture road, the title without sound merged in every
// form that joins and first and last in a merge; and a title without sound under a profile that
// writes nothing but sound. The disc is the "soundkinds" fixture (PAL; title 1: 6 s, 440 Hz;
// 2: 4 s, no sound; 3: 5 s, 550 Hz; 4: 4 s, 660 Hz from 0.5 s on).

#include "DriverTestSupport.h"

#include "convert/driver/ConvertFailureReason.h"
#include "dvd/DNDVDGroupTitle.h"
#include "support/frames.h"
#include "support/testname.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace drivertest;

namespace {

constexpr const char *kDisc = "soundkinds/pal";

// What a conversion is asked: one title alone, or titles merged, by their numbers.
struct Source
{
    const char *name;
    std::vector<int> titles;
};

const Source sources[] = {
    {"Title2Silent", {2}},
    {"Title4LateSound", {4}},
    {"Merge1to3", {1, 2, 3}},
    {"Merge3to4", {3, 4}},
};

// The last three are the forms whose sound mencoder would encode itself into a container other
// than AVI: MP3 into FLV and WMV, MP2 into a transport stream.
const char *const pictureProfiles[] = {"iPhone5_H264.plist",     "TS_Video_H264.plist", "PCGen_AVI_MP3_Audio.plist",
                                       "PCGen_MPEG_MPEG2.plist", "DVDMainBackup.plist", "Video_Youtube_FLV.plist",
                                       "PCGen_WMV_MP3.plist",    "TS_Video_MPEG2.plist"};

struct Row
{
    const char *profile;
    Source source;
};

// The other containers of MP4's kind, whose merges join parts timed in ticks of their own (a part
// without sound in other ticks than one with it), and the title without sound first and last.
const Row moreMerges[] = {
    {"MacGen_MOV_MPEG4.plist", {"Merge1to3", {1, 2, 3}}},
    {"MacGen_M4V_MPEG4.plist", {"Merge1to3", {1, 2, 3}}},
    {"BlackBerry_H264_3GP.plist", {"Merge1to3", {1, 2, 3}}},
    {"iPhone5_H264.plist", {"Merge2to3", {2, 3}}},
    {"iPhone5_H264.plist", {"Merge1to2", {1, 2}}},
};

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const char *profile : pictureProfiles)
        for (const Source &source : sources)
            all.push_back({profile, source});
    all.insert(all.end(), std::begin(moreMerges), std::end(moreMerges));
    return all;
}

// Each title's length and tone, by number (0 Hz: no sound).
struct TitleFacts
{
    double seconds;
    double hz;
    double soundStart;   // after its picture's start
};
const TitleFacts kTitles[] = {{0, 0, 0}, {6, 440, 0}, {4, 0, 0}, {5, 550, 0}, {4, 660, 0.5}};

// Selects the given titles (merged when more than one) and converts them; the output's path, or
// empty when the driver failed.
QString convertTitles(const DNDVDNodePtr &node, const std::vector<int> &numbers, StateLog *log)
{
    for (const DNDVDTitlePtr &title : node->titles())
        title->setIsSelected(std::find(numbers.begin(), numbers.end(), title->titleNumber()) != numbers.end());
    if (numbers.size() == 1) {
        const DNDVDTitlePtr title = node->titleAt(numbers.front() - 1);
        if (DNVideoConverterStart(node.get(), title->index(), StateLog::callback, log) != 0)
            return {};
        return title->outputName();
    }
    node->setMergeIntoOne(true);
    const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
    if (!group || group->titles().size() != int(numbers.size()))
        return {};
    if (DNVideoConverterStart(group.get(), -1, StateLog::callback, log) != 0)
        return {};
    return group->outputName();
}

class DVDSilentAndLateSound : public ::testing::TestWithParam<Row>
{
};

} // namespace

// Every title keeps its whole picture, each picture its own time, the sound of each stays where
// the disc places it against its picture (a title without sound is silent where the output has
// sound), and the output decodes cleanly.
TEST_P(DVDSilentAndLateSound, KeepEveryTitlesPictureAndItsSoundsPlace)
{
    const Row &row = GetParam();
    QTemporaryDir out;
    useOutputFolder(out.path());
    const DNDVDNodePtr node = loadDisc(QString::fromLatin1(kDisc), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    StateLog log;
    const QString output = convertTitles(node, row.source.titles, &log);
    ASSERT_FALSE(output.isEmpty()) << DNVideoConverterFailureReason().text().toStdString();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    QString errors;
    EXPECT_TRUE(testsupport::decodesToEnd(output, &errors)) << errors.toStdString();
    double whole = 0;
    for (int number : row.source.titles)
        whole += kTitles[number].seconds;
    const testsupport::DecodedSpan picture = testsupport::decodedSpan(output, QStringLiteral("v"));
    EXPECT_NEAR(picture.seconds(), whole, 0.2);
    ASSERT_GT(picture.frames, 1);
    // The file states its own length, which a player's seek bar shows.
    EXPECT_NEAR(testsupport::durationOf(testsupport::ffprobe(output)), whole, 0.2);

    // Each picture follows the one before by about a picture's length: none at another's time,
    // before it or within a few milliseconds of it. A plain decode, which times the pictures at
    // the stream's rate, finds none out of step.
    const QList<double> starts = testsupport::frameStarts(output, QStringLiteral("v"));
    const double step = picture.seconds() / picture.frames;
    int outOfStep = 0;
    QString firstOutOfStep;
    for (qsizetype i = 1; i < starts.size(); ++i) {
        if (starts.at(i) - starts.at(i - 1) < 0.5 * step || starts.at(i) - starts.at(i - 1) > 1.5 * step) {
            if (outOfStep++ == 0)
                firstOutOfStep = QStringLiteral("%1 s after %2 s").arg(starts.at(i)).arg(starts.at(i - 1));
        }
    }
    EXPECT_EQ(outOfStep, 0) << "of " << starts.size() << " pictures, the first " << firstOutOfStep.toStdString();
    EXPECT_TRUE(testsupport::decodesAtItsRate(output, &errors)) << errors.toStdString();

    const QJsonObject probe = testsupport::ffprobe(output);
    const bool hasSound = !codecsOf(probe, QStringLiteral("audio")).isEmpty();
    if (row.source.titles.size() == 1) {
        const TitleFacts &title = kTitles[row.source.titles.front()];
        if (title.hz == 0) {
            // Its pictures are all it has: the file states their length, to a picture (the
            // muxer's rounding, a last picture a reader gives no time).
            const double step = picture.seconds() / picture.frames;
            EXPECT_NEAR(testsupport::durationOf(probe), picture.seconds(), 1.5 * step) << picture.frames << " pictures";
            // Alone, a title without sound may come out without a sound stream; any it has is silent.
            if (hasSound) {
                const auto tone = testsupport::measureTone(output, 0, 0.5, 3.0);
                ASSERT_TRUE(tone);
                EXPECT_LT(tone->rmsDb, -50.0);
            }
            return;
        }
    }

    // One sound stream runs through every part, so each title's sound is found by what is heard at
    // its place: its tone just after it starts, silence just before where it starts late (a sound
    // stream may start there or start with the picture and be silent until then), silence all
    // through a title without sound.
    ASSERT_TRUE(hasSound);
    double at = 0;
    for (int number : row.source.titles) {
        const TitleFacts &title = kTitles[number];
        SCOPED_TRACE(QStringLiteral("title %1 from %2 s").arg(number).arg(at).toStdString());
        // Its pictures fill its own span, as many as its share of the whole.
        const auto inSpan = std::count_if(starts.begin(), starts.end(), [&](double start) {
            return start >= picture.start + at && start < picture.start + at + title.seconds;
        });
        EXPECT_NEAR(double(inSpan), picture.frames * title.seconds / whole, 3.0);
        if (title.hz == 0) {
            const auto silence = testsupport::measureTone(output, 0, at + 0.3, title.seconds - 0.6);
            ASSERT_TRUE(silence);
            EXPECT_LT(silence->rmsDb, -50.0);
        } else {
            // The first title's sound stream may itself start where its sound does (a copy of the
            // disc's), or start with the picture, silent until then.
            const double streamLate = testsupport::decodedSpan(output, QStringLiteral("a")).start - picture.start;
            if (title.soundStart > 0 && !(at == 0 && std::abs(streamLate - title.soundStart) < 0.08)) {
                const auto before = testsupport::measureTone(output, 0, at + 0.1, title.soundStart - 0.2);
                ASSERT_TRUE(before);
                EXPECT_LT(before->rmsDb, -50.0);
            }
            // Heard from where it starts (a profile's volume leveller may still be rising there),
            // its own pitch once settled.
            const auto heard = testsupport::measureTone(output, 0, at + title.soundStart + 0.1, 0.2);
            ASSERT_TRUE(heard);
            EXPECT_GT(heard->rmsDb, -40.0);
            const auto tone = testsupport::measureTone(output, 0, at + title.soundStart + 0.6, 1.0);
            ASSERT_TRUE(tone);
            EXPECT_NEAR(tone->frequencyHz, title.hz, 20.0);
        }
        at += title.seconds;
    }
}

const auto rowName = [](const ::testing::TestParamInfo<Row> &info) {
    return testsupport::testName(info.param.profile) + "_" + info.param.source.name;
};
INSTANTIATE_TEST_SUITE_P(EveryPictureRoad, DVDSilentAndLateSound, ::testing::ValuesIn(rows()), rowName);

// A title without sound under a profile of nothing but sound is refused, named, before anything
// runs: alone, and in a merge before its first title is converted.
TEST(DVDSilentTitleRefusal, ATitleWithoutSoundIsRefusedUnderAnAudioProfile)
{
    for (const std::vector<int> &numbers : {std::vector<int>{2}, std::vector<int>{1, 2, 3}}) {
        SCOPED_TRACE(numbers.size());
        QTemporaryDir out;
        useOutputFolder(out.path());
        const DNDVDNodePtr node = loadDisc(QString::fromLatin1(kDisc), QStringLiteral("Music_MP3.plist"));
        ASSERT_TRUE(node);
        StateLog log;
        EXPECT_TRUE(convertTitles(node, numbers, &log).isEmpty());
        const ConvertFailureReason reason = DNVideoConverterFailureReason();
        EXPECT_EQ(reason.kind(), ConvertFailureKind::NoSoundForSoundProfile) << reason.text().toStdString();
        EXPECT_EQ(reason.text(), QStringLiteral("title 2 has no sound, and the profile writes nothing but sound"));
        EXPECT_EQ(log.started, 0);
        EXPECT_TRUE(filesIn(out.path()).isEmpty());
    }
}
