// The rules that only save mencoder time, run for real: the picture of a DVD title converted with
// the planned words is the picture the builder's words give, frame for frame (from an encoder whose
// bits follow its thread count, the same pictures at the same times and quality).
#include "hvvideocore/MEncoderTranslation.h"

#include "support/ffprobe.h"
#include "support/paths.h"
#include "support/process.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {
QStringList toQt(const std::vector<std::string> &words)
{
    QStringList list;
    for (const std::string &w : words)
        list << QString::fromStdString(w);
    return list;
}

// The MD5 of every decoded picture of the file's video, as one text.
QByteArray pictureDigest(const QString &file)
{
    const testsupport::ProcessResult r = testsupport::runProcess(
        QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                                   QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-f"),
                                   QStringLiteral("framemd5"), QStringLiteral("-")});
    EXPECT_EQ(r.exitCode, 0) << r.output.constData();
    return r.output;
}

// The mean SSIM of the file's pictures against the reference's, picture by picture; -1 when
// ffmpeg cannot compare them.
double ssimAgainst(const QString &file, const QString &reference)
{
    const testsupport::ProcessResult r = testsupport::runProcess(
        QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("info"),
                                   QStringLiteral("-i"), file, QStringLiteral("-i"), reference, QStringLiteral("-lavfi"),
                                   QStringLiteral("[0:v][1:v]ssim"), QStringLiteral("-f"), QStringLiteral("null"),
                                   QStringLiteral("-")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("SSIM .* All:([0-9.]+)")).match(QString::fromUtf8(r.output));
    return r.exitCode == 0 && m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// How the planned pass's pictures must match the builder's: byte for byte, or (an encoder whose
// bits follow its thread count) the same pictures at the same times, as close to what the encoder
// was given as the builder's are.
enum class Match { Bytes, Quality };
} // namespace

TEST(MEncoderTimeSavingRules, LeaveEveryPictureAsTheBuildersWordsMakeIt)
{
    // A DVD builder's picture words, each with something the rules change; the sound is left out,
    // the picture is what the rules touch.
    struct Case
    {
        const char *name;
        std::vector<std::string> filters;
        std::vector<std::string> encoder;
        const char *changed;   // what the planned words lose
        Match match;
    };
    const Case cases[] = {
        {"neutral eq2",
         {"-sws", "2", "-vf", "pp,scale=480:-2,eq2=1:1:0:1,harddup,fixpts"},
         {"-ovc", "lavc", "-lavcopts", "vcodec=mpeg4:vbitrate=1200"},
         "eq2",
         Match::Bytes},
        {"Xvid on eight threads",
         {"-vf", "scale=480:-2,harddup"},
         {"-ovc", "xvid", "-xvidencopts", "bitrate=1500:autoaspect:threads=8"},
         "threads=8",
         Match::Bytes},
        {"lavc MPEG-4 on eight threads",
         {"-vf", "scale=480:-2,harddup"},
         {"-ovc", "lavc", "-lavcopts", "vcodec=mpeg4:vbitrate=1200:autoaspect:keyint=132:threads=8"},
         "threads=8",
         Match::Quality},
        {"lavc MPEG-2 on eight threads",
         {"-vf", "harddup"},
         {"-ovc", "lavc", "-lavcopts",
          "vcodec=mpeg2video:vrc_buf_size=1835:vrc_maxrate=5800:vbitrate=5000:keyint=15:vstrict=0:autoaspect:"
          "vmax_b_frames=2:vb_strategy=1:threads=8"},
         "threads=8",
         Match::Quality},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const std::string disc = testsupport::fixturePath(QStringLiteral("dvd/pal")).toStdString();
        const QString planned = folder.filePath(QStringLiteral("planned.avi"));
        const QString written = folder.filePath(QStringLiteral("written.avi"));
        // From a second in, as a trim's pass reads it; mencoder reads the disc itself here (no
        // title facts are given), so that only the rules that save time differ.
        const auto passWords = [&](const std::vector<std::string> &encoder, const QString &output) {
            std::vector<std::string> words{"dvd://1", "-dvd-device", disc, "-ss", "1", "-endpos", "3"};
            words.insert(words.end(), c.filters.begin(), c.filters.end());
            words.insert(words.end(), encoder.begin(), encoder.end());
            words.insert(words.end(), {"-nosound", "-of", "avi", "-o", output.toStdString()});
            return words;
        };
        std::vector<std::string> builder = passWords(c.encoder, planned);
        builder.insert(builder.begin(), "encoder");
        MEncoderEnvironment environment;
        environment.processors = 4;
        const MEncoderPlan plan = planMEncoderPass(builder, environment);
        ASSERT_EQ(plan.error, "");
        const QStringList words = toQt(plan.mencoder);
        ASSERT_FALSE(words.join(QLatin1Char(' ')).contains(QLatin1String(c.changed)));

        for (const QStringList &run : {words, toQt(passWords(c.encoder, written))}) {
            const testsupport::ProcessResult r = testsupport::runProcess(QStringLiteral("mencoder"), run);
            ASSERT_EQ(r.exitCode, 0) << r.output.right(2000).constData();
        }
        if (c.match == Match::Bytes) {
            const QByteArray fromPlan = pictureDigest(planned);
            EXPECT_GT(fromPlan.count('\n'), 60);   // three seconds of PAL pictures, and the header
            EXPECT_EQ(fromPlan, pictureDigest(written));
            continue;
        }
        // What the encoder was given, kept whole by a lossless one.
        const QString given = folder.filePath(QStringLiteral("given.avi"));
        const testsupport::ProcessResult r = testsupport::runProcess(
            QStringLiteral("mencoder"), toQt(passWords({"-ovc", "lavc", "-lavcopts", "vcodec=ffv1"}, given)));
        ASSERT_EQ(r.exitCode, 0) << r.output.right(2000).constData();
        const QList<double> plannedTimes = testsupport::frameStarts(planned, QStringLiteral("v"));
        EXPECT_GT(plannedTimes.size(), 50);
        EXPECT_EQ(plannedTimes, testsupport::frameStarts(written, QStringLiteral("v")));
        // Within a thousandth: a sixth less bit rate costs the MPEG-4 pictures two.
        const double builders = ssimAgainst(written, given);
        ASSERT_GT(builders, 0.8);
        EXPECT_GE(ssimAgainst(planned, given), builders - 0.001);
    }
}
