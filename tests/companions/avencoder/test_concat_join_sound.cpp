// A join's sound read from each part beside its picture: which joins write their sound afresh,
// and the vector that reads each part's sound from where its picture is shown for as long as it
// lasts, silence for a part without sound, the first part's from where the list reader starts.

#include "avencoder/ConcatJoinSound.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

struct AfreshRow
{
    const char *name;
    Words vector;
    bool afresh;
};

void PrintTo(const AfreshRow &row, std::ostream *out)
{
    *out << row.name;
}

const AfreshRow kAfreshRows[] = {
    {"SoundEncoded", {"-f", "concat", "-i", "/t/l", "-c", "copy", "-c:a", "aac", "/o/j.mp4"}, true},
    {"SoundCopied", {"-f", "concat", "-i", "/t/l", "-c", "copy", "/o/j.mkv"}, false},
    {"SoundCopiedByName", {"-f", "concat", "-i", "/t/l", "-c", "copy", "-c:a", "copy", "/o/j.mp4"}, false},
    // A program stream's blocks of sound cannot overlap: its copied sound is written afresh.
    {"ProgramStreamByName", {"-f", "concat", "-i", "/t/l", "-c", "copy", "/o/j.mpg"}, true},
    {"ProgramStreamByMuxer", {"-f", "concat", "-i", "/t/l", "-c", "copy", "-f", "vob", "/o/j.out"}, true},
    {"NoList", {"-i", "/t/a.mp4", "-c:a", "aac", "/o/j.mp4"}, false},
};

class ConcatSoundWrittenAfresh : public testing::TestWithParam<AfreshRow>
{
};

TEST_P(ConcatSoundWrittenAfresh, OnlyWhereTheJoinEncodesItOrCannotPlaceCopiedBlocks)
{
    EXPECT_EQ(concatListWrittenAfresh(GetParam().vector), GetParam().afresh ? "/t/l" : "");
}

INSTANTIATE_TEST_SUITE_P(Vectors, ConcatSoundWrittenAfresh, testing::ValuesIn(kAfreshRows),
                         [](const testing::TestParamInfo<AfreshRow> &info) { return std::string(info.param.name); });

ConcatPart part(const char *path, ConcatPartSpan span)
{
    return {path, span};
}

ConcatPartSpan withSound(ConcatPartSpan span, double start, double priming = 0)
{
    span.hasSound = true;
    span.soundStart = start;
    span.soundPriming = priming;
    span.soundRate = 48000;
    span.soundChannels = 2;
    span.soundBitRate = 224000;
    span.soundEncoder = "mp2";
    return span;
}

// An MP4 first, whose AAC's first block is stamped 23 ms before its picture; a part without
// sound; an AVI whose MP3 holds lame's 25 ms as sound, its picture 0.5 s into the file (a path
// the list gives from its own folder).
const std::vector<ConcatPart> kParts{
    part("/t/a.mp4", withSound({0, 0, 2.6}, -0.023)),
    part("/t/b.mp4", {0, 0, 2.2}),
    part("c.avi", withSound({0, 0.5, 3.0}, 0, 0.025)),
};

TEST(ConcatJoinSound, ReadsEachPartsSoundBesideItsPicture)
{
    Words vector{"-safe", "0", "-f", "concat", "-i", "/t/l-placed", "-c", "copy", "-c:a", "aac", "-ar", "44100",
                 "-ac", "1", "-filter:a", "aresample=async=1:min_hard_comp=0.001", "/o/j.mp4"};
    std::string note;
    ASSERT_TRUE(joinSoundBesidePictures(vector, "/t/l-placed", kParts, note)) << note;
    const std::string graph = "[1:a:0]asetpts=PTS+0.023/TB,aresample=async=1:min_hard_comp=0.001:first_pts=0,"
                              "atrim=end=2.623000,apad=whole_dur=2.623000[a0];"
                              "anullsrc=r=44100:cl=mono,atrim=end=2.200000[a1];"
                              "[2:a:0]asetpts=PTS-0.525/TB,aresample=async=1:min_hard_comp=0.001:first_pts=0,"
                              "atrim=end=2.500000,apad=whole_dur=2.500000[a2];"
                              "[a0][a1][a2]concat=n=3:v=0:a=1,aresample=async=1:min_hard_comp=0.001[joined]";
    const Words expected{"-safe", "0", "-f", "concat", "-i", "/t/l-placed", "-i", "/t/a.mp4", "-i", "/t/c.avi",
                         "-filter_complex", graph, "-map", "0:v:0", "-map", "[joined]", "-c", "copy", "-c:a", "aac",
                         "-ar", "44100", "-ac", "1", "/o/j.mp4"};
    EXPECT_EQ(vector, expected);
}

TEST(ConcatJoinSound, WritesACopiedSoundInThePartsCodecAndRate)
{
    Words vector{"-safe", "0", "-f", "concat", "-i", "/t/l-placed", "-c", "copy", "/o/j.mpg"};
    std::string note;
    ASSERT_TRUE(joinSoundBesidePictures(vector, "/t/l-placed", kParts, note)) << note;
    ASSERT_GE(vector.size(), 11u);
    const Words tail(vector.end() - 11, vector.end());
    EXPECT_EQ(tail, (Words{"-map", "0:v:0", "-map", "[joined]", "-c", "copy", "-c:a", "mp2", "-b:a", "224k", "/o/j.mpg"}))
        << testing::PrintToString(vector);
    // The silence of a part without sound takes the parts' rate and layout.
    EXPECT_NE(vector[11].find("anullsrc=r=48000:cl=stereo"), std::string::npos) << vector[11];
}

TEST(ConcatJoinSound, LeavesAVectorThatChoosesItsStreamsOrHasNoSound)
{
    std::string note;
    Words mapped{"-f", "concat", "-i", "/t/l", "-map", "0:a", "-c:a", "aac", "/o/j.mp4"};
    const Words before = mapped;
    EXPECT_FALSE(joinSoundBesidePictures(mapped, "/t/l", kParts, note));
    EXPECT_EQ(mapped, before);
    Words silent{"-f", "concat", "-i", "/t/l", "-c:a", "aac", "/o/j.mp4"};
    EXPECT_FALSE(joinSoundBesidePictures(silent, "/t/l", {part("/t/b.mp4", {0, 0, 2.2})}, note));
    EXPECT_EQ(note, "the join's parts have no sound to place");
}

} // namespace
