// What HVDVDTitleCopy tells of a title reaches the companions as it was told: every fact through
// its line and back, a title that cannot be read with its reason, and a text cut short (the
// program died mid-way) taken for no facts at all.
#include "DvdTitleFacts.h"

#include <gtest/gtest.h>

namespace {

DvdTitleFacts dtsTitle()
{
    DvdTitleFacts facts;
    facts.known = true;
    facts.seconds = 20.04;
    facts.kbits = 4512.25;
    facts.displayAspect = "16:9";
    facts.pictureSeconds = 1001.0 / 30000.0;
    // DTS, AC-3 and 24-bit LPCM substream 0; the LPCM track found no packet near the cut.
    facts.audioStreamIds = {0x88, 0x81, 0xa0};
    facts.soundRates = {48000, 96000, 48000};
    facts.soundBitRates = {768000, 192000, 2304000};
    facts.soundSampleBits = {0, 0, 24};
    facts.soundChannels = {6, 2, 1};
    facts.subtitleStreams = {0, 3};
    // The disc names no language for the AC-3 track nor the second subtitle.
    facts.audioLanguages = {"en", "", "fr"};
    facts.subtitleLanguages = {"de", ""};
    facts.subtitleShownByDisc = 1;
    facts.cutTime = 4.54;
    facts.soundCutTimes = {4.5506666666666664, 4.5613333333333337, -1};
    facts.soundFramesBefore = {4.54, 4.5293333333333337, -1};
    // The LPCM track first sounds 35 s in; where the DTS one starts was not found.
    facts.soundStartsAfter = {-1, 0, 35.04};
    // Its first frame, past the look about the cut; LPCM's frames are no frames.
    facts.soundLaterFrames = {-1, -1, 39.582666666666668};
    facts.soundFrameSeconds = {512.0 / 48000, 1536.0 / 96000, 0};
    return facts;
}

} // namespace

TEST(DvdTitleFactsLines, EveryFactComesBackAsItWasTold)
{
    const DvdTitleFacts told = dtsTitle();
    const DvdTitleFacts read = parseDvdTitleFacts(dvdTitleFactsText(told));
    ASSERT_TRUE(read.known);
    EXPECT_EQ(read.unreadable, "");
    EXPECT_DOUBLE_EQ(read.seconds, told.seconds);
    EXPECT_DOUBLE_EQ(read.kbits, told.kbits);
    EXPECT_EQ(read.displayAspect, told.displayAspect);
    EXPECT_DOUBLE_EQ(read.pictureSeconds, told.pictureSeconds);
    EXPECT_EQ(read.audioStreamIds, told.audioStreamIds);
    EXPECT_EQ(read.soundRates, told.soundRates);
    EXPECT_EQ(read.soundBitRates, told.soundBitRates);
    EXPECT_EQ(read.soundSampleBits, told.soundSampleBits);
    EXPECT_EQ(read.soundChannels, told.soundChannels);
    EXPECT_EQ(read.subtitleStreams, told.subtitleStreams);
    EXPECT_EQ(read.audioLanguages, told.audioLanguages);
    EXPECT_EQ(read.subtitleLanguages, told.subtitleLanguages);
    EXPECT_EQ(read.subtitleShownByDisc, told.subtitleShownByDisc);
    EXPECT_DOUBLE_EQ(read.cutTime, told.cutTime);
    // Exactly: a cut a few microseconds off moves ffmpeg's cut past a sound frame.
    EXPECT_EQ(read.soundCutTimes, told.soundCutTimes);
    EXPECT_EQ(read.soundFramesBefore, told.soundFramesBefore);
    EXPECT_EQ(read.soundStartsAfter, told.soundStartsAfter);
    EXPECT_EQ(read.soundLaterFrames, told.soundLaterFrames);
    EXPECT_EQ(read.soundFrameSeconds, told.soundFrameSeconds);
}

