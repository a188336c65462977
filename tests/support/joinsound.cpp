#include "support/joinsound.h"

#include "support/ffprobe.h"
#include "support/onsets.h"

#include <gtest/gtest.h>


namespace testsupport {
namespace {
// How far a part's sound may start from its picture: a picture lasts 40 ms, a block of sound
// about 20 ms.
constexpr double kInStepSeconds = 0.1;
// What a part without sound may carry: the codecs' noise over silence.
constexpr double kSilentDb = -50;
} // namespace

const JoinMember kJoinWhole600{"filejoins/whole_600.mp4", {255, 0, 0}, 600, 3.0};
const JoinMember kJoinWhole1200{"filejoins/whole_1200.mkv", {0, 0, 255}, 1200, 2.5};
const JoinMember kJoinShortSound{"filejoins/short_900.mp4", {0, 255, 0}, 900, 3.08};
const JoinMember kJoinLongSound{"filejoins/long_1500.mp4", {255, 255, 0}, 1500, 2.52};
const JoinMember kJoinSilent{"filejoins/silent.mp4", {255, 0, 255}, 0, 2.04};

void expectPartsInStep(const QString &joined, const std::vector<JoinMember> &members)
{
    std::vector<Rgb> colours;
    std::vector<double> pitches;
    for (const JoinMember &member : members) {
        colours.push_back(member.colour);
        if (member.pitch > 0)
            pitches.push_back(member.pitch);
    }
    const std::vector<std::optional<double>> pictures = colourOnsets(joined, colours);
    const std::vector<std::optional<double>> tones = toneOnsets(joined, pitches);
    const DecodedSpan picture = decodedSpan(joined, QStringLiteral("v"));
    ASSERT_GT(picture.frames, 0) << joined.toStdString();

    size_t pitch = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const JoinMember &member = members[i];
        SCOPED_TRACE(member.file);
        ASSERT_TRUE(pictures[i]) << "its picture is not in the joined file";
        if (i > 0 && pictures[i - 1]) {
            EXPECT_GT(*pictures[i], *pictures[i - 1]);
        }
        const double end = i + 1 < members.size() && pictures[i + 1] ? *pictures[i + 1] : picture.end;
        // A part's sound that ran on past its picture would hold the picture still until it ended.
        EXPECT_NEAR(end - *pictures[i], member.seconds, kInStepSeconds) << "its part lasts from " << *pictures[i]
                                                                       << " s to " << end << " s";
        if (member.pitch > 0) {
            const std::optional<double> tone = tones[pitch++];
            ASSERT_TRUE(tone) << "its sound is not in the joined file";
            EXPECT_NEAR(*tone, *pictures[i], kInStepSeconds) << "its sound starts at " << *tone << " s, its picture at "
                                                              << *pictures[i] << " s";
        } else {
            const std::optional<double> level = soundLevelDb(joined, *pictures[i] + kInStepSeconds, end - kInStepSeconds);
            ASSERT_TRUE(level) << "no sound from " << *pictures[i] << " s to " << end << " s";
            EXPECT_LT(*level, kSilentDb) << "from " << *pictures[i] << " s to " << end << " s";
        }
    }
    const std::optional<double> soundEnd = soundEndOf(joined);
    ASSERT_TRUE(soundEnd) << "the joined file has no sound";
    EXPECT_NEAR(*soundEnd, picture.end, 2 * kInStepSeconds);
}

} // namespace testsupport
