#include "FakeDvdDisc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Words = std::vector<std::string>;
using fakedvd::split;

// The disc of FakeDvdDisc.h, and join inputs of 4 s with sound and picture. Without titleShape the
// disc tells no picture shape, so the rules that follow from it stay out of the way.
MEncoderEnvironment fakeEnvironment(int *temporaries, bool titleShape = true)
{
    MEncoderEnvironment e;
    e.dvdTitle = [titleShape](const std::string &device, int title, double start, const std::string &) {
        return fakedvd::title(device, title, start, titleShape);
    };
    e.inputFacts = [](const std::string &) {
        MEncoderInputFacts f;
        f.readable = true;
        f.seconds = 4;
        f.hasAudio = f.hasVideo = true;
        return f;
    };
    e.temporaryPath = fakedvd::temporaryPaths(temporaries);
    return e;
}

const std::string kHead = "-nostdin -hide_banner -nostats -v error -progress pipe:1 -y ";

// The plan of a join of inputs (paths separated by spaces) into container ("-of avi"), the streams
// copied, each input's facts told by facts.
MEncoderPlan joinPlan(const std::string &inputs, const std::string &container,
                      const std::function<MEncoderInputFacts(const std::string &)> &facts, int *temporaries,
                      const std::string &sound = "-oac copy")
{
    MEncoderEnvironment environment = fakeEnvironment(temporaries);
    environment.inputFacts = facts;
    return planMEncoderPass(
        split("encoder " + inputs + " " + container + " " + sound + " -ovc copy -o /o/j -cache 8192"), environment);
}
} // namespace

// Every rule, with the vector a builder writes and what runs in its place. Words after "encoder".
TEST(MEncoderTranslation, RulesTurnBuilderVectorsIntoRunnableSteps)
{
    struct Case
    {
        const char *rule;       // the rule that must fire ("" when none may)
        std::string vector;
        std::string mencoder;   // "" when no mencoder run is left
        std::string ffmpeg;     // "" when no ffmpeg run follows
        bool streamed = false;  // ffmpeg reads mencoder's intermediate, a FIFO, as it is written
    };
    const Case cases[] = {
        {"copy-join",   // joined FLV parts: ffmpeg's concat reader, streams copied
         "/t/a.flv /t/b'c.flv -of lavf -lavfopts format=flv -oac copy -ovc copy -o /o/j.flv -cache 8192",
         "",
         kHead + "-f concat -safe 0 -i /tmp/t/part1.txt -map 0:v? -map 0:a? -c copy -f flv /o/j.flv"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vector);
        int temporaries = 0;
        Words argv = split(c.vector);
        argv.insert(argv.begin(), "encoder");
        const MEncoderPlan plan = planMEncoderPass(argv, fakeEnvironment(&temporaries, false));
        EXPECT_EQ(plan.error, "");
        EXPECT_EQ(plan.mencoder, split(c.mencoder));
        EXPECT_EQ(plan.ffmpeg, split(c.ffmpeg));
        bool fired = false;
        for (const std::string &note : plan.notes) {
            // Each note names its rule and shows both forms.
            EXPECT_NE(note.find(" -> "), std::string::npos) << note;
            fired = fired || note.rfind(std::string(c.rule) + ": ", 0) == 0;
        }
        if (*c.rule)
            EXPECT_TRUE(fired) << c.rule;
        else
            EXPECT_TRUE(plan.notes.empty());
        // Intermediates go away after the pass; the builder's output is what the pass must leave.
        EXPECT_EQ(plan.temporaries.size(), size_t(temporaries));
        // A streamed intermediate is a FIFO that ffmpeg reads while mencoder writes it; another one a file.
        EXPECT_EQ(plan.streamPath, c.streamed ? mencoderOptionValue(plan.mencoder, "-o") : std::string());
        EXPECT_EQ(plan.output, mencoderOptionValue(argv, "-o"));
        // The engine that writes the output, whose file the pass finishes and names: the last run.
        const MEncoderWriter writer = c.ffmpeg.empty()
            ? (c.mencoder.empty() ? MEncoderWriter::TitleReader : MEncoderWriter::MEncoder)
            : (c.streamed ? MEncoderWriter::FFmpegBeside : MEncoderWriter::FFmpegAfter);
        EXPECT_EQ(plan.writer, writer);
    }
}

TEST(MEncoderTranslation, JoinListQuotesPathsForTheConcatReader)
{
    int temporaries = 0;
    const MEncoderPlan plan = planMEncoderPass(
        split("encoder /t/a.mp4 /t/b'c.mp4 -of lavf -lavfopts format=ipod -oac copy -ovc copy -o /o/j.mp4"),
        fakeEnvironment(&temporaries));
    EXPECT_EQ(plan.concatListPath, "/tmp/t/part1.txt");
    EXPECT_EQ(plan.concatList, "ffconcat version 1.0\nfile '/t/a.mp4'\nfile '/t/b'\\''c.mp4'\n");
    EXPECT_DOUBLE_EQ(plan.partSeconds, 8);
}