TEST(DvdTitleFactsLines, ATitleWithoutStreamsOrShapeStaysSo)
{
    DvdTitleFacts told;
    told.known = true;
    told.seconds = 4;
    const DvdTitleFacts read = parseDvdTitleFacts(dvdTitleFactsText(told));
    ASSERT_TRUE(read.known);
    EXPECT_EQ(read.displayAspect, "");
    EXPECT_TRUE(read.audioStreamIds.empty());
    EXPECT_TRUE(read.subtitleStreams.empty());
    EXPECT_EQ(read.subtitleShownByDisc, -1);
}

TEST(DvdTitleFactsLines, AnUnreadableTitleOrACutShortTextGivesNoFacts)
{
    DvdTitleFacts damaged;
    damaged.unreadable = "no navigation pack at the start or the end of cell 2";
    const DvdTitleFacts read = parseDvdTitleFacts(dvdTitleFactsText(damaged));
    EXPECT_FALSE(read.known);
    EXPECT_EQ(read.unreadable, damaged.unreadable);

    const std::string whole = dvdTitleFactsText(dtsTitle());
    const DvdTitleFacts cut = parseDvdTitleFacts(whole.substr(0, whole.rfind("known")));
    EXPECT_FALSE(cut.known);
    EXPECT_TRUE(cut.audioStreamIds.empty());
    EXPECT_TRUE(cut.soundCutTimes.empty());
}

TEST(DvdTitleFactsLines, TheCopysEndLineSaysHowItEnded)
{
    const DvdCopyEnd toEnd = parseDvdCopyEnd("libdvdread: a note\n" + dvdCopyEndLine(true, true, {}));
    EXPECT_TRUE(toEnd.done);
    EXPECT_TRUE(toEnd.toTitleEnd);
    const DvdCopyEnd within = parseDvdCopyEnd(dvdCopyEndLine(true, false, {}));
    EXPECT_TRUE(within.done);
    EXPECT_FALSE(within.toTitleEnd);
    const DvdCopyEnd failed = parseDvdCopyEnd(dvdCopyEndLine(false, false, "reading the title's data failed near sector 12"));
    EXPECT_FALSE(failed.done);
    EXPECT_EQ(failed.why, "reading the title's data failed near sector 12");
    EXPECT_FALSE(parseDvdCopyEnd("").done);
}

// What the copy found that the title's reading did not hold is told before its end, with the
// silent frames it put into gaps; a copy that does not tell it, or tells it garbled, found what is
// not known (-1), never nothing.
TEST(DvdTitleFactsLines, TheCopyTellsTheRestartsAndSilencesItFound)
{
    const struct
    {
        std::string text;
        int restarts;
        int silences;
        long silentFrames;
    } rows[] = {
        {dvdCopyFoundLine(0, 0) + dvdCopyEndLine(true, true, {}), 0, 0, 0},
        {dvdCopyFoundLine(2, 1, 188) + dvdCopyEndLine(true, true, {}), 2, 1, 188},
        {dvdCopyFoundLine(0, 0, 12) + dvdCopyEndLine(true, true, {}), 0, 0, 12},
        {"found 2 1\n" + dvdCopyEndLine(true, true, {}), 2, 1, -1},
        {dvdCopyEndLine(true, true, {}), -1, -1, -1},
        {"found 1\n" + dvdCopyEndLine(true, true, {}), -1, -1, -1},
        {"found -3 0\n" + dvdCopyEndLine(true, true, {}), -1, -1, -1},
        {"found 0 0 -4\n" + dvdCopyEndLine(true, true, {}), -1, -1, -1},
    };
    for (const auto &row : rows) {
        const DvdCopyEnd end = parseDvdCopyEnd(row.text);
        EXPECT_TRUE(end.done) << row.text;
        EXPECT_EQ(end.restartsFound, row.restarts) << row.text;
        EXPECT_EQ(end.silencesFound, row.silences) << row.text;
        EXPECT_EQ(end.silentFramesPut, row.silentFrames) << row.text;
    }
}
