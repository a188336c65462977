// The sound track a user picks among several, where neither its place in the title's list, its
// stream's number nor the order its first packet comes in is the first: an LPCM track first, as on
// concert discs, then a French 5.1 AC-3 track on the disc's AC-3 stream 1 whose sound starts 2 s
// after the picture, and an English AC-3 track on stream 2 that sounds from the start. Through a
// title whose middle cell has no sound at all, on the roads that keep the disc's sound (the AVI
// with it, MPEG-2, the main title backup) and one that encodes it afresh (H.264): whole, from
// before the late sound, from within the silence into the sound, and wholly within the silence.
// The output's one sound is that track: its pitch and no other track's, and where the road copies
// it its codec, channels and rate, in the silence too; a whole beep at each second the disc
// sounds, as far from the picture as the disc has it, none in the silence; every picture of the
// part, and a sound as long as they are.
//
// The disc is authored here: PAL, 16 s in three cells, the middle one (8-12 s) without any sound
// packet; each track a 100 ms beep of its own pitch at every whole second it sounds.

#include "DriverTestSupport.h"
#include "OwnDisc.h"

#include "support/onsets.h"
#include "support/testname.h"
#include "support/tracksdisc.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string_view>
#include <vector>

using namespace drivertest;
using testsupport::DiscSoundKind;
using testsupport::DiscSoundTrack;

namespace {

constexpr double kSeconds = 16, kSilentFrom = 8, kSilentTo = 12;
constexpr double kRate = 25;
constexpr double kBeepSeconds = 0.1;
constexpr int kWhole = -1;

const std::vector<DiscSoundTrack> kTracks{
    {DiscSoundKind::Lpcm, "de", 700, 0},
    {DiscSoundKind::Ac3, "fr", 1300, 2, 2, 6},
    {DiscSoundKind::Ac3, "en", 500, 0},
};
// Each track's stream on the disc: dvdauthor numbers a kind's streams by the tracks' places.
const char *const kStreamIds[] = {"0xa0", "0x81", "0x82"};

// The first whole second a track sounds at, of the title.
double firstBeepOf(const DiscSoundTrack &track)
{
    return std::ceil(std::max(track.beepsFrom, track.soundFrom));
}

OwnDisc &disc()
{
    static OwnDisc made([](const QString &folder) {
        return testsupport::authorTracksDisc(folder, kTracks, kSeconds, kSilentFrom, kSilentTo);
    });
    return made;
}

struct Row
{
    const char *profile;
    int track;   // in the title's list
    int start;   // kWhole: the whole title
    int end;
    bool copiesSound;   // the output holds the disc's own frames of the track
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.profile << " track " << row.track << " " << row.start << "-" << row.end;
}

const char *const kAviCopy = "PCGen_AVI_Copy_Audio.plist";
const char *const kMpeg2 = "PCGen_MPEG_MPEG2.plist";
const char *const kMainBackup = "DVDMainBackup.plist";
const char *const kH264 = "iPhone5_H264.plist";

// The French track throughout; the English one, which sounds from the start, once through the
// silence.
const Row kRows[] = {
    {kAviCopy, 1, kWhole, 0, true},    {kAviCopy, 1, 0, 6, true},     {kAviCopy, 1, 10, 15, true},
    {kAviCopy, 1, 9, 11, true},        {kAviCopy, 2, 10, 15, true},   {kMpeg2, 1, kWhole, 0, true},
    {kMpeg2, 1, 0, 6, true},           {kMpeg2, 1, 10, 15, true},     {kMpeg2, 1, 9, 11, true},
    {kMainBackup, 1, kWhole, 0, true}, {kMainBackup, 1, 10, 15, true}, {kH264, 1, kWhole, 0, false},
    {kH264, 1, 0, 6, false},           {kH264, 1, 10, 15, false},
};

// How far the disc puts a track's beeps after their seconds, against its first picture: read in
// the first cell, that track's stream alone beside the picture, each on its own clock.
double discBeepOffset(int track)
{
    QTemporaryDir into;
    const QString one = into.filePath(QStringLiteral("one.mkv"));
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"),
        {"-nostdin", "-v", "error", "-y", "-i", disc().path() + QStringLiteral("/cell0.mpg"), "-map", "0:v:0", "-map",
         QStringLiteral("0:i:%1").arg(QLatin1String(kStreamIds[track])), "-c:v", "copy", "-c:a", "pcm_s16le", one});
    EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
    const std::vector<double> pictures = testsupport::pictureTimesOf(one);
    const std::vector<double> beeps = testsupport::pitchStarts(one, kTracks[std::size_t(track)].pitch);
    EXPECT_FALSE(pictures.empty() || beeps.empty()) << "the disc's first cell of track " << track;
    return pictures.empty() || beeps.empty() ? 0 : beeps.front() - pictures.front() - firstBeepOf(kTracks[std::size_t(track)]);
}

// How far a beep may lie from its place. An AVI keeps no sound times: the frames of the disc's
// sound it holds lie end to end, and the whole frames of silence between them place the sound
// after a silence within half a frame of its time (32 ms AC-3 frames), which the finer measure of
// a beep's start (in steps of 5 ms) may read a step further off.
double beepSlack(const Row &row)
{
    using namespace flashbeepstest;
    return (std::string_view(row.profile) == kAviCopy ? kHalfAc3FrameSeconds + kOnsetStepSeconds : kBeepSlackSeconds)
        + kMeasureSlackSeconds;
}

