// A DVD title whose sound is one unbroken tone comes out unbroken through every road that reads
// its sound: no 5 ms of it falls below a tenth of its level (a hole of 10 ms hides from windows of
// 10 ms that straddle it). Two discs, each a 12 s PAL title of a 1 kHz tone, authored here once a
// run:
//  - AC-3 at 256 kb/s: ffmpeg's reader of a program stream stamps a frame of that track one frame
//    late every two seconds from 8 s on (the stamp of the pack in whose last bytes the frame starts
//    is the next frame's), and each such stamp, placed as it stood, became 30 ms of silence in the
//    output;
//  - 16-bit LPCM in three cells authored apart: ffmpeg's writer stamps a packet with the time of
//    the first of its own frames (1024 samples) that starts in it, so the stamps run ahead of the
//    packets' first samples by up to a packet (10 ms) and fall back at every frame that starts a
//    packet; placed by them, the tone fell silent for 10 ms every 0.64 s. The same again with
//    each cell's sound 2 ms shorter than its picture: a gap at each join too small for the stamp
//    after it to show, which the stamps running ahead show later, and taken then as a stamp says
//    it put a packet's time of silence there.

#include "DriverTestSupport.h"

#include "support/decodedsound.h"
#include "support/ffprobe.h"
#include "support/paldisc.h"
#include "support/shareddisc.h"
#include "support/testname.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

using namespace drivertest;

namespace {

constexpr double kSeconds = 12;
constexpr int kRate = 48000;
constexpr double kPitch = 1000;
// A hole: this long below kHoleShare of the tone's level.
constexpr std::size_t kHoleSamples = kRate / 200;
constexpr double kHoleShare = 0.1;
// The sound's first and last moments, where encoders fade in and out, are not held to the tone
// (the disc's samples kept as they are are held to it from the first to the last).
constexpr double kEdge = 0.1;
// How much shorter than the title the sound may be: an encoder's last block, a picture or two.
constexpr double kLengthMargin = 0.25;

// The LPCM title's cells, each authored apart (seconds, kSeconds in all; no two alike).
constexpr double kLpcmCells[] = {3, 5, 4};
// The trimmed rows' span of the title: across the LPCM title's first join.
constexpr double kTrimStart = 2;
constexpr double kTrimSeconds = 4;

// How much shorter than its picture each cell's sound is on the LPCM title whose joins leave a
// gap: less than a packet's time (10 ms), too little for a stamp to show at once, and too little,
// with both joins' together, to be a hole itself.
constexpr double kShortSound = 0.002;

enum class Disc { Ac3, LpcmCells, LpcmCellsWithGaps };

struct Row
{
    const char *profile;
    Disc disc = Disc::Ac3;
    quint32 volume = 100;   // the title's volume, per cent
    bool trimmed = false;   // the title's span from kTrimStart, else the whole title
    bool samplesKept = false;   // the output keeps the disc's samples (PCM): no encoder fades them
};

std::string rowName(const Row &row)
{
    const char *disc[] = {"", "LpcmCells_", "LpcmCellsWithGaps_"};
    return disc[int(row.disc)] + testsupport::testName(row.profile)
        + (row.volume != 100 ? "_volume" + std::to_string(row.volume) : "") + (row.trimmed ? "_trimmed" : "");
}

void PrintTo(const Row &row, std::ostream *out)
{
    *out << rowName(row);
}

// The roads that encode the sound: AAC in MP4, MP3 in AVI, MP2 in a program stream, the sound-only
// files, and a title whose volume is changed (another filter than the leveller the others pass);
// for LPCM those that read it (the AVI that copies the disc's sound, as PCM, among them), whole
// and trimmed.
const Row kRows[] = {
    {"iPod5_H264.plist"},
    {"PCGen_AVI_MP3_Audio.plist"},
    {"PCGen_MPEG2_MP2.plist"},
    {"Music_MP3.plist"},
    {"Music_AAC.plist"},
    {"PCGen_AVI_MP3_Audio.plist", Disc::Ac3, 150},
    {"iPhone5_H264.plist", Disc::LpcmCells},
    {"Music_MP3.plist", Disc::LpcmCells},
    {"Video_Youtube_FLV.plist", Disc::LpcmCells},
    {"PCGen_WMV_MP3.plist", Disc::LpcmCells},
    {"PCGen_AVI_MP3_Audio.plist", Disc::LpcmCells},
    {"PCGen_MPEG2_MP2.plist", Disc::LpcmCells},
    {"PCGen_AVI_Copy_Audio.plist", Disc::LpcmCells, 100, false, true},
    {"PCGen_AVI_Copy_Audio.plist", Disc::LpcmCells, 100, true, true},
    {"iPhone5_H264.plist", Disc::LpcmCells, 100, true},
    {"PCGen_AVI_Copy_Audio.plist", Disc::LpcmCellsWithGaps, 100, false, true},
    {"PCGen_AVI_MP3_Audio.plist", Disc::LpcmCellsWithGaps},
};

// A program stream of seconds of the picture in PAL for a DVD and the tone, shortSound seconds
// shorter, its sound in the words soundWords give, written to path; empty when it is there, else
// why not.
QString writeTonePart(const QString &path, double seconds, double shortSound, const QStringList &soundWords)
{
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"),
        QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                    QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc2=size=720x576:rate=25:duration=%1").arg(seconds), QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=frequency=%1:sample_rate=%2:duration=%3")
                        .arg(kPitch)
                        .arg(kRate)
                        .arg(seconds - shortSound),
                    QStringLiteral("-target"), QStringLiteral("pal-dvd"), QStringLiteral("-b:v"),
                    QStringLiteral("3000k"), QStringLiteral("-ac"), QStringLiteral("2")}
            + soundWords + QStringList{path});
    return made.exitCode == 0 ? QString() : QStringLiteral("ffmpeg: ") + QString::fromUtf8(made.output.right(2000));
}

