// The words ffmpeg is given to put the title's sound, languages and flags into HandBrakeCLI's file.
// ffmpeg 5.1 keeps a copied stream's flags when it is told none, so a backup's flags alone cannot
// show a word left out: the words are read here.

#include "libdvd2mkv/MatroskaTitleTracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The word after the first word of words equal to option; empty when there is none.
std::string after(const std::vector<std::string> &words, const std::string &option)
{
    const auto at = std::find(words.begin(), words.end(), option);
    return at != words.end() && at + 1 != words.end() ? *(at + 1) : std::string();
}

// The copy's own input words: those between its -seek_timestamp and its -i.
std::vector<std::string> copyInputWords(const std::vector<std::string> &words)
{
    const auto from = std::find(words.begin(), words.end(), "-seek_timestamp");
    const auto to = std::find(from, words.end(), "-i");
    return {from, to};
}

MatroskaRemux twoSoundsTwoSubtitles()
{
    MatroskaRemux remux;
    remux.handBrakeFile = "/pass/handbrake.mkv";
    remux.titleCopy = "/pass/title.vob";
    remux.copyFrom = 0.54;
    remux.output = "/out/a_T1.mkv";
    remux.sounds = {{"de", 0xa0, true, "0"}, {"en", 0x81, false, "default"}};
    remux.subtitleLanguages = {"en", "fr"};
    remux.subtitleDispositions = {"0", "default+forced"};
    return remux;
}

TEST(MatroskaRemuxWords, GiveEveryTrackItsOwnFlagsLanguageAndStream)
{
    const std::vector<std::string> words = matroskaRemuxArguments(twoSoundsTwoSubtitles());
    EXPECT_EQ(after(words, "-disposition:a:0"), "0");
    EXPECT_EQ(after(words, "-disposition:a:1"), "default");
    EXPECT_EQ(after(words, "-disposition:s:0"), "0");
    EXPECT_EQ(after(words, "-disposition:s:1"), "default+forced");
    EXPECT_EQ(after(words, "-metadata:s:a:0"), "language=ger");
    EXPECT_EQ(after(words, "-metadata:s:a:1"), "language=eng");
    EXPECT_EQ(after(words, "-metadata:s:s:1"), "language=fre");
    // Each sound by its stream in the copy, not by its place among the copy's sounds.
    std::vector<std::string> maps;
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == "-map")
            maps.push_back(words[i + 1]);
    EXPECT_EQ(maps, (std::vector<std::string>{"0:v", "1:i:160", "1:i:129", "0:s?"}));
}

// The copy's clock offset is the one asked for, also where it is exactly minus the copy's start
// (ffmpeg would put its own there): then a microsecond off it.
TEST(MatroskaRemuxWords, TheCopysOffsetIsNeverMinusItsStart)
{
    MatroskaRemux remux = twoSoundsTwoSubtitles();
    EXPECT_EQ(after(copyInputWords(matroskaRemuxArguments(remux)), "-itsoffset"), "-0.540000");
    remux.copyStartKnown = true;
    remux.copyStartMicroseconds = 500000;
    EXPECT_EQ(after(copyInputWords(matroskaRemuxArguments(remux)), "-itsoffset"), "-0.540000");
    remux.copyStartMicroseconds = 540000;
    EXPECT_EQ(after(copyInputWords(matroskaRemuxArguments(remux)), "-itsoffset"), "-0.539999");

    // A part: ffmpeg's offset is the -itsoffset less the seek.
    remux.partFrom = 2;
    remux.copyFrom = 2.54;
    remux.pictureStart = 0;
    remux.copyStartMicroseconds = std::llround((2.54 - 0.032) * 1e6);
    const std::vector<std::string> part = copyInputWords(matroskaRemuxArguments(remux));
    EXPECT_EQ(after(part, "-ss"), "2.508000");
    EXPECT_EQ(after(part, "-itsoffset"), "0.000001");
}

} // namespace

// An encoded track is padded with silence to the picture's end only where that end is bounded: a
// part by its length, a whole title by HandBrakeCLI's file's; with neither known, padding would
// make ffmpeg write silence without end. A copied track is given no filter.
TEST(MatroskaRemuxWords, AnEncodedTracksSilenceEndsWithThePicture)
{
    const struct
    {
        const char *what;
        double seconds;
        double pictureSeconds;
        const char *filter;
        const char *length;   // -t
    } rows[] = {
        {"a part", 8, 22, "aresample=async=1:first_pts=0,apad", "8.000000"},
        {"a whole title", 0, 22.04, "aresample=async=1:first_pts=0,apad=whole_dur=22.040000", ""},
        {"a whole title of no known length", 0, 0, "aresample=async=1:first_pts=0", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        MatroskaRemux remux = twoSoundsTwoSubtitles();
        remux.seconds = row.seconds;
        remux.pictureSeconds = row.pictureSeconds;
        const std::vector<std::string> words = matroskaRemuxArguments(remux);
        EXPECT_EQ(after(words, "-filter:a:0"), row.filter);
        EXPECT_EQ(after(words, "-filter:a:1"), "");
        EXPECT_EQ(after(words, "-t"), row.length);
    }
}
