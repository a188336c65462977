#include "hvvideocore/MEncoderTranslation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {
using Words = std::vector<std::string>;

Words split(const std::string &text)
{
    Words words;
    std::istringstream in(text);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// A disc whose title 2 lasts 10 s and carries an AC-3 track then an MPEG track (MPEG stream 0),
// title 4 the same tracks, its AC-3 sound starting 0.4947 s after its picture, and join inputs of 4 s with sound and picture. Without titleShape the IFO tells neither the
// titles' lengths nor their picture shape, so the rules that follow from those stay out of the way.
MEncoderEnvironment fakeEnvironment(int *temporaries, bool titleShape = true)
{
    MEncoderEnvironment e;
    e.dvdTitle = [titleShape](const std::string &device, int title) {
        MEncoderDvdTitle t;
        if (device == "/unreadable")
            return t;
        t.known = true;
        t.audioStreamIds = {128, 0};
        t.soundStartSeconds = {title == 4 ? 0.4947 : 0, 0};
        t.subtitleStreams = {0, 2, 3};   // stream 1 is not in this title
        if (titleShape) {
            t.seconds = title == 2 ? 10 : 6;
            t.displayAspect = device == "/wide" ? "16:9" : "4:3";
        }
        return t;
    };
    e.inputFacts = [](const std::string &) {
        MEncoderInputFacts f;
        f.readable = true;
        f.seconds = 4;
        f.hasAudio = f.hasVideo = true;
        return f;
    };
    e.temporaryPath = [temporaries](const std::string &extension) {
        return "/tmp/t/part" + std::to_string(++*temporaries) + extension;
    };
    return e;
}

const std::string kHead = "-nostdin -hide_banner -nostats -v error -progress pipe:1 -y ";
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
        {"dvd-audio-stream-id",   // a track position becomes the title's stream id (MPEG track: 0)
         "dvd://2 -dvd-device /d -ss 0 -ovc lavc -lavcopts vcodec=mpeg4 -oac mp3lame -aid 1 -of avi -o /o/a.avi",
         "dvd://2 -dvd-device /d -ss 0.01 -ovc lavc -lavcopts vcodec=mpeg4 -oac mp3lame -aid 0 -of avi -o /o/a.avi -ac a52, -mc 0 "
         "-audio-preload 0",
         ""},
        {"mpeg-copied-sound",   // the main title backup: a stream id already given stays; a copied stream
                                // needs no decoder; every copied picture once; ffmpeg muxes the program stream
         "dvdnav://1 -dvd-device /d -ovc copy -oac copy -of mpeg -mpegopts format=dvd:tsaf -aid 129 -o /o/b.mpg",
         "dvdnav://1 -dvd-device /d -ovc copy -oac copy -of avi -aid 129 -o /tmp/t/part1.avi -ss 0.01 -mc 0",
         kHead + "-fflags +genpts -i /tmp/t/part1.avi -map 0:v? -map 0:a? -c copy -f dvd /o/b.mpg", true},
        {"dvd-title-start",   // read from the title's start: mencoder seeks there first
         "dvd://1 -dvd-device /d -ss 0 -ovc copy -oac copy -of avi -aid 129 -o /o/b.avi",
         "dvd://1 -dvd-device /d -ss 0.01 -ovc copy -oac copy -of avi -aid 129 -o /o/b.avi -mc 0", ""},
        {"dvd-subtitle-stream",   // the second subtitle track is sub-picture stream 2
         "dvd://1 -dvd-device /d -ovc lavc -oac copy -sid 1 -spualign 0 -subpos 100 -aid 0 -o /o/s.avi",
         "dvd://1 -dvd-device /d -ovc lavc -oac copy -sid 2 -spualign 0 -subpos 100 -aid 128 -o /o/s.avi -ss 0.01 -mc 0", ""},
        {"lavf-format-wmv",
         "dvd://1 -dvd-device /d -of lavf -lavfopts format=wmv -ovc lavc -lavcopts aglobal=1:vglobal=1:vcodec=wmv2:autoaspect "
         "-oac mp3lame -lameopts mode=0:cbr:br=128 -nosound -o /o/c.wmv",
         "dvd://1 -dvd-device /d -of lavf -lavfopts format=asf -ovc lavc -lavcopts aglobal=1:vglobal=1:vcodec=wmv2:autoaspect "
         "-oac mp3lame -lameopts mode=0:cbr:br=128 -nosound -o /o/c.wmv -ss 0.01",
         ""},
        {"lavc-mv0-cbp",
         "dvd://1 -dvd-device /d -of lavf -lavfopts format=flv -ovc lavc -lavcopts vcodec=flv:vbitrate=500:mbd=2:mv0:trell:v4mv:cbp:last_pred=3 "
         "-oac mp3lame -nosound -o /o/f.flv",
         "dvd://1 -dvd-device /d -of lavf -lavfopts format=flv -ovc lavc -lavcopts "
         "vcodec=flv:vbitrate=500:mbd=2:trell:v4mv:last_pred=3:o=mpv_flags=+mv0+cbp_rd -oac mp3lame -nosound -o /o/f.flv -ss 0.01",
         ""},
        {"lavc-coder-mpeg4",
         "dvd://1 -dvd-device /d -ovc lavc -lavcopts vcodec=mpeg4:coder=1:vbitrate=900 -oac mp3lame -nosound -of avi -o /o/g.avi",
         "dvd://1 -dvd-device /d -ovc lavc -lavcopts vcodec=mpeg4:vbitrate=900 -oac mp3lame -nosound -of avi -o /o/g.avi -ss 0.01", ""},
        {"lavc-audio-mp2",
         "dvd://1 -dvd-device /d -of lavf -lavfopts format=mpegts -oac lavc -ovc lavc "
         "-lavcopts vcodec=mpeg2video:vbitrate=5000:acodec=mp2:abitrate=224 -aid 0 -o /o/h.ts",
         "dvd://1 -dvd-device /d -of lavf -lavfopts format=mpegts -oac twolame -ovc lavc -lavcopts vcodec=mpeg2video:vbitrate=5000 "
         "-aid 128 -o /o/h.ts -ss 0.01 -ac a52, -mc 0 -audio-preload 0 -twolameopts br=224",
         ""},
        {"audio-through-ffmpeg",   // MP2 into an MPEG program stream: mencoder's muxer would cut its end; ffmpeg writes it
         "dvd://1 -dvd-device /d -of mpeg -mpegopts format=mpeg2 -oac lavc -ovc lavc "
         "-lavcopts vcodec=mpeg2video:vbitrate=5000:acodec=mp2:abitrate=224 -aid 0 -o /o/h.mpg",
         "dvd://1 -dvd-device /d -of lavf -oac pcm -ovc lavc -lavcopts vcodec=mpeg2video:vbitrate=5000 "
         "-aid 128 -o /tmp/t/part1.nut -ss 0.01 -ac a52, -mc 0 -audio-preload 0 -lavfopts format=nut",
         kHead + "-i /tmp/t/part1.nut -map 0:v? -map 0:a? -c:v copy -c:a mp2 -b:a 224k -f vob /o/h.mpg", true},
        {"dvd-sound-sync",   // copied sound in an AVI: every picture once, none doubled or dropped
         "dvd://1 -dvd-device /d -of avi -ovc xvid -xvidencopts bitrate=3000 -aid 0 -oac copy -channels 2 -o /o/x.avi",
         "dvd://1 -dvd-device /d -of avi -ovc xvid -xvidencopts bitrate=3000 -aid 128 -oac copy -channels 2 -o /o/x.avi -ss 0.01 -mc 0",
         ""},
        {"mpeg-copied-sound",   // copied sound into a DVD program stream: through a streamed AVI, ffmpeg muxes
         "dvd://1 -dvd-device /d -oac copy -channels 2 -ovc lavc -of mpeg -mpegopts format=dvd:tsaf "
         "-lavcopts vcodec=mpeg2video:vbitrate=5000 -aid 0 -o /o/p.mpg -mc 0",
         "dvd://1 -dvd-device /d -oac copy -channels 2 -ovc lavc -of avi -lavcopts vcodec=mpeg2video:vbitrate=5000 "
         "-aid 128 -o /tmp/t/part1.avi -mc 0 -ss 0.01",
         kHead + "-fflags +genpts -i /tmp/t/part1.avi -map 0:v? -map 0:a? -c copy -f dvd /o/p.mpg", true},
        {"",   // copied sound alone (from a second in): no picture to keep in step
         "dvd://1 -dvd-device /d -ss 1 -ovc frameno -of rawaudio -oac copy -aid 128 -o /o/m.ac3",
         "dvd://1 -dvd-device /d -ss 1 -ovc frameno -of rawaudio -oac copy -aid 128 -o /o/m.ac3", ""},
        {"dvd-ac3-file-of-other-sound",   // the MPEG track into an AC-3 file: encoded to AC-3 by ffmpeg
         "dvd://1 -dvd-device /d -ss 1 -ovc frameno -of rawaudio -oac copy -aid 1 -o /o/m.ac3",
         "dvd://1 -dvd-device /d -ss 1 -ovc frameno -of avi -oac pcm -aid 0 -o /tmp/t/part1.avi -ac a52, -audio-preload 0",
         kHead + "-i /tmp/t/part1.avi -map 0:a:0 -vn -c:a ac3 -b:a 192k -f ac3 /o/m.ac3"},
        {"mpeg-copied-sound",   // DVD LPCM, which mencoder copies nowhere: PCM in the AVI, the disc's LPCM again
                                // in the program stream ffmpeg writes
         "dvd://1 -dvd-device /d -ss 1 -oac copy -ovc lavc -of mpeg -mpegopts format=dvd:tsaf -aid 160 -o /o/l.mpg -mc 0",
         "dvd://1 -dvd-device /d -ss 1 -oac pcm -ovc lavc -of avi -aid 160 -o /tmp/t/part1.avi -mc 0 -audio-preload 0",
         kHead + "-fflags +genpts -i /tmp/t/part1.avi -map 0:v? -map 0:a? -c copy -c:a pcm_dvd -f dvd /o/l.mpg", true},
        {"dvd-lpcm-as-pcm",   // DVD LPCM copied into an AVI: the same samples as PCM
         "dvd://1 -dvd-device /d -of avi -ovc xvid -xvidencopts bitrate=3000 -aid 160 -oac copy -channels 2 -o /o/y.avi",
         "dvd://1 -dvd-device /d -of avi -ovc xvid -xvidencopts bitrate=3000 -aid 160 -oac pcm -channels 2 -o /o/y.avi "
         "-ss 0.01 -ac a52, -mc 0 -audio-preload 0",
         ""},
        {"dvd-copied-mpeg-audio-decoder",   // the MPEG track copied: FFmpeg's decoder leaves its first packet to the copy
         "dvd://2 -dvd-device /d -ss 0 -ovc copy -oac copy -of avi -aid 1 -o /o/n.avi",
         "dvd://2 -dvd-device /d -ss 0.01 -ovc copy -oac copy -of avi -aid 0 -o /o/n.avi -ac ffmp2, -mc 0", ""},
        {"dvd-audio-preload",   // sound encoded beside the picture: none of it written ahead of the picture
         "dvd://1 -dvd-device /d -ss 0 -of avi -ovc xvid -xvidencopts bitrate=3000 -aid 0 -channels 2 -srate 44100 "
         "-oac mp3lame -lameopts mode=0:cbr:br=128 -o /o/q.avi",
         "dvd://1 -dvd-device /d -ss 0.01 -of avi -ovc xvid -xvidencopts bitrate=3000 -aid 128 -channels 2 -srate 44100 "
         "-oac mp3lame -lameopts mode=0:cbr:br=128 -o /o/q.avi -ac a52, -mc 0 -audio-preload 0",
         ""},
        {"audio-through-ffmpeg",   // faac: video and PCM into a streamed intermediate, ffmpeg writes AAC into the container
         "dvd://2 -dvd-device /d -of lavf -lavfopts format=ipod -ovc x264 -x264encopts bitrate=800 "
         "-oac faac -faacopts br=128:mpeg=4:object=2:raw -aid 0 -o /o/d.mp4",
         "dvd://2 -dvd-device /d -of lavf -lavfopts format=nut -ovc x264 -x264encopts bitrate=800 -oac pcm -aid 128 "
         "-o /tmp/t/part1.nut -ss 0.01 -ac a52, -mc 0 -audio-preload 0",
         kHead + "-i /tmp/t/part1.nut -map 0:v? -map 0:a? -c:v copy -c:a aac -b:a 128k -f ipod /o/d.mp4", true},
        {"audio-through-ffmpeg",   // lavc AC-3 into a transport stream
         "dvd://1 -dvd-device /d -of lavf -lavfopts format=mpegts -oac lavc -ovc lavc -lavcopts vcodec=mpeg4:acodec=ac3:abitrate=384 "
         "-aid 0 -o /o/i.ts",
         "dvd://1 -dvd-device /d -of lavf -lavfopts format=nut -oac pcm -ovc lavc -lavcopts vcodec=mpeg4 -aid 128 "
         "-o /tmp/t/part1.nut -ss 0.01 -ac a52, -mc 0 -audio-preload 0",
         kHead + "-i /tmp/t/part1.nut -map 0:v? -map 0:a? -c:v copy -c:a ac3 -b:a 384k -f mpegts /o/i.ts", true},
        {"audio-through-ffmpeg",   // lavc libfaac into an MPEG program stream muxer: the DVD muxer of ffmpeg
         "dvd://1 -dvd-device /d -of mpeg -mpegopts format=dvd:tsaf -oac lavc -ovc lavc -lavcopts vcodec=mpeg2video:acodec=libfaac "
         "-aid 0 -o /o/k.mpg",
         "dvd://1 -dvd-device /d -of lavf -oac pcm -ovc lavc -lavcopts vcodec=mpeg2video -aid 128 -o /tmp/t/part1.nut -ss 0.01 "
         "-ac a52, -mc 0 -audio-preload 0 -lavfopts format=nut",
         kHead + "-i /tmp/t/part1.nut -map 0:v? -map 0:a? -c:v copy -c:a aac -b:a 128k -f dvd /o/k.mpg", true},
        {"audio-through-ffmpeg",   // audio only: the PCM goes through an AVI, ffmpeg writes an ADTS stream
         "dvd://1 -dvd-device /d -ovc frameno -of rawaudio -oac faac -faacopts br=160:mpeg=4:object=2 -aid 0 -o /o/e.aac",
         "dvd://1 -dvd-device /d -ovc frameno -of avi -oac pcm -aid 128 -o /tmp/t/part1.avi -ss 0.01 -ac a52, -audio-preload 0",
         kHead + "-i /tmp/t/part1.avi -map 0:a:0 -vn -c:a aac -b:a 160k -f adts /o/e.aac"},
        {"audio-through-ffmpeg",   // a first pass of two: the run of the second, its output thrown away
         "dvd://1 -dvd-device /d -of lavf -lavfopts format=ipod -ovc lavc -lavcopts vcodec=mpeg4:vpass=1:acodec=libfaac:abitrate=128 "
         "-oac lavc -passlogfile /tmp/HV_x -aid 0 -o /dev/null",
         "dvd://1 -dvd-device /d -of lavf -lavfopts format=nut -ovc lavc -lavcopts vcodec=mpeg4:vpass=1 -oac pcm "
         "-passlogfile /tmp/HV_x -aid 128 -o /dev/null -ss 0.01 -ac a52, -mc 0 -audio-preload 0",
         ""},
        {"dvd-no-sound",   // a title without sound: mencoder would refuse the faac it lacks and write nothing
         "dvd://2 -dvd-device /d -of lavf -lavfopts format=ipod -ovc x264 -x264encopts bitrate=800 "
         "-oac faac -faacopts br=128:mpeg=4:object=2:raw -nosound -o /o/n.mp4",
         "dvd://2 -dvd-device /d -of lavf -lavfopts format=ipod -ovc x264 -x264encopts bitrate=800 -nosound -o /o/n.mp4 -ss 0.01",
         ""},
        {"dvd-late-sound",   // sound 0.4947 s after the picture, encoded by ffmpeg: its time stamps move there
         "dvd://4 -dvd-device /d -of lavf -lavfopts format=ipod -ovc x264 -x264encopts bitrate=800 "
         "-oac faac -faacopts br=128:mpeg=4:object=2:raw -aid 0 -o /o/d.mp4",
         "dvd://4 -dvd-device /d -of lavf -lavfopts format=nut -ovc x264 -x264encopts bitrate=800 -oac pcm -aid 128 "
         "-o /tmp/t/part1.nut -ni -ss 0.01 -ac a52, -mc 0 -audio-preload 0",
         kHead + "-i /tmp/t/part1.nut -map 0:v? -map 0:a? -c:v copy -af asetpts=PTS+0.4947/TB -c:a aac -b:a 128k "
         "-f ipod /o/d.mp4", true},
        {"dvd-sound-place",   // the same into an AVI: its sound stream starts there
         "dvd://4 -dvd-device /d -of avi -ovc lavc -lavcopts vcodec=mpeg4 -oac mp3lame -aid 0 -o /o/a.avi",
         "dvd://4 -dvd-device /d -of avi -ovc lavc -lavcopts vcodec=mpeg4 -oac mp3lame -aid 128 -o /o/a.avi "
         "-ni -ss 0.01 -ac a52, -mc 0 -audio-preload 0 -audio-delay 0.4947",
         ""},
        {"dvd-sound-place",   // the main title backup: the AVI ffmpeg reads starts the copied sound there
         "dvdnav://4 -dvd-device /d -ovc copy -oac copy -of mpeg -mpegopts format=dvd:tsaf -aid 128 -o /o/b.mpg",
         "dvdnav://4 -dvd-device /d -ovc copy -oac copy -of avi -aid 128 -o /tmp/t/part1.avi -ni -ss 0.01 -mc 0 "
         "-audio-delay 0.4947",
         kHead + "-fflags +genpts -i /tmp/t/part1.avi -map 0:v? -map 0:a? -c copy -f dvd /o/b.mpg", true},
        {"dvd-late-sound-encoder",   // MP3 into FLV: ffmpeg encodes it at the profile's rate and moves it
         "dvd://4 -dvd-device /d -of lavf -lavfopts format=flv -oac mp3lame -lameopts abr:br=128 "
         "-ovc lavc -lavcopts vcodec=flv:vbitrate=768 -aid 0 -o /o/f.flv",
         "dvd://4 -dvd-device /d -of lavf -lavfopts format=nut -oac pcm -ovc lavc -lavcopts vcodec=flv:vbitrate=768 -aid 128 "
         "-o /tmp/t/part1.nut -ni -ss 0.01 -ac a52, -mc 0 -audio-preload 0",
         kHead + "-i /tmp/t/part1.nut -map 0:v? -map 0:a? -c:v copy -af asetpts=PTS+0.4947/TB -c:a libmp3lame -b:a 128k "
         "-f flv /o/f.flv", true},
        {"dvd-late-sound-encoder",   // lavc's MP2 into a transport stream: ffmpeg's MP2, not mencoder's twolame
         "dvd://4 -dvd-device /d -of lavf -lavfopts format=mpegts -oac lavc "
         "-ovc lavc -lavcopts vcodec=mpeg2video:acodec=mp2:abitrate=224 -aid 0 -o /o/t.ts",
         "dvd://4 -dvd-device /d -of lavf -lavfopts format=nut -oac pcm -ovc lavc -lavcopts vcodec=mpeg2video -aid 128 "
         "-o /tmp/t/part1.nut -ni -ss 0.01 -ac a52, -mc 0 -audio-preload 0",
         kHead + "-i /tmp/t/part1.nut -map 0:v? -map 0:a? -c:v copy -af asetpts=PTS+0.4947/TB -c:a mp2 -b:a 224k "
         "-f mpegts /o/t.ts", true},
        {"lavc-audio-mp2",   // the same with a sound that starts with its picture: mencoder's twolame, as before
         "dvd://2 -dvd-device /d -of lavf -lavfopts format=mpegts -oac lavc "
         "-ovc lavc -lavcopts vcodec=mpeg2video:acodec=mp2:abitrate=224 -aid 0 -o /o/t.ts",
         "dvd://2 -dvd-device /d -of lavf -lavfopts format=mpegts -oac twolame -ovc lavc -lavcopts vcodec=mpeg2video -aid 128 "
         "-o /o/t.ts -ss 0.01 -ac a52, -mc 0 -audio-preload 0 -twolameopts br=224",
         ""},
        {"lavf-format-wmv",   // MP3 into WMV with a sound that starts with its picture: mencoder's lame, as before
         "dvd://2 -dvd-device /d -of lavf -lavfopts format=wmv -oac mp3lame -lameopts mode=0:cbr:br=128 "
         "-ovc lavc -lavcopts vcodec=wmv2 -aid 0 -o /o/w.wmv",
         "dvd://2 -dvd-device /d -of lavf -lavfopts format=asf -oac mp3lame -lameopts mode=0:cbr:br=128 -ovc lavc "
         "-lavcopts vcodec=wmv2 -aid 128 -o /o/w.wmv -ss 0.01 -ac a52, -mc 0 -audio-preload 0",
         ""},
        {"dvd-audio-stream-id",   // title 4's other track starts with its picture: nothing to place
         "dvd://4 -dvd-device /d -of avi -ovc lavc -lavcopts vcodec=mpeg4 -oac mp3lame -aid 1 -o /o/a.avi",
         "dvd://4 -dvd-device /d -of avi -ovc lavc -lavcopts vcodec=mpeg4 -oac mp3lame -aid 0 -o /o/a.avi "
         "-ss 0.01 -ac a52, -mc 0 -audio-preload 0",
         ""},
        {"copy-join",   // joined MP4 parts: ffmpeg's concat reader, streams copied
         "/t/a.mp4 /t/b'c.mp4 -of lavf -lavfopts format=ipod -aspect 16:9 -oac faac -faacopts br=128:mpeg=4:object=2:raw "
         "-ovc copy -o /o/j.mp4 -cache 8192",
         "",
         kHead + "-f concat -safe 0 -i /tmp/t/part1.txt -map 0:v? -map 0:a? -c copy -aspect 16:9 -f ipod /o/j.mp4"},
        {"",   // words this mencoder takes as they are
         "dvd://1 -dvd-device /d -ss 2 -ovc x264 -x264encopts bitrate=900:threads=4 -oac mp3lame -lameopts abr:br=128 "
         "-vf pp,scale=640:-2,harddup,fixpts -ofps 30000/1001 -nosound -o /o/m.mp4 -of lavf -lavfopts format=mp4",
         "dvd://1 -dvd-device /d -ss 2 -ovc x264 -x264encopts bitrate=900:threads=4 -oac mp3lame -lameopts abr:br=128 "
         "-vf pp,scale=640:-2,harddup,fixpts -ofps 30000/1001 -nosound -o /o/m.mp4 -of lavf -lavfopts format=mp4",
         ""},
        {"identity-eq2",   // the builders' neutral eq2 changes no pixel: mencoder is spared it
         "dvd://1 -dvd-device /d -ss 0 -ovc x264 -x264encopts bitrate=900 -vf pp,scale=640:-2,eq2=1:1:0:1,harddup,fixpts "
         "-nosound -o /o/m.mp4 -of lavf -lavfopts format=mp4",
         "dvd://1 -dvd-device /d -ss 0.01 -ovc x264 -x264encopts bitrate=900 -vf pp,scale=640:-2,harddup,fixpts "
         "-nosound -o /o/m.mp4 -of lavf -lavfopts format=mp4",
         ""},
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
    }
}