// The folder of a disc of one title made of the parts of the given lengths (seconds), each
// written apart with its sound (shortSound shorter) in soundWords; empty (with a failure) when it
// could not be made.
QString authorToneDisc(const QString &work, const std::vector<double> &parts, const QStringList &soundWords,
                       double shortSound = 0)
{
    QString vobs;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QString part = work + QStringLiteral("/t%1.mpg").arg(i + 1);
        if (const QString why = writeTonePart(part, parts[i], shortSound, soundWords); !why.isEmpty()) {
            ADD_FAILURE() << why.toStdString();
            return QString();
        }
        vobs += QStringLiteral("<vob file=\"%1\" chapters=\"0\"/>").arg(part);
    }
    const QString disc = work + QStringLiteral("/disc");
    const QString why = testsupport::authorPalDisc(disc, work,
        QStringLiteral("<video format=\"pal\" aspect=\"4:3\"/><audio lang=\"en\"/><pgc>%1</pgc>").arg(vobs));
    if (!why.isEmpty()) {
        ADD_FAILURE() << why.toStdString();
        return QString();
    }
    return disc;
}

// The folder of the disc name (authorToneDisc's), authored by the first process of this program
// that asks and taken by the others; empty (with a failure) when it could not be.
QString sharedToneDisc(const QString &name, const std::vector<double> &parts, const QStringList &soundWords,
                       double shortSound = 0)
{
    const testsupport::SharedDisc made = testsupport::sharedDisc(name, [&](const QString &work) {
        return authorToneDisc(work, parts, soundWords, shortSound).isEmpty() ? QStringLiteral("no tone disc") : QString();
    });
    return made.path.isEmpty() ? QString() : made.path + QStringLiteral("/disc");
}

// The disc's folder, authored on first use; empty (with a failure) when it could not be.
QString toneDisc(Disc kind)
{
    if (kind == Disc::Ac3) {
        static const QString disc = sharedToneDisc(QStringLiteral("ac3"), {kSeconds},
            {QStringLiteral("-c:a"), QStringLiteral("ac3"), QStringLiteral("-b:a"), QStringLiteral("256k")});
        return disc;
    }
    const std::vector<double> cells(std::begin(kLpcmCells), std::end(kLpcmCells));
    const QStringList lpcm = {QStringLiteral("-c:a"), QStringLiteral("pcm_s16be")};
    if (kind == Disc::LpcmCells) {
        static const QString disc = sharedToneDisc(QStringLiteral("lpcm-cells"), cells, lpcm);
        return disc;
    }
    static const QString disc = sharedToneDisc(QStringLiteral("lpcm-short"), cells, lpcm, kShortSound);
    return disc;
}

// The first sound's packets of path: each one's stamp and length (90 kHz ticks), as ffprobe reads
// them (it counts an unstamped packet on from the one before).
std::vector<std::pair<qint64, qint64>> soundPackets(const QString &path)
{
    const QByteArray read = testsupport::packetEntries(path, QStringLiteral("a:0"), {QStringLiteral("pts"), QStringLiteral("duration")})
                                .value_or(QByteArray());
    std::vector<std::pair<qint64, qint64>> packets;
    for (const QByteArray &line : read.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        bool stamped = false, timed = false;
        const qint64 pts = fields.value(0).toLongLong(&stamped);
        const qint64 duration = fields.value(1).toLongLong(&timed);
        if (stamped && timed)
            packets.emplace_back(pts, duration);
    }
    return packets;
}

