#include "support/joinsound.h"

#include "support/ffprobe.h"
#include "support/onsets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace testsupport {
namespace {
// How far a part's sound may start from where it belongs: a picture lasts 40 ms, a block of sound
// about 20 ms, and a sound written again by a join passes its encoder's delay twice.
constexpr double kInStepSeconds = 0.1;
// What a stretch of silence may carry: the codecs' noise over silence.
constexpr double kSilentDb = -50;
// How far from a part's ends its sound is looked at for silence and holes: the blocks of sound
// that meet there.
constexpr double kEdgeSeconds = 0.05;

// The output's picture rate: the frames a second its video stream has on average, else its
// nominal rate; 0 when it tells neither.
double pictureRate(const QString &path)
{
    const QJsonObject video = firstStream(ffprobe(path), QStringLiteral("video"));
    for (const char *key : {"avg_frame_rate", "r_frame_rate"}) {
        const QStringList parts = video.value(QLatin1String(key)).toString().split(QLatin1Char('/'));
        const double num = parts.value(0).toDouble(), den = parts.value(1, QStringLiteral("1")).toDouble();
        if (num > 0 && den > 0)
            return num / den;
    }
    return 0;
}

// The fixtures' pictures come at this rate.
constexpr double kMemberRate = 25;

// The longest block of sound the joins copy (AC-3's 1536 samples at 48 kHz).
constexpr double kSoundBlockSeconds = 0.032;

// How far a part may last from its member's picture at rate: half a picture where the output
// keeps the members' rate, a picture where it takes another (its pictures then start where the
// new rate has them, and the engine rounds the member's end to one of them). A program stream's
// join copies its parts' sound, whose blocks cannot overlap: each part follows the last block of
// sound of the one before it, which may end up to a block past its picture.
double partSlack(double rate, bool soundCopied)
{
    return (std::abs(rate - kMemberRate) < 0.01 ? 0.5 / rate : 1.0 / rate) + (soundCopied ? kSoundBlockSeconds : 0);
}

void expectSilence(const QString &joined, double from, double to, const char *what)
{
    if (to - from < 2 * kEdgeSeconds)
        return;
    // Past the end of the file's sound is silence too; where the sound ends is checked apart.
    const std::optional<double> level = soundLevelDb(joined, from + kEdgeSeconds, to - kEdgeSeconds);
    EXPECT_LT(level.value_or(-200), kSilentDb) << what << " from " << from << " s to " << to << " s";
}

// Each member's sound where its part starts at starts[i] and ends where the next one starts (the
// last at end).
void expectSoundsAt(const QString &joined, const std::vector<JoinMember> &members, const std::vector<double> &starts,
                    double end)
{
    std::vector<double> pitches;
    for (const JoinMember &member : members)
        if (member.pitch > 0)
            pitches.push_back(member.pitch);
    const std::vector<std::optional<double>> tones = toneOnsets(joined, pitches);
    size_t pitch = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const JoinMember &member = members[i];
        SCOPED_TRACE(member.file);
        const double start = starts[i];
        const double partEnd = i + 1 < members.size() ? starts[i + 1] : end;
        if (member.pitch <= 0) {
            expectSilence(joined, start, partEnd, "a member without sound sounds");
            continue;
        }
        const std::optional<double> tone = tones[pitch++];
        ASSERT_TRUE(tone) << "its sound is not in the joined file";
        const double soundStart = start + member.soundDelay;
        EXPECT_NEAR(*tone, soundStart, kInStepSeconds)
            << "its sound starts at " << *tone << " s, " << *tone - start << " s after its picture, where it starts "
            << member.soundDelay << " s after it";
        expectSilence(joined, start, soundStart, "before its late sound, the file");
        const double soundEnd = std::min(soundStart + member.soundSeconds, partEnd);
        expectSilence(joined, soundEnd, partEnd, "after its sound has stopped, the file");
        if (const std::optional<double> hole = firstSoundHole(joined, *tone + kEdgeSeconds, soundEnd - kEdgeSeconds)) {
            ADD_FAILURE() << "its sound, steady from " << *tone << " s to " << soundEnd << " s, falls silent at "
                          << *hole << " s";
        }
    }
    const std::optional<double> soundEnd = soundEndOf(joined);
    ASSERT_TRUE(soundEnd) << "the joined file has no sound";
    EXPECT_NEAR(*soundEnd, end, 2 * kInStepSeconds);
    QString errors;
    EXPECT_TRUE(decodesToEnd(joined, &errors)) << errors.toStdString();
}

} // namespace

