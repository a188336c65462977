// The vectors of the MPEG-2, transport-stream, WMV, FLV and MPEG-4 builders for the authored
// discs' titles with the shipped profiles, under a table of edit settings and pass records.

#include "DVDBuilderTestSupport.h"

#include "builders/mencoder/DNMEDVDArgvFLV.h"
#include "builders/mencoder/DNMEDVDArgvMPEG2.h"
#include "builders/mencoder/DNMEDVDArgvMPEG4.h"
#include "builders/mencoder/DNMEDVDArgvTS.h"
#include "builders/mencoder/DNMEDVDArgvWMV.h"
#include "builders/mencoder/common/DVDBuilderHelpers.h"
#include "core/lang/SubtitleFonts.h"
#include "dvd/DNDVDTExtSubtitle.h"

#include <QFile>
#include <QTemporaryDir>

using namespace dvdbuildertest;

namespace {

// The case loop turns these into title settings. None switches subtitles off and the other four
// switch them on with different indexes: Disc takes 0, File appends an external track and takes
// the last index, Forced leaves -1 and asks for forced subtitles, and BeyondList points past the
// end of the list, where no track can be found.
enum class Subtitle { None, Disc, File, Forced, BeyondList };

// One row holds the settings to apply and then the vector they must give. Rows are filled by
// position, and several neighbouring fields share a type, so a swapped pair of bools still
// compiles and silently tests something else.
struct VideoCase
{
    const char *what;
    ArgvAssemblerFunction builder;
    const char *profileFile;
    int titleIndex;
    bool navigation;
    bool safeMode;
    bool highQuality;
    bool trim;            // 0.25 .. 0.75 of the title
    // In percent. 100 expects volnorm=1 instead of a gain, and 50 expects -10, which is 10 *
    // log2(0.5). The gains listed above 100 fit volume / 20: 200 gives 10, and 150 gives 7.5,
    // written as 8.
    quint32 volume;
    // -1 means no audio and expects -nosound in place of -aid. The rows that use it still expect
    // an -oac word, so the encoder choice does not depend on a track being selected.
    int audioIndex;
    Subtitle subtitle;
    // "keep origin" expects no -aspect word. Otherwise 16x9 becomes 16:9 and 1.78x1 becomes 1.78,
    // but the MPEG-2 transport-stream row sets 16x9 and still expects no -aspect.
    const char *aspect;   // the profile's aspect and frame rate for this case
    // The NTSC rates are expected as exact fractions, 30000/1001 for 29.97 and 24000/1001 for
    // 23.976; 25 and 15 are passed on as written, and "keep origin" expects no -ofps.
    const char *frameRate;
    int twoPass;          // 0: single pass; 1, 2: that pass of a two-pass run
    const char *outputSuffix;
    // $DEV disc path, $OUT output path, $TAGS tags, $VF filter chain, $LOG pass log, $SUB and
    // $FONT the subtitle file and its font, $CP its character set; $VC $VB $AB $SR $CH the profile's codec, bitrates,
    // sample rate and channels, $CHN the channels as a number.
    QStringList expected;
    // A duration in seconds, not an end time, and 0 for an untrimmed title. With both products cut
    // to whole numbers, a title of length 10 trimmed to 0.25 .. 0.75 starts at 2 and runs for 5,
    // and one of length 4 starts at 1 and runs for 2.
    int expectedEndpos;
};

// Must stay above the table: namespace-scope objects in one source file are initialised in the
// order they are written, and the rows copy these strings. There is no global_header, unlike in
// x264 options for MP4 or MOV, because a transport stream carries the parameter sets inside the
// stream.
const QString X264 = QStringLiteral(
    "crf=22:sar=1/1:threads=auto:bitrate=$VB:level_idc=30:bframes=0:no8x8dct:frameref=6:partitions=all:keyint=60:"
    "nocabac:me=umh:subq=9:weightp=0:profile=baseline:level=30");
// Shared by the MP2 row and the MPEG-2 transport-stream row. The AC3 rows spell out their own
// strings because their buffer and rate limits differ, and because a copied track must have
// neither acodec nor abitrate.
const QString MP2Options = QStringLiteral(
    "vcodec=mpeg2video:vrc_buf_size=1792:vrc_maxrate=20000:vbitrate=$VB:keyint=15:vstrict=0:acodec=mp2:abitrate=$AB:"
    "autoaspect:vmax_b_frames=2:vb_strategy=1:threads=4");
// The full form, used as it stands by the PSP row. Other rows edit a copy, since remove() changes
// a string in place: the transport-stream rows drop vglobal, the PS row drops level, and pass
// options are appended at the end, where their position is part of the check.
const QString MPEG4Options = QStringLiteral(
    "aglobal=1:vglobal=1:vcodec=$VC:level=30:vmax_b_frames=0:autoaspect:acodec=libfaac:vbitrate=$VB:abitrate=$AB:"
    "threads=4");
// The text scale is expected twice, 3.3 and later 4.0, so the duplicate must not be tidied away.
// The loop sets no subtitle position, which makes 100 the value of a setting left alone.
const QStringList SubtitleFileWords = {"-sub", "$SUB", "-subfont-text-scale", "3.3", "-subpos", "100", "-subwidth",
                                       "90", "-subcp", "$CP", "-font", "$FONT", "-subfont-text-scale", "4.0",
                                       "-subfont-blur", "1", "-subfont-outline", "1.5", "-ffactor", "3"};

// Word order is part of each expectation, even where MEncoder itself might not care. Asking for a
// pass changes the vector of the MPEG-4 rows alone; the H.264 and WMV rows that set twoPass expect
// no vpass and no -passlogfile. Safe mode normally ends the vector with -mc 0, but the WMV row
// expects none, and the AC3 copy rows expect it with safe mode off.
const VideoCase cases[] = {
    {"ts h264: navigation, whole title, volume unchanged", DVD_To_TS_H264_Default_With_MEncoder, "TS_Video_H264.plist",
     0, true, false, false, false, 100, 0, Subtitle::None, "keep origin", "keep origin", 0, "_T1.ts",
     {"encoder", "dvdnav://1", "-dvd-device", "$DEV", "-ss", "0", "-of", "lavf", "-lavfopts", "format=mpegts", "-sws",
      "2", "-af", "volnorm=1", "-srate", "$SR", "-channels", "$CH", "-vf", "$VF", "-oac", "faac", "-faacopts",
      "br=$AB:mpeg=4:object=2:raw", "-ovc", "x264", "-x264encopts", X264, "-info", "$TAGS", "-aid", "0", "-o", "$OUT"},
     0},
    {"m2ts h264: safe mode, trimmed, no audio, half volume; the first of two passes is the single pass",
     DVD_To_TS_H264_Default_With_MEncoder,
     "M2TS_Video_H264.plist", 1, false, true, false, true, 50, -1, Subtitle::None, "16x9", "29.97", 1, "_T2.m2ts",
     {"encoder", "dvd://2", "-dvd-device", "$DEV", "-ss", "2", "-of", "lavf", "-lavfopts", "format=mpegts", "-sws",
      "2", "-af", "volume=-10", "-srate", "$SR", "-channels", "$CH", "-aspect", "16:9", "-vf", "$VF", "-ofps",
      "30000/1001", "-oac", "faac", "-faacopts", "br=$AB:mpeg=4:object=2:raw", "-ovc", "x264", "-x264encopts",
      X264, "-info", "$TAGS", "-nosound", "-o", "$OUT", "-endpos", "5",
      "-mc", "0"},
     5},
    {"m2ts mpeg4: second pass, disc subtitle, channels after the audio choice", DVD_To_TS_MPEG4_Default_With_MEncoder,
     "M2TS_Video_MPEG4.plist", 0, true, false, false, false, 150, 0, Subtitle::Disc, "keep origin", "keep origin", 2,
     "_T1.m2ts",
     {"encoder", "dvdnav://1", "-dvd-device", "$DEV", "-ss", "0", "-srate", "$SR", "-of", "lavf", "-lavfopts",
      "format=mpegts", "-oac", "lavc", "-ovc", "lavc", "-lavcopts",
      QString(MPEG4Options).remove(QStringLiteral("vglobal=1:")) + ":vpass=2", "-passlogfile", "$LOG", "-vf", "$VF",
      "-info", "$TAGS", "-aid", "0", "-channels", "$CH", "-sid", "0", "-spualign", "0", "-subpos", "100", "-o", "$OUT",
      "-af", "volume=8"},
     0},
    {"ts mpeg4 without audio keeps channels after -nosound, safe mode ends with -mc", DVD_To_TS_MPEG4_Default_With_MEncoder,
     "TS_Video_MPEG4.plist", 2, false, true, false, true, 200, -1, Subtitle::None, "4x3", "25", 0, "_T3.ts",
     {"encoder", "dvd://3", "-dvd-device", "$DEV", "-ss", "1", "-srate", "$SR", "-of", "lavf", "-lavfopts",
      "format=mpegts", "-oac", "lavc", "-ovc", "lavc", "-lavcopts",
      QString(MPEG4Options).remove(QStringLiteral("vglobal=1:")), "-aspect", "4:3", "-vf", "$VF", "-info", "$TAGS",
      "-ofps", "25", "-nosound", "-channels", "$CH", "-o", "$OUT", "-af", "volume=10", "-endpos", "2", "-mc", "0"},
     2},
    {"mts mpeg2: the program-stream vector, muxed as a transport stream for its name",
     DVD_To_TS_MPEG2_Default_With_MEncoder, "MTS_Video_MPEG2.plist", 2, true, false, false, false, 100, 1,
     Subtitle::File, "16x9", "25", 0, "_T3.mts",
     QStringList{"encoder", "dvdnav://3", "-dvd-device", "$DEV", "-ss", "0", "-channels", "$CHN", "-oac", "lavc",
                 "-ovc", "lavc", "-of", "lavf", "-lavfopts", "format=mpegts", "-vf", "$VF", "-lavcopts", MP2Options,
                 "-ofps", "25", "-info", "$TAGS", "-aid", "1"}
         + SubtitleFileWords + QStringList{"-o", "$OUT"},
     0},
    {"mpeg2 mp2 with forced subtitles of the audio language", DVD_To_MPEG2_MP2_Reencode_Default_With_MEncoder,
     "PCGen_MPEG2_MP2.plist", 0, true, false, false, false, 100, 0, Subtitle::Forced, "keep origin", "keep origin", 0,
     "_T1.mpg",
     {"encoder", "dvdnav://1", "-dvd-device", "$DEV", "-ss", "0", "-channels", "$CHN", "-oac", "lavc", "-ovc", "lavc",
      "-of", "mpeg", "-mpegopts", "format=mpeg2", "-vf", "$VF", "-lavcopts", MP2Options, "-info", "$TAGS", "-aid", "0",
      "-sid", "0", "-spualign", "0", "-subpos", "100", "-forcedsubsonly", "-o", "$OUT"},
     0},
    {"mpeg2 ac3 copy: the track's channels, -mc even without safe mode", DVD_To_MPEG2_AC3_Copy_Default_With_MEncoder,
     "SonyPS3_MPEG2.plist", 0, true, false, false, false, 100, 0, Subtitle::None, "keep origin", "keep origin", 0,
     "_T1.mpg",
     {"encoder", "dvdnav://1", "-dvd-device", "$DEV", "-ss", "0", "-oac", "copy", "-channels", "2", "-ovc", "lavc",
      "-of", "mpeg", "-mpegopts", "format=dvd:tsaf", "-vf", "$VF", "-lavcopts",
      "vcodec=mpeg2video:vrc_buf_size=1835:vrc_maxrate=5800:vbitrate=$VB:keyint=15:vstrict=0:autoaspect:"
      "vmax_b_frames=2:vb_strategy=1:threads=4",
      "-info", "$TAGS", "-aid", "0", "-o", "$OUT", "-mc", "0"},
     0},
    {"mpeg2 ac3 copy without audio: the shortest vector, 25 words", DVD_To_MPEG2_AC3_Copy_Default_With_MEncoder,
     "PCGen_MPEG_MPEG2.plist", 1, true, false, false, false, 100, -1, Subtitle::BeyondList, "keep origin",
     "keep origin", 0, "_T2.mpg",
     {"encoder", "dvdnav://2", "-dvd-device", "$DEV", "-ss", "0", "-oac", "copy", "-ovc", "lavc", "-of", "mpeg",
      "-mpegopts", "format=dvd:tsaf", "-vf", "$VF", "-lavcopts",
      "vcodec=mpeg2video:vrc_buf_size=1835:vrc_maxrate=5800:vbitrate=$VB:keyint=15:vstrict=0:autoaspect:"
      "vmax_b_frames=2:vb_strategy=1:threads=4",
      "-info", "$TAGS", "-nosound", "-o", "$OUT", "-mc", "0"},
     0},
    {"mpeg2 ac3 re-encode, trimmed in safe mode", DVD_To_MPEG2_AC3_Reencode_Default_With_MEncoder,
     "PCGen_MPEG_MPEG2.plist", 1, false, true, false, true, 100, 0, Subtitle::None, "keep origin", "23.976", 0,
     "_T2.mpg",
     {"encoder", "dvd://2", "-dvd-device", "$DEV", "-ss", "2", "-channels", "$CHN", "-oac", "lavc", "-ovc", "lavc",
      "-of", "mpeg", "-mpegopts", "format=dvd:tsaf", "-vf", "$VF", "-lavcopts",
      "vcodec=mpeg2video:vrc_buf_size=1835:vrc_maxrate=5800:vbitrate=$VB:keyint=15:vstrict=0:acodec=ac3_fixed:"
      "abitrate=$AB:autoaspect:vmax_b_frames=2:vb_strategy=1:threads=4",
      "-ofps", "24000/1001", "-info", "$TAGS", "-aid", "0", "-o", "$OUT", "-endpos", "5", "-mc", "0"},
     5},
    {"wmv: no -mc in safe mode; the second of two passes is the single pass", DVD_To_WMV_MP3_Default_With_MEncoder,
     "PCGen_WMV_MP3.plist", 0, false,
     true, false, false, 150, 0, Subtitle::None, "4x3", "23.976", 2, "_T1.wmv",
     {"encoder", "dvd://1", "-dvd-device", "$DEV", "-ss", "0", "-of", "lavf", "-lavfopts", "format=wmv", "-ovc", "lavc",
      "-lavcopts", "aglobal=1:vglobal=1:vcodec=wmv2:autoaspect", "-srate", "$SR",
      "-channels", "$CH", "-oac", "mp3lame", "-lameopts", "mode=0:cbr:br=$AB", "-af", "lavcresample=$SR,volume=8",
      "-vf", "$VF", "-aspect", "4:3", "-ofps", "24000/1001", "-info", "$TAGS", "-aid", "0", "-o", "$OUT"},
     0},
    {"wmv without audio keeps the mp3 options", DVD_To_WMV_MP3_Default_With_MEncoder, "Video_Other_WMV_MP3.plist", 2,
     true, false, true, true, 100, -1, Subtitle::Disc, "keep origin", "keep origin", 0, "_T3.wmv",
     {"encoder", "dvdnav://3", "-dvd-device", "$DEV", "-ss", "1", "-of", "lavf", "-lavfopts", "format=wmv", "-ovc",
      "lavc", "-lavcopts", "aglobal=1:vglobal=1:vcodec=wmv2:autoaspect", "-srate", "$SR", "-channels", "$CH", "-oac",
      "mp3lame", "-lameopts", "mode=0:cbr:br=$AB", "-af", "lavcresample=$SR,volnorm=1", "-vf", "$VF", "-info",
      "$TAGS", "-nosound", "-sid", "0", "-spualign", "0", "-subpos", "100", "-o", "$OUT", "-endpos", "2"},
     2},
    {"flv: high quality, safe mode, trimmed, double volume", DVD_To_FLV_With_MEncoder, "Video_Youtube_FLV.plist", 1,
     false, true, true, true, 200, 0, Subtitle::None, "1.78x1", "15", 0, "_T2.flv",
     {"encoder", "dvd://2", "-dvd-device", "$DEV", "-ss", "2", "-srate", "$SR", "-af", "volume=10", "-of", "lavf",
      "-lavfopts", "format=flv", "-oac", "mp3lame", "-channels", "$CH", "-lameopts", "abr:br=$AB", "-ovc", "lavc",
      "-lavcopts", "vcodec=flv:vbitrate=$VB:mbd=2:mv0:trell:v4mv:cbp:last_pred=3", "-sws", "2", "-aspect", "1.78",
      "-vf", "$VF", "-ofps", "15", "-aid", "0", "-o", "$OUT", "-endpos", "5", "-mc", "0"},
     5},
    {"flv: no tags ever, second audio track", DVD_To_FLV_With_MEncoder, "Video_Facebook_FLV.plist", 0, true, false,
     false, false, 100, 1, Subtitle::None, "keep origin", "keep origin", 0, "_T1.flv",
     {"encoder", "dvdnav://1", "-dvd-device", "$DEV", "-ss", "0", "-srate", "$SR", "-af", "volnorm=1", "-of", "lavf",
      "-lavfopts", "format=flv", "-oac", "mp3lame", "-channels", "$CH", "-lameopts", "abr:br=$AB", "-ovc", "lavc",
      "-lavcopts", "vcodec=flv:vbitrate=$VB:mv0:trell:v4mv:cbp:last_pred=3", "-sws", "2", "-vf", "$VF", "-aid", "1",
      "-o", "$OUT"},
     0},
    {"mov mpeg4: first of two passes goes to /dev/null", DVD_To_MOV_Or_IPod_MPEG4_With_MEncoder,
     "MacGen_MOV_MPEG4.plist", 0, true, false, false, false, 100, 0, Subtitle::None, "keep origin", "keep origin", 1,
     "_T1.mov",
     {"encoder", "dvdnav://1", "-dvd-device", "$DEV", "-ss", "0", "-srate", "$SR", "-of", "lavf", "-lavfopts",
      "format=mov", "-oac", "lavc", "-ovc", "lavc", "-lavcopts", MPEG4Options + ":vpass=1", "-passlogfile", "$LOG",
      "-channels", "$CH", "-vf", "$VF", "-info", "$TAGS", "-aid", "0", "-o", "/dev/null", "-af", "volnorm=1"},
     0},
    {"psp mpeg4: tags before the rate, volume after the output", DVD_To_PSP_MPEG4_With_MEncoder, "SonyPSP_MPEG4.plist",
     1, false, true, false, true, 50, -1, Subtitle::File, "16x9", "29.97", 0, "_T2.mp4",
     QStringList{"encoder", "dvd://2", "-dvd-device", "$DEV", "-ss", "2", "-srate", "$SR", "-of", "lavf",
                 "-lavfopts", "format=psp", "-oac", "lavc", "-ovc", "lavc", "-lavcopts", MPEG4Options, "-channels",
                 "$CH", "-aspect", "16:9", "-vf", "$VF", "-info", "$TAGS", "-ofps", "30000/1001", "-nosound"}
         + SubtitleFileWords + QStringList{"-o", "$OUT", "-af", "volume=-10", "-endpos", "5", "-mc", "0"},
     5},
    {"ps mpeg4: mp4 without level, with coder=1 before the pass", DVD_To_PS_MPEG4_With_MEncoder,
     "PCGen_MP4_MPEG4.plist", 0, true, false, false, false, 100, 0, Subtitle::None, "keep origin", "keep origin", 2,
     "_T1.mp4",
     {"encoder", "dvdnav://1", "-dvd-device", "$DEV", "-ss", "0", "-srate", "$SR", "-of", "lavf", "-lavfopts",
      "format=mp4", "-oac", "lavc", "-ovc", "lavc", "-lavcopts",
      QString(MPEG4Options).remove(QStringLiteral("level=30:")) + ":coder=1:vpass=2", "-passlogfile", "$LOG",
      "-channels", "$CH", "-vf", "$VF", "-info", "$TAGS", "-aid", "0", "-o", "$OUT", "-af", "volnorm=1"},
     0},
};

QString tagsOf(const DNDVDNode &node)
{
    const DNNodeInfoPtr &info = node.nodeInfo();
    // The test is for null, not for empty: a display name that was set to an empty text is kept,
    // and the output name steps in just when there was no display name at all.
    const QString name = info->displayName().isNull() ? info->outputName() : info->displayName();
    // Passing the three texts to one arg() call fills the places in a single pass, so a name that
    // contains %2 is not mistaken for the place of the artist.
    return QStringLiteral("name=\"%1\":artist=\"%2\":genre=\"%3\"")
        .arg(sanitizeInfoText(name), sanitizeInfoText(info->artist()), sanitizeInfoText(info->genre()));
}

// A profile need not have every field; a missing one reads as a null string instead of
// dereferencing a null pointer.
QString value(const std::shared_ptr<NXProfileInfoBase> &field)
{
    return field ? field->currentValue() : QString();
}

} // namespace

