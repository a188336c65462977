// DVD LPCM of 24 bits a sample, framed as a DVD's LPCM is (ffmpeg's DVD LPCM writer), through the
// forms that keep the disc's sound: the program stream of MPEG-2 and the AVI, which holds the sound
// as PCM, keep all 24 bits of every sample (not 16 bits widened again) and the tone where the disc
// puts it against the picture, and so does the program stream of its two titles merged. The disc,
// two 3 s PAL titles whose 770 Hz tone starts with the picture, is authored here, once a run,
// small: no fixture set holds 24-bit LPCM. Its first unit states a start 75 ms before its first
// picture, as a unit whose sound starts earlier may: the title's times count from its picture all
// the same (the tone came 75 ms late). A plain disc of 16-bit LPCM, whose first unit and picture
// start together (authored as the 24-bit one, its unit left as it is), keeps its tone at its
// picture in the MPEG-2 and in the AVI, whole and trimmed.

#include "DriverTestSupport.h"

#include "support/decodedsound.h"
#include "support/onsets.h"
#include "support/paldisc.h"
#include "support/shareddisc.h"
#include "support/testname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstring>

using namespace drivertest;

namespace {

constexpr double kPitch = 770;
constexpr double kSeconds = 3;
// How far the tone may start from where the disc puts it against the picture.
constexpr double kInStep = 0.015;
// How far before its first picture the title's first unit says it starts, in 90 kHz ticks.
constexpr quint32 kUnitStartsEarly = 6750;

// The span of the first title a row converts when it is trimmed.
constexpr double kTrimStart = 1;
constexpr double kTrimSeconds = 1;

struct Row
{
    const char *profile;
    const char *soundCodec;   // ffprobe's name of the output's sound
    int sampleBits;           // the disc's and what each sample keeps: 24 (the disc whose unit starts early) or 16
    bool merged = false;      // the disc's titles merged into one file, else its first alone
    bool trimmed = false;     // the first title's span from kTrimStart, else the whole title
};

std::string rowName(const Row &row)
{
    return testsupport::testName(row.profile) + (row.sampleBits > 16 ? "" : "_16bits") + (row.merged ? "_merged" : "")
        + (row.trimmed ? "_trimmed" : "");
}

void PrintTo(const Row &row, std::ostream *out)
{
    *out << rowName(row);
}

const Row kRows[] = {
    {"PCGen_MPEG_MPEG2.plist", "pcm_dvd", 24},
    {"PCGen_AVI_Copy_Audio.plist", "pcm_s24le", 24},
    {"PCGen_MPEG_MPEG2.plist", "pcm_dvd", 24, true},
    {"PCGen_MPEG_MPEG2.plist", "pcm_dvd", 16},
    {"PCGen_AVI_Copy_Audio.plist", "pcm_s16le", 16},
    {"PCGen_AVI_Copy_Audio.plist", "pcm_s16le", 16, false, true},
};

// Makes the first unit of vob (its navigation pack, the first pack) state that it starts
// kUnitStartsEarly before the picture it holds; false when it is no navigation pack.
bool startFirstUnitEarly(const QString &vob)
{
    // The presentation data (00 00 01 BF, substream 0) after the pack and system headers; the
    // unit's start (32 bits) 12 bytes into it.
    constexpr qsizetype kPresentation = 0x26, kSubstream = 0x2c, kUnitStart = 0x2d + 12;
    QFile file(vob);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray pack = file.read(2048);
    if (pack.size() != 2048 || pack.mid(kPresentation, 4) != QByteArray("\0\0\1\xbf", 4) || pack.at(kSubstream) != 0)
        return false;
    quint32 start = 0;
    for (int i = 0; i < 4; ++i)
        start = start << 8 | quint8(pack.at(kUnitStart + i));
    start -= kUnitStartsEarly;
    for (int i = 3; i >= 0; --i, start >>= 8)
        pack[kUnitStart + i] = char(start & 0xff);
    return file.seek(0) && file.write(pack) == pack.size();
}

// The disc's folder, its LPCM of sampleBits (24: its first unit starting early), authored on first
// use; empty (with a failure) when it could not be.
QString authorLpcmDisc(const QDir &work, int sampleBits)
{
    const QString title = work.filePath(QStringLiteral("t.mpg"));
    const QString picture = QStringLiteral("testsrc2=size=720x576:rate=25:duration=%1").arg(kSeconds);
    const QString tone = QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=%2").arg(kPitch).arg(kSeconds);
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"),
        {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), picture, QStringLiteral("-f"),
         QStringLiteral("lavfi"), QStringLiteral("-i"), tone, QStringLiteral("-target"), QStringLiteral("pal-dvd"),
         QStringLiteral("-aspect"), QStringLiteral("16:9"), QStringLiteral("-b:v"), QStringLiteral("3000k"),
         QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-c:a"), QStringLiteral("pcm_dvd"),
         QStringLiteral("-sample_fmt"), sampleBits > 16 ? QStringLiteral("s32") : QStringLiteral("s16"), title});
    if (made.exitCode != 0) {
        ADD_FAILURE() << "ffmpeg: " << made.output.toStdString();
        return QString();
    }
    const QString disc = work.filePath(QStringLiteral("disc"));
    const QString why = testsupport::authorPalDisc(disc, work.path(),
        QStringLiteral("<video format=\"pal\" aspect=\"16:9\" widescreen=\"nopanscan\"/><audio lang=\"en\"/>"
                       "<pgc><vob file=\"%1\" chapters=\"0\"/></pgc><pgc><vob file=\"%1\" chapters=\"0\"/></pgc>")
            .arg(title));
    if (!why.isEmpty()) {
        ADD_FAILURE() << why.toStdString();
        return QString();
    }
    if (sampleBits > 16 && !startFirstUnitEarly(disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"))) {
        ADD_FAILURE() << "the title's first unit cannot be changed";
        return QString();
    }
    return disc;
}