// A title's picture shape and its end, from the IFO: mencoder scales from the shape the disc
// shows, and a pass that reads a whole title reads the title's cells (dvdnav:// goes on into
// whatever the disc plays next) with the title's length, plus a margin, as its bound.
TEST(MEncoderTranslation, TitleShapeAndEndComeFromTheDisc)
{
    struct Case
    {
        std::string vector;
        std::string mencoder;
        Words notes;
    };
    const std::string tail = "-ovc x264 -vf scale=-2:480 -oac mp3lame -nosound -o /o/a.mp4";
    const Case cases[] = {
        {"dvdnav://2 -dvd-device /d -ss 0 " + tail, "dvd://2 -dvd-device /d -ss 0.01 " + tail + " -aspect 4:3 -endpos 11",
         {"dvd-display-aspect: (no -aspect) -> -aspect 4:3",
          "dvd-title-end: dvdnav://2 (no -endpos) -> dvd://2 -endpos 11", "dvd-title-start: -ss 0 -> -ss 0.01"}},
        // Nothing known of the disc: nothing added.
        {"dvdnav://2 -dvd-device /unreadable -ss 1 " + tail, "dvdnav://2 -dvd-device /unreadable -ss 1 " + tail, {}},
        // Files have no IFO.
        {"/t/a.mpg " + tail, "/t/a.mpg " + tail, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vector);
        int temporaries = 0;
        const MEncoderPlan plan = planMEncoderPass(split("encoder " + c.vector), fakeEnvironment(&temporaries));
        EXPECT_EQ(plan.mencoder, split(c.mencoder));
        EXPECT_EQ(plan.notes, c.notes);
    }
}

