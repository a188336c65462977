// A pass that reads a DVD title reads it through ffmpeg from the title's copy: what the builders'
// vectors become, mencoder's words, ffmpeg's reading of the copy and the copy itself.
#include "FakeDvdDisc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
using Words = std::vector<std::string>;
using fakedvd::split;

std::string joinedWords(const Words &words)
{
    std::string text;
    for (const std::string &w : words)
        text += (text.empty() ? "" : " ") + w;
    return text;
}

// The disc of FakeDvdDisc.h.
MEncoderEnvironment disc(int *temporaries)
{
    MEncoderEnvironment e;
    e.dvdTitle = [](const std::string &device, int title, double start, const std::string &) {
        return fakedvd::title(device, title, start);
    };
    e.temporaryPath = fakedvd::temporaryPaths(temporaries);
    return e;
}

// The same disc, its titles a minute long.
MEncoderEnvironment discOfMinuteTitles(int *temporaries)
{
    MEncoderEnvironment e = disc(temporaries);
    auto title = e.dvdTitle;
    e.dvdTitle = [title](const std::string &device, int n, double start, const std::string &ifo) {
        MEncoderDvdTitle t = title(device, n, start, ifo);
        t.seconds = 60;
        return t;
    };
    return e;
}


// The disc of minute titles, each title's facts changed by adjust (given the span's start) as
// the rule reads them.
MEncoderEnvironment discWithFacts(int *temporaries, const std::function<void(MEncoderDvdTitle &, double)> &adjust)
{
    MEncoderEnvironment e = discOfMinuteTitles(temporaries);
    const auto title = e.dvdTitle;
    e.dvdTitle = [title, adjust](const std::string &device, int n, double start, const std::string &ifo) {
        MEncoderDvdTitle t = title(device, n, start, ifo);
        adjust(t, start);
        return t;
    };
    return e;
}

// Where a copy's words put the first frame of the sound they lead by silence (seconds of its
// clock), -1 where they lead none.
double silenceAheadFirst(const std::string &words)
{
    const std::size_t at = words.find("--silence-ahead 128:");
    return at == std::string::npos ? -1 : std::stod(words.substr(at + 20));
}

} // namespace

const std::string kHead = "-nostdin -hide_banner -nostats -v error -progress pipe:1 -y -copyts -i /tmp/t/part2.vob ";
// Pictures handed on decoded are decoded on one thread, which outpaces every encoder after it.
const std::string kDecodingHead =
    "-nostdin -hide_banner -nostats -v error -progress pipe:1 -y -threads 1 -copyts -i /tmp/t/part2.vob ";
// A copied picture is timed by the reader where the disc stamps it not.
const std::string kCopiedHead =
    "-nostdin -hide_banner -nostats -v error -progress pipe:1 -y -fflags +genpts -copyts -i /tmp/t/part2.vob ";
const std::string kDecoded = "-map 0:v:0 -c:v rawvideo -fps_mode cfr ";
// A decoded sound's frame follows on from the one before it where its stamp alone is a frame off,
// from where the span starts.
const std::string kSoundAt0 = "-c:a:0 pcm_s16le -filter:a:0 "
                              "asetpts=0*(st(3\\,if(eq(N\\,0)+gt(abs(abs(T-ld(0))-S/SR)\\,0.001)+ld(2)*lt(abs((T-ld(0))-l"
                              "d(1))\\,0.001)\\,T\\,ld(0)))+st(2\\,lt(ld(3)\\,T-0.001)+gt(ld(3)\\,T+0.001))+st(1\\,(T-ld("
                              "0)))+st(0\\,ld(3)+S/SR))+ld(3)/TB"
                              ",aresample=async=1:min_hard_comp=0.005:first_pts=";
// Where the sound is looked for to the span's end (no frame of it near the cut), a stream of
// silence of the span's length, from its first picture, follows a decoded sound handed on: the
// engine takes it where the span holds none of the disc's sound.
std::string silenceInput(const std::string &at, const std::string &seconds)
{
    return "-itsoffset " + at + " -f lavfi -i anullsrc=r=48000:cl=stereo:d=" + seconds + " ";
}
const std::string kSilenceAfter = " -map 1:a:0 -c:a:1 pcm_s16le";
// A span of a given length has its sound last it (silence after a sound that stops within it);
// one to the title's end has its sound end where the disc's does.
std::string padded(const std::string &seconds)
{
    return ",apad=whole_dur=" + seconds;
}

// ffmpeg draws sub-picture stream 2 onto the picture it decodes, in the title set's colours.
const std::string kDrawnHead = "-nostdin -hide_banner -nostats -v error -progress pipe:1 -y -ifo_palette /tmp/t/part1.ifo "
                               "-threads 1 -copyts -i /tmp/t/part2.vob ";
