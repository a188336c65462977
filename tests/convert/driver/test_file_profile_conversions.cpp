// File profiles converted for real through the driver and the AV encoder: one row per source
// and profile (and container choice), the output read back with ffprobe: container, codecs,
// picture size, length, and audible audio of the chosen track where the source has audio.
// Each row is its own test, so ctest runs them side by side. A new file profile adds its rows
// here; the profiles with a picture are also converted from every kind of source, straight from
// the shipped folder, in test_file_profile_shapes.cpp.

#include "FileRoadTestSupport.h"
#include "ShippedProfiles.h"

#include "convert/files/DNMediaInfo.h"
#include "support/testname.h"

#include <QTemporaryDir>

#include <algorithm>

using namespace fileroadtest;

namespace {

// One conversion and what its output must hold. The fields before suffix say what to convert and
// what to expect, and the later ones mix changes made to the loaded profile with further checks.
// The first rows fill the fields by position and the others by name, which C++ takes only in the
// order declared here, so a new field goes at the end: one put in the middle would shift the
// values of the positional rows without a compile error wherever the types happen to fit.
struct ConversionRow
{
    // Becomes the test's name after passing through testName, so it has to differ from the other
    // rows' names.
    const char *name;
    const char *source;          // below the fixtures folder
    const char *profile;         // a shipped file profile
    const char *videoCodec = ""; // "" for audio-only outputs
    // Has no default, unlike the fields around it, so each row states it: a row for a silent
    // output writes "" on purpose.
    const char *audioCodec;      // "" when the output has no audio
    // Compared only when videoCodec is set, so the audio-only rows leave both at 0.
    int width = 0, height = 0;   // of the picture as shown
    // The pitch says which source track was converted: in two_audio.mov the rows that choose track
    // 1 expect 880 and the row that keeps track 0 expects the default 440. It is not looked at
    // when audioCodec is "".
    double toneHz = 440;         // of the converted audio track
    // Held to within half a second, so the default takes anything from 2.5 to 3.5.
    double seconds = 3;
    // Compared as a whole string, and a major brand has four characters, so the trailing spaces in
    // "qt  " and "M4V " are part of the value.
    const char *brand = "";      // the MP4 family's major brand ("" not checked)
    const char *suffix = "";     // a container choice on the profile ("" its own)
    const char *fileFormat = ""; // the profile's file format ("" its own)
    // Counted from 0, so the second track is 1.
    int audioIndex = 0;          // the audio track chosen
    // A frame to fit the picture into, not the size expected: "640x480" goes with an expected 640
    // by 428 for the 718x478 clip.
    const char *resolution = ""; // the profile's frame ("" its own)
    // The value put into the profile, which can be an encoder's name and so differ from
    // videoCodec, the name ffprobe reports: "libxvid" here goes with "mpeg4" there.
    const char *videoChoice = "";  // the profile's video codec ("" its own)
    // Again the profile's own value and not ffprobe's name: "libmp3lame" here goes with "mp3" in
    // audioCodec.
    const char *audioChoice = "";  // the profile's audio codec ("" its own)
    const char *container = "";    // one of the names ffprobe gives the format ("" not checked)
    // Has no value for "not checked": each output with a picture is compared with it, so rows for
    // DV in NTSC (yuv411p) and for ProRes (10 or 12 bits) have to name their own.
    const char *pixelFormat = "yuv420p";
    const char *videoProfile = ""; // the video codec's profile as ffprobe names it ("" not checked)
    int sampleRate = 0;            // of the audio track (0 not checked)
    int channels = 0;              // of the audio track (0 not checked)
    // Held to within 0.01, close enough to tell 29.97 from 30.
    double fps = 0;                // of the video track (0 not checked)
    // Null, not "", leaves the check out, because an empty string would ask for an output whose
    // tag is empty. The text fields above work the other way round: they are tested by their first
    // character and so must never be null.
    const char *title = nullptr;   // tags the output holds (null not checked)
    const char *artist = nullptr;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// ConversionRow. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const ConversionRow &row, std::ostream *out)
{
    *out << row.name;
}

// Several expected sizes are the source's shape scaled into the profile's frame, with a side that
// does not come out even raised to the next multiple of four. For 718x478 in 640x480 the height is
// 640 * 478 / 718 = 426.07, so 428; for 640x360 at a height of 480 the width is 853.3, so 856. The
// DVD and DV rows expect the full frame whatever the source's shape. A new row's numbers can be
// worked out the same way and then checked against a real run.
const ConversionRow rows[] = {
    {"H264_MP4", "fileroad/h264_aac.mp4", "Video_MP4_H264.plist", "h264", "aac", 640, 360, 440, 3, "isom"},
    {"H264_MOV_second_track", "fileroad/two_audio.mov", "Video_MP4_H264.plist", "h264", "aac", 320, 240, 880, 3,
     "qt  ", "mov", "", 1},
    {"H264_iPod_from_AVI_without_audio", "fileroad/mpeg4_silent.avi", "Video_MP4_H264.plist", "h264", "", 320, 240,
     0, 3, "M4V ", "m4v", "iPod"},
    {"H264_MKV_with_subtitle_stream", "fileroad/subtitle.mkv", "Video_MP4_H264.plist", "h264", "aac", 320, 240},
    {"H264_10bit_422", "fileroad/yuv422p10.mov", "Video_MP4_H264.plist", "h264", "aac", 480, 272},
    {"H264_50fps_mono", "fileroad/fps50.mp4", "Video_MP4_H264.plist", "h264", "aac", 320, 240},
    {"H264_odd_size", "fileroad/odd_718x478.mp4", "Video_MP4_H264.plist", "h264", "aac", 720, 480},
    {"H264_odd_size_into_640x480", "fileroad/odd_718x478.mp4", "Video_MP4_H264.plist", "h264", "aac", 640, 428,
     440, 3, "", "", "", 0, "640x480"},
    {"H264_phone_clip", "fileroad/phone_rotated.mp4", "Video_MP4_H264.plist", "h264", "aac", 180, 320},
    // MPEG family
    {.name = "HD_H264_MP4", .source = "fileroad/h264_aac.mp4", .profile = "Video_HD_H264.plist", .videoCodec = "h264",
     .audioCodec = "aac", .width = 1920, .height = 1080, .brand = "isom", .container = "mp4", .fps = 25},
    {.name = "HD_H264_from_10bit_422", .source = "fileroad/yuv422p10.mov", .profile = "Video_HD_H264.plist",
     .videoCodec = "h264", .audioCodec = "aac", .width = 1920, .height = 1080, .container = "mp4", .fps = 25},
    {.name = "MPEG4_MP4_second_track", .source = "fileroad/two_audio.mov", .profile = "Video_MP4_MPEG4.plist",
     .videoCodec = "mpeg4", .audioCodec = "aac", .width = 320, .height = 240, .toneHz = 880, .brand = "isom",
     .audioIndex = 1, .container = "mp4", .fps = 25},
    {.name = "MPEG4_iPod_without_audio", .source = "fileroad/mpeg4_silent.avi", .profile = "Video_MP4_MPEG4.plist",
     .videoCodec = "mpeg4", .audioCodec = "", .width = 320, .height = 240, .brand = "M4V ", .suffix = "m4v",
     .fileFormat = "iPod", .container = "mp4", .fps = 25},
    {.name = "MP4_MP3_phone_clip", .source = "fileroad/phone_rotated.mp4", .profile = "Video_MP4_MP3.plist",
     .videoCodec = "mpeg4", .audioCodec = "mp3", .width = 180, .height = 320, .brand = "isom", .container = "mp4",
     .fps = 30},
    {.name = "AVI_50fps_mono", .source = "fileroad/fps50.mp4", .profile = "Video_AVI.plist", .videoCodec = "mpeg4",
     .audioCodec = "mp3", .width = 320, .height = 240, .container = "avi", .fps = 50},
    {.name = "WMV_odd_size_six_channels", .source = "fileroad/odd_718x478.mp4", .profile = "Video_WMV.plist",
     .videoCodec = "wmv2", .audioCodec = "wmav2", .width = 720, .height = 480, .container = "asf", .fps = 25},
    {.name = "MPEG1", .source = "fileroad/h264_aac.mp4", .profile = "Video_MPEG1.plist", .videoCodec = "mpeg1video",
     .audioCodec = "mp2", .width = 352, .height = 200, .container = "mpeg", .fps = 25},
    {.name = "MPEG2_from_10bit_422", .source = "fileroad/yuv422p10.mov", .profile = "Video_MPEG2.plist",
     .videoCodec = "mpeg2video", .audioCodec = "mp2", .width = 720, .height = 408, .container = "mpeg", .fps = 25},
    {.name = "MPEG2_AC3", .source = "fileroad/two_audio.mov", .profile = "Video_MPEG2_AC3.plist",
     .videoCodec = "mpeg2video", .audioCodec = "ac3", .width = 640, .height = 480, .container = "mpeg", .fps = 25},
    // Long enough for a sound frame's start to end a packet split from the rest of its header.
    {.name = "MPEG2_AC3_twenty_seconds", .source = "fileroad/twenty_seconds_faststart.mp4",
     .profile = "Video_MPEG2_AC3.plist", .videoCodec = "mpeg2video", .audioCodec = "ac3", .width = 640, .height = 480,
     .seconds = 20, .container = "mpeg", .fps = 25},
    {.name = "VOB_from_MKV", .source = "fileroad/subtitle.mkv", .profile = "Video_VOB.plist", .videoCodec = "mpeg2video",
     .audioCodec = "mp2", .width = 640, .height = 480, .container = "mpeg", .fps = 25},
    {.name = "NTSC_DVD", .source = "fileroad/h264_aac.mp4", .profile = "Video_NTSC_DVD.plist",
     .videoCodec = "mpeg2video", .audioCodec = "ac3", .width = 720, .height = 480, .container = "mpeg", .fps = 29.97},
    {.name = "PAL_DVD_twenty_seconds", .source = "fileroad/twenty_seconds_faststart.mp4", .profile = "Video_PAL_DVD.plist",
     .videoCodec = "mpeg2video", .audioCodec = "ac3", .width = 720, .height = 576, .seconds = 20, .container = "mpeg",
     .fps = 25},
    {.name = "PAL_DVD_phone_clip", .source = "fileroad/phone_rotated.mp4", .profile = "Video_PAL_DVD.plist",
     .videoCodec = "mpeg2video", .audioCodec = "ac3", .width = 720, .height = 576, .container = "mpeg", .fps = 25},
    // Flash, DV, RealMedia and ProRes
    {.name = "FLV_H263", .source = "fileroad/h264_aac.mp4", .profile = "Video_FLV.plist", .videoCodec = "flv1",
     .audioCodec = "mp3", .width = 640, .height = 360, .container = "flv", .fps = 25},
    {.name = "FLV_H264_from_50fps_mono", .source = "fileroad/fps50.mp4", .profile = "Video_FLV.plist",
     .videoCodec = "h264", .audioCodec = "mp3", .width = 480, .height = 360, .resolution = "480x360",
     .videoChoice = "h264", .container = "flv", .fps = 25},
    {.name = "F4V", .source = "fileroad/h264_aac.mp4", .profile = "Video_F4V.plist", .videoCodec = "h264",
     .audioCodec = "mp3", .width = 856, .height = 480, .brand = "f4v ", .container = "mov"},
    {.name = "DV_NTSC", .source = "fileroad/h264_aac.mp4", .profile = "Video_DV.plist", .videoCodec = "dvvideo",
     .audioCodec = "pcm_s16le", .width = 720, .height = 480, .container = "dv", .pixelFormat = "yuv411p",
     .fps = 29.97},
    {.name = "DV_PAL_from_50fps_mono", .source = "fileroad/fps50.mp4", .profile = "Video_DV.plist",
     .videoCodec = "dvvideo", .audioCodec = "pcm_s16le", .width = 720, .height = 576, .resolution = "720x576",
     .container = "dv", .fps = 25},
    {.name = "SWF", .source = "fileroad/h264_aac.mp4", .profile = "Video_SWF.plist", .videoCodec = "flv1",
     .audioCodec = "mp3", .width = 640, .height = 360, .container = "swf", .fps = 25},
    {.name = "RM_odd_size", .source = "fileroad/odd_718x478.mp4", .profile = "Video_RM.plist", .videoCodec = "rv20",
     .audioCodec = "ac3", .width = 640, .height = 428, .container = "rm", .fps = 25},
    {.name = "ProRes_422_Proxy", .source = "fileroad/h264_aac.mp4", .profile = "Video_ProRes_422Proxy.plist",
     .videoCodec = "prores", .audioCodec = "aac", .width = 640, .height = 360, .brand = "qt  ", .container = "mov",
     .pixelFormat = "yuv422p10le", .videoProfile = "Proxy"},
    {.name = "ProRes_422_LT", .source = "fileroad/h264_aac.mp4", .profile = "Video_ProRes_422LT.plist",
     .videoCodec = "prores", .audioCodec = "aac", .width = 640, .height = 360, .brand = "qt  ",
     .pixelFormat = "yuv422p10le", .videoProfile = "LT"},
    {.name = "ProRes_422", .source = "fileroad/h264_aac.mp4", .profile = "Video_ProRes_422.plist",
     .videoCodec = "prores", .audioCodec = "aac", .width = 640, .height = 360, .brand = "qt  ",
     .pixelFormat = "yuv422p10le", .videoProfile = "Standard"},
    {.name = "ProRes_422_HQ_from_10bit", .source = "fileroad/yuv422p10.mov", .profile = "Video_ProRes_422HQ.plist",
     .videoCodec = "prores", .audioCodec = "aac", .width = 480, .height = 272, .brand = "qt  ",
     .pixelFormat = "yuv422p10le", .videoProfile = "HQ", .fps = 25},
    // The decoder gives ProRes 4444 as 12-bit pictures.
    {.name = "ProRes_4444", .source = "fileroad/h264_aac.mp4", .profile = "Video_ProRes_4444.plist",
     .videoCodec = "prores", .audioCodec = "aac", .width = 640, .height = 360, .brand = "qt  ",
     .pixelFormat = "yuv444p12le", .videoProfile = "4444"},
    // Matroska, WebM, ASF, 3GP and 3G2, tags from the source.
    {.name = "MKV", .source = "fileroad/h264_aac.mp4", .profile = "Video_MKV.plist", .videoCodec = "h264",
     .audioCodec = "aac", .width = 640, .height = 360, .container = "matroska", .sampleRate = 44100, .channels = 2,
     .fps = 25, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "MKV_Xvid_MP3", .source = "fileroad/two_audio.mov", .profile = "Video_MKV.plist", .videoCodec = "mpeg4",
     .audioCodec = "mp3", .width = 320, .height = 240, .toneHz = 880, .audioIndex = 1, .videoChoice = "libxvid",
     .audioChoice = "libmp3lame", .container = "matroska", .sampleRate = 44100, .channels = 2, .fps = 25},
    {.name = "HD_MKV", .source = "fileroad/h264_aac.mp4", .profile = "Video_HD_MKV.plist", .videoCodec = "h264",
     .audioCodec = "aac", .width = 1920, .height = 1080, .container = "matroska", .sampleRate = 48000, .channels = 2,
     .fps = 25, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "WEBM", .source = "fileroad/h264_aac.mp4", .profile = "Video_WEBM.plist", .videoCodec = "vp8",
     .audioCodec = "vorbis", .width = 856, .height = 480, .container = "webm", .sampleRate = 44100, .channels = 2,
     .fps = 25, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "WEBM_without_audio", .source = "fileroad/mpeg4_silent.avi", .profile = "Video_WEBM.plist",
     .videoCodec = "vp8", .audioCodec = "", .width = 640, .height = 480, .container = "webm", .fps = 25},
    {.name = "ASF", .source = "fileroad/h264_aac.mp4", .profile = "Video_ASF.plist", .videoCodec = "mpeg4",
     .audioCodec = "wmav2", .width = 640, .height = 360, .container = "asf", .sampleRate = 44100, .channels = 2,
     .fps = 25, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "3GP_MPEG4", .source = "fileroad/h264_aac.mp4", .profile = "Video_3GP.plist", .videoCodec = "mpeg4",
     .audioCodec = "aac", .width = 320, .height = 180, .brand = "3gp4", .sampleRate = 44100, .channels = 2, .fps = 15,
     .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "3GP_H264", .source = "fileroad/h264_aac.mp4", .profile = "Video_3GP.plist", .videoCodec = "h264",
     .audioCodec = "aac", .width = 320, .height = 180, .brand = "3gp6", .videoChoice = "h264", .sampleRate = 44100,
     .channels = 2, .fps = 15},
    {.name = "3G2_MPEG4_from_AVI", .source = "fileroad/mpeg4_silent.avi", .profile = "Video_3G2.plist",
     .videoCodec = "mpeg4", .audioCodec = "", .width = 176, .height = 132, .brand = "3g2a", .fps = 15},
    {.name = "3G2_H264", .source = "fileroad/phone_rotated.mp4", .profile = "Video_3G2.plist", .videoCodec = "h264",
     .audioCodec = "aac", .width = 84, .height = 144, .brand = "3g2b", .videoChoice = "h264", .sampleRate = 44100,
     .channels = 2, .fps = 15, .title = "phone_rotated"},
    // The fourteen audio-only formats, from a stereo 48 kHz source with tags.
    {.name = "Audio_AAC", .source = "fileroad/h264_aac.mp4", .profile = "Audio_AAC.plist", .audioCodec = "aac",
     .container = "mp4", .sampleRate = 44100, .channels = 2, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "Audio_AC3", .source = "fileroad/h264_aac.mp4", .profile = "Audio_AC3.plist", .audioCodec = "ac3",
     .container = "ac3", .sampleRate = 48000, .channels = 2},
    {.name = "Audio_AIFF", .source = "fileroad/h264_aac.mp4", .profile = "Audio_AIFF.plist",
     .audioCodec = "pcm_s16be", .container = "aiff", .sampleRate = 44100, .channels = 2, .title = "H264 Clip"},
    {.name = "Audio_ALAC", .source = "fileroad/h264_aac.mp4", .profile = "Audio_ALAC.plist", .audioCodec = "alac",
     .container = "mp4", .sampleRate = 44100, .channels = 2, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "Audio_AU", .source = "fileroad/h264_aac.mp4", .profile = "Audio_AU.plist", .audioCodec = "pcm_s16be",
     .container = "au", .sampleRate = 44100, .channels = 2, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "Audio_CAF", .source = "fileroad/h264_aac.mp4", .profile = "Audio_CAF.plist", .audioCodec = "pcm_s16be",
     .container = "caf", .sampleRate = 44100, .channels = 2, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "Audio_DTS", .source = "fileroad/h264_aac.mp4", .profile = "Audio_DTS.plist", .audioCodec = "dts",
     .container = "dts", .sampleRate = 48000, .channels = 2},
    {.name = "Audio_FLAC", .source = "fileroad/h264_aac.mp4", .profile = "Audio_FLAC.plist", .audioCodec = "flac",
     .container = "flac", .sampleRate = 44100, .channels = 2, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "Audio_M4R", .source = "fileroad/h264_aac.mp4", .profile = "Audio_M4R.plist", .audioCodec = "aac",
     .brand = "isom", .sampleRate = 44100, .channels = 2, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "Audio_MP3", .source = "fileroad/h264_aac.mp4", .profile = "Audio_MP3.plist", .audioCodec = "mp3",
     .container = "mp3", .sampleRate = 44100, .channels = 2, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "Audio_MP3_second_track", .source = "fileroad/two_audio.mov", .profile = "Audio_MP3.plist",
     .audioCodec = "mp3", .toneHz = 880, .audioIndex = 1, .container = "mp3", .sampleRate = 44100, .channels = 2,
     .title = "Two Voices", .artist = "Talvane Tests"},
    {.name = "Audio_OGG", .source = "fileroad/h264_aac.mp4", .profile = "Audio_OGG.plist", .audioCodec = "vorbis",
     .container = "ogg", .sampleRate = 44100, .channels = 2, .title = "H264 Clip", .artist = "Talvane Tests"},
    {.name = "Audio_RA", .source = "fileroad/h264_aac.mp4", .profile = "Audio_RA.plist", .audioCodec = "ac3",
     .container = "rm", .sampleRate = 44100, .channels = 2, .title = "H264 Clip"},
    {.name = "Audio_WAV_from_mono", .source = "fileroad/fps50.mp4", .profile = "Audio_WAV.plist",
     .audioCodec = "pcm_s16le", .container = "wav", .sampleRate = 44100, .channels = 2},
    {.name = "Audio_WMA", .source = "fileroad/h264_aac.mp4", .profile = "Audio_WMA.plist", .audioCodec = "wmav2",
     .container = "asf", .sampleRate = 44100, .channels = 2, .title = "H264 Clip", .artist = "Talvane Tests"},
};

// Holds nothing, because the test body makes its own output folder and state log. The rows
// therefore share no files and can run side by side.
class FileProfileConversion : public ::testing::TestWithParam<ConversionRow>
{
};

// One side of the picture as a player shows it, the height when the flag is set and the width
// otherwise. A missing value counts as 0, so a stream without a size fails the comparison instead
// of stopping the test.
int shownWidth(const QJsonObject &video, bool height)
{
    // These are the sides as stored, before any rotation the file asks for.
    int w = video.value(QStringLiteral("width")).toInt();
    int h = video.value(QStringLiteral("height")).toInt();
    // A quarter turn either way swaps the sides: 90 % 180 is 90 and -90 % 180 is -90, both not 0,
    // while 0 and 180 leave them alone. A clip stored as 320x180 with a rotation of -90 is thus
    // shown as 180x320. Side data without a rotation reads as 0 and changes nothing.
    for (const QJsonValue &side : video.value(QStringLiteral("side_data_list")).toArray())
        if (side.toObject().value(QStringLiteral("rotation")).toInt() % 180 != 0)
            std::swap(w, h);
    // Chosen after the swap, so both calls for one stream see the same orientation.
    return height ? h : w;
}

// The average rate, or for a container that keeps none (ASF) the stream's base rate.
double frameRateOf(const QJsonObject &video)
{
    // The order matters: the average rate wins whenever it is usable, and the base rate is read
    // only when the average is missing or zero.
    for (const char *key : {"avg_frame_rate", "r_frame_rate"}) {
        // ffprobe writes a rate as a fraction in a string, such as "25/1" or "30000/1001", and
        // "0/0" when it knows none. The tests on both halves turn "0/0" away before it can be
        // divided; 30000/1001 gives 29.97003, which the rows' 29.97 accepts.
        const QStringList rate = video.value(QLatin1String(key)).toString().split(QLatin1Char('/'));
        if (rate.size() == 2 && rate.at(0).toDouble() > 0 && rate.at(1).toDouble() > 0)
            return rate.at(0).toDouble() / rate.at(1).toDouble();
    }
    // With no usable rate the result is 0, which fails any row that asks for a rate.
    return 0;
}

// A tag as ffprobe reads it from the format or the audio stream (Ogg keeps tags there), else as
// MediaInfo reads it (ffprobe does not read the tags of 3GPP files back).
QString tagOf(const QString &output, const QJsonObject &probe, const QString &key)
{
    // The format's tags come first, so a tag held in both places is taken from there. An empty
    // value counts as missing and moves the search on to the audio stream, then to MediaInfo.
    for (const QJsonObject &holder : {probe.value(QStringLiteral("format")).toObject(), firstStream(probe, QStringLiteral("audio"))})
        if (const QString value = testsupport::tagValue(holder, key); !value.isEmpty())
            return value;
    // Reached only when ffprobe gave nothing. A file that MediaInfo cannot open gives an empty
    // string, so the caller's comparison fails and shows the title or artist it expected.
    DNMediaInfo info;
    if (!info.open(output))
        return {};
    // MediaInfo has its own names for the tags, and an artist is its Performer. Whatever other key
    // comes in is read as the title, so a third kind of tag would need its own name here.
    return info.get(DNMediaInfo::General, 0, key == QLatin1String("artist") ? QStringLiteral("Performer") : QStringLiteral("Title"));
}

} // namespace

// Converts one row's source and compares the output with the row. The steps the rest depends on
// are ASSERTs that end the test; the single properties are EXPECTs, so one run shows every
// property that is off.
TEST_P(FileProfileConversion, WritesTheProfilesMedia)
{
    const ConversionRow &row = GetParam();
    app();
    // A fresh folder for each row, removed with its contents when the test ends. Everything that
    // reads the output has to happen before this goes out of scope.
    QTemporaryDir out;
    useOutputFolder(out.path());
    DNFileNodePtr item = loadFile(QString::fromLatin1(row.source), QString::fromLatin1(row.profile));
    // The profile and the settings are reached through this item below, so nothing can go on
    // without it.
    ASSERT_TRUE(item);
    // The row's choices are put on the profile the loaded item holds, after loading and before
    // converting. Each is set only when the row names one; otherwise the shipped value stays and
    // is what gets tested.
    const auto profile = item->profile();
    // Looks at the first character, so "" means no choice. A null pointer here would crash, which
    // is why these fields default to "".
    if (*row.suffix)
        profile->setFileNameSuffix(QString::fromLatin1(row.suffix));
    if (*row.fileFormat)
        profile->setFileFormat(QString::fromLatin1(row.fileFormat));
    // This widens or narrows the frame only; the picture's own size is still worked out from the
    // source's shape, as width and height in the row show.
    if (*row.resolution)
        profile->videoResolution()->setCurrentValue(QString::fromLatin1(row.resolution));
    if (*row.videoChoice)
        profile->videoCodec()->setCurrentValue(QString::fromLatin1(row.videoChoice));
    if (*row.audioChoice)
        profile->audioCodec()->setCurrentValue(QString::fromLatin1(row.audioChoice));
    // Set for every row, 0 included. The track belongs to the item's setting and not to the
    // profile.
    item->setting()->setAudioIndex(row.audioIndex);

    // Handed to the conversion to record its state changes, so it has to outlive the call.
    StateLog log;
    // Everything after this reads the output file, so a failed conversion ends the test here
    // instead of adding a string of misleading failures.
    ASSERT_EQ(convert(item.get(), &log), 0);
    // Exactly one start is expected: 0 would mean it was never announced and 2 that it was
    // announced again on the way.
    EXPECT_EQ(log.started, 1);
    // Asked for after the conversion, so that the checks open the file under the name the item
    // ends up with.
    const QString output = item->outputName();
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();
    // The folder began empty, so the output has to be the one file in it: a working file left
    // behind fails here.
    EXPECT_EQ(filesIn(out.path()), QStringList{QFileInfo(output).fileName()});
    QString errors;
    // Reading the whole file finds damage further in, which the stream descriptions ffprobe gives
    // would not show. The twenty second rows rely on this for faults that need some length to turn
    // up.
    EXPECT_TRUE(testsupport::decodesToEnd(output, &errors)) << errors.toStdString();

    const QJsonObject probe = testsupport::ffprobe(output);
    // Only the MP4 family carries a brand, so rows for other containers leave it "".
    if (*row.brand) {
        // Tells apart files that the container check cannot, since ffprobe gives MP4, MOV and 3GP
        // one shared format name.
        EXPECT_EQ(testsupport::tagValue(probe.value(QStringLiteral("format")).toObject(), QStringLiteral("major_brand")),
                  QString::fromLatin1(row.brand));
    }
    const QString videoCodec = QString::fromLatin1(row.videoCodec);
    // The whole list is compared, so this also counts the streams: a second video stream fails,
    // and an audio-only output must have none at all.
    EXPECT_EQ(codecsOf(probe, QStringLiteral("video")), videoCodec.isEmpty() ? QStringList() : QStringList{videoCodec});
    const QString audioCodec = QString::fromLatin1(row.audioCodec);
    // Likewise one audio stream or none: a source with two tracks gives an output with only the
    // chosen one, and a silent source must not gain a track.
    EXPECT_EQ(codecsOf(probe, QStringLiteral("audio")), audioCodec.isEmpty() ? QStringList() : QStringList{audioCodec});
    if (!videoCodec.isEmpty()) {
        const QJsonObject video = firstStream(probe, QStringLiteral("video"));
        // Both sides are compared as shown, so a phone clip passes whether its output stores the
        // picture upright or stores it sideways with a rotation.
        EXPECT_EQ(shownWidth(video, false), row.width);
        EXPECT_EQ(shownWidth(video, true), row.height);
        EXPECT_EQ(video.value(QStringLiteral("pix_fmt")).toString(), QString::fromLatin1(row.pixelFormat));
        // Separates the ProRes rows, which share one codec name and mostly one pixel format:
        // Proxy, LT, Standard and HQ differ only here.
        if (*row.videoProfile) {
            EXPECT_EQ(video.value(QStringLiteral("profile")).toString(), QString::fromLatin1(row.videoProfile));
        }
    }
    if (*row.container) {
        // ffprobe names a format by a comma-separated list, such as "matroska,webm" or
        // "mov,mp4,m4a,3gp,3g2,mj2", so the row's name needs to be one entry of it. That cannot
        // tell WebM from Matroska; the codecs the row expects do.
        EXPECT_TRUE(testsupport::formatNameOf(probe).split(QLatin1Char(',')).contains(QLatin1String(row.container)))
            << testsupport::formatNameOf(probe).toStdString();
    }
    if (row.fps > 0) {
        // A rate of 30000/1001 differs from 29.97 by 0.00003 and passes, while 30 is off by 0.03
        // and fails.
        EXPECT_NEAR(frameRateOf(firstStream(probe, QStringLiteral("video"))), row.fps, 0.01);
    }
    const QJsonObject audio = firstStream(probe, QStringLiteral("audio"));
    if (row.sampleRate > 0) {
        // ffprobe writes the sample rate as a string and the channel count as a number, hence the
        // two ways of reading them. Taking the rate with toInt alone would give 0.
        EXPECT_EQ(audio.value(QStringLiteral("sample_rate")).toString().toInt(), row.sampleRate);
    }
    if (row.channels > 0) {
        // Also covers a changed layout: the WAV row reads a mono source and still expects 2.
        EXPECT_EQ(audio.value(QStringLiteral("channels")).toInt(), row.channels);
    }
    // Tests the pointer, not the first character as above, because null is what means "not
    // checked" for the tags.
    if (row.title) {
        EXPECT_EQ(tagOf(output, probe, QStringLiteral("title")), QString::fromUtf8(row.title));
    }
    if (row.artist) {
        EXPECT_EQ(tagOf(output, probe, QStringLiteral("artist")), QString::fromUtf8(row.artist));
    }
    // A SWF header holds no length: its packets tell it.
    const double seconds = durationOf(probe) > 0 ? durationOf(probe) : testsupport::packetEndOf(output);
    // The half second leaves room for what encoders and containers add or cut at the ends, such as
    // whole sound frames, and still catches an output that stops early: 20 s must come out between
    // 19.5 and 20.5.
    EXPECT_NEAR(seconds, row.seconds, 0.5);
    if (!audioCodec.isEmpty()) {
        // The right codec and length do not prove that there is sound in the track, so the sound
        // itself is measured.
        const auto tone = testsupport::measureTone(output, 0, 0.5, 2.0);
        // The result is dereferenced below, so a measurement that failed has to end the test here.
        ASSERT_TRUE(tone);
        // A track of silence has the right codec, rate and length and would fail only at this
        // line.
        EXPECT_GT(tone->rmsDb, -40.0);
        // The margin of 20 Hz allows for lossy codecs and the change of sample rate and is far too
        // small to confuse the 440 and 880 Hz tracks.
        EXPECT_NEAR(tone->frequencyHz, row.toneHz, 20.0);
    }
}

// Each row becomes a test of its own. GoogleTest refuses two tests with the same name, so a row
// copied from another needs a new name.
INSTANTIATE_TEST_SUITE_P(EveryFileProfile, FileProfileConversion, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<ConversionRow> &info) {
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name, so the row's name goes through the shared helper instead of
                             // being used as it is.
                             return testsupport::testName(info.param.name);
                         });

// A profile with sound only is converted nowhere but here: a new one fails this until it has a
// row saying what its output holds.
TEST(FileProfileRows, EveryShippedSoundProfileHasARow)
{
    // Read from the shipped profiles and not from a list kept here, so a newly added one is
    // noticed without a change to this test.
    const std::vector<std::string> profiles = shippedFileProfiles(false);
    // Without this an empty list would skip the loop and pass having checked nothing.
    ASSERT_FALSE(profiles.empty());
    for (const std::string &file : profiles) {
        // Compares the text of the file names, since one side is a std::string. One row is enough:
        // Audio_MP3.plist has two, and the first ends the search.
        const bool converted = std::any_of(std::begin(rows), std::end(rows),
                                           [&](const ConversionRow &row) { return file == row.profile; });
        // An EXPECT, so a single run lists every profile that still lacks a row.
        EXPECT_TRUE(converted) << file << " has no row";
    }
}