// How many of the first sound's packets of path ffmpeg stamps off the line of the frames before
// them (every AC-3 frame of the disc's track lasts 32 ms, 2880 ticks).
int framesStampedOffLine(const QString &path)
{
    constexpr qint64 kFrameTicks = 2880;
    int off = 0;
    std::optional<qint64> last;
    for (const auto &[pts, duration] : soundPackets(path)) {
        off += last && pts - *last != kFrameTicks ? 1 : 0;
        last = pts;
    }
    return off;
}

// How far (ms) the stamp of the first sound's packet of path that lies furthest past its first
// sample does: each packet against the samples counted on from the stamp before it, the count
// started again where a stamp lies before it (a cell that starts its clock again).
double mostStampLeadMs(const QString &path)
{
    std::optional<qint64> line;
    qint64 most = 0;
    for (const auto &[pts, duration] : soundPackets(path)) {
        if (!line || pts < *line)
            line = pts;
        most = std::max(most, pts - *line);
        *line += duration;
    }
    return double(most) / 90;
}

// The first sound of path decoded sample after sample (mono, at kRate), as its stream holds them:
// no stamp moves a sample.
std::vector<int16_t> soundSamples(const QString &path)
{
    return testsupport::samplesOf(
        testsupport::decodedSound(path, {.channels = 1, .rate = kRate}).value_or(QByteArray()));
}

// Where (seconds from the sound's first sample) a stretch of kHoleSamples first lies below
// kHoleShare of the sound's usual level (the median of every such stretch's), past edgeSeconds
// from either end; nothing when none does.
std::optional<double> firstHole(const std::vector<int16_t> &samples, double edgeSeconds)
{
    const auto edge = std::size_t(edgeSeconds * kRate);
    if (samples.size() < 2 * edge + kHoleSamples)
        return 0.0;
    // The energy of each stretch, slid a sample at a time.
    std::vector<double> energies;
    double energy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += double(samples[i]) * samples[i];
        if (i >= kHoleSamples)
            energy -= double(samples[i - kHoleSamples]) * samples[i - kHoleSamples];
        if (i + 1 >= kHoleSamples)
            energies.push_back(std::max(energy, 0.0));
    }
    std::vector<double> sorted = energies;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const double floor = sorted[sorted.size() / 2] * kHoleShare * kHoleShare;
    for (std::size_t at = edge; at + kHoleSamples + edge <= samples.size(); ++at)
        if (energies[at] < floor)
            return double(at) / kRate;
    return std::nullopt;
}

using DVDToneWithoutHoles = LoggedConversionTest<Row>;

} // namespace

TEST_P(DVDToneWithoutHoles, KeepsTheDiscsUnbrokenToneUnbroken)
{
    const Row &row = GetParam();
    const QString disc = toneDisc(row.disc);
    ASSERT_FALSE(disc.isEmpty());
    const QString vob = disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    if (row.disc == Disc::Ac3)
        ASSERT_GE(framesStampedOffLine(vob), 1)
            << "ffmpeg reads every frame of the disc's sound in line: the disc no longer shows what it is for";
    else
        ASSERT_GT(mostStampLeadMs(vob), 1000.0 * double(kHoleSamples) / kRate)
            << "the LPCM packets' stamps keep to their first samples: the disc no longer shows what it is for";

    const DNDVDNodePtr node = loadDisc(disc, QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    node->titleAt(0)->setting()->setVolume(row.volume);
    if (row.trimmed)
        trimTitle(node->titleAt(0), kTrimStart, kTrimSeconds);
    ASSERT_EQ(DNVideoConverterStart(node.get(), 0, nullptr, nullptr), 0)
        << DNVideoConverterFailureReason().text().toStdString() << "\n"
        << filestest::readText(logFile).right(4000).toStdString();
    const QString output = node->titleAt(0)->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    const std::vector<int16_t> samples = soundSamples(output);
    EXPECT_GE(double(samples.size()) / kRate, (row.trimmed ? kTrimSeconds : kSeconds) - kLengthMargin)
        << "the sound decodes for too short a time";
    const std::optional<double> hole = firstHole(samples, row.samplesKept ? 0 : kEdge);
    EXPECT_FALSE(hole) << "the tone falls silent " << hole.value_or(0) << " s after the sound's start";
}

INSTANTIATE_TEST_SUITE_P(RoadsThatEncodeTheSound, DVDToneWithoutHoles, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &info) { return rowName(info.param); });