TEST(DVDVideoBuilders, VectorsForFixtureTitles)
{
    // Declared outside the loop because the directory is deleted with its object, and the File
    // rows all read the same subtitle from it.
    QTemporaryDir subtitles;
    QString subtitleCodePage;
    const QString subtitleFile = subtitles.filePath(QStringLiteral("extra.srt"));
    {
        // The inner scope closes the file, which flushes the text to disk before a case opens it
        // by path.
        QFile file(subtitleFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\n00:00:01,000 --> 00:00:02,000\nhello\n");
    }
    // The rows share one test body, so a failed ASSERT ends the whole run and leaves the later
    // rows untested, while a failed EXPECT lets the loop go on. The trace names the row in either
    // case.
    for (const VideoCase &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir out;
        // Loaded again for each row, since the steps below edit the profile, change the title's
        // settings and may append a subtitle track.
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(c.profileFile));
        ASSERT_TRUE(node);
        ASSERT_TRUE(node->profile());
        node->profile()->videoAspect()->setCurrentValue(QString::fromLatin1(c.aspect));
        node->profile()->videoFrameRate()->setCurrentValue(QString::fromLatin1(c.frameRate));
        DNDVDTitlePtr title = node->titleAt(c.titleIndex);
        ASSERT_TRUE(title);
        auto setting = title->setting();
        setting->setTrimEnable(c.trim);
        // The range is set even when trimming is off. Untrimmed rows then show that the switch
        // decides and not the percentages: they expect -ss 0 and no -endpos.
        setting->setTrimStartPercent(0.25f);
        setting->setTrimEndPercent(0.75f);
        setting->setVolume(c.volume);
        setting->setAudioIndex(c.audioIndex);
        setting->setSubtitleEnable(c.subtitle != Subtitle::None);
        // -1 names no track. The Forced rows keep it, so the builder has to find the subtitle by
        // itself; the cases below overwrite it where a row wants a given index.
        setting->setSubtitleIndex(-1);
        switch (c.subtitle) {
        case Subtitle::None:
            break;
        case Subtitle::Disc:
            setting->setSubtitleIndex(0);
            break;
        case Subtitle::File: {
            // The code page is read back from the loaded track instead of being written into the
            // table, so the -subcp word follows whatever was detected for the file.
            auto file = DNDVDTExtSubtitle::dvdExtraSubtitleWithFile(subtitleFile);
            subtitleCodePage = file->codePage();
            title->subtitleTracks().append(file);
            setting->setSubtitleIndex(int(title->subtitleTracks().size()) - 1);
            break;
        }
        case Subtitle::Forced:
            // Checks the fixture before the builder: the forced choice pairs a subtitle with the
            // audio language, so a disc without such a pair would make the row fail for the wrong
            // reason.
            ASSERT_EQ(title->audioTracks().at(c.audioIndex)->audioLang().toLower(),
                      title->subtitleTracks().at(0)->subtitleName().toLower());
            setting->setForceSubOnly(true);
            break;
        case Subtitle::BeyondList:
            setting->setSubtitleIndex(int(title->subtitleTracks().size()) + 3);
            break;
        }

        VideoConvertOptions options = passOptions(out.path(), c.navigation, c.safeMode);
        options.highQuality = c.highQuality ? 1 : 0;
        const QString passLog = out.filePath(QStringLiteral("HV_pass.log"));
        if (c.twoPass > 0) {
            options.twoPass = 1;
            // The table counts passes from one and the option from zero: a row with 2 sets
            // passIndex 1 and, for MPEG-4, expects vpass=2.
            options.passIndex = c.twoPass - 1;
            ASSERT_TRUE(SetOptionText(options.passLogFile, passLog));
        }
        // Needs the profile, the title settings and the options in their final state, because the
        // builder works from the same three. As the expected chain comes from this helper, the
        // rows check where -vf stands and that the chain is passed on whole, not what the filters
        // are.
        const QString chain = buildVideoFilterChain(*node, c.titleIndex, options);

        ArgumentPtr argument(c.builder(node.get(), c.titleIndex, options));
        ASSERT_TRUE(argument);
        ASSERT_TRUE(ArgumentIsUsable(argument.get()));
        const QString output = QDir(out.path()).filePath(outputNameOf(*node) + QLatin1String(c.outputSuffix));
        const DNProfile &profile = *node->profile();
        // A copy, because the table is const and the places are filled with values known just at
        // run time.
        QStringList expected = c.expected;
        expected.replaceInStrings(QStringLiteral("$DEV"), devicePathOf(*node));
        expected.replaceInStrings(QStringLiteral("$OUT"), output);
        expected.replaceInStrings(QStringLiteral("$TAGS"), tagsOf(*node));
        expected.replaceInStrings(QStringLiteral("$VF"), chain);
        expected.replaceInStrings(QStringLiteral("$LOG"), passLog);
        expected.replaceInStrings(QStringLiteral("$SUB"), subtitleFile);
        expected.replaceInStrings(QStringLiteral("$CP"), subtitleCodePage);
        expected.replaceInStrings(QStringLiteral("$FONT"), SubtitleFontPathForLanguage(QStringLiteral("en")));
        expected.replaceInStrings(QStringLiteral("$VC"), value(profile.videoCodec()));
        expected.replaceInStrings(QStringLiteral("$VB"), value(profile.videoQuality()));
        expected.replaceInStrings(QStringLiteral("$AB"), value(profile.audioQuality()));
        expected.replaceInStrings(QStringLiteral("$SR"), value(profile.audioSampleRate()));
        // $CHN has to be replaced before $CH. The replacement works on substrings, so in the other
        // order a stereo profile would turn "$CHN" into "2N". The number form also drops whatever
        // toInt() does not keep, such as leading zeros.
        expected.replaceInStrings(QStringLiteral("$CHN"), QString::number(value(profile.audioChannel()).toInt()));
        expected.replaceInStrings(QStringLiteral("$CH"), value(profile.audioChannel()));
        // Joined with line breaks so that a mismatch is printed as a difference of single words.
        EXPECT_EQ(words(argument.get()).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        EXPECT_EQ(argument->argc, expected.size());
        EXPECT_EQ(argument->endpos, c.expectedEndpos);
        // The first MPEG-4 pass writes its video to /dev/null, but the title must still record the
        // real path, which is why this compares with output and not with the word after -o.
        EXPECT_EQ(title->outputName(), output) << "the real path on every pass";
    }
}

// The single-pass families read none of the pass fields: both passes of a two-pass run get the
// single-pass vector, which the driver then runs once.
TEST(DVDVideoBuilders, SinglePassFamiliesGiveBothPassesTheSingleVector)
{
    // The MPEG-4 builders for transport streams, MOV and PS are left out on purpose: their
    // two-pass vectors carry vpass and -passlogfile and so differ from the single-pass one.
    const struct
    {
        ArgvAssemblerFunction builder;
        const char *profileFile;
    } rows[] = {
        {DVD_To_TS_H264_Default_With_MEncoder, "TS_Video_H264.plist"},
        {DVD_To_TS_MPEG2_Default_With_MEncoder, "M2TS_Video_MPEG2.plist"},
        {DVD_To_MPEG2_MP2_Reencode_Default_With_MEncoder, "PCGen_MPEG2_MP2.plist"},
        {DVD_To_MPEG2_AC3_Copy_Default_With_MEncoder, "SonyPS3_MPEG2.plist"},
        {DVD_To_MPEG2_AC3_Reencode_Default_With_MEncoder, "PCGen_MPEG_MPEG2.plist"},
        {DVD_To_WMV_MP3_Default_With_MEncoder, "PCGen_WMV_MP3.plist"},
        {DVD_To_FLV_With_MEncoder, "Video_Youtube_FLV.plist"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.profileFile);
        QTemporaryDir out;
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(row.profileFile));
        ASSERT_TRUE(node);
        const VideoConvertOptions single = passOptions(out.path());
        const ArgumentPtr singleVector(row.builder(node.get(), 0, single));
        ASSERT_TRUE(singleVector);
        for (int pass = 0; pass < 2; ++pass) {
            // Starts from a copy of the single-pass options, so the pass fields are the one
            // difference between the two vectors, and the output folder stays the same.
            VideoConvertOptions options = single;
            options.twoPass = 1;
            options.passIndex = pass;
            // The log path is filled in as for a real run; a builder that started to read it would
            // then give a different vector and fail here.
            ASSERT_TRUE(SetOptionText(options.passLogFile, out.filePath(QStringLiteral("HV_pass.log"))));
            const ArgumentPtr passVector(row.builder(node.get(), 0, options));
            ASSERT_TRUE(passVector);
            EXPECT_EQ(words(passVector.get()), words(singleVector.get())) << "pass " << pass + 1;
        }
    }
}