const JoinMember kJoinWhole600{"filejoins/whole_600.mp4", {255, 0, 0}, 600, 3.0, 0, 3.0};
// 2.5 s of colour at 25 pictures a second is 63 pictures; its sound lasts 2.5 s.
const JoinMember kJoinWhole1200{"filejoins/whole_1200.mkv", {0, 0, 255}, 1200, 2.52, 0, 2.5};
const JoinMember kJoinShortSound{"filejoins/short_900.mp4", {0, 255, 0}, 900, 3.08, 0, 2.0};
const JoinMember kJoinLongSound{"filejoins/long_1500.mp4", {255, 255, 0}, 1500, 2.52, 0, 3.52};
const JoinMember kJoinSilent{"filejoins/silent.mp4", {255, 0, 255}, 0, 2.04, 0, 0};
const JoinMember kJoinLateSound{"filejoins/late_1000.mp4", {0, 255, 255}, 1000, 4.0, 0.5, 3.5};
const JoinMember kJoinFarLateSound{"filejoins/far_late_800.mpg", {255, 165, 0}, 800, 14.0, 10.0, 4.0};

void expectPartsInStep(const QString &joined, const std::vector<JoinMember> &members)
{
    std::vector<Rgb> colours;
    for (const JoinMember &member : members)
        colours.push_back(member.colour);
    const std::vector<std::optional<double>> pictures = colourOnsets(joined, colours);
    const DecodedSpan picture = decodedSpan(joined, QStringLiteral("v"));
    ASSERT_GT(picture.frames, 0) << joined.toStdString();
    const double rate = pictureRate(joined);
    ASSERT_GT(rate, 0) << joined.toStdString();
    const bool programStream = formatNameOf(ffprobe(joined)).split(QLatin1Char(',')).contains(QStringLiteral("mpeg"));
    // The last picture shows for one picture's time, whatever its container states; a program
    // stream's last picture decodes without a time, after the others.
    const double pictureEnd = picture.lastStart + (1 + picture.untimed) / rate;

    std::vector<double> starts;
    for (size_t i = 0; i < members.size(); ++i) {
        const JoinMember &member = members[i];
        SCOPED_TRACE(member.file);
        ASSERT_TRUE(pictures[i]) << "its picture is not in the joined file";
        if (i > 0) {
            EXPECT_GT(*pictures[i], starts.back());
        }
        starts.push_back(*pictures[i]);
    }
    for (size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(members[i].file);
        const double end = i + 1 < members.size() ? starts[i + 1] : pictureEnd;
        // A part's sound that ran on past its picture would hold the picture still until it
        // ended; a part placed by its sound would leave the picture before it on screen.
        EXPECT_NEAR(end - starts[i], members[i].seconds, partSlack(rate, programStream))
            << "its part lasts from " << starts[i] << " s to " << end << " s";
    }
    expectSoundsAt(joined, members, starts, pictureEnd);
}

void expectSoundInStep(const QString &output, const JoinMember &member)
{
    const std::optional<double> picture = colourOnsets(output, {member.colour}).front();
    ASSERT_TRUE(picture) << "its picture is not in " << output.toStdString();
    const DecodedSpan span = decodedSpan(output, QStringLiteral("v"));
    const double rate = pictureRate(output);
    ASSERT_GT(rate, 0) << output.toStdString();
    expectSoundsAt(output, {member}, {*picture}, span.lastStart + (1 + span.untimed) / rate);
}

void expectSoundPartsInStep(const QString &joined, const std::vector<JoinMember> &members)
{
    // A player starts a file of sound alone where its first timestamp is.
    const QJsonObject format = ffprobe(joined).value(QStringLiteral("format")).toObject();
    std::vector<double> starts;
    double at = format.value(QStringLiteral("start_time")).toString().toDouble();
    for (const JoinMember &member : members) {
        starts.push_back(at);
        at += member.seconds;
    }
    expectSoundsAt(joined, members, starts, at);
}

} // namespace testsupport
