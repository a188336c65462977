// The profiles that write a DVD title's sound alone, and the AVI that keeps the disc's sound, on a
// title of twelve short cells that beeps at every whole second (tests/support/author-short-cells.sh,
// authored by the test), cells authored apart: their sounds overlap at every join, or leave a gap
// there, and a copy that lays the sound's frames end to end loses or gains a few milliseconds each
// time. The file keeps the title's time at every cell: it lasts the title's length within a
// picture (its sound's, which runs a little past the last picture), and every beep lies within
// 15 ms of its second (as late as the file's encoder delays every sound); the AC-3 file and the
// AVI, which hold the disc's own frames placed by whole frames, within half a frame (and last the
// title within half a frame more). The AC-3 file of an AC-3 title, and the AVI's sound (AC-3, DTS
// or MPEG audio), are the disc's frames, byte for byte, but for silent frames put into gaps, with
// the disc's channels (5.1 too), rate and bit rate; the AC-3 file of a DTS 5.1 title is encoded in
// 5.1. Cells whose sound runs on 100 ms past their pictures (their last units end with the sound)
// are placed by their pictures as a player shows them: the title lasts its pictures' 18 s, each
// cell's sound giving way to the next one's, on the AC-3 road and on those with a picture (MPEG-2,
// the AVI), whose check of the output measures it against that length and keeps it.

#include "DriverTestSupport.h"
#include "../engine/FlashesAndBeeps.h"

#include "support/ffprobe.h"
#include "support/libavsoundpackets.h"
#include "support/onsets.h"
#include "support/paths.h"
#include "support/testname.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>

using namespace drivertest;
using namespace flashbeepstest;