// A beep of the picked track at each whole second of the part where the disc sounds, where the
// disc puts it against the picture (after the encoder's start-up delay where the road encodes),
// each heard whole; none elsewhere.
void expectTheTracksBeeps(const QString &output, const Row &row, double from, double to, double firstPicture)
{
    const DiscSoundTrack &track = kTracks[std::size_t(row.track)];
    const double offset = discBeepOffset(row.track);
    const testsupport::EncoderDelayRange delay = testsupport::soundEncoderDelayRange(output);
    const double slack = beepSlack(row);
    std::vector<double> due;
    for (double second = std::max(std::ceil(from), firstBeepOf(track)); second < to - 1e-6; second += 1)
        if (second < kSilentFrom || second >= kSilentTo)
            due.push_back(second - from + offset);
    const std::vector<testsupport::Beep> beeps = testsupport::pitchBeeps(output, track.pitch);
    ASSERT_EQ(beeps.size(), due.size()) << "beeps of the track's pitch, " << track.pitch << " Hz";
    for (std::size_t i = 0; i < beeps.size(); ++i) {
        const double late = beeps[i].start - firstPicture - due[i];
        EXPECT_GE(late, delay.least - slack) << "the beep due at " << due[i] << " s";
        EXPECT_LE(late, delay.most + slack) << "the beep due at " << due[i] << " s";
        EXPECT_NEAR(beeps[i].seconds, kBeepSeconds, 0.015) << "the beep due at " << due[i] << " s";
    }
}

// Nothing of the tracks not picked.
void expectNoOtherTrack(const QString &output, const Row &row)
{
    for (std::size_t other = 0; other < kTracks.size(); ++other) {
        if (int(other) == row.track)
            continue;
        EXPECT_TRUE(testsupport::pitchStarts(output, kTracks[other].pitch).empty())
            << "track " << other << "'s beeps, " << kTracks[other].pitch << " Hz";
    }
}

using DVDChosenTrackThroughSilence = LoggedConversionTest<Row>;

} // namespace

TEST_P(DVDChosenTrackThroughSilence, ThatTrackAloneInPlace)
{
    const Row &row = GetParam();
    ASSERT_FALSE(disc().path().isEmpty());
    QString error;
    const DNDVDNodePtr node = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(disc().path()), &error);
    ASSERT_TRUE(node) << error.toStdString();
    node->setProfile(shippedProfile(QString::fromLatin1(row.profile)));
    const DNDVDTitlePtr title = node->titleAt(0);
    ASSERT_TRUE(title);
    ASSERT_EQ(title->audioTracks().size(), qsizetype(kTracks.size()));
    title->setIsSelected(true);
    title->setting()->setAudioIndex(row.track);
    if (row.start != kWhole)
        trimTitle(title, row.start, row.end - row.start);
    const QString output = convertTitle(node, title);
    ASSERT_FALSE(output.isEmpty());

    const double from = row.start == kWhole ? 0 : row.start;
    const double to = row.start == kWhole ? kSeconds : row.end;
    const QJsonObject probe = testsupport::ffprobe(output);
    ASSERT_EQ(testsupport::codecsOf(probe, QStringLiteral("audio")).size(), 1);
    if (row.copiesSound) {
        const DiscSoundTrack &track = kTracks[std::size_t(row.track)];
        const QJsonObject sound = testsupport::firstStream(probe, QStringLiteral("audio"));
        EXPECT_EQ(sound.value(QStringLiteral("codec_name")).toString(), QLatin1String(testsupport::discSoundCodec(track.kind)));
        EXPECT_EQ(sound.value(QStringLiteral("channels")).toInt(), track.channels);
        EXPECT_EQ(sound.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("48000"));
    }
    EXPECT_EQ(testsupport::pictureCount(output), int(std::lround((to - from) * kRate)));
    const std::vector<double> pictures = testsupport::pictureTimesOf(output);
    ASSERT_FALSE(pictures.empty());
    const std::optional<double> soundEnd = testsupport::soundEndOf(output);
    ASSERT_TRUE(soundEnd) << "no sound in " << output.toStdString();
    constexpr double kLengthSlack = 0.05;
    EXPECT_NEAR(*soundEnd - pictures.front(), to - from, kLengthSlack + testsupport::soundEncoderDelayRange(output).most)
        << "the sound ends at " << *soundEnd;
    expectTheTracksBeeps(output, row, from, to, pictures.front());
    expectNoOtherTrack(output, row);
}

const auto rowName = [](const ::testing::TestParamInfo<Row> &info) {
    return testsupport::testName(info.param.profile) + "_track" + std::to_string(info.param.track) + "_"
        + (info.param.start == kWhole ? std::string("whole")
                                      : std::to_string(info.param.start) + "_" + std::to_string(info.param.end));
};
INSTANTIATE_TEST_SUITE_P(Roads, DVDChosenTrackThroughSilence, ::testing::ValuesIn(kRows), rowName);
