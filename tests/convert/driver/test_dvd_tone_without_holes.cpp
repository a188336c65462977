// A DVD title whose sound is one unbroken tone comes out unbroken through every road that encodes
// its sound: no 10 ms of it falls below a tenth of its level. The disc is a 12 s PAL title with a
// 1 kHz tone in AC-3 at 256 kb/s, authored here once a run: ffmpeg's reader of a program stream
// stamps a frame of that track one frame late every two seconds from 8 s on (the stamp of the pack
// in whose last bytes the frame starts is the next frame's), and each such stamp, placed as it
// stood, became 30 ms of silence in the output.

#include "DriverTestSupport.h"

#include "support/paldisc.h"
#include "support/testname.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace drivertest;

namespace {

constexpr double kSeconds = 12;
constexpr int kRate = 48000;
constexpr double kPitch = 1000;
// A hole: this long below kHoleShare of the tone's level.
constexpr std::size_t kHoleSamples = kRate / 100;
constexpr double kHoleShare = 0.1;
// The sound's first and last moments, where encoders fade in and out, are not held to the tone.
constexpr double kEdge = 0.1;
// How much shorter than the title the sound may be: an encoder's last block, a picture or two.
constexpr double kLengthMargin = 0.25;

struct Row
{
    const char *profile;
    quint32 volume = 100;   // the title's volume, per cent
};

std::string rowName(const Row &row)
{
    return testsupport::testName(row.profile) + (row.volume != 100 ? "_volume" + std::to_string(row.volume) : "");
}

void PrintTo(const Row &row, std::ostream *out)
{
    *out << rowName(row);
}

// The roads that encode the sound: AAC in MP4, MP3 in AVI, MP2 in a program stream, the sound-only
// files, and a title whose volume is changed (another filter than the leveller the others pass).
const Row kRows[] = {
    {"iPod5_H264.plist"},
    {"PCGen_AVI_MP3_Audio.plist"},
    {"PCGen_MPEG2_MP2.plist"},
    {"Music_MP3.plist"},
    {"Music_AAC.plist"},
    {"PCGen_AVI_MP3_Audio.plist", 150},
};

// The disc's folder, authored on first use; empty (with a failure) when it could not be.
QString toneDisc()
{
    static QTemporaryDir work;
    static const QString disc = [] {
        const QString title = work.filePath(QStringLiteral("t.mpg"));
        const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("testsrc2=size=720x576:rate=25:duration=%1").arg(kSeconds), QStringLiteral("-f"),
             QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("sine=frequency=%1:sample_rate=%2:duration=%3").arg(kPitch).arg(kRate).arg(kSeconds),
             QStringLiteral("-target"), QStringLiteral("pal-dvd"), QStringLiteral("-b:v"), QStringLiteral("3000k"),
             QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-c:a"), QStringLiteral("ac3"),
             QStringLiteral("-b:a"), QStringLiteral("256k"), title});
        if (made.exitCode != 0) {
            ADD_FAILURE() << "ffmpeg: " << made.output.toStdString();
            return QString();
        }
        const QString disc = work.filePath(QStringLiteral("disc"));
        const QString why = testsupport::authorPalDisc(disc, work.path(),
            QStringLiteral("<video format=\"pal\" aspect=\"4:3\"/><audio lang=\"en\"/>"
                           "<pgc><vob file=\"%1\" chapters=\"0\"/></pgc>")
                .arg(title));
        if (!why.isEmpty()) {
            ADD_FAILURE() << why.toStdString();
            return QString();
        }
        return disc;
    }();
    return disc;
}

// How many of the first sound's packets of path ffmpeg stamps off the line of the frames before
// them (every AC-3 frame of the disc's track lasts 32 ms, 2880 ticks).
int framesStampedOffLine(const QString &path)
{
    constexpr qint64 kFrameTicks = 2880;
    const testsupport::ProcessResult read = testsupport::runProcess(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("a:0"),
         QStringLiteral("-show_entries"), QStringLiteral("packet=pts"), QStringLiteral("-of"),
         QStringLiteral("csv=p=0"), path});
    int off = 0;
    std::optional<qint64> last;
    for (const QByteArray &line : read.output.split('\n')) {
        bool number = false;
        const qint64 pts = line.trimmed().toLongLong(&number);
        if (!number)
            continue;
        off += last && pts - *last != kFrameTicks ? 1 : 0;
        last = pts;
    }
    return off;
}

// The first sound of path decoded sample after sample (mono, at kRate), as its stream holds them:
// no stamp moves a sample.
std::vector<int16_t> soundSamples(const QString &path)
{
    const testsupport::ProcessResult decoded = testsupport::runProcess(QStringLiteral("ffmpeg"),
        {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
         QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-ac"), QStringLiteral("1"),
         QStringLiteral("-ar"), QString::number(kRate), QStringLiteral("-f"), QStringLiteral("s16le"),
         QStringLiteral("-")});
    std::vector<int16_t> samples(decoded.exitCode == 0 ? std::size_t(decoded.output.size()) / sizeof(int16_t) : 0);
    if (!samples.empty())
        std::memcpy(samples.data(), decoded.output.constData(), samples.size() * sizeof(int16_t));
    return samples;
}

// Where (seconds from the sound's first sample) a stretch of kHoleSamples first lies below
// kHoleShare of the sound's usual level (the median of every such stretch's), past kEdge from
// either end; nothing when none does.
std::optional<double> firstHole(const std::vector<int16_t> &samples)
{
    const auto edge = std::size_t(kEdge * kRate);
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
    const QString disc = toneDisc();
    ASSERT_FALSE(disc.isEmpty());
    ASSERT_GE(framesStampedOffLine(disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB")), 1)
        << "ffmpeg reads every frame of the disc's sound in line: the disc no longer shows what it is for";

    const DNDVDNodePtr node = loadDisc(disc, QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    node->titleAt(0)->setting()->setVolume(row.volume);
    ASSERT_EQ(DNVideoConverterStart(node.get(), 0, nullptr, nullptr), 0)
        << DNVideoConverterFailureReason().text().toStdString() << "\n"
        << filestest::readText(logFile).right(4000).toStdString();
    const QString output = node->titleAt(0)->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    const std::vector<int16_t> samples = soundSamples(output);
    EXPECT_GE(double(samples.size()) / kRate, kSeconds - kLengthMargin) << "the sound decodes for too short a time";
    const std::optional<double> hole = firstHole(samples);
    EXPECT_FALSE(hole) << "the tone falls silent " << hole.value_or(0) << " s after the sound's start";
}

INSTANTIATE_TEST_SUITE_P(RoadsThatEncodeTheSound, DVDToneWithoutHoles, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &info) { return rowName(info.param); });