namespace {

constexpr double kTitleSeconds = 18;   // the cells' pictures
constexpr double kPicture = 0.04;      // PAL
// The last cell's sound runs on past its last picture by the rest of its encoder's last frame.
constexpr double kSoundPastPictures = 0.019;
// How far an encoded sound's beep may lie from where the disc puts it.
constexpr double kInPlace = kBeepSlackSeconds;
// How far the disc's frames may lie from their time: half a frame (AC-3: 1536 samples at 48 kHz;
// DTS: 512; MPEG audio layer II: 1152), DTS's and MPEG audio's with a step of the measure.
constexpr double kHalfFrame = kHalfAc3FrameSeconds;
constexpr double kDtsFrameSeconds = 512.0 / 48000;
constexpr double kHalfDtsFrame = kDtsFrameSeconds / 2 + kOnsetStepSeconds;
constexpr double kMp2FrameSeconds = 1152.0 / 48000;
constexpr double kHalfMp2Frame = kMp2FrameSeconds / 2 + kOnsetStepSeconds;
// What each cell's sound lacks of its picture at most, as authored: the "gaps" cells' 30 ms.
constexpr double kJoinShortfall = 0.030;

struct Row
{
    const char *profile;
    const char *cells;      // how the cells' sounds meet (author-short-cells.sh)
    double soundPast;       // how far each cell's sound runs on past its picture, as authored
    int channels;           // the disc's sound's
    const char *codec;      // the disc's sound's: ac3, dts or mp2
    bool discFrames;        // the output is the disc's frames (else encoded as AC-3)
    double inPlace;         // how far a beep may lie from its second
};

std::ostream &operator<<(std::ostream &out, const Row &row)
{
    return out << row.profile << " " << row.cells << " " << row.channels << " " << row.codec;
}

// The sound of the "long" cells, past their pictures.
constexpr double kLongSoundPast = 0.1;

const Row kRows[] = {
    {"Music_AC3.plist", "overlaps", 0, 2, "ac3", true, kHalfFrame},
    {"Music_AC3.plist", "gaps", 0, 6, "ac3", true, kHalfFrame},
    // Sound of another kind is encoded as AC-3, in its own channels.
    {"Music_AC3.plist", "overlaps", 0, 6, "dts", false, kInPlace},
    {"Music_MP3.plist", "overlaps", 0, 2, "ac3", false, kInPlace},
    {"Music_AAC.plist", "overlaps", 0, 2, "ac3", false, kInPlace},
    {"Music_AC3.plist", "long", kLongSoundPast, 2, "ac3", true, kHalfFrame},
    // MPEG-2 carries the disc's own AC-3 frames, as they lie.
    {"PCGen_MPEG_MPEG2.plist", "long", kLongSoundPast, 2, "ac3", false, kHalfFrame},
    // The AVI keeps no sound times: it lays the disc's frames end to end, as the AC-3 file does.
    {"PCGen_AVI_Copy_Audio.plist", "gaps", 0, 2, "ac3", true, kHalfFrame},
    {"PCGen_AVI_Copy_Audio.plist", "overlaps", 0, 6, "ac3", true, kHalfFrame},
    {"PCGen_AVI_Copy_Audio.plist", "long", kLongSoundPast, 2, "ac3", true, kHalfFrame},
    {"PCGen_AVI_Copy_Audio.plist", "gaps", 0, 6, "dts", true, kHalfDtsFrame},
    {"PCGen_AVI_Copy_Audio.plist", "gaps", 0, 2, "mp2", true, kHalfMp2Frame},
};

// Whether the output's sound is the disc's kind (the AC-3 file encodes DTS as AC-3) in its
// channels (the AC-3 file, the AVI that keeps the disc's sound).
bool keepsDiscChannels(const Row &row)
{
    return QLatin1String(row.profile) == QLatin1String("Music_AC3.plist")
        || QLatin1String(row.profile) == QLatin1String("PCGen_AVI_Copy_Audio.plist");
}

using Frames = std::vector<QByteArray>;

// A frame's size in bytes, read from its header (at least headerBytes of it); 0 where no frame of
// the kind starts there.
using FrameSize = qsizetype (*)(const unsigned char *header);

// At 48 kHz an AC-3 frame of k kb/s holds 4k bytes.
qsizetype ac3FrameSize(const unsigned char *h)
{
    static const int kKbits[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 448, 512, 576, 640};
    const int sizeCode = h[4] & 0x3f;
    return h[0] == 0x0b && h[1] == 0x77 && (h[4] >> 6) == 0 && sizeCode < 38 ? 4 * kKbits[sizeCode / 2] : 0;
}

// A DTS core frame tells its own size.
qsizetype dtsFrameSize(const unsigned char *h)
{
    return h[0] == 0x7f && h[1] == 0xfe && h[2] == 0x80 && h[3] == 0x01
        ? ((qsizetype(h[5]) & 0x03) << 12 | qsizetype(h[6]) << 4 | h[7] >> 4) + 1
        : 0;
}

// At 48 kHz a layer II frame of k kb/s holds 3k bytes, and one more when padded.
qsizetype mp2FrameSize(const unsigned char *h)
{
    static const int kKbits[] = {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
    const int rateIndex = h[2] >> 4;
    if (h[0] != 0xff || (h[1] & 0xfe) != 0xfc || rateIndex == 0 || rateIndex >= 15 || ((h[2] >> 2) & 3) != 1)
        return 0;
    return 3 * kKbits[rateIndex] + ((h[2] >> 1) & 1);
}

// The disc's sound kinds whose frames the test reads: ffmpeg's name, the bytes of a header that
// tell a frame's size, and a frame's length.
struct FrameKind
{
    const char *codec;
    qsizetype headerBytes;
    FrameSize sizeOf;
    double seconds;
};

const FrameKind kFrameKinds[] = {
    {"ac3", 6, ac3FrameSize, 2 * kHalfFrame},
    {"dts", 8, dtsFrameSize, kDtsFrameSeconds},
    {"mp2", 4, mp2FrameSize, kMp2FrameSeconds},
};

const FrameKind &frameKindOf(const QLatin1String &codec)
{
    const auto kind = std::find_if(std::begin(kFrameKinds), std::end(kFrameKinds),
                                   [&codec](const FrameKind &k) { return codec == QLatin1String(k.codec); });
    EXPECT_NE(kind, std::end(kFrameKinds)) << "no frames known of " << codec.data();
    return kind != std::end(kFrameKinds) ? *kind : kFrameKinds[0];
}

// The frames of kind of data laid end to end; none where data is not such frames.
Frames framesOf(const QByteArray &data, const FrameKind &kind)
{
    Frames frames;
    for (qsizetype at = 0; at + kind.headerBytes <= data.size();) {
        const qsizetype size = kind.sizeOf(reinterpret_cast<const unsigned char *>(data.constData() + at));
        if (size == 0)
            return {};
        frames.push_back(data.mid(at, size));
        at += size;
    }
    return frames;
}

// The frames of kind of the first sound of media in the order it holds them, as ffmpeg copies
// them out: a disc's in the order of its title's cells, as its program stream holds them.
Frames soundFramesOf(const QString &media, const FrameKind &kind)
{
    const std::optional<QByteArray> data = testsupport::soundPacketsRead(media, QStringLiteral("a:0"));
    if (!data)
        return {};
    return framesOf(*data, kind);
}

// How many frames a and b share in the same order (the longest common subsequence).
std::size_t sharedRunLength(const Frames &a, const Frames &b)
{
    std::vector<std::size_t> before(b.size() + 1, 0), row(b.size() + 1, 0);
    for (const QByteArray &frame : a) {
        for (std::size_t j = 0; j < b.size(); ++j)
            row[j + 1] = frame == b[j] ? before[j] + 1 : std::max(before[j + 1], row[j]);
        std::swap(before, row);
    }
    return before[b.size()];
}

class DVDSoundAloneCells : public LoggedConversionTest<Row>
{
};

} // namespace

TEST_P(DVDSoundAloneCells, KeepsTheTitlesTimeAtEveryCell)
{
    const Row &row = GetParam();
    QTemporaryDir disc;
    ASSERT_TRUE(disc.isValid());
    const testsupport::ProcessResult authored = testsupport::runProcess(QStringLiteral("bash"),
        {testsupport::sourceDir() + QStringLiteral("/tests/support/author-short-cells.sh"), disc.path(),
         QString::fromLatin1(row.cells), QString::number(row.channels), QString::fromLatin1(row.codec)});
    ASSERT_EQ(authored.exitCode, 0) << authored.output.toStdString();

    const DNDVDNodePtr node = loadDisc(disc.path(), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    ASSERT_EQ(node->titles().size(), 1);
    const DNDVDTitlePtr title = node->titleAt(0);
    // The list shows the title's pictures' length, not that and each cell's sound past them.
    EXPECT_LT(title->frames() / title->fps(), kTitleSeconds + 0.5) << title->frames() << " pictures";
    StateLog log;
    ASSERT_EQ(DNVideoConverterStart(node.get(), title->index(), StateLog::callback, &log), 0)
        << filestest::readText(logFile).right(4000).toStdString();
    const QString output = title->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    // Every sound of the file comes as late as its encoder puts it (LAME's start-up delay in an
    // MP3 file, the AC-3 encoder's few milliseconds that a raw AC-3 file does not tell).
    const testsupport::EncoderDelayRange delay = testsupport::soundEncoderDelayRange(output);
    // A file with a picture may start its clock later (a program stream's at 0.5 s): its times
    // count from its first picture, which shows the title's first second, every second flashes at
    // its time, and each beep is measured against its flash.
    double origin = 0;
    std::vector<double> marks;   // where each second's beep belongs: its flash, else its time
    for (std::size_t second = 0; second < std::size_t(kTitleSeconds); ++second)
        marks.push_back(double(second));
    if (!testsupport::firstStream(testsupport::ffprobe(output), QStringLiteral("video")).isEmpty()) {
        const std::vector<double> pictures = testsupport::pictureTimesOf(output);
        ASSERT_FALSE(pictures.empty());
        origin = *std::min_element(pictures.begin(), pictures.end());
        EXPECT_NEAR(*std::max_element(pictures.begin(), pictures.end()) + kPicture - origin, kTitleSeconds, kPicture)
            << "the pictures' end";
        const std::vector<testsupport::FlashAndBeep> flashes = testsupport::beepsBesideFlashes(output, kBeepHz);
        ASSERT_EQ(flashes.size(), std::size_t(kTitleSeconds)) << "flashes shown";
        for (std::size_t second = 0; second < flashes.size(); ++second) {
            EXPECT_NEAR(flashes[second].flash - origin, double(second), kPicture / 2) << "the flash of second " << second;
            marks[second] = flashes[second].flash;
        }
    }
    const std::optional<double> end = testsupport::soundEndOf(output);
    ASSERT_TRUE(end);
    // The title's length within a picture: its pictures', up to where its sound ends; the disc's
    // frames within half a frame more.
    const double endSlack = kPicture + (row.discFrames ? kHalfFrame : 0);
    EXPECT_GE(*end - origin - delay.most, kTitleSeconds - endSlack) << "the sound ends at " << *end << " s";
    EXPECT_LE(*end - origin - delay.most, kTitleSeconds + kSoundPastPictures + row.soundPast + endSlack)
        << "the sound ends at " << *end << " s";

    const std::vector<double> beeps = testsupport::pitchStarts(output, kBeepHz);
    ASSERT_EQ(beeps.size(), std::size_t(kTitleSeconds)) << "beeps heard";
    for (std::size_t second = 0; second < beeps.size(); ++second) {
        const double late = beeps[second] - marks[second];
        EXPECT_GE(late, delay.least - row.inPlace) << "the beep of second " << second << " at " << beeps[second] << " s";
        EXPECT_LE(late, delay.most + row.inPlace + kOnsetStepSeconds)
            << "the beep of second " << second << " at " << beeps[second] << " s";
    }
    if (!keepsDiscChannels(row))
        return;

    // The disc's kind, channels and rate; its bit rate where its frames are copied, a DVD's AC-3
    // for 5.1 where they are encoded.
    const QString discVob = disc.path() + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    const QJsonObject discSound = testsupport::firstStream(testsupport::ffprobe(discVob), QStringLiteral("audio"));
    const QJsonObject sound = testsupport::firstStream(testsupport::ffprobe(output), QStringLiteral("audio"));
    const QLatin1String codec(row.discFrames ? row.codec : "ac3");
    EXPECT_EQ(sound.value(QStringLiteral("codec_name")).toString(), codec);
    EXPECT_EQ(sound.value(QStringLiteral("channels")).toInt(), row.channels);
    EXPECT_EQ(sound.value(QStringLiteral("sample_rate")).toString().toInt(), 48000);
    EXPECT_EQ(sound.value(QStringLiteral("bit_rate")).toString().toInt(),
              row.discFrames ? discSound.value(QStringLiteral("bit_rate")).toString().toInt()
                             : row.channels == 6 ? 448000 : 192000);
    if (!row.discFrames)
        return;

    // Its frames are the disc's in the disc's order (the longest run of them the two share, as a
    // title's frames repeat: a beep's, a silence's), but for silent frames put into gaps and the
    // frames overlaps leave out: at most what a join lacks, in whole frames (one AC-3 frame, three
    // of DTS, two of MPEG audio), and those of a sound that runs on past its picture.
    const FrameKind &kind = frameKindOf(codec);
    const Frames discFrames = soundFramesOf(discVob, kind);
    ASSERT_FALSE(discFrames.empty());
    const Frames outputFrames = soundFramesOf(output, kind);
    ASSERT_FALSE(outputFrames.empty()) << "the output's sound is " << row.codec << " frames end to end";
    constexpr std::size_t kJoins = 11;
    const std::size_t silentAJoin = std::size_t(std::ceil(kJoinShortfall / kind.seconds));
    const std::size_t shared = sharedRunLength(outputFrames, discFrames);
    EXPECT_LE(outputFrames.size() - shared, kJoins * silentAJoin) << "frames that are not the disc's";
    const std::size_t leftOutAJoin = 1 + std::size_t(std::ceil(row.soundPast / (2 * kHalfFrame)));
    EXPECT_LE(discFrames.size() - shared, kJoins * leftOutAJoin)
        << "of the disc's " << discFrames.size() << " frames, left out";
}

INSTANTIATE_TEST_SUITE_P(SoundAloneProfiles, DVDSoundAloneCells, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &info) {
                             const std::string name = std::string(info.param.profile) + " " + info.param.cells + " "
                                 + std::to_string(info.param.channels) + "ch " + info.param.codec;
                             return testsupport::testName(name.c_str());
                         });
