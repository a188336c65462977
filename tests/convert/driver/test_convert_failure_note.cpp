// Which of an engine's last lines tells the user why a pass failed, which reason of a run is
// kept, and how a reason reads.
#include "convert/driver/ConvertFailureNote.h"
#include "convert/driver/TitleFailureWords.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

struct EngineCase
{
    const char *name;
    QStringList lines;
    const char *reason;
};

void PrintTo(const EngineCase &engineCase, std::ostream *out)
{
    *out << engineCase.name;
}

class EngineReason : public ::testing::TestWithParam<EngineCase>
{
};

TEST_P(EngineReason, IsTheLastLineThatNamesTheProblem)
{
    beginEnginePass();
    for (const QString &line : GetParam().lines)
        noteEngineLine(line);
    EXPECT_EQ(engineFailureReason(), QString::fromUtf8(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Engines, EngineReason,
    ::testing::Values(
        EngineCase{"DamagedInput",
                   {"encoder vector: -i /m/a.mp4 -c:v libx264 /o/a.mp4",
                    "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55d0] moov atom not found",
                    "[in#0 @ 0x55d1] Error opening input: Invalid data found when processing input",
                    "Error opening input file /m/a.mp4.", "Error opening input files: Invalid data found when processing input",
                    "ffmpeg failed with status 183"},
                   "Error opening input files: Invalid data found when processing input"},
        EngineCase{"FullDisk",
                   {"[out#0/mp4 @ 0x1] Error writing trailer: No space left on device", "Conversion failed!",
                    "ffmpeg failed with status 1"},
                   "Error writing trailer: No space left on device"},
        EngineCase{"MEncoderThroughItsCompanion",
                   {"hvvideocore: mencoder: -dvd-device /d dvd://1 -o /o/a.avi", "hvvideocore: Cannot open file/device.",
                    "hvvideocore: Exiting...", "hvvideocore: pass failed: mencoder ended with status 1"},
                   "Cannot open file/device."},
        EngineCase{"EngineThatNeverRan",
                   {"hvvideocore: ffmpeg: /usr/bin/ffmpeg -i /t/part1.avi /o/a.mp4",
                    "hvvideocore: pass failed: could not start /usr/bin/ffmpeg: No such file or directory"},
                   "pass failed: could not start /usr/bin/ffmpeg: No such file or directory"},
        EngineCase{"HandBrakeThroughItsCompanion",
                   {"dvd2mkv: backup vector: encoder -i /d -m -f mkv -t 9 -o /o/.a_T9.mkv",
                    "[08:17:32] Invalid VTS (title set) number: 0", "No title found.",
                    "dvd2mkv: HandBrakeCLI failed with status 2"},
                   "No title found."},
        // A library's warning (mencoder's libavcodec says this in every run) gives way to the
        // engine's own word after it, even one that names no problem in so many words.
        EngineCase{"LibraryWarningBeforeTheEnginesWord",
                   {"hvvideocore: [mpeg2video @ 0x7f6ee33ffd20]Requested frame threading with a custom get_buffer2() "
                    "implementation which is not marked as thread safe. This is not supported anymore, make your "
                    "callback thread-safe.",
                    "hvvideocore: Audio format 0x10001 is incompatible with '-oac copy', please try '-oac pcm' instead",
                    "hvvideocore: Exiting...", "hvvideocore: pass failed: mencoder ended with status 1"},
                   "pass failed: mencoder ended with status 1"},
        // A library's error with only figures after it is the engine's last word.
        EngineCase{"LibraryErrorThenFigures",
                   {"[out#0/mp4 @ 0x1] Error writing trailer: No space left on device",
                    "video:246kB audio:47kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: unknown",
                    "[libx264 @ 0x2] kb/s:670.46", "Conversion failed!", "ffmpeg failed with status 1"},
                   "Error writing trailer: No space left on device"},
        EngineCase{"OnlyTheClosingLine", {"frame done", "ffmpeg failed with status 1"}, "ffmpeg failed with status 1"},
        EngineCase{"NoLines", {}, ""}),
    [](const ::testing::TestParamInfo<EngineCase> &info) { return std::string(info.param.name); });

struct FailureCase
{
    const char *name;
    QStringList lines;
    const char *reason;        // in English
    const char *inGerman = ""; // the same with the numbers in German, where it holds any
    const char *engine = "AV encoder";
};

void PrintTo(const FailureCase &failure, std::ostream *out)
{
    *out << failure.name;
}

class EngineFailure : public ::testing::TestWithParam<FailureCase>
{
};

// The output check's finding outweighs what the engine said on its way; its lengths are facts
// written in the reader's locale.
TEST_P(EngineFailure, IsTheOutputChecksFindingElseTheEnginesLineElseItsResult)
{
    beginEnginePass();
    for (const QString &line : GetParam().lines)
        noteEngineLine(line);
    const ConvertFailureReason reason = engineFailure(QString::fromLatin1(GetParam().engine), 1);
    EXPECT_EQ(reason.text(), QString::fromUtf8(GetParam().reason));
    if (*GetParam().inGerman) {
        EXPECT_EQ(reason.text([](const char *english) { return QString::fromUtf8(english); }, QLocale(QLocale::German)),
                  QString::fromUtf8(GetParam().inGerman));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EngineFailure,
    ::testing::Values(
        // A "fast start" MP4 cut to its first 3 %: ffmpeg complains of its input and ends well.
        FailureCase{"CutSourceAfterComplaints",
                    {"[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55aa] stream 1, offset 0x6b3f: partial file",
                     "Error while decoding stream #0:0: Invalid data found when processing input",
                     "ffmpeg reported success but the output lasts 6.1 s where 20.0 s were expected: the source "
                     "/m/cut 3.5.mp4 may be cut short"},
                    "the output lasts 6.1 s where 20.0 s were expected: the source /m/cut 3.5.mp4 may be cut short",
                    "the output lasts 6,1 s where 20,0 s were expected: the source /m/cut 3.5.mp4 may be cut short"},
        // A whole source, read again: the output stops where the engine stopped writing it.
        FailureCase{"OutputStopsShort",
                    {"Error while decoding stream #0:0: Invalid data found when processing input",
                     "ffmpeg reported success but the output stops at 1.0 s of 10.0 s"},
                    "the output stops at 1.0 s of 10.0 s",
                    "the output stops at 1,0 s of 10,0 s"},
        FailureCase{"OtherFindingOfTheCheck",
                    {"Error while decoding stream #0:0: Invalid data found when processing input",
                     "HandBrakeCLI reported success but the output /o/a.mkv holds no stream"},
                    "the output is not whole: the output /o/a.mkv holds no stream"},
        FailureCase{"NoFindingTheEnginesLine",
                    {"[out#0/mp4 @ 0x1] Error writing trailer: No space left on device", "ffmpeg failed with status 1"},
                    "ffmpeg of the AV encoder engine failed: Error writing trailer: No space left on device"},
        // ffmpeg 5.1 into a full disk: its figures and its libraries' closing figures come after.
        FailureCase{"FullDiskWithFiguresAfter",
                    {"Error writing trailer of /o/a.mp4: No space left on device",
                     "frame=   75 fps= 50 q=-1.0 Lsize=       0kB time=00:00:03.00 bitrate=   0.1kbits/s speed=2.01x",
                     "video:246kB audio:47kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: unknown",
                     "Error closing file /o/a.mp4: No space left on device", "[libx264 @ 0x561ea72a7880] kb/s:670.46",
                     "[aac @ 0x561ea72a7e00] Qavg: 337.713", "Conversion failed!", "ffmpeg failed with status 1"},
                    "ffmpeg of the AV encoder engine failed: Error closing file /o/a.mp4: No space left on device"},
        // Words the program does not look for: the engine's last line beside its status.
        FailureCase{"ReadOnlyFolder",
                    {"Input #0, concat, from '/t/list.txt':", "  Stream #0:1(und): Audio: aac (LC), 48000 Hz, stereo",
                     "      handler_name    : SoundHandler", "/o/Joined.mp4: Read-only file system",
                     "ffmpeg failed with status 1"},
                    "ffmpeg of the AV encoder engine failed with status 1; its last line: /o/Joined.mp4: Read-only file "
                    "system"},
        FailureCase{"WordsOfItsOwn",
                    {"frame=   41 fps=0.0 q=2.0 size=     256kB time=00:00:01.60", "the codec exploded at frame 42",
                     "ffmpeg failed with status 1"},
                    "ffmpeg of the AV encoder engine failed with status 1; its last line: the codec exploded at frame 42"},
        FailureCase{"LibraryWarningBeforeTheEnginesWord",
                    {"hvvideocore: [mpeg2video @ 0x7f6ee33ffd20]Requested frame threading with a custom get_buffer2() "
                     "implementation which is not marked as thread safe. This is not supported anymore, make your "
                     "callback thread-safe.",
                     "hvvideocore: Selected video codec: [ffmpeg2] vfm: ffmpeg (FFmpeg MPEG-2)",
                     "hvvideocore: ==========================================================================",
                     "hvvideocore: Audio format 0x10001 is incompatible with '-oac copy', please try '-oac pcm' instead "
                     "or use '-fafmttag' to override it.",
                     "hvvideocore: Exiting...", "hvvideocore: pass failed: mencoder ended with status 1"},
                    "mencoder of the MEncoder engine failed with status 1; its last line: Audio format 0x10001 is "
                    "incompatible with '-oac copy', please try '-oac pcm' instead or use '-fafmttag' to override it.",
                    "", "MEncoder"},
        // HandBrakeCLI's closing words and libdvdread's notice are no line of its own.
        FailureCase{"HandBrakeInWordsOfItsOwn",
                    {"dvd2mkv: [18:05:00] scan: the title's cells run backwards",
                     "dvd2mkv: HandBrake has exited.",
                     "dvd2mkv: libdvdread: Encrypted DVD support unavailable.************************************************",
                     "dvd2mkv: **  No css library available. See                 **",
                     "dvd2mkv: ************************************************",
                     "dvd2mkv: HandBrakeCLI failed with status 3"},
                    "HandBrakeCLI of the MKV backup engine failed with status 3; its last line: scan: the title's cells "
                    "run backwards",
                    "", "MKV backup"},
        FailureCase{"OnlyTheStatus",
                    {"frame=   41 fps=0.0 q=2.0 size=     256kB time=00:00:01.60", "ffmpeg failed with status 1"},
                    "ffmpeg of the AV encoder engine failed with status 1"},
        // Of the two programs of a pass, the one that failed first, by name.
        FailureCase{"FFmpegFailedFirstBesideMEncoder",
                    {"hvvideocore: Error while decoding stream #0:1: Invalid data found when processing input",
                     "hvvideocore: ffmpeg ended first (ffmpeg ended with status 1): mencoder is stopped",
                     "hvvideocore: pass failed: ffmpeg failed first: Error while decoding stream #0:1: Invalid data "
                     "found when processing input"},
                    "ffmpeg of the MEncoder engine failed: Error while decoding stream #0:1: Invalid data found when "
                    "processing input",
                    "", "MEncoder"},
        FailureCase{"MEncoderFailedFirstWithItsLastLine",
                    {"hvvideocore: pass failed: mencoder failed first with status 1: Audio format 0x10001 is "
                     "incompatible with '-oac copy'"},
                    "mencoder of the MEncoder engine failed with status 1; its last line: Audio format 0x10001 is "
                    "incompatible with '-oac copy'",
                    "", "MEncoder"},
        // A program that ended well having written nothing is named, with its engine.
        FailureCase{"WroteNothing",
                    {"hvvideocore: ffmpeg reported success but no output was written at /o/a.mp4"},
                    "ffmpeg of the MEncoder engine ended without an error but wrote nothing: no output was written at "
                    "/o/a.mp4",
                    "", "MEncoder"},
        FailureCase{"WroteAnEmptyFile", {"HandBrakeCLI reported success but the output /o/a.mkv is empty"},
                    "HandBrakeCLI of the MKV backup engine ended without an error but wrote nothing: the output /o/a.mkv "
                    "is empty",
                    "", "MKV backup"},
        // The ISO backup's refusal for lack of room, its figures in the reader's locale.
        FailureCase{"NoRoomForTheImage",
                    {"HVDVDISOBackup: no space for the image on the disk of /media/usb: it needs 9.9 MB and 4.0 MB are "
                     "free"},
                    "no space for the image on the disk of /media/usb: it needs 9.9 MB and 4.0 MB are free",
                    "no space for the image on the disk of /media/usb: it needs 9,9 MB and 4,0 MB are free", "ISO backup"},
        // ffmpeg's advice to its own user after what is wrong is never the reason.
        FailureCase{"MapThatFindsNothing",
                    {"Stream map '0:a:0' matches no streams.", "To ignore this, add a trailing '?' to the map.",
                     "ffmpeg failed with status 1"},
                    "ffmpeg of the AV encoder engine failed: Stream map '0:a:0' matches no streams."},
        FailureCase{"AdviceAfterWordsOfItsOwn",
                    {"the codec exploded at frame 42", "Use -h to get full help or, even better, run 'man ffmpeg'",
                     "If you want to help, upload a sample of this file to https://streams.videolan.org/upload/ and "
                     "contact the ffmpeg-devel mailing list. (ffmpeg-devel@ffmpeg.org)",
                     "ffmpeg failed with status 1"},
                    "ffmpeg of the AV encoder engine failed with status 1; its last line: the codec exploded at frame 42"},
        FailureCase{"NothingButTheResult", {"frame done"}, "the AV encoder engine failed (result 1)"}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

namespace {

// A DVD title's pass (or, with number 0, any other item's) that failed with the engine's lines.
struct TitleCase
{
    const char *name;
    QStringList lines;
    TitlePart part;
    const char *reason;   // in English
    const char *engine = "MEncoder";
};

void PrintTo(const TitleCase &titleCase, std::ostream *out)
{
    *out << titleCase.name;
}

class TitlesWords : public ::testing::TestWithParam<TitleCase>
{
};

// ffmpeg refuses a map of the DTS sound (0x88) that the part, lying in the disc's silence, lacks.
const QStringList kDtsMapRefused{"hvvideocore: Stream map '0:i:0x88' matches no streams.",
                                 "hvvideocore: To ignore this, add a trailing '?' to the map.",
                                 "hvvideocore: pass failed: ffmpeg ended with status 1"};

} // namespace

// The reason names the title, and the part of it, where the sound asked for is missing from it,
// and our copy of the title as that copy: never ffmpeg's advice to its user nor our program's name.
TEST_P(TitlesWords, NameTheTitleWhereItsSoundOrItsCopyIsTheCause)
{
    const TitleCase &c = GetParam();
    beginEnginePass();
    for (const QString &line : c.lines)
        noteEngineLine(line);
    const ConvertFailureReason reason =
        inTheTitlesWords(engineFailure(QString::fromLatin1(c.engine), 1), c.part, missingStreamMapOfPass());
    EXPECT_EQ(reason.text(), QString::fromUtf8(c.reason));
    EXPECT_FALSE(reason.text().contains(QLatin1String("trailing")));
    EXPECT_FALSE(reason.text().contains(QLatin1String("HVDVDTitleCopy")));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TitlesWords,
    ::testing::Values(
        TitleCase{"SoundMapOfAPartRefused", kDtsMapRefused, {6, 7, 11, false},
                  "title 6 has no sound between 7.0 s and 11.0 s that the profile can write"},
        TitleCase{"SoundMapByTypeOfAWholeTitleRefused",
                  {"Stream map '0:a:0' matches no streams.", "To ignore this, add a trailing '?' to the map.",
                   "ffmpeg failed with status 1"},
                  {3, 0, 16.5, false},
                  "title 3 has no sound between 0.0 s and 16.5 s that the profile can write", "AV encoder"},
        // The MEncoder companion found the sound file of the part empty of the mapped sound.
        TitleCase{"CompanionFoundNoSoundInThePart",
                  {"hvvideocore: ffmpeg's sound map '0:i:0x88' found no sound in the title's part",
                   "hvvideocore: pass failed: the title's part holds none of the sound asked for"},
                  {6, 7, 11, false}, "title 6 has no sound between 7.0 s and 11.0 s that the profile can write"},
        // A subtitle's map is no sound: ffmpeg's words, without its advice.
        TitleCase{"SubtitleMapRefused",
                  {"hvvideocore: Stream map '0:i:0x20' matches no streams.",
                   "hvvideocore: To ignore this, add a trailing '?' to the map.",
                   "hvvideocore: pass failed: ffmpeg ended with status 1"},
                  {6, 7, 11, false}, "ffmpeg of the MEncoder engine failed: Stream map '0:i:0x20' matches no streams."},
        // A file has no title to name.
        TitleCase{"SoundMapOfAFileRefused", kDtsMapRefused, {0, 0, 0, false},
                  "ffmpeg of the MEncoder engine failed: Stream map '0:i:0x88' matches no streams."},
        // The title's copy found the disc silent throughout the part: the engine's failure follows.
        TitleCase{"PartTheDiscLeavesSilent",
                  {"hvvideocore: /t/part3.nut: Invalid data found when processing input",
                   "hvvideocore: pass failed: ffmpeg ended with status 1"},
                  {6, 7, 11, true}, "title 6 has no sound between 7.0 s and 11.0 s that the profile can write"},
        TitleCase{"PartWithSoundFailingOtherwise",
                  {"hvvideocore: /t/part3.nut: Invalid data found when processing input",
                   "hvvideocore: pass failed: ffmpeg ended with status 1"},
                  {6, 7, 11, false}, "ffmpeg of the MEncoder engine failed: /t/part3.nut: Invalid data found when processing input"},
        // Our copy of the title is named as that.
        TitleCase{"TheTitlesCopyWroteNothing",
                  {"hvvideocore: HVDVDTitleCopy reported success but no output was written at /o/a.ac3"},
                  {4, 0, 15, false},
                  "the copy of title 4 of the MEncoder engine ended without an error but wrote nothing: no output was "
                  "written at /o/a.ac3"},
        TitleCase{"TheTitlesCopyFailedFirst",
                  {"hvvideocore: pass failed: HVDVDTitleCopy failed first with status 2: the reader stopped"},
                  {4, 0, 15, false},
                  "the copy of title 4 of the MEncoder engine failed with status 2; its last line: the reader stopped"}),
    [](const ::testing::TestParamInfo<TitleCase> &info) { return std::string(info.param.name); });

TEST(ConvertFailureNote, TheFirstReasonOfARunIsKept)
{
    beginConvertFailureNote();
    EXPECT_TRUE(convertFailureNote().isEmpty());
    noteConvertFailure(ConvertFailureKind::Unexplained, {QStringLiteral("  ")});
    noteConvertFailure(ConvertFailureKind::EngineFailed, {QStringLiteral("AV encoder"), QStringLiteral("No space left on device")});
    noteConvertFailure(ConvertFailureKind::GroupMemberNotMedia);
    EXPECT_EQ(convertFailureNote().kind(), ConvertFailureKind::EngineFailed);
    EXPECT_EQ(convertFailureNote().text(), QStringLiteral("the AV encoder engine failed: No space left on device"));
    beginConvertFailureNote();
    EXPECT_TRUE(convertFailureNote().isEmpty());
}

// The engines write under hidden working names; a reason names each file as the user knows it,
// however the words quote the working name (its whole path, or its name alone, as an engine run
// in the output's folder writes it), and only where the words name that file: a name is replaced
// where it stands whole, not inside another name or at the end of another file's path.
TEST(ConvertFailureNote, AReasonNamesTheOutputAsTheUserKnowsIt)
{
    const struct
    {
        const char *name;
        const char *said;
        const char *read;
    } cases[] = {
        {"working path", "/o/.Film.talvane-41-2.mkv: No space left on device", "/o/Film.mkv: No space left on device"},
        {"working name alone", "[matroska @ 0x1] .Film.talvane-41-2.mkv: No space left on device",
         "[matroska @ 0x1] Film.mkv: No space left on device"},
        {"quoted", "cannot open '.Film.talvane-41-2.mkv'.", "cannot open 'Film.mkv'."},
        {"a join's part by its working name", "Error opening output .a.talvane-41-3.mp4: Invalid argument",
         "Error opening output Joined.mp4: Invalid argument"},
        {"a join's part by its name", "a.mp4: Invalid data found when processing input",
         "Joined.mp4: Invalid data found when processing input"},
        {"a join's part by its path", "/tmp/t/a.mp4: Invalid argument", "/home/u/Joined.mp4: Invalid argument"},
        {"another name ending in the part's", "data.mp4: Invalid data found when processing input",
         "data.mp4: Invalid data found when processing input"},
        {"the source of the same name", "/home/u/a.mp4: moov atom not found", "/home/u/a.mp4: moov atom not found"},
        {"a name beginning with the part's", "cannot write a.mp4.part", "cannot write a.mp4.part"},
        {"a name with the part's inside", "x-a.mp4 and a.mp4_b are not whole", "x-a.mp4 and a.mp4_b are not whole"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        beginConvertFailureNote();
        noteOutputNames(QStringLiteral("/o/.Film.talvane-41-2.mkv"), QStringLiteral("/o/Film.mkv"));
        {
            const JoinedOutputName join(QStringLiteral("/home/u/Joined.mp4"));
            noteOutputNames(QStringLiteral("/tmp/t/.a.talvane-41-3.mp4"), QStringLiteral("/tmp/t/a.mp4"));
        }
        noteConvertFailure(ConvertFailureKind::EngineFailed, {QStringLiteral("AV encoder"), QString::fromUtf8(c.said)});
        EXPECT_EQ(convertFailureNote().text(), QStringLiteral("the AV encoder engine failed: ") + QString::fromUtf8(c.read));
    }
    beginConvertFailureNote();
}

// The framing words come from the reader's translation, sizes and numbers in its locale; the
// facts stay as they are, a "%1" in a path included.
TEST(ConvertFailureReason, FramesItsFactsInTheReadersWords)
{
    const ConvertFailureReason full(ConvertFailureKind::DiskFull, {QStringLiteral("/media/100%1 full"),
                                                                  ConvertFailureDetail::bytes(3 * 1024 * 1024),
                                                                  ConvertFailureDetail::bytes(1536)});
    const ConvertFailureReason slideshow(ConvertFailureKind::SlideshowNotMade, {full});
    EXPECT_EQ(slideshow.text(), QStringLiteral("the slideshow was not made: the disk of /media/100%1 full ran out of space "
                                               "during the pass: the output needs about 3.00 MiB and the disk has 1.50 KiB free"));

    const auto german = [](const char *english) {
        const QString text = QString::fromUtf8(english);
        if (text == QLatin1String("the slideshow was not made: %1"))
            return QStringLiteral("die Diashow wurde nicht erstellt: %1");
        if (text.startsWith(QLatin1String("the disk of %1")))
            return QStringLiteral("auf %1 fehlt Platz: %2 gebraucht, %3 frei");
        return text;
    };
    EXPECT_EQ(slideshow.text(german, QLocale(QLocale::German)),
              QStringLiteral("die Diashow wurde nicht erstellt: auf /media/100%1 full fehlt Platz: 3,00 MiB gebraucht, "
                             "1,50 KiB frei"));
}

} // namespace
