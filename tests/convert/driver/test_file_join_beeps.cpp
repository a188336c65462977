// A file group whose members flash and beep at every whole second from their first picture,
// joined through every shipped profile with a picture: each beep of the joined file sounds at its
// flash's time (from the joined file's first picture, each part starting where the member before
// it ends), within 15 ms after what the output's own sound encoder delays it by, and whole. The
// first beep of each member lies at a join, where one part's sound meets the next: a join that let
// a part's last block of sound run over the next part's start cut that beep (by 15 ms into an MP4,
// by 19 ms where a program stream's join copied AC-3), and one that read an MP3 in an AVI with its
// encoder's silence kept moved every part's sound later by it. ffmpeg's WMA encoder loses the first
// 46 ms of every sound it encodes (a member converted alone lacks its first beep too): with WMA,
// a part's first beep is not looked for.
// The members differ as users' files do: H.264 with AAC in an MP4 (2.6 s), and H.264 with AC-3 in
// Matroska (2.2 s), whose pictures start 5 ms after its sound.

#include "FileRoadTestSupport.h"
#include "ShippedProfiles.h"

#include "support/ffprobe.h"
#include "support/onsets.h"
#include "support/process.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using namespace fileroadtest;

namespace {

constexpr double kBeepHz = 1000;
constexpr double kBeepSeconds = 0.04;
// How far a beep may lie from its flash, past its encoder's delay, and how much shorter or longer
// it may sound than the member's.
constexpr double kBeepSlack = 0.015;

struct Member
{
    const char *name;
    double seconds;
    const char *sampleRate;
    QStringList codecs;
};

const Member kMembers[] = {
    {"a.mp4", 2.6, "44100", {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-c:a"), QStringLiteral("aac")}},
    {"b.mkv", 2.2, "48000", {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-c:a"), QStringLiteral("ac3")}},
};

// A white picture and a 40 ms beep at every whole second, for member's length.
bool author(const QString &path, const Member &member)
{
    const QString length = QString::number(member.seconds);
    const QString picture = QStringLiteral("color=c=black:s=320x240:r=25:d=%1,drawbox=x=0:y=0:w=iw:h=ih:c=white:"
                                           "t=fill:enable='lt(mod(t,1),%2)'")
                                .arg(length)
                                .arg(kBeepSeconds);
    const QString sound = QStringLiteral("aevalsrc='if(lt(mod(t,1),%1),0.5*sin(2*PI*%2*t),0)':s=%3:d=%4:c=stereo")
                              .arg(kBeepSeconds)
                              .arg(kBeepHz)
                              .arg(QLatin1String(member.sampleRate), length);
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                          QStringLiteral("lavfi"), QStringLiteral("-i"), picture, QStringLiteral("-f"),
                          QStringLiteral("lavfi"), QStringLiteral("-i"), sound, QStringLiteral("-pix_fmt"),
                          QStringLiteral("yuv420p")};
    arguments << member.codecs << QStringLiteral("-shortest") << path;
    return testsupport::runProcess(QStringLiteral("/usr/bin/ffmpeg"), arguments).exitCode == 0;
}

class JoinedBeepsOnEveryProfile : public FileRoadTest, public ::testing::WithParamInterface<std::string>
{
protected:
    // The members joined in the order of order, with the row's profile; the output ("" when the
    // join failed).
    QString join(const std::vector<const Member *> &order)
    {
        QList<DNFileNodePtr> nodes;
        for (const Member *member : order) {
            const QString path = media.filePath(QLatin1String(member->name));
            if (!QFileInfo::exists(path) && !author(path, *member)) {
                ADD_FAILURE() << "ffmpeg did not author " << member->name;
                return {};
            }
            QString error;
            DNFileNodePtr node = fileNodeWithFile(path, false, &error);
            if (!node) {
                ADD_FAILURE() << member->name << ": " << error.toStdString();
                return {};
            }
            node->setProfile(videoProfile(QString::fromStdString(GetParam())));
            nodes << node;
        }
        return joinGroup(*groupOfMembers(nodes, QString::fromStdString(GetParam()), QStringLiteral("joined")), logFile);
    }

    QTemporaryDir media;
};

// Where a member's flash lies in the joined file, from its first picture: each member's part
// starts where the one before it ends. A part's first is where one part's sound meets the next.
struct Flash
{
    double at;
    bool partsFirst;
};

std::vector<Flash> flashesOf(const std::vector<const Member *> &order)
{
    std::vector<Flash> flashes;
    double partStart = 0;
    for (const Member *member : order) {
        for (int second = 0; second < member->seconds; ++second)
            flashes.push_back({partStart + second, second == 0});
        partStart += member->seconds;
    }
    return flashes;
}

// The beep of beeps that starts nearest to at.
const testsupport::Beep &nearestBeep(const std::vector<testsupport::Beep> &beeps, double at)
{
    return *std::min_element(beeps.begin(), beeps.end(), [at](const testsupport::Beep &a, const testsupport::Beep &b) {
        return std::abs(a.start - at) < std::abs(b.start - at);
    });
}

} // namespace

TEST_P(JoinedBeepsOnEveryProfile, SoundsEveryBeepWholeBesideItsFlash)
{
    const std::vector<const Member *> order{&kMembers[0], &kMembers[1], &kMembers[0]};
    const QString joined = join(order);
    ASSERT_FALSE(joined.isEmpty());

    const QJsonObject probe = testsupport::ffprobe(joined);
    const bool wma = testsupport::firstStream(probe, QStringLiteral("audio"))
                         .value(QLatin1String("codec_name"))
                         .toString()
                         .startsWith(QLatin1String("wmav"));
    const testsupport::DecodedSpan picture = testsupport::decodedSpan(joined, QStringLiteral("v"));
    ASSERT_GT(picture.frames, 0);
    // A picture rate other than the members' starts each part on the picture nearest its time.
    const double step = picture.seconds() / picture.frames;
    const double partSlack = std::abs(step * 25 - 1) < 0.05 ? 0 : step;
    const testsupport::EncoderDelayRange delay = testsupport::soundEncoderDelayRange(joined);

    const std::vector<double> pictures = testsupport::pictureTimesOf(joined);
    ASSERT_FALSE(pictures.empty());
    const double first = *std::min_element(pictures.begin(), pictures.end());
    const std::vector<testsupport::Beep> beeps = testsupport::pitchBeeps(joined, kBeepHz);
    ASSERT_FALSE(beeps.empty()) << joined.toStdString() << " does not beep";
    for (const Flash &flash : flashesOf(order)) {
        SCOPED_TRACE("the flash at " + std::to_string(flash.at) + " s");
        if (wma && flash.partsFirst)
            continue;
        const testsupport::Beep &beep = nearestBeep(beeps, first + flash.at);
        const double offset = beep.start - first - flash.at;
        EXPECT_GE(offset, delay.least - kBeepSlack - partSlack) << "its beep " << offset * 1000 << " ms after it";
        EXPECT_LE(offset, delay.most + kBeepSlack + partSlack) << "its beep " << offset * 1000 << " ms after it";
        EXPECT_NEAR(beep.seconds, kBeepSeconds, kBeepSlack) << "its beep is not heard whole";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShippedProfile, JoinedBeepsOnEveryProfile, ::testing::ValuesIn(drivertest::shippedFileProfiles(true)),
                         [](const ::testing::TestParamInfo<std::string> &info) { return drivertest::profileTestName(info.param); });