QString lpcmDisc(int sampleBits)
{
    // Authored by the first process of this program that asks, taken by the others.
    const auto shared = [](int bits) {
        const testsupport::SharedDisc made = testsupport::sharedDisc(QStringLiteral("lpcm%1").arg(bits), [bits](const QString &work) {
            return authorLpcmDisc(QDir(work), bits).isEmpty() ? QStringLiteral("no LPCM disc") : QString();
        });
        return made.path.isEmpty() ? QString() : made.path + QStringLiteral("/disc");
    };
    if (sampleBits > 16) {
        static const QString deep = shared(sampleBits);
        return deep;
    }
    static const QString plain = shared(sampleBits);
    return plain;
}

// The share of the samples of path's first sound whose bits below the 16 highest are not all 0:
// none for a sound of 16 bits, however wide the samples that carry it.
double shareWithLowBits(const QString &path)
{
    const std::optional<QByteArray> decoded = testsupport::decodedSound(path, {.sampleFormat = QStringLiteral("s32")});
    const qsizetype count = decoded ? decoded->size() / qsizetype(sizeof(int32_t)) : 0;
    if (count == 0)
        return 0;
    qsizetype low = 0;
    for (qsizetype i = 0; i < count; ++i) {
        int32_t sample = 0;
        std::memcpy(&sample, decoded->constData() + i * qsizetype(sizeof sample), sizeof sample);
        low += (sample & 0xffff) != 0 ? 1 : 0;
    }
    return double(low) / double(count);
}

// How long after its first picture path's tone starts, both read on its own clock.
std::optional<double> toneAfterPicture(const QString &path)
{
    const std::optional<double> tone = testsupport::toneOnsets(path, {kPitch}).front();
    if (!tone)
        return std::nullopt;
    return *tone - testsupport::decodedSpan(path, QStringLiteral("v")).start;
}

using DVDLpcmKept = LoggedConversionTest<Row>;

} // namespace

TEST_P(DVDLpcmKept, KeepsTheDiscsDepthAndTheToneWithItsPicture)
{
    const Row &row = GetParam();
    const QString disc = lpcmDisc(row.sampleBits);
    ASSERT_FALSE(disc.isEmpty());
    const QString vob = disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    if (row.sampleBits > 16) {
        ASSERT_GT(shareWithLowBits(vob), 0.5) << "the disc's LPCM is not of 24 bits";
    }

    const DNDVDNodePtr node = loadDisc(disc, QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    QString output;
    if (row.merged) {
        output = convertEveryTitleMerged(node);
    } else {
        if (row.trimmed)
            trimTitle(node->titleAt(0), kTrimStart, kTrimSeconds);
        StateLog log;
        ASSERT_EQ(DNVideoConverterStart(node.get(), 0, StateLog::callback, &log), 0)
            << DNVideoConverterFailureReason().text().toStdString() << "\n"
            << filestest::readText(logFile).right(4000).toStdString();
        output = node->titleAt(0)->outputName();
    }
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString() << "\n"
                                            << filestest::readText(logFile).right(4000).toStdString();

    const QJsonObject probe = testsupport::ffprobe(output);
    EXPECT_EQ(codecsOf(probe, QStringLiteral("audio")), QStringList{QLatin1String(row.soundCodec)});
    const testsupport::DecodedSpan sound = testsupport::decodedSpan(output, QStringLiteral("a"));
    EXPECT_NEAR(sound.seconds(), row.trimmed ? kTrimSeconds : kSeconds * (row.merged ? 2 : 1), 0.15);
    // PCM of 16 bits says so by its codec's name alone.
    if (QLatin1String(row.soundCodec) != QLatin1String("pcm_s16le")) {
        EXPECT_EQ(firstStream(probe, QStringLiteral("audio")).value(QStringLiteral("bits_per_raw_sample")).toString(),
                  QString::number(row.sampleBits));
    }
    // Every bit the disc has: the samples' lowest bits are the disc's, not 0.
    EXPECT_NEAR(shareWithLowBits(output), shareWithLowBits(vob), 0.01);

    // The tone where the disc puts it against the picture; a trim's from its first picture, where
    // the tone already sounds.
    const std::optional<double> onDisc = row.trimmed ? std::optional<double>(0) : toneAfterPicture(vob);
    const std::optional<double> copied = toneAfterPicture(output);
    ASSERT_TRUE(onDisc);
    ASSERT_TRUE(copied) << "the tone is never heard";
    EXPECT_NEAR(*copied, *onDisc, kInStep) << "the tone starts " << *copied << " s after the picture, on the disc "
                                           << *onDisc << " s";
}

INSTANTIATE_TEST_SUITE_P(FormsThatKeepTheSound, DVDLpcmKept, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &info) { return rowName(info.param); });