// A trim of a title is cut from the title's data before mencoder runs, which reads the cut with
// the stream ids the cut gives the title's tracks; whole titles stay on the disc.
TEST(MEncoderTranslation, ADvdTrimIsCutFromTheTitleAndMEncoderReadsTheCut)
{
    struct Case
    {
        std::string vector;
        double start;        // on the title's clock; -1: no trim, mencoder reads the disc
        double seconds;      // the cut's length, 0 to the title's end
        std::string aid;     // mencoder's -aid for the cut ("" none)
        std::string sid;
        bool soundShifted;   // copied sound starts a frame early for mencoder
    };
    const std::string tail = " -ovc lavc -oac mp3lame -aspect 4:3 -o /o/a.avi";
    const Case cases[] = {
        // Title 2 lasts 10 s and carries AC-3 (128) then MPEG stream 0: in the cut the AC-3 track
        // is still 128 and the MPEG track MPEG stream 0.
        {"dvdnav://2 -dvd-device /d -ss 4 -endpos 4 -aid 1" + tail, 4, 4, "0", "", false},
        {"dvd://2 -dvd-device /d -ss 4 -endpos 4 -aid 0" + tail, 4, 4, "128", "", false},
        // To the title's end, or less than a whole second before it (a length the builders' whole
        // seconds cannot give), or past it: the cut ends with the data. A whole second before it
        // is an end of its own.
        {"dvd://2 -dvd-device /d -ss 4 -endpos 5" + tail, 4, 5, "", "", false},
        {"dvd://2 -dvd-device /d -ss 4 -endpos 6 -aid 128" + tail, 4, 0, "128", "", false},
        {"dvd://2 -dvd-device /d -ss 5 -endpos 4.5" + tail, 5, 0, "", "", false},
        {"dvd://2 -dvd-device /d -ss 4 -endpos 9" + tail, 4, 0, "", "", false},
        // The editor's trim at the title's ends is a trim too.
        {"dvd://2 -dvd-device /d -ss 0 -endpos 10" + tail, 0, 0, "", "", false},

        {"dvd://2 -dvd-device /d -ss 2 -endpos 3 -aid 0 -ovc copy -oac copy -of avi -o /o/c.avi", 2, 3, "128", "", true},
        // A whole title, and a title the IFO says nothing of, are read from the disc.
        {"dvd://2 -dvd-device /d -ss 0 -aid 0" + tail, -1, 0, "128", "", false},
        {"dvd://2 -dvd-device /unreadable -ss 2 -endpos 3" + tail, -1, 0, "", "", false},
        {"dvd://2 -dvd-device /d -ss 2 -endpos 10mb" + tail, -1, 0, "", "", false},
        // A subtitle drawn into the picture (the second track: sub-picture stream 2 on the disc)
        // is the cut's second sub-picture stream, its palette in the title set's information file.
        {"dvd://2 -dvd-device /d -ss 2 -endpos 3 -sid 1" + tail, 2, 3, "", "1", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vector);
        int temporaries = 0;
        const MEncoderPlan plan = planMEncoderPass(split("encoder " + c.vector), fakeEnvironment(&temporaries));
        EXPECT_EQ(plan.error, "");
        EXPECT_EQ(mencoderOptionValue(plan.mencoder, "-aid"), c.aid);
        EXPECT_EQ(mencoderOptionValue(plan.mencoder, "-sid"), c.sid);
        if (c.start < 0) {
            EXPECT_TRUE(plan.trim.cutPath.empty());
            EXPECT_EQ(plan.mencoder.front().find("dvd"), 0u);
            continue;
        }
        ASSERT_FALSE(plan.trim.cutPath.empty());
        EXPECT_EQ(plan.trim.device, "/d");
        EXPECT_EQ(plan.trim.title, 2);
        EXPECT_DOUBLE_EQ(plan.trim.startSeconds, c.start);
        EXPECT_DOUBLE_EQ(plan.trim.seconds, c.seconds);
        // mencoder reads the cut, which starts and ends where the trim does, and no disc.
        EXPECT_EQ(plan.mencoder.front(), plan.trim.cutPath);
        for (const char *gone : {"-ss", "-endpos", "-dvd-device"})
            EXPECT_FALSE(mencoderOptionValue(plan.mencoder, gone).size()) << gone;
        EXPECT_EQ(mencoderOptionValue(plan.mencoder, "-ifo"), plan.trim.infoPath);
        EXPECT_EQ(plan.trim.infoPath.empty(), c.sid.empty());
        EXPECT_EQ(plan.streamPath.empty() ? plan.output : plan.ffmpeg.back(), mencoderOptionValue(split(c.vector), "-o"));
        // Copy and cut are intermediates of the pass.
        EXPECT_EQ(plan.temporaries.size(), size_t(temporaries));
        const Words cut = dvdTrimCutArgs(plan.trim, c.start, c.start);
        EXPECT_EQ(cut.back(), plan.trim.cutPath);
        const std::string words = " " + [&cut] {
            std::string all;
            for (const std::string &w : cut)
                all += w + " ";
            return all;
        }();
        // Every track of the title, in the order of their positions.
        EXPECT_NE(words.find(" -map 0:i:0x80? -c:a:0 ac3 "), std::string::npos) << words;
        EXPECT_NE(words.find(" -map 0:i:0x1c0? -c:a:1 mp2 "), std::string::npos) << words;
        EXPECT_EQ(words.find(" -t ") != std::string::npos, c.seconds > 0) << words;
        // Every sub-picture stream of the title in its track's place, where one is drawn.
        EXPECT_EQ(words.find(" -map 0:i:32? -map 0:i:34? -map 0:i:35? -c:s copy ") != std::string::npos, !c.sid.empty())
            << words;
        EXPECT_EQ(words.find(" -filter:a:0 asetpts=PTS+1536/SR/TB ") != std::string::npos, c.soundShifted) << words;
    }
}