// Each part of a join ends where its picture ends, in its own timestamps, so that the sound it
// runs on with does not push the next part's sound after its picture.
TEST(MEncoderTranslation, JoinCutsEachPartAtItsLastPicture)
{
    int temporaries = 0;
    MEncoderEnvironment environment = fakeEnvironment(&temporaries);
    environment.inputFacts = [](const std::string &path) {
        MEncoderInputFacts f;
        f.readable = f.hasAudio = f.hasVideo = true;
        f.seconds = 4;
        f.pictureEnd = path == "/t/a.mp4" ? 6.24 : 10.24;
        return f;
    };
    const MEncoderPlan plan = planMEncoderPass(
        split("encoder /t/a.mp4 /t/b.mp4 -of lavf -lavfopts format=ipod -oac copy -ovc copy -o /o/j.mp4"), environment);
    EXPECT_TRUE(plan.mencoder.empty());
    EXPECT_EQ(plan.concatList,
              "ffconcat version 1.0\nfile '/t/a.mp4'\noutpoint 6.240000\nfile '/t/b.mp4'\noutpoint 10.240000\n");
    EXPECT_EQ(plan.ffmpeg.back(), "/o/j.mp4");
}

// Joins into AVI, MPEG program and transport streams copy the pictures one after the other, each
// part's first following the last of the one before, and take each part's sound from where its
// picture starts to where it ends, padded or cut there, encoded once more with the parts' codec.
TEST(MEncoderTranslation, JoinKeepsEachPartsSoundBesideItsPicture)
{
    // Part a: its picture runs 0.54-4.54 s of a timeline starting at 0.5 s (the program stream's
    // delay, the sound a little ahead); part b the same for 5 s; part c has no sound; part d's
    // sound starts 0.5 s after its picture; part e's sound has a layout ffmpeg names by its count.
    // Part f is an AVI of Xvid and MP3: its pictures, timed in decoding order, are shown a picture
    // after their packets' times, its sound starts with them and carries lame's silence before it.
    const auto facts = [](const std::string &path) {
        MEncoderInputFacts f;
        if (path == "/t/f") {
            f.readable = f.hasVideo = f.hasAudio = true;
            f.seconds = f.pictureEnd = 4;
            f.pictureDelay = f.soundStart = 0.04;
            f.soundPriming = 0.025;
            f.audioCodec = "mp3";
            f.audioBitRate = 128000;
            f.audioSampleRate = 44100;
            f.audioLayout = "stereo";
            return f;
        }
        if (path == "/t/g") {
            // An MP4 part of sparse sound: its AAC far below the rate it was encoded at.
            f.readable = f.hasVideo = f.hasAudio = true;
            f.seconds = f.pictureEnd = 4;
            f.audioCodec = "aac";
            f.audioBitRate = 17000;
            f.audioSampleRate = 44100;
            f.audioLayout = "stereo";
            return f;
        }
        f.readable = f.hasVideo = true;
        f.seconds = path == "/t/b" ? 5 : 4;
        f.startTime = 0.5;
        f.pictureStart = 0.54;
        f.pictureEnd = path == "/t/b" ? 5.54 : 4.54;
        f.hasAudio = path != "/t/c";
        if (f.hasAudio) {
            f.soundStart = path == "/t/d" ? 1.04 : 0.5;
            f.audioCodec = "ac3";
            f.audioBitRate = 192000;
            f.audioSampleRate = 48000;
            f.audioLayout = path == "/t/e" ? "2 channels" : "5.1(side)";
        }
        return f;
    };
    const std::string part = "aresample=async=1:first_pts=0,atrim=end=";
    // A program stream's join reads the parts' pictures alone, and sets right the decode times
    // mencoder gives a part's first two pictures.
    const std::string picturesAlone = "stream\nexact_stream_id 0x1e0\n";
    const std::string partStartTimes =
        "-bsf:v 'setts=pts=PTS:dts=if(gt(N,0)*gt(DURATION,0)*eq(PTS,DTS)*gt(DTS-PREV_INDTS,1.5*DURATION),"
        "PREV_INDTS+DURATION,if(gt(N,1)*gt(PTS,DTS)*lt(PREV_OUTDTS,PREV_INDTS),DTS-PREV_INDTS+PREV_OUTDTS,DTS))' ";
    struct Case
    {
        std::string inputs;
        std::string container;
        std::string list;
        std::string ffmpeg;
        std::string sound = "-oac copy";
    };
    const Case cases[] = {
        {"/t/a /t/b", "-of mpeg",
         picturesAlone + "file '/t/a'\nduration 4.000000\nfile '/t/b'\nduration 5.040000\n",
         "-i /t/a -i /t/b -filter_complex [1:a:0]asetpts=PTS-0.04/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "[2:a:0]asetpts=PTS-0.04/TB," + part + "5.000000,apad=whole_dur=5.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1,asetpts=PTS+0.04/TB[a] -map 0:v:0 -map [a] -c:v copy -c:a ac3 -b:a 192k "
             + partStartTimes + "-f dvd"},
        {"/t/a /t/c /t/b", "-of lavf -lavfopts format=mpegts",
         "file '/t/a'\nduration 4.000000\nfile '/t/c'\nduration 4.000000\nfile '/t/b'\nduration 5.040000\n",
         "-i /t/a -i /t/b -filter_complex [1:a:0]asetpts=PTS-0.04/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "anullsrc=r=48000:cl=5.1(side),atrim=end=4.000000[a1];"
         "[2:a:0]asetpts=PTS-0.04/TB," + part + "5.000000,apad=whole_dur=5.000000[a2];"
         "[a0][a1][a2]concat=n=3:v=0:a=1,asetpts=PTS+0.04/TB[a] -map 0:v:0 -map [a] -c:v copy -c:a ac3 -b:a 192k -f mpegts"},
        // An AVI places its pictures by count: the encoder's first sound block may not move them.
        // Its sound starts with the picture's zero, before the first picture: silence up to it.
        {"/t/a /t/b", "-of avi",
         "file '/t/a'\nduration 4.000000\nfile '/t/b'\nduration 5.040000\n",
         "-i /t/a -i /t/b -filter_complex [1:a:0]asetpts=PTS-0.04/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "[2:a:0]asetpts=PTS-0.04/TB," + part + "5.000000,apad=whole_dur=5.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1,asetpts=PTS+0.04/TB,aresample=async=1:first_pts=0[a] -map 0:v:0 -map [a] -c:v copy "
         "-c:a ac3 -b:a 192k -avoid_negative_ts disabled -f avi"},
        {"/t/c /t/c", "-of avi", "file '/t/c'\nduration 4.000000\nfile '/t/c'\nduration 4.040000\n",
         "-map 0:v:0 -c copy -f avi"},
        // Into MP4 a part without sound beside one with it takes this road too: copied, the next
        // part's sound would follow on where this one's picture has none. An MP4's parts are read
        // on their own times, each part's sound from where its picture is shown on that clock.
        {"/t/a /t/c", "-of lavf -lavfopts format=ipod",
         "file '/t/a'\nduration 4.000000\nfile '/t/c'\nduration 4.040000\n",
         "-copyts -i /t/a -filter_complex [1:a:0]asetpts=PTS-0.54/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "anullsrc=r=48000:cl=5.1(side),atrim=end=4.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1,asetpts=PTS+0.04/TB[a] -map 0:v:0 -map [a] -c:v copy -c:a ac3 -b:a 192k -f ipod"},
        // So does a part whose sound starts after its picture: silence up to there.
        {"/t/a /t/d", "-of lavf -lavfopts format=ipod",
         "file '/t/a'\nduration 4.000000\nfile '/t/d'\nduration 4.040000\n",
         "-copyts -i /t/a -i /t/d -filter_complex [1:a:0]asetpts=PTS-0.54/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "[2:a:0]asetpts=PTS-STARTPTS,adelay=500:all=1," + part + "4.000000,apad=whole_dur=4.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1,asetpts=PTS+0.04/TB[a] -map 0:v:0 -map [a] -c:v copy -c:a ac3 -b:a 192k -f ipod"},
        // And every join whose vector encodes the sound again (MP4 parts' AAC): copied, each
        // part's sound played on from the part before, its encoder's priming between them. The
        // joined AAC at the rate the vector names, not the parts' spent one.
        {"/t/g /t/g", "-of lavf -lavfopts format=ipod",
         "file '/t/g'\nduration 4.000000\nfile '/t/g'\nduration 4.000000\n",
         "-copyts -i /t/g -i /t/g -filter_complex [1:a:0]" + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "[2:a:0]" + part + "4.000000,apad=whole_dur=4.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1[a] -map 0:v:0 -map [a] -c:v copy -c:a aac -b:a 96k -f ipod",
         "-oac faac -faacopts br=96:mpeg=4:object=2:raw"},
        // A vector that names no rate (the MPEG-4 merge's lavc AAC): what its own encoding takes.
        {"/t/g /t/g", "-of lavf -lavfopts format=ipod",
         "file '/t/g'\nduration 4.000000\nfile '/t/g'\nduration 4.000000\n",
         "-copyts -i /t/g -i /t/g -filter_complex [1:a:0]" + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "[2:a:0]" + part + "4.000000,apad=whole_dur=4.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1[a] -map 0:v:0 -map [a] -c:v copy -c:a aac -b:a 128k -f ipod",
         "-oac lavc -lavcopts aglobal=1:acodec=libfaac"},
        // Each part's sound from where its picture is shown; in an AVI, which keeps the encoder's
        // silence before a sound, from where it belongs less that silence, the joined sound's
        // encoder putting its own before it once, and silence from the picture's zero.
        {"/t/f /t/f", "-of avi", "file '/t/f'\nduration 4.000000\nfile '/t/f'\nduration 4.000000\n",
         "-i /t/f -i /t/f -filter_complex [1:a:0]asetpts=PTS-0.065/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "[2:a:0]asetpts=PTS-0.065/TB," + part + "4.000000,apad=whole_dur=4.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1,asetpts=PTS+0.04/TB,aresample=async=1:first_pts=0[a] -map 0:v:0 -map [a] "
         "-c:v copy -c:a libmp3lame -b:a 128k -avoid_negative_ts disabled -f avi"},
        {"/t/f /t/f", "-of lavf -lavfopts format=mpegts",
         "file '/t/f'\nduration 4.000000\nfile '/t/f'\nduration 4.000000\n",
         "-i /t/f -i /t/f -filter_complex [1:a:0]asetpts=PTS-0.04/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "[2:a:0]asetpts=PTS-0.04/TB," + part + "4.000000,apad=whole_dur=4.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1,asetpts=PTS+0.04/TB[a] -map 0:v:0 -map [a] "
         "-c:v copy -c:a libmp3lame -b:a 128k -f mpegts"},
        // Silence in a layout ffmpeg names only by its count: given as the count it reads back.
        {"/t/e /t/c", "-of avi",
         "file '/t/e'\nduration 4.000000\nfile '/t/c'\nduration 4.040000\n",
         "-i /t/e -filter_complex [1:a:0]asetpts=PTS-0.04/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "anullsrc=r=48000:cl=2c,atrim=end=4.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1,asetpts=PTS+0.04/TB,aresample=async=1:first_pts=0[a] -map 0:v:0 -map [a] -c:v copy "
         "-c:a ac3 -b:a 192k -avoid_negative_ts disabled -f avi"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inputs + " " + c.container);
        int temporaries = 0;
        const MEncoderPlan plan = joinPlan(c.inputs, c.container, facts, &temporaries, c.sound);
        EXPECT_EQ(plan.error, "");
        EXPECT_TRUE(plan.mencoder.empty());
        ASSERT_EQ(plan.notes.size(), 1u);
        EXPECT_EQ(plan.notes.front().rfind("join-sound-in-step: ", 0), 0u) << plan.notes.front();
        EXPECT_EQ(plan.concatList, "ffconcat version 1.0\n" + c.list);
        EXPECT_EQ(plan.ffmpeg, split(kHead + "-f concat -safe 0 -i /tmp/t/part1.txt " + c.ffmpeg + " /o/j"));
    }

    // A part whose picture starts at its zero moves no sound, one whose picture starts before it
    // moves its sound later: each filter word says so plainly.
    {
        int temporaries = 0;
        MEncoderEnvironment environment = fakeEnvironment(&temporaries);
        environment.inputFacts = [&facts](const std::string &path) {
            MEncoderInputFacts f = facts(path);
            f.pictureStart = path == "/t/a" ? 0.5 : 0.48;
            return f;
        };
        const MEncoderPlan plan = planMEncoderPass(
            split("encoder /t/a /t/b -of mpeg -oac copy -ovc copy -o /o/j -cache 8192"), environment);
        EXPECT_EQ(plan.concatList,
                  "ffconcat version 1.0\n" + picturesAlone + "file '/t/a'\nduration 4.060000\nfile '/t/b'\nduration 5.040000\n");
        EXPECT_EQ(plan.ffmpeg,
                  split(kHead + "-f concat -safe 0 -i /tmp/t/part1.txt -i /t/a -i /t/b -filter_complex [1:a:0]" + part
                        + "4.040000,apad=whole_dur=4.040000[a0];[2:a:0]asetpts=PTS+0.02/TB," + part
                        + "5.060000,apad=whole_dur=5.060000[a1];[a0][a1]concat=n=2:v=0:a=1[a] -map 0:v:0 -map [a] "
                          "-c:v copy -c:a ac3 -b:a 192k " + partStartTimes + "-f dvd /o/j"));
    }

    // A part whose picture cannot be read would leave the parts after it out of place.
    int temporaries = 0;
    MEncoderEnvironment environment = fakeEnvironment(&temporaries);
    environment.inputFacts = [&facts](const std::string &path) {
        MEncoderInputFacts f = facts(path);
        if (path == "/t/b")
            f.pictureEnd = 0;
        return f;
    };
    const MEncoderPlan unreadable =
        planMEncoderPass(split("encoder /t/a /t/b -of avi -oac copy -ovc copy -o /o/j.avi"), environment);
    EXPECT_NE(unreadable.error.find("/t/b"), std::string::npos) << unreadable.error;
}

// ffmpeg's concat reader takes every part's picture times in the first part's ticks: a part timed
// in ticks of another length (mencoder's MP4 of a title without sound, 1/12800 s, beside ffmpeg's
// with sound, 1/51200 s) has its times converted on the way out, each part known by the count of
// the pictures before it, and ffmpeg keeps the times as the reader gives them. A part whose
// pictures cannot be counted cannot be placed so.
TEST(MEncoderTranslation, JoinTimesEveryPartsPicturesInTheFirstPartsTicks)
{
    const auto facts = [](const std::string &path) {
        MEncoderInputFacts f;
        f.readable = f.hasVideo = true;
        f.seconds = f.pictureEnd = 4;
        f.pictureTickNum = 1;
        f.pictureTickDen = path == "/t/silent" || path == "/t/uncounted" ? 12800 : path == "/t/ntsc" ? 30000 : 51200;
        f.pictureCount = path == "/t/uncounted" ? 0 : path == "/t/silent" ? 99 : 149;
        f.hasAudio = path != "/t/silent" && path != "/t/uncounted";
        if (f.hasAudio) {
            f.audioCodec = "aac";
            f.audioSampleRate = 44100;
            f.audioLayout = "stereo";
        }
        return f;
    };
    struct Case
    {
        std::string inputs;
        std::string setts;   // "" when the times are taken as read
    };
    const Case cases[] = {
        {"/t/sound /t/silent /t/sound",
         "pts=if(lt(N,149),TS,if(lt(N,248),TS*4,TS)):dts=if(lt(N,149),TS,if(lt(N,248),TS*4,TS)):"
         "duration=if(lt(N,149),DURATION,if(lt(N,248),DURATION*4,DURATION))"},
        {"/t/silent /t/sound", "pts=if(lt(N,99),TS,TS*1/4):dts=if(lt(N,99),TS,TS*1/4):duration=if(lt(N,99),DURATION,DURATION*1/4)"},
        {"/t/sound /t/sound /t/silent", "pts=if(lt(N,298),TS,TS*4):dts=if(lt(N,298),TS,TS*4):duration=if(lt(N,298),DURATION,DURATION*4)"},
        // Copied whole, parts of other frame rates.
        {"/t/sound /t/ntsc",
         "pts=if(lt(N,149),TS,TS*128/75):dts=if(lt(N,149),TS,TS*128/75):duration=if(lt(N,149),DURATION,DURATION*128/75)"},
        {"/t/sound /t/sound", ""},
        {"/t/silent /t/uncounted", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inputs);
        int temporaries = 0;
        MEncoderEnvironment environment = fakeEnvironment(&temporaries);
        environment.inputFacts = facts;
        const MEncoderPlan plan = planMEncoderPass(
            split("encoder " + c.inputs + " -of lavf -lavfopts format=ipod -oac copy -ovc copy -o /o/j.mp4"), environment);
        EXPECT_EQ(plan.error, "");
        ASSERT_GE(plan.ffmpeg.size(), 3u);
        EXPECT_EQ(plan.ffmpeg.back(), "/o/j.mp4");
        const auto bsf = std::find(plan.ffmpeg.begin(), plan.ffmpeg.end(), "-bsf:v");
        const bool keeps = std::find(plan.ffmpeg.begin(), plan.ffmpeg.end(), "-copyts") != plan.ffmpeg.end();
        if (c.setts.empty()) {
            EXPECT_EQ(bsf, plan.ffmpeg.end());
            EXPECT_FALSE(keeps);
            continue;
        }
        ASSERT_NE(bsf, plan.ffmpeg.end());
        ASSERT_NE(bsf + 1, plan.ffmpeg.end());
        EXPECT_EQ(*(bsf + 1), "'setts=" + c.setts + "'");
        EXPECT_TRUE(keeps);
    }

    int temporaries = 0;
    MEncoderEnvironment environment = fakeEnvironment(&temporaries);
    environment.inputFacts = facts;
    const MEncoderPlan uncounted = planMEncoderPass(
        split("encoder /t/uncounted /t/sound -of lavf -lavfopts format=ipod -oac copy -ovc copy -o /o/j.mp4"), environment);
    EXPECT_EQ(uncounted.error, "the pictures of /t/uncounted cannot be counted");
    EXPECT_TRUE(uncounted.ffmpeg.empty());
}

// Parts whose pictures differ in shape cannot be copied one after the other: their pictures are
// encoded again in the first part's size and codec, each part's fitted into it as it is shown,
// black beside or above it, and each part's sound is placed beside its picture as the joins that
// encode the sound place it. Parts of one shape are copied as before; a codec no encoder here
// writes is refused with why.
TEST(MEncoderTranslation, JoinOfPicturesOfTwoShapesEncodesThemInTheFirstPartsSize)
{
    // Xvid and MP3 in AVI: "wide" 1280x720, "narrow" 960x720 (4:3), "silent" 4:3 without sound;
    // DVD pictures of a main title backup: "disc16" 720x480 shown 16:9, "disc4" 720x480 shown 4:3;
    // "odd" of a codec no encoder here writes.
    const auto facts = [](const std::string &path) {
        MEncoderInputFacts f;
        f.readable = f.hasVideo = true;
        f.seconds = f.pictureEnd = 4;
        f.pictureWidth = path == "/t/wide" || path == "/t/odd" ? 1280 : path == "/t/narrow" || path == "/t/silent" ? 960 : 720;
        f.pictureHeight = f.pictureWidth == 720 ? 480 : 720;
        f.pixelAspectNum = path == "/t/disc16" ? 32 : path == "/t/disc4" ? 8 : 1;
        f.pixelAspectDen = path == "/t/disc16" ? 27 : path == "/t/disc4" ? 9 : 1;
        f.videoCodec = path == "/t/odd" ? "vp9" : f.pictureWidth == 720 ? "mpeg2video" : "mpeg4";
        f.videoTag = f.videoCodec == "mpeg4" ? "XVID" : "";
        f.videoBitRate = 3000000;
        f.hasAudio = path != "/t/silent";
        if (f.hasAudio) {
            f.audioCodec = f.pictureWidth == 720 ? "ac3" : "mp3";
            f.audioBitRate = f.pictureWidth == 720 ? 192000 : 128000;
            f.audioSampleRate = 48000;
            f.audioLayout = "stereo";
        }
        return f;
    };
    const std::string sound = "aresample=async=1:first_pts=0,atrim=end=4.000000,apad=whole_dur=4.000000";
    struct Case
    {
        std::string inputs;
        std::string container;
        std::string rule;      // the join rule that fires
        std::string ffmpeg;    // after the head, before the output; "" when not this rule's
    };
    const Case cases[] = {
        {"/t/wide /t/narrow /t/silent", "-of avi", "join-pictures-of-one-shape",
         "-i /t/wide -i /t/narrow -i /t/silent -filter_complex "
         "[0:v:0]setpts=PTS-STARTPTS,scale=1280:720,pad=1280:720:0:0,setsar=1/1[v0];[0:a:0]" + sound + "[a0];"
         "[1:v:0]setpts=PTS-STARTPTS,scale=960:720,pad=1280:720:160:0,setsar=1/1[v1];[1:a:0]" + sound + "[a1];"
         "[2:v:0]setpts=PTS-STARTPTS,scale=960:720,pad=1280:720:160:0,setsar=1/1[v2];"
         "anullsrc=r=48000:cl=stereo,atrim=end=4.000000[a2];"
         "[v0][a0][v1][a1][v2][a2]concat=n=3:v=1:a=1[v][a] -map [v] -map [a] -c:v mpeg4 -vtag XVID -b:v 3000k "
         "-c:a libmp3lame -b:a 128k -avoid_negative_ts disabled -f avi"},
        // A 4:3 part first: the 16:9 one below it fills its width.
        {"/t/narrow /t/wide", "-of avi", "join-pictures-of-one-shape",
         "-i /t/narrow -i /t/wide -filter_complex "
         "[0:v:0]setpts=PTS-STARTPTS,scale=960:720,pad=960:720:0:0,setsar=1/1[v0];[0:a:0]" + sound + "[a0];"
         "[1:v:0]setpts=PTS-STARTPTS,scale=960:540,pad=960:720:0:90,setsar=1/1[v1];[1:a:0]" + sound + "[a1];"
         "[v0][a0][v1][a1]concat=n=2:v=1:a=1[v][a] -map [v] -map [a] -c:v mpeg4 -vtag XVID -b:v 3000k "
         "-c:a libmp3lame -b:a 128k -avoid_negative_ts disabled -f avi"},
        // One stored size shown in two shapes: the 4:3 part pillarboxed in the 16:9 frame.
        {"/t/disc16 /t/disc4", "-of mpeg", "join-pictures-of-one-shape",
         "-i /t/disc16 -i /t/disc4 -filter_complex "
         "[0:v:0]setpts=PTS-STARTPTS,scale=720:480,pad=720:480:0:0,setsar=32/27[v0];[0:a:0]" + sound + "[a0];"
         "[1:v:0]setpts=PTS-STARTPTS,scale=540:480,pad=720:480:90:0,setsar=32/27[v1];[1:a:0]" + sound + "[a1];"
         "[v0][a0][v1][a1]concat=n=2:v=1:a=1[v][a] -map [v] -map [a] -c:v mpeg2video -b:v 3000k -c:a ac3 -b:a 192k "
         "-f dvd"},
        {"/t/wide /t/wide", "-of avi", "join-sound-in-step", ""},
        {"/t/disc4 /t/disc4", "-of mpeg", "join-sound-in-step", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inputs);
        int temporaries = 0;
        const MEncoderPlan plan = joinPlan(c.inputs, c.container, facts, &temporaries);
        EXPECT_EQ(plan.error, "");
        EXPECT_TRUE(plan.mencoder.empty());
        ASSERT_EQ(plan.notes.size(), 1u);
        EXPECT_EQ(plan.notes.front().rfind(c.rule + ": ", 0), 0u) << plan.notes.front();
        if (!c.ffmpeg.empty()) {
            EXPECT_EQ(plan.ffmpeg, split(kHead + c.ffmpeg + " /o/j"));
            EXPECT_EQ(plan.temporaries.size(), std::size_t(temporaries));
        }
    }

    int temporaries = 0;
    MEncoderEnvironment environment = fakeEnvironment(&temporaries);
    environment.inputFacts = facts;
    const MEncoderPlan odd =
        planMEncoderPass(split("encoder /t/odd /t/narrow -of avi -oac copy -ovc copy -o /o/j.avi"), environment);
    EXPECT_EQ(odd.error, "the parts' pictures differ in shape, and their codec (vp9) cannot be encoded again to join them");
    EXPECT_TRUE(odd.ffmpeg.empty());
}

// The engine that writes the output, whose file the pass finishes (an AVI's sound rate, a program
// stream's sound times) and names when it falls short: each road's plan says it.
TEST(MEncoderTranslation, PlanSaysWhichEngineWritesTheOutput)
{
    const struct
    {
        std::string vector;
        MEncoderWriter writer;
    } cases[] = {
        {"/t/a.vob -ovc lavc -oac mp3lame -of avi -o /o/a.avi", MEncoderWriter::MEncoder},
        {"/t/a.vob -ovc lavc -oac lavc -lavcopts acodec=ac3:abitrate=192 -of avi -o /o/a.avi",
         MEncoderWriter::FFmpegAfter},
        {"/t/a.vob -of lavf -lavfopts format=ipod -ovc x264 -oac faac -faacopts br=128 -o /o/a.mp4",
         MEncoderWriter::FFmpegBeside},
        {"/t/a.vob -ovc lavc -oac lavc -lavcopts acodec=ac3 -passlogfile /tmp/HV_1 -of avi -o /dev/null",
         MEncoderWriter::MEncoder},
        {"/t/a.vob -ovc lavc -lavcopts vcodec=mpeg2video -oac copy -of mpeg -mpegopts format=dvd -o /o/a.mpg",
         MEncoderWriter::FFmpegBeside},
        {"/t/a.flv /t/b.flv -of lavf -lavfopts format=flv -oac copy -ovc copy -o /o/j.flv", MEncoderWriter::FFmpegAfter},
        {"dvd://1 -dvd-device /d -ss 2 -ovc copy -oac copy -of mpeg -mpegopts format=dvd:tsaf -aid 0 -o /o/b.mpg",
         MEncoderWriter::TitleReader},
        {"dvd://1 -dvd-device /d -oac copy -ovc lavc -lavcopts vcodec=mpeg2video -of mpeg -mpegopts format=dvd:tsaf "
         "-aid 0 -o /o/p.mpg",
         MEncoderWriter::FFmpegAfter},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vector);
        int temporaries = 0;
        const MEncoderPlan plan = planMEncoderPass(split("encoder " + c.vector), fakeEnvironment(&temporaries));
        EXPECT_EQ(plan.error, "");
        EXPECT_EQ(int(plan.writer), int(c.writer));
    }
}

// What the output is checked against: the length of the part and the streams it must hold.
TEST(MEncoderTranslation, PlanKnowsWhatTheOutputMustHold)
{
    struct Case
    {
        std::string vector;
        double partSeconds;
        bool expectVideo;
        bool expectAudio;
    };
    const Case cases[] = {
        {"dvd://2 -dvd-device /d -ss 2 -endpos 5 -ovc lavc -oac mp3lame -aid 0 -o /o/a.avi", 5, true, true},
        {"dvd://2 -dvd-device /d -ss 2 -ovc lavc -oac mp3lame -aid 0 -o /o/a.avi", 8, true, true},
        {"dvd://2 -dvd-device /d -ss 0:04 -endpos 00:00:30 -ovc lavc -oac mp3lame -o /o/a.avi", 6, true, true},
        {"dvd://1 -dvd-device /d -ovc lavc -oac mp3lame -nosound -o /o/a.avi", 6, true, false},
        {"dvd://1 -dvd-device /d -ovc frameno -of rawaudio -oac mp3lame -aid 0 -o /o/a.mp3", 6, false, true},
        {"dvd://1 -dvd-device /d -endpos 10mb -ovc lavc -oac mp3lame -aid 0 -o /o/a.avi", 6, true, true},
        {"dvd://1 -dvd-device /d -ovc lavc -oac lavc -aid 0 -passlogfile /tmp/HV_1 -o /dev/null", 6, false, false},
        {"/t/a.avi /t/b.avi /t/c.avi -of avi -oac copy -ovc copy -o /o/j.avi", 12, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vector);
        int temporaries = 0;
        const MEncoderPlan plan = planMEncoderPass(split("encoder " + c.vector), fakeEnvironment(&temporaries));
        EXPECT_DOUBLE_EQ(plan.partSeconds, c.partSeconds);
        EXPECT_EQ(plan.expectVideo, c.expectVideo);
        EXPECT_EQ(plan.expectAudio, c.expectAudio);
    }
}

TEST(MEncoderTranslation, VectorsThatCannotRunAreRefused)
{
    int temporaries = 0;
    EXPECT_NE(planMEncoderPass({}, fakeEnvironment(&temporaries)).error, "");
    EXPECT_NE(planMEncoderPass({"encoder"}, fakeEnvironment(&temporaries)).error, "");
    EXPECT_NE(planMEncoderPass(split("encoder dvd://1 -ovc lavc -oac mp3lame"), fakeEnvironment(&temporaries)).error, "");

    // An intermediate is needed but no temporary folder can be made.
    MEncoderEnvironment noTemporaries = fakeEnvironment(&temporaries);
    noTemporaries.temporaryPath = [](const std::string &) { return std::string(); };
    const MEncoderPlan plan = planMEncoderPass(
        split("encoder dvd://1 -dvd-device /d -ovc lavc -oac faac -of lavf -lavfopts format=ipod -o /o/a.mp4"), noTemporaries);
    EXPECT_NE(plan.error, "");
}

TEST(MEncoderTranslation, TimeValues)
{
    const std::pair<const char *, double> cases[] = {
        {"90", 90}, {"0", 0}, {"1:30", 90}, {"00:01:30.5", 90.5}, {"2.5", 2.5},
        {"10mb", -1}, {"", -1}, {"-3", -1}, {"1::2", -1},
    };
    for (const auto &[text, seconds] : cases)
        EXPECT_DOUBLE_EQ(mencoderTimeValue(text), seconds) << text;
}

// Rules that only save time: what goes is what changes no picture.
TEST(MEncoderTranslation, TimeSavingRulesKeepEveryWordThatChangesThePicture)
{
    struct Case
    {
        std::string vector;
        unsigned processors;
        std::string mencoder;
    };
    const std::string tail = " -ovc lavc -nosound -o /o/a.avi";
    const Case cases[] = {
        {"/t/a.mpg -vf eq2" + tail, 0, "/t/a.mpg" + tail},
        {"/t/a.mpg -vf scale=320:-2,eq2=1.0:1:0:1:1:1:1:0.5,harddup" + tail, 0, "/t/a.mpg -vf scale=320:-2,harddup" + tail},
        {"/t/a.mpg -vf eq2=1:1.2:0:1,harddup" + tail, 0, "/t/a.mpg -vf eq2=1:1.2:0:1,harddup" + tail},
        {"/t/a.mpg -vf eq2=1:1:0.1,eq2=1:1:0:1" + tail, 0, "/t/a.mpg -vf eq2=1:1:0.1" + tail},
        {"/t/a.mpg -vf eq2=1:1:0:1:1:0.9,eq2=x" + tail, 0, "/t/a.mpg -vf eq2=1:1:0:1:1:0.9,eq2=x" + tail},
        {"/t/a.mpg" + tail, 8, "/t/a.mpg" + tail},
        // Xvid writes the same pictures on any number of threads: more than four only cost.
        {"/t/a.mpg -ovc xvid -xvidencopts bitrate=3000:autoaspect:threads=8 -nosound -o /o/a.avi", 8,
         "/t/a.mpg -ovc xvid -xvidencopts bitrate=3000:autoaspect:threads=4 -nosound -o /o/a.avi"},
        {"/t/a.mpg -ovc xvid -xvidencopts threads=16:bitrate=3000 -nosound -o /o/a.avi", 16,
         "/t/a.mpg -ovc xvid -xvidencopts threads=4:bitrate=3000 -nosound -o /o/a.avi"},
        {"/t/a.mpg -ovc xvid -xvidencopts bitrate=3000:threads=2 -nosound -o /o/a.avi", 8,
         "/t/a.mpg -ovc xvid -xvidencopts bitrate=3000:threads=2 -nosound -o /o/a.avi"},
        // lavc's MPEG-4 and MPEG-2 on one thread cost least; their slices change only the bits.
        {"/t/a.mpg -ovc lavc -lavcopts vcodec=mpeg4:threads=8 -nosound -o /o/a.avi", 8,
         "/t/a.mpg -ovc lavc -lavcopts vcodec=mpeg4:threads=1 -nosound -o /o/a.avi"},
        {"/t/a.mpg -ovc lavc -lavcopts vcodec=mpeg2video:vbitrate=5000:threads=4:vb_strategy=1 -nosound -o /o/a.mpg", 4,
         "/t/a.mpg -ovc lavc -lavcopts vcodec=mpeg2video:vbitrate=5000:threads=1:vb_strategy=1 -nosound -o /o/a.mpg"},
        // No other lavc codec was measured, and x264's threads change its rate control: their
        // counts are the builder's.
        {"/t/a.mpg -ovc lavc -lavcopts vcodec=wmv2:threads=8 -nosound -o /o/a.avi", 8,
         "/t/a.mpg -ovc lavc -lavcopts vcodec=wmv2:threads=8 -nosound -o /o/a.avi"},
        {"/t/a.mpg -ovc x264 -x264encopts crf=22:threads=auto -nosound -o /o/a.avi", 8,
         "/t/a.mpg -ovc x264 -x264encopts crf=22:threads=auto -nosound -o /o/a.avi"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vector);
        int temporaries = 0;
        MEncoderEnvironment environment = fakeEnvironment(&temporaries, false);
        environment.processors = c.processors;
        const MEncoderPlan plan = planMEncoderPass(split("encoder " + c.vector), environment);
        EXPECT_EQ(plan.mencoder, split(c.mencoder));
    }
}