const std::string kDrawn = "-filter_complex [0:v:0][0:i:0x22]overlay=eof_action=pass[picture] -map [picture] "
                           "-c:v rawvideo -fps_mode cfr ";

// What each kind of vector becomes: mencoder's words (reading the NUT stream ffmpeg writes), the
// ffmpeg that finishes the output after it, ffmpeg's reading of the title's copy, and the span
// the copy holds.
TEST(DvdTitleReadRule, VectorsReadTheTitleThroughFFmpeg)
{
    struct Case
    {
        const char *what;
        std::string vector;
        std::string mencoder;
        std::string finish;
        std::string reader;
        double from, until;   // the copy's span of the title
        long copiedBytes;     // the copied sound's rate given to the AVI, 0: none
        std::string ac3Frames = "";   // the copy program's words that write the AC-3 frames, "": none
    };
    const Case cases[] = {
        {"a whole title, its sound encoded: decoded sound from the first picture",
         "dvdnav://2 -dvd-device /d -ss 0 -ovc lavc -lavcopts vcodec=mpeg4 -oac mp3lame -aid 0 -of avi -o /o/a.avi -endpos 10",
         "/tmp/t/part3.nut -ovc lavc -lavcopts vcodec=mpeg4 -oac mp3lame -of avi -o /o/a.avi -demuxer lavf -noskip "
         "-aspect 4:3 -mc 0 -audio-preload 0",
         "", kDecodingHead + kDecoded + "-map 0:i:0x80? " + kSoundAt0 + "25920 -ss 0.54 -f nut /tmp/t/part3.nut", 0, 0, 0},
        {"a trim of the second track (MPEG audio): the span cut on the title's clock",
         "dvdnav://2 -dvd-device /d -ss 2 -ovc lavc -lavcopts vcodec=mpeg4 -oac mp3lame -aid 1 -of avi -o /o/a.avi -endpos 3",
         "/tmp/t/part3.nut -ovc lavc -lavcopts vcodec=mpeg4 -oac mp3lame -of avi -o /o/a.avi -demuxer lavf -noskip "
         "-aspect 4:3 -mc 0 -audio-preload 0",
         "", kDecodingHead + kDecoded + "-map 0:i:0x1c0? " + kSoundAt0 + "121920" + padded("3")
             + " -ss 2.54 -t 3 -f nut /tmp/t/part3.nut", 1, 6, 0},
        {"a trim to the title's end with the second subtitle track (stream 2), from the one on screen: drawn by "
         "ffmpeg",
         "dvdnav://2 -dvd-device /d -ss 3 -ovc lavc -oac mp3lame -aid 0 -sid 1 -spualign 0 -subpos 100 -of avi -o /o/a.avi "
         "-endpos 7",
         "/tmp/t/part3.nut -ovc lavc -oac mp3lame -spualign 0 -subpos 100 -of avi -o /o/a.avi -demuxer lavf -noskip "
         "-aspect 4:3 -mc 0 -audio-preload 0",
         "", kDrawnHead + kDrawn + "-map 0:i:0x80? " + kSoundAt0 + "169920 -ss 3.54 -f nut /tmp/t/part3.nut", 0, 0, 0},
        {"a title that turns its second subtitle track on itself",
         "dvdnav://5 -dvd-device /d -ss 0 -ovc lavc -oac mp3lame -aid 0 -of avi -o /o/a.avi",
         "/tmp/t/part3.nut -ovc lavc -oac mp3lame -of avi -o /o/a.avi -demuxer lavf -noskip -aspect 4:3 -mc 0 "
         "-audio-preload 0",
         "", kDrawnHead + kDrawn + "-map 0:i:0x80? " + kSoundAt0 + "25920 -ss 0.54 -f nut /tmp/t/part3.nut", 0, 0, 0},
        {"forced subtitles only, with a copied sound's lead: ffmpeg draws the forced units, the picture ends in its "
         "graph",
         "dvdnav://1 -dvd-device /d -ss 2 -of avi -ovc xvid -xvidencopts bitrate=3000 -oac copy -aid 0 -sid 1 "
         "-forcedsubsonly -o /o/x.avi -endpos 3",
         "/tmp/t/part3.nut -of avi -ovc xvid -xvidencopts bitrate=3000 -oac copy -o /o/x.avi -demuxer lavf -noskip "
         "-aspect 4:3 -mc 0",
         "",
         "-nostdin -hide_banner -nostats -v error -progress pipe:1 -y -ifo_palette /tmp/t/part1.ifo -forced_subs_only 1 "
         "-threads 1 -copyts -i /tmp/t/part2.vob -filter_complex [0:v:0][0:i:0x22]overlay=eof_action=pass,trim=end=5.54[picture] "
         "-map [picture] -c:v rawvideo -fps_mode cfr -map 0:i:0x80? -c:a:0 copy -ss 2.535 -t 3.005 -f nut "
         "/tmp/t/part3.nut",
         0, 6, 24000},
        {"the main title backup of a trim with a subtitle: the sub-picture stream copied beside the picture",
         "dvdnav://2 -dvd-device /d -ss 3 -ovc copy -oac copy -of mpeg -mpegopts format=dvd:tsaf -aid 0 -sid 1 "
         "-o /o/b.mpg -endpos 2",
         "", "",
         kHead + "-map 0:v:0 -c:v mpeg2video -b:v 4052k -maxrate 8500k -bufsize 1835k -g 12 -map 0:i:0x80? -c:a:0 copy "
             "-map 0:i:0x22? -c:s copy -ss 3.5005 -t 2.0395 -filter:v trim=end=5.54 -output_ts_offset -3.54 -f dvd /o/b.mpg",
         0, 6, 0},
        {"the main title backup of a whole title: ffmpeg copies the streams with their times",
         "dvdnav://1 -dvd-device /d -ss 0 -ovc copy -oac copy -of mpeg -mpegopts format=dvd:tsaf -aid 0 -o /o/b.mpg", "",
         "", kCopiedHead + "-map 0:v:0 -c:v copy -map 0:i:0x80? -c:a:0 copy -output_ts_offset -0.54 -f dvd /o/b.mpg", 0, 0, 0},
        {"the main title backup of a trim: the picture encoded from the trim's, the sound's frame before it kept; cut "
         "just short of a picture early, where the encoder, which times its pictures in whole pictures from the cut, "
         "puts the first picture a picture after the cut's start",
         "dvdnav://1 -dvd-device /d -ss 2 -ovc copy -oac copy -of mpeg -mpegopts format=dvd:tsaf -aid 0 -o /o/b.mpg "
         "-endpos 3",
         "", "",
         kHead + "-map 0:v:0 -c:v mpeg2video -b:v 4052k -maxrate 8500k -bufsize 1835k -g 12 -map 0:i:0x80? -c:a:0 copy "
             "-ss 2.5005 -t 3.0395 -filter:v trim=end=5.54 -output_ts_offset -2.54 -f dvd /o/b.mpg",
         1, 6, 0},
        {"copied AC-3 into an AVI: its frame 5 ms before the trim kept, its true rate given",
         "dvdnav://1 -dvd-device /d -ss 2 -of avi -ovc xvid -xvidencopts bitrate=3000 -oac copy -aid 0 -o /o/x.avi "
         "-endpos 3",
         "/tmp/t/part3.nut -of avi -ovc xvid -xvidencopts bitrate=3000 -oac copy -o /o/x.avi -demuxer lavf -noskip "
         "-aspect 4:3 -mc 0",
         "", kDecodingHead + kDecoded + "-map 0:i:0x80? -c:a:0 copy -ss 2.535 -t 3.005 -filter:v trim=end=5.54 -f nut /tmp/t/part3.nut", 1, 6, 24000},
        {"copied MPEG audio whose frame starts 20 ms before the trim: its next frame, placed 4 ms in",
         "dvdnav://1 -dvd-device /d -ss 2 -of avi -ovc xvid -xvidencopts bitrate=3000 -oac copy -aid 1 -o /o/x.avi "
         "-endpos 3",
         "/tmp/t/part3.nut -of avi -ovc xvid -xvidencopts bitrate=3000 -oac copy -o /o/x.avi -audio-delay 0.004 "
         "-demuxer lavf -noskip -aspect 4:3 -mc 0",
         "", kDecodingHead + kDecoded + "-map 0:i:0x1c0? -c:a:0 copy -ss 2.54 -t 3 -f nut /tmp/t/part3.nut", 1, 6, 24000},
        {"sound alone of AC-3: the copy program writes the disc's frames from the span's first picture, placed "
         "by whole frames; neither ffmpeg nor mencoder reads the title",
         "dvdnav://1 -dvd-device /d -ss 1 -ovc frameno -of rawaudio -oac copy -aid 0 -o /o/m.ac3", "", "", "", 0, 0, 0,
         "ac3 /tmp/t/part2.vob 128 1.540000 0.000000 /o/m.ac3"},
        {"sound alone of AC-3, trimmed: the frames of the span's length",
         "dvdnav://1 -dvd-device /d -ss 2 -ovc frameno -of rawaudio -oac copy -aid 0 -o /o/m.ac3 -endpos 3", "", "", "",
         1, 6, 0, "ac3 /tmp/t/part2.vob 128 2.540000 3.000000 /o/m.ac3"},
        {"sound alone of MPEG audio: decoded in place, encoded as AC-3 at the encoder's rate",
         "dvdnav://1 -dvd-device /d -ss 1 -ovc frameno -of rawaudio -oac copy -aid 1 -o /o/m.ac3",
         "/tmp/t/part3.nut -ovc frameno -of avi -oac pcm -o /tmp/t/part4.avi -demuxer lavf -noskip -aspect 4:3 "
         "-audio-preload 0",
         "-nostdin -hide_banner -nostats -v error -progress pipe:1 -y -i /tmp/t/part4.avi -map 0:a:0 -vn -c:a ac3 "
         "-b:a 192k -f ac3 /o/m.ac3",
         kCopiedHead + "-map 0:v:0 -c:v copy -map 0:i:0x1c0? " + kSoundAt0 + "73920 -ss 1.54 -f nut /tmp/t/part3.nut",
         0, 0, 0},
        {"copied sound into a program stream: the picture through mencoder, cut at its first picture, the sound "
         "as the title times it, its frame 5 ms before the first picture kept",
         "dvdnav://1 -dvd-device /d -oac copy -channels 2 -ovc lavc -of mpeg -mpegopts format=dvd:tsaf "
         "-lavcopts vcodec=mpeg2video -aid 0 -o /o/p.mpg",
         "/tmp/t/part5.nut -channels 2 -ovc lavc -of lavf -lavcopts vcodec=mpeg2video -o /tmp/t/part4.nut -nosound "
         "-lavfopts format=nut -demuxer lavf -noskip -aspect 4:3",
         "-nostdin -hide_banner -nostats -v error -progress pipe:1 -y -i /tmp/t/part4.nut -itsoffset "
         "-0.005 -i /tmp/t/part3.nut -map 0:v:0 -map 1:a -c copy -bsf:v setts=pts=PTS-STARTPTS:dts=DTS-STARTPTS "
         "-copyts -f dvd /o/p.mpg",
         kDecodingHead + kDecoded + "-ss 0.54 -f nut /tmp/t/part5.nut -map 0:i:0x80? -c:a:0 copy -ss 0.535 -f nut "
             "/tmp/t/part3.nut",
         0, 0, 0},
        {"no sound",
         "dvdnav://2 -dvd-device /d -of lavf -lavfopts format=ipod -ovc x264 -x264encopts bitrate=800 -oac faac "
         "-faacopts br=128:mpeg=4:object=2:raw -nosound -o /o/n.mp4",
         "/tmp/t/part3.nut -of lavf -lavfopts format=ipod -ovc x264 -x264encopts bitrate=800 -nosound -o /o/n.mp4 "
         "-demuxer lavf -noskip -aspect 4:3",
         "", kDecodingHead + kDecoded + "-ss 0.54 -f nut /tmp/t/part3.nut", 0, 0, 0},
        {"deinterlaced: by ffmpeg as it decodes the picture, which keeps the last one; the 16:9 title scaled to a "
         "height as wide as its shape makes it",
         "dvdnav://2 -dvd-device /wide -ss 0 -ovc lavc -vf yadif=0,scale=-2:720,harddup -oac mp3lame -aid 0 -of avi "
         "-o /o/a.avi",
         "/tmp/t/part3.nut -ovc lavc -vf scale=1280:720,harddup -oac mp3lame -of avi -o /o/a.avi -demuxer lavf "
         "-noskip -aspect 16:9 -mc 0 -audio-preload 0",
         "",
         kDecodingHead + kDecoded
             + "-map 0:i:0x80? " + kSoundAt0 + "25920 -ss 0.54 -filter:v yadif=0 -f nut /tmp/t/part3.nut",
         0, 0, 0},
        {"deinterlaced with the subtitle drawn: before it is drawn; a trim's picture ending with the span",
         "dvdnav://2 -dvd-device /d -ss 2 -of avi -ovc xvid -vf yadif=0 -oac copy -aid 0 -sid 1 -o /o/x.avi -endpos 3",
         "/tmp/t/part3.nut -of avi -ovc xvid -oac copy -o /o/x.avi -demuxer lavf -noskip -aspect 4:3 -mc 0",
         "",
         kDrawnHead + "-filter_complex [0:v:0]yadif=0[plain];[plain][0:i:0x22]overlay=eof_action=pass,trim=end=5.54"
             "[picture] -map [picture] -c:v rawvideo -fps_mode cfr -map 0:i:0x80? -c:a:0 copy -ss 2.535 -t 3.005 -f nut "
             "/tmp/t/part3.nut",
         0, 6, 24000},
        {"a length by size is mencoder's to keep",
         "dvdnav://1 -dvd-device /d -endpos 10mb -ovc lavc -oac mp3lame -aid 0 -o /o/a.avi",
         "/tmp/t/part3.nut -endpos 10mb -ovc lavc -oac mp3lame -o /o/a.avi -demuxer lavf -noskip -aspect 4:3 -mc 0 "
         "-audio-preload 0",
         "", kDecodingHead + kDecoded + "-map 0:i:0x80? " + kSoundAt0 + "25920 -ss 0.54 -f nut /tmp/t/part3.nut", 0, 0, 0},
        {"a whole title that starts without sound: ffmpeg looks for the sound to the span's end (10 s) and a "
         "second more, and holds the pictures until its first frame",
         "dvdnav://2 -dvd-device /silentstart -ss 0 -ovc lavc -oac mp3lame -aid 0 -of avi -o /o/a.avi",
         "/tmp/t/part3.nut -ovc lavc -oac mp3lame -of avi -o /o/a.avi -demuxer lavf -noskip -aspect 4:3 -mc 0 "
         "-audio-preload 0",
         "", "-nostdin -hide_banner -nostats -v error -progress pipe:1 -y -analyzeduration 11000000 -probesize 13860000 "
             "-threads 1 -copyts -i /tmp/t/part2.vob " + silenceInput("0.54", "10") + kDecoded + "-map 0:i:0x80? " + kSoundAt0
             + "25920" + kSilenceAfter + " -ss 0.54 -max_muxing_queue_size 458 -max_interleave_delta 0 -f nut "
             "/tmp/t/part3.nut", 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int temporaries = 0;
        const MEncoderPlan plan = planMEncoderPass(split("encoder " + c.vector), disc(&temporaries));
        EXPECT_EQ(plan.error, "");
        EXPECT_EQ(joinedWords(plan.mencoder), c.mencoder);
        EXPECT_EQ(joinedWords(plan.ffmpeg), c.finish);
        EXPECT_EQ(joinedWords(plan.titleRead.ffmpeg), c.reader);
        EXPECT_EQ(joinedWords(plan.titleRead.ac3Frames), c.ac3Frames);
        EXPECT_EQ(plan.titleRead.copy.device, mencoderOptionValue(split(c.vector), "-dvd-device"));
        EXPECT_EQ(plan.titleRead.copy.copyPath, "/tmp/t/part2.vob");
        EXPECT_DOUBLE_EQ(plan.titleRead.copy.fromSeconds, c.from);
        EXPECT_DOUBLE_EQ(plan.titleRead.copy.untilSeconds, c.until);
        EXPECT_EQ(plan.copiedSoundBytesPerSecond, c.copiedBytes);
        // The engine that writes the output: ffmpeg reading the copy where no mencoder runs.
        EXPECT_EQ(plan.writer, c.mencoder.empty()  ? MEncoderWriter::TitleReader
                               : c.finish.empty() ? MEncoderWriter::MEncoder
                                                  : MEncoderWriter::FFmpegAfter);
        // The copy and ffmpeg's stream are FIFOs in the temporary folder, gone after the pass.
        EXPECT_EQ(plan.temporaries.size(), std::size_t(temporaries));
    }
}

// A subtitle shown on the title's pictures needs the sub-picture that is on screen when the span
// starts: the copy starts well before it, and announces the stream so that ffmpeg finds it
// before it first comes up.
TEST(DvdTitleReadRule, ASubtitleDrawnReadsFromWellBeforeTheSpan)
{
    const MEncoderPlan plan = planMEncoderPass(
        split("encoder dvdnav://2 -dvd-device /d -ss 40 -ovc lavc -oac mp3lame -aid 0 -sid 2 -of avi -o /o/a.avi -endpos 5"),
        [] {
            int count = 0;
            MEncoderEnvironment e = discOfMinuteTitles(&count);
            e.temporaryPath = [](const std::string &extension) { return "/tmp/t/x" + extension; };
            return e;
        }());
    EXPECT_DOUBLE_EQ(plan.titleRead.copy.fromSeconds, 10);
    EXPECT_DOUBLE_EQ(plan.titleRead.copy.untilSeconds, 46);
    EXPECT_EQ(plan.titleRead.copy.announce, std::vector<int>{3});
}

// A sound looked for only part of the way (half a minute of a longer span) may come after the look:
// no stream of silence stands in for it; the copy puts silence where the sound has none instead,
// from its start, so that the look finds the stream however far in the sound comes back. A span
// the look reaches the end of has the stream of silence where no sound is found, and no such copy.
TEST(DvdTitleReadRule, ASoundLookedForPartOfTheWayHasTheCopysSilence)
{
    int count = 0;
    const MEncoderEnvironment e = discOfMinuteTitles(&count);
    const MEncoderPlan plan = planMEncoderPass(
        split("encoder dvdnav://2 -dvd-device /silentstart -ss 0 -ovc lavc -oac mp3lame -aid 0 -of avi -o /o/a.avi"), e);
    const std::string reader = joinedWords(plan.titleRead.ffmpeg);
    EXPECT_NE(reader.find("-analyzeduration 31000000 "), std::string::npos) << reader;
    EXPECT_EQ(reader.find("anullsrc"), std::string::npos) << reader;
    EXPECT_EQ(reader.find("-map 1:"), std::string::npos) << reader;
    EXPECT_TRUE(plan.titleRead.fillsSoundGaps);

    const MEncoderPlan part = planMEncoderPass(
        split("encoder dvdnav://2 -dvd-device /silentstart -ss 0 -endpos 20 -ovc lavc -oac mp3lame -aid 0 -of avi -o /o/a.avi"), e);
    EXPECT_NE(joinedWords(part.titleRead.ffmpeg).find("anullsrc"), std::string::npos) << joinedWords(part.titleRead.ffmpeg);
    EXPECT_FALSE(part.titleRead.fillsSoundGaps);
}

// Where the title's facts tell where its sound starts and ends (its first frame after the cut, or
// where the title's sound first sounds and where it stops), the reader follows them: it looks
// into the copy as far as a sound that starts later in the span (however far that is), reads none
// of a sound that has no packet in the span (the silence alone is handed on), and has the sound of
// a span to the title's end that stops before its picture last to it. The words of a sound at the
// cut stay as they are (the cases above).
TEST(DvdTitleReadRule, TheTitlesFactsTellWhereItsSoundIs)
{
    struct Case
    {
        const char *what;
        std::string vector;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::string mp3 = " -ovc lavc -oac mp3lame -aid 0 -of avi -o /o/a.avi";
    const Case cases[] = {
        {"a whole title whose sound starts 35 s in: looked for to there and a second more, the pictures held in "
         "the order of their times",
         "dvdnav://2 -dvd-device /latestart -ss 0" + mp3,
         {"-analyzeduration 36000000 ", "-map 0:i:0x80? ", "anullsrc=r=48000:cl=stereo:d=60 ", "-map 1:a:0 -c:a:1 ",
          "-max_interleave_delta 0 "},
         {}},
        {"a trim that starts 5 s before that sound: looked for 5 s into it, reading the disc from the copy's start "
         "a second before, for as long a time as from the title's start (a copy may start there)",
         "dvdnav://2 -dvd-device /latestart -ss 30 -endpos 10" + mp3,
         {"-analyzeduration 36000000 -probesize 8820000 ", "-map 0:i:0x80? ", "anullsrc=r=48000:cl=stereo:d=10 ", "-map 1:a:0 -c:a:1 "},
         {}},
        {"a trim that ends before it: the silence alone, nothing looked for",
         "dvdnav://2 -dvd-device /latestart -ss 10 -endpos 10" + mp3,
         {"anullsrc=r=48000:cl=stereo:d=10 ", "-map 1:a:0 -c:a:0 pcm_s16le "},
         {"-analyzeduration", "0:i:0x80", "-max_interleave_delta"}},
        {"a trim after a sound that stops 5 s before the title's end: the silence alone",
         "dvdnav://2 -dvd-device /earlyend -ss 56" + mp3,
         {"anullsrc=r=48000:cl=stereo:d=4 ", "-map 1:a:0 -c:a:0 pcm_s16le "},
         {"-analyzeduration", "0:i:0x80"}},
        {"a first frame the facts found 20 s after the cut: looked for as far",
         "dvdnav://2 -dvd-device /farframe -ss 0" + mp3,
         {"-analyzeduration 21000000 ", "-map 0:i:0x80? ", "-max_interleave_delta 0 "},
         {}},
        {"a trim that ends before it: the silence alone", "dvdnav://2 -dvd-device /farframe -ss 10 -endpos 5" + mp3,
         {"anullsrc=r=48000:cl=stereo:d=5 ", "-map 1:a:0 -c:a:0 pcm_s16le "},
         {"-analyzeduration", "0:i:0x80"}},
        {"that title whole: its sound lasts the title", "dvdnav://2 -dvd-device /earlyend -ss 0" + mp3,
         {",apad=whole_dur=60 -ss 0.54 -f nut "},
         {"-analyzeduration", "anullsrc"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int count = 0;
        const MEncoderPlan plan = planMEncoderPass(split("encoder " + c.vector), discOfMinuteTitles(&count));
        EXPECT_EQ(plan.error, "");
        const std::string reader = joinedWords(plan.titleRead.ffmpeg) + " ";
        for (const std::string &word : c.present)
            EXPECT_NE(reader.find(word), std::string::npos) << word << " in " << reader;
        for (const std::string &word : c.absent)
            EXPECT_EQ(reader.find(word), std::string::npos) << word << " in " << reader;
    }
}

// A sound that starts later in the span is announced by the copy, told where the facts found it
// (seconds of the title): ffmpeg then finds it at once and hands the pictures before it on as they
// come. A sound at the cut is announced by nothing; the copy's silence follows the pictures only
// where it falls silent within the copy (a long silent cell mencoder would not wait through).
TEST(DvdTitleReadRule, ASoundThatStartsLaterIsAnnouncedByTheCopy)
{
    struct Case
    {
        const char *vector;
        bool announced;
        double startsAt;
    };
    const std::string mp3 = " -ovc lavc -oac mp3lame -aid 0 -of avi -o /o/a.avi";
    const Case cases[] = {
        {"dvdnav://2 -dvd-device /latestart -ss 0", true, 35},
        {"dvdnav://2 -dvd-device /latestart -ss 30 -endpos 10", true, 35},
        {"dvdnav://2 -dvd-device /farframe -ss 0", true, 20},
        {"dvdnav://2 -dvd-device /d -ss 10 -endpos 10", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vector);
        int count = 0;
        const MEncoderPlan plan = planMEncoderPass(split(std::string("encoder ") + c.vector + mp3), discOfMinuteTitles(&count));
        ASSERT_EQ(plan.error, "");
        // A decoded sound's silences are filled in any case: one at the cut falls silent within
        // the copy only, whose end ffmpeg pads.
        EXPECT_TRUE(plan.titleRead.fillsSoundGaps);
        EXPECT_EQ(plan.titleRead.copy.silenceWithin, !c.announced);
        const std::vector<DvdSoundStart> &starts = plan.titleRead.copy.soundStarts;
        if (!c.announced) {
            EXPECT_TRUE(starts.empty());
            continue;
        }
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].soundId, 128);
        EXPECT_NEAR(starts[0].seconds, c.startsAt, 0.001);
        DvdCopyRequest request = plan.titleRead.copy;
        request.silenceMaker = "/usr/bin/ffmpeg";
        const std::string words = joinedWords(dvdCopyArguments(request)) + " ";
        EXPECT_NE(words.find("--sound-start 128:" + std::to_string(int(c.startsAt))), std::string::npos) << words;
    }
}

// An AVI keeps no sound times: mencoder lays the copied frames end to end from the first ffmpeg
// hands it. The copy leads the sound by silent frames from its start, in the sound's frames'
// step, and the AVI's sound is placed where the first of them that ffmpeg keeps starts: a frame
// step at most after the part's first picture, however far in the disc's sound starts (two frames
// ahead of it put the whole sound seconds early; a sound a second in, announced by the copy, came
// a second early and the output was kept). A sound that sounds from the cut needs no silence
// ahead of it. A part's sound ends with its last whole frame. The copy is told its reader keeps no
// sound times.
TEST(DvdTitleReadRule, AnAvisCopiedSoundIsLedBySilenceFromThePartsStart)
{
    struct Case
    {
        const char *what;
        std::string vector;
        double start;            // the span's start, as the vector's -ss tells it
        double firstFrame;       // seconds after the cut, where the sound's first frame starts
        bool later;              // found further in than the facts' look about the cut
        const char *delay;       // mencoder's -audio-delay, "": none
        long frames;             // the part's frames of sound, 0: not bounded
        bool led = true;         // the copy leads the sound by silence (it starts a frame or more in)
    };
    const std::string avi = " -of avi -ovc xvid -xvidencopts bitrate=3000 -oac copy -aid 0 -o /o/x.avi";
    const Case cases[] = {
        {"a sound 35 s into the title, whole", "dvdnav://2 -dvd-device /d -ss 0", 0, 35.005, true, "0.029", 0},
        {"a sound 1 s into a part of 6 s", "dvdnav://2 -dvd-device /d -ss 4 -endpos 6", 4, 1.009, false, "0.017", 186},
        {"a sound whose first frame is on the frames' step from the cut", "dvdnav://2 -dvd-device /d -ss 4 -endpos 6",
         4, 0.96, false, "", 187},
        {"a sound that has a frame 27 ms after the cut: no silence ahead of it",
         "dvdnav://2 -dvd-device /d -ss 2 -endpos 3", 2, 0.027, false, "0.027", 92, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int count = 0;
        const MEncoderEnvironment e = discWithFacts(&count, [c](MEncoderDvdTitle &t, double start) {
            t.soundFrameSeconds = {0.032, 0.024};
            t.soundFramesBefore = {-1, -1};
            t.soundLaterFrames = {-1, -1};
            (c.later ? t.soundLaterFrames : t.soundCutTimes)[0] = t.cutTime + c.firstFrame;
            if (c.later) {
                t.soundCutTimes[0] = -1;
                t.soundStartsAfter = {start + c.firstFrame, start + c.firstFrame};
            }
        });
        const MEncoderPlan plan = planMEncoderPass(split("encoder " + c.vector + avi), e);
        ASSERT_EQ(plan.error, "");
        EXPECT_TRUE(plan.titleRead.fillsSoundGaps);
        EXPECT_EQ(plan.titleRead.copy.silenceAheadId, c.led ? 128 : -1);
        EXPECT_EQ(mencoderOptionValue(plan.mencoder, "-audio-delay"), c.delay);
        const Words &reader = plan.titleRead.ffmpeg;
        const auto frames = std::find(reader.begin(), reader.end(), "-frames:a:0");
        EXPECT_EQ(frames == reader.end() ? 0 : std::stol(*(frames + 1)), c.frames);
        EXPECT_EQ(plan.copiedSoundBytesPerSecond, 24000);
        DvdCopyRequest request = plan.titleRead.copy;
        request.silenceMaker = "/usr/bin/ffmpeg";
        const std::string words = joinedWords(dvdCopyArguments(request));
        // Its silences are filled to the nearer whole frame.
        EXPECT_NE(words.find("--sound untimed"), std::string::npos) << words;
        if (!c.led) {
            EXPECT_EQ(words.find("--silence-ahead"), std::string::npos) << words;
            continue;
        }
        // Told where the sound's first frame lies on the copy's clock, whose step the silence keeps.
        EXPECT_NEAR(silenceAheadFirst(words), fakedvd::title("/d", 2, c.start).cutTime + c.firstFrame, 1e-6) << words;
    }
}

// A part that holds none of the sound it copies into an AVI (a part wholly in a silent last cell):
// the copy makes silence in the sound's own frames from the part's first picture on, as long as
// the part (the AVI had no sound at all, or a track without a frame). Only where the facts looked
// from the cut: they know where the sound starts, and found no frame of it from the cut on.
TEST(DvdTitleReadRule, AnAviOfAPartWithoutAnyOfItsCopiedSoundHasItsSilence)
{
    struct Case
    {
        const char *what;
        double startsAfter;   // where the title's reading says the sound starts, -1: not known
        bool silent;
    };
    const Case cases[] = {
        {"the facts looked from the cut and found no frame", 0, true},
        {"the facts do not know the sound", -1, false},
    };
    const std::string vector = "encoder dvdnav://2 -dvd-device /d -ss 11 -endpos 3 -of avi -ovc xvid -oac copy -aid 0 "
                               "-o /o/x.avi";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int count = 0;
        const MEncoderEnvironment e = discWithFacts(&count, [c](MEncoderDvdTitle &t, double) {
            t.soundFrameSeconds = {0.032, 0.024};
            t.soundCutTimes = t.soundFramesBefore = t.soundLaterFrames = {-1, -1};
            t.soundStartsAfter = {c.startsAfter, c.startsAfter};
        });
        const MEncoderPlan plan = planMEncoderPass(split(vector), e);
        ASSERT_EQ(plan.error, "");
        EXPECT_EQ(plan.titleRead.fillsSoundGaps, c.silent);
        EXPECT_EQ(plan.titleRead.copy.silenceAheadId, c.silent ? 128 : -1);
        if (!c.silent)
            continue;
        DvdCopyRequest request = plan.titleRead.copy;
        request.silenceMaker = "/usr/bin/ffmpeg";
        const std::string words = joinedWords(dvdCopyArguments(request));
        EXPECT_NEAR(silenceAheadFirst(words), fakedvd::title("/d", 2, 11).cutTime, 1e-6) << words;
        EXPECT_EQ(mencoderOptionValue(plan.mencoder, "-audio-delay"), "");
        const Words &reader = plan.titleRead.ffmpeg;
        const auto frames = std::find(reader.begin(), reader.end(), "-frames:a:0");
        ASSERT_NE(frames, reader.end()) << joinedWords(reader);
        EXPECT_EQ(std::stol(*(frames + 1)), 93);
    }
}

// A disc that cannot be read is no pass; nor is a span that starts at the title's end.
TEST(DvdTitleReadRule, WhatCannotBeReadIsRefused)
{
    int temporaries = 0;
    EXPECT_EQ(planMEncoderPass(split("encoder dvdnav://1 -dvd-device /unreadable -ovc lavc -oac mp3lame -o /o/a.avi"),
                               disc(&temporaries))
                  .error,
              "the DVD cannot be read: its structure is damaged");
    EXPECT_NE(planMEncoderPass(split("encoder dvdnav://1 -dvd-device /d -ss 6 -ovc lavc -oac mp3lame -o /o/a.avi"),
                               disc(&temporaries))
                  .error,
              "");
}