// A trim's cut starts at the trim: title 4's sound, 0.4947 s after its picture on the disc, is that
// much less late in a cut that starts later, and not late at all in one that starts after it.
TEST(MEncoderTranslation, ALateSoundIsPlacedOnTheTrimsCutFromItsStart)
{
    const struct
    {
        std::string trim;
        std::string audioDelay;   // "" none, and no -ni either
    } cases[] = {
        {"-ss 0 -endpos 3", "0.4947"},
        {"-ss 0.3 -endpos 2", "0.1947"},
        {"-ss 1 -endpos 2", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.trim);
        int temporaries = 0;
        const MEncoderPlan plan = planMEncoderPass(
            split("encoder dvd://4 -dvd-device /d " + c.trim + " -aid 0 -ovc lavc -oac mp3lame -of avi -o /o/a.avi"),
            fakeEnvironment(&temporaries));
        EXPECT_EQ(plan.error, "");
        ASSERT_FALSE(plan.trim.cutPath.empty());
        EXPECT_EQ(mencoderOptionValue(plan.mencoder, "-audio-delay"), c.audioDelay);
        EXPECT_EQ(std::count(plan.mencoder.begin(), plan.mencoder.end(), "-ni"), c.audioDelay.empty() ? 0 : 1);
    }
}

// The cut is made on the disc's presentation times: the copy starts at a VOBU some way before
// the trim, whose first picture the disc presents at its own time.
TEST(MEncoderTranslation, TrimCutStartsAtTheTrimOnTheDiscsTimes)
{
    MEncoderDvdTrim trim;
    trim.copyPath = "/t/copy.vob";
    trim.cutPath = "/t/cut.mpg";
    trim.startSeconds = 4;
    trim.seconds = 6;
    trim.streams = {"-f", "dvd", "/t/cut.mpg"};
    EXPECT_EQ(dvdTrimCutArgs(trim, 2.64, 3.18),
              split(kHead + "-copyts -i /t/copy.vob -ss 4.54 -t 6 -f dvd /t/cut.mpg"));
    trim.seconds = 0;
    EXPECT_EQ(dvdTrimCutArgs(trim, 0, 0.5), split(kHead + "-copyts -i /t/copy.vob -ss 4.5 -f dvd /t/cut.mpg"));
}

// The record's length, when the driver gives it, is the bound; the title still ends the run.
TEST(MEncoderTranslation, RecordLengthOfAWholeTitleReadsTheTitlesCells)
{
    int temporaries = 0;
    const MEncoderPlan plan = planMEncoderPass(
        split("encoder dvdnav://1 -dvd-device /d -ss 0 -ovc lavc -oac mp3lame -nosound -aspect 4:3 -o /o/a.avi"),
        fakeEnvironment(&temporaries), 6);
    EXPECT_EQ(mencoderOptionValue(plan.mencoder, "-endpos"), "6");
    EXPECT_EQ(plan.mencoder.front(), "dvd://1");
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
    struct Case
    {
        std::string inputs;
        std::string container;
        std::string list;
        std::string ffmpeg;
    };
    const Case cases[] = {
        {"/t/a /t/b", "-of mpeg",
         "file '/t/a'\nduration 4.000000\nfile '/t/b'\nduration 5.040000\n",
         "-i /t/a -i /t/b -filter_complex [1:a:0]asetpts=PTS-0.04/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "[2:a:0]asetpts=PTS-0.04/TB," + part + "5.000000,apad=whole_dur=5.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1,asetpts=PTS+0.04/TB[a] -map 0:v:0 -map [a] -c:v copy -c:a ac3 -b:a 192k -f dvd"},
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
        // part's sound would follow on where this one's picture has none.
        {"/t/a /t/c", "-of lavf -lavfopts format=ipod",
         "file '/t/a'\nduration 4.000000\nfile '/t/c'\nduration 4.040000\n",
         "-i /t/a -filter_complex [1:a:0]asetpts=PTS-0.04/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "anullsrc=r=48000:cl=5.1(side),atrim=end=4.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1,asetpts=PTS+0.04/TB[a] -map 0:v:0 -map [a] -c:v copy -c:a ac3 -b:a 192k -f ipod"},
        // So does a part whose sound starts after its picture: silence up to there.
        {"/t/a /t/d", "-of lavf -lavfopts format=ipod",
         "file '/t/a'\nduration 4.000000\nfile '/t/d'\nduration 4.040000\n",
         "-i /t/a -i /t/d -filter_complex [1:a:0]asetpts=PTS-0.04/TB," + part + "4.000000,apad=whole_dur=4.000000[a0];"
         "[2:a:0]asetpts=PTS-STARTPTS,adelay=500:all=1," + part + "4.000000,apad=whole_dur=4.000000[a1];"
         "[a0][a1]concat=n=2:v=0:a=1,asetpts=PTS+0.04/TB[a] -map 0:v:0 -map [a] -c:v copy -c:a ac3 -b:a 192k -f ipod"},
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
        MEncoderEnvironment environment = fakeEnvironment(&temporaries);
        environment.inputFacts = facts;
        const MEncoderPlan plan = planMEncoderPass(
            split("encoder " + c.inputs + " " + c.container + " -oac copy -ovc copy -o /o/j -cache 8192"), environment);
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
        EXPECT_EQ(plan.concatList, "ffconcat version 1.0\nfile '/t/a'\nduration 4.060000\nfile '/t/b'\nduration 5.040000\n");
        EXPECT_EQ(plan.ffmpeg,
                  split(kHead + "-f concat -safe 0 -i /tmp/t/part1.txt -i /t/a -i /t/b -filter_complex [1:a:0]" + part
                        + "4.040000,apad=whole_dur=4.040000[a0];[2:a:0]asetpts=PTS+0.02/TB," + part
                        + "5.060000,apad=whole_dur=5.060000[a1];[a0][a1]concat=n=2:v=0:a=1[a] -map 0:v:0 -map [a] "
                          "-c:v copy -c:a ac3 -b:a 192k -f dvd /o/j"));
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
        {"dvd://1 -dvd-device /unreadable -ss 1 -endpos 3 -ovc lavc -oac mp3lame -aid 0 -o /o/a.avi", 3, true, true},
        {"dvd://1 -dvd-device /unreadable -ovc lavc -oac mp3lame -aid 0 -o /o/a.avi", 0, true, true},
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

// The argument record's length stops the engine when the vector does not say it: mencoder, or
// the cut of a trim.
TEST(MEncoderTranslation, RecordLengthBecomesTheEndPosition)
{
    int temporaries = 0;
    const Words onDisc = split("encoder dvd://2 -dvd-device /d -ss 3 -ovc lavc -oac mp3lame -nosound -aspect 4:3 -o /o/a.avi");
    EXPECT_DOUBLE_EQ(planMEncoderPass(onDisc, fakeEnvironment(&temporaries), 4).trim.seconds, 4);
    EXPECT_DOUBLE_EQ(planMEncoderPass(onDisc, fakeEnvironment(&temporaries), 0).partSeconds, 7);

    // mencoder reads the title (its IFO unread) from the disc.
    const Words vector = split("encoder dvd://2 -dvd-device /unreadable -ss 3 -ovc lavc -oac mp3lame -nosound -aspect 4:3 -o /o/a.avi");
    const MEncoderPlan withLength = planMEncoderPass(vector, fakeEnvironment(&temporaries), 4);
    EXPECT_EQ(mencoderOptionValue(withLength.mencoder, "-endpos"), "4");
    EXPECT_DOUBLE_EQ(withLength.partSeconds, 4);
    EXPECT_EQ(withLength.notes, Words{"record-endpos: (no -endpos) -> -endpos 4"});

    Words trimmed = vector;
    trimmed.insert(trimmed.end(), {"-endpos", "2"});
    const MEncoderPlan kept = planMEncoderPass(trimmed, fakeEnvironment(&temporaries), 4);
    EXPECT_EQ(mencoderOptionValue(kept.mencoder, "-endpos"), "2");
    EXPECT_TRUE(kept.notes.empty());
}

TEST(MEncoderTranslation, UnreadableDiscKeepsTheTrackPositionAndSaysSo)
{
    int temporaries = 0;
    const MEncoderPlan plan = planMEncoderPass(
        split("encoder dvd://1 -dvd-device /unreadable -ovc lavc -oac mp3lame -aid 1 -o /o/a.avi"),
        fakeEnvironment(&temporaries));
    EXPECT_EQ(mencoderOptionValue(plan.mencoder, "-aid"), "1");
    ASSERT_FALSE(plan.notes.empty());
    EXPECT_NE(plan.notes.front().find("could not be read"), std::string::npos) << plan.notes.front();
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

// Rules that only save time: what goes is what changes no picture, and the decoder's threads are
// given only where mencoder decodes a DVD's picture.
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
        {"dvd://1 -dvd-device /d -ss 1 -aspect 4:3 -endpos 6" + tail, 8,
         "dvd://1 -dvd-device /d -ss 1 -aspect 4:3 -endpos 6" + tail + " -lavdopts threads=4"},
        {"dvd://1 -dvd-device /d -ss 1 -aspect 4:3 -endpos 6" + tail, 2,
         "dvd://1 -dvd-device /d -ss 1 -aspect 4:3 -endpos 6" + tail + " -lavdopts threads=2"},
        {"dvd://1 -dvd-device /d -ss 1 -aspect 4:3 -endpos 6" + tail, 1, "dvd://1 -dvd-device /d -ss 1 -aspect 4:3 -endpos 6" + tail},
        {"dvd://1 -dvd-device /d -ss 1 -aspect 4:3 -endpos 6 -lavdopts threads=1" + tail, 8,
         "dvd://1 -dvd-device /d -ss 1 -aspect 4:3 -endpos 6 -lavdopts threads=1" + tail},
        {"dvd://1 -dvd-device /d -ss 1 -aspect 4:3 -endpos 6 -ovc copy -nosound -o /o/a.mpg", 8,
         "dvd://1 -dvd-device /d -ss 1 -aspect 4:3 -endpos 6 -ovc copy -nosound -o /o/a.mpg"},
        {"/t/a.mpg" + tail, 8, "/t/a.mpg" + tail},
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
