// The steps the DVD title builders share, seen through the builders that take them: volume,
// trimming, source, tags, group hand-over, entry names, container choice and broken input.

#include "DVDBuilderTestSupport.h"

#include "builders/mencoder/DNMEDVDArgvFLV.h"
#include "builders/mencoder/DNMEDVDArgvMPEG2.h"
#include "builders/mencoder/DNMEDVDArgvMPEG4.h"
#include "builders/mencoder/DNMEDVDArgvTS.h"
#include "builders/mencoder/DNMEDVDArgvWMV.h"
#include "builders/mencoder/steps/DVDGroupBuilders.h"
#include "builders/mencoder/steps/VolumeFilter.h"

#include <QTemporaryDir>

#include <vector>

using namespace dvdbuildertest;

namespace {

// Runs the steps that the video builders have in common through the builders themselves, by way of
// a table that pairs each builder with a profile and with the name of its joining builder. The
// tests load a disc, change the node, title or profile, build a vector and look up single words
// with after, so they do not depend on the rest of the vector. Joining builders sit in a registry
// shared by the whole program; the group test swaps an entry and has to put the old one back
// before it moves on.
struct NamedBuilder
{
    const char *name;
    ArgvAssemblerFunction builder;
    const char *profileFile;
    // The key under which the joining builder is registered. Several builders share one, such as
    // the MPEG-2 ones and the MPEG-2 transport stream.
    const char *groupBuilderName;
};

const NamedBuilder videoBuilders[] = {
    {"mpeg2 ac3 copy", DVD_To_MPEG2_AC3_Copy_Default_With_MEncoder, "SonyPS3_MPEG2.plist", MPEG2GroupBuilderName},
    {"mpeg2 ac3 re-encode", DVD_To_MPEG2_AC3_Reencode_Default_With_MEncoder, "PCGen_MPEG_MPEG2.plist",
     MPEG2GroupBuilderName},
    {"mpeg2 mp2", DVD_To_MPEG2_MP2_Reencode_Default_With_MEncoder, "PCGen_MPEG2_MP2.plist", MPEG2GroupBuilderName},
    {"ts mpeg2", DVD_To_TS_MPEG2_Default_With_MEncoder, "TS_Video_MPEG2.plist", MPEG2GroupBuilderName},
    {"ts h264", DVD_To_TS_H264_Default_With_MEncoder, "TS_Video_H264.plist", H264GroupBuilderName},
    {"ts mpeg4", DVD_To_TS_MPEG4_Default_With_MEncoder, "TS_Video_MPEG4.plist", MPEG4GroupBuilderName},
    {"wmv", DVD_To_WMV_MP3_Default_With_MEncoder, "PCGen_WMV_MP3.plist", WMVGroupBuilderName},
    {"flv", DVD_To_FLV_With_MEncoder, "Video_Youtube_FLV.plist", FLVGroupBuilderName},
    {"mov or ipod mpeg4", DVD_To_MOV_Or_IPod_MPEG4_With_MEncoder, "MacGen_MOV_MPEG4.plist", MPEG4GroupBuilderName},
    {"psp mpeg4", DVD_To_PSP_MPEG4_With_MEncoder, "SonyPSP_MPEG4.plist", MPEG4GroupBuilderName},
    {"mp4 mpeg4", DVD_To_MP4_MPEG4_With_MEncoder, "PCGen_MP4_MPEG4.plist", MPEG4GroupBuilderName},
    {"ps mpeg4", DVD_To_PS_MPEG4_With_MEncoder, "PCGen_MP4_MPEG4.plist", MPEG4GroupBuilderName},
};

// The word after the first occurrence of option, or a null text.
QString after(const QStringList &words, const QString &option)
{
    // An option that is missing or stands last gives a null text. Qt treats null and empty texts
    // as equal, so a missing option shows up only when the expected word is not empty.
    const qsizetype at = words.indexOf(option);
    return at >= 0 && at + 1 < words.size() ? words.at(at + 1) : QString();
}

// Stands in for a joining builder. It writes the index it was handed into the vector, so the
// caller can see both that it was reached and with which title index.
Argument *fakeGroupVector(NXBasicMediaNode *, int titleIndex, VideoConvertOptions)
{
    Argument *argument = CreateArgument();
    AppendArgument(argument, "joined");
    AppendArgumentFormat(argument, "%d", titleIndex);
    return argument;
}

} // namespace

TEST(DVDTitleSteps, VolumeFilter)
{
    // Above 100 the rows fit the volume divided by 20, with halves going to the even number: 110
    // is 5.5 and gives 6, 130 is 6.5 and gives 6, 150 is 7.5 and gives 8. Below 100 they fit ten
    // times the base-2 logarithm of the fraction: 50 gives -10, and 1 gives -66. Zero has no
    // logarithm and is written as -200.
    const struct
    {
        quint32 volume;
        const char *filter;
    } rows[] = {
        {100, "volnorm=1"}, {200, "volume=10"}, {150, "volume=8"},  {110, "volume=6"}, {130, "volume=6"},
        {50, "volume=-10"}, {25, "volume=-20"}, {99, "volume=0"}, {1, "volume=-66"}, {0, "volume=-200"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(volumeFilterText(row.volume), QLatin1String(row.filter)) << row.volume;
}

TEST(DVDTitleSteps, TrimSourceAndTagsOfEveryBuilder)
{
    for (const NamedBuilder &b : videoBuilders) {
        SCOPED_TRACE(b.name);
        QTemporaryDir out;
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(b.profileFile));
        ASSERT_TRUE(node);
        // With the source marked as a disc, the device path and not the fixture folder has to
        // appear after -dvd-device.
        node->sourceInfo()->setSourceType(NXDVDSourceInfo::SourceDisc);
        node->sourceInfo()->setDevicePath(QStringLiteral("/dev/sr0"));
        node->nodeInfo()->setDisplayName(QStringLiteral("The \"Best\" Film"));
        // A single character is too short for the tag cleaner and comes out as a space, whereas
        // the null genre below becomes "unknown".
        node->nodeInfo()->setArtist(QStringLiteral("X"));
        node->nodeInfo()->setGenre(QString());
        DNDVDTitlePtr title = node->titleAt(1);
        title->setLength(3600);
        title->setting()->setTrimEnable(true);
        // 0.25 and 0.5 of 3600 s are 900 and 1800. The word after -endpos is the length of the
        // part, 1800 - 900, and not the position of its end.
        title->setting()->setTrimStartPercent(0.25f);
        title->setting()->setTrimEndPercent(0.5f);

        ArgumentPtr argument(b.builder(node.get(), 1, passOptions(out.path())));
        ASSERT_TRUE(argument);
        const QStringList w = words(argument.get());
        EXPECT_EQ(after(w, QStringLiteral("-dvd-device")), QStringLiteral("/dev/sr0"));
        EXPECT_EQ(after(w, QStringLiteral("-ss")), QStringLiteral("900"));
        EXPECT_EQ(after(w, QStringLiteral("-endpos")), QStringLiteral("900"));
        EXPECT_EQ(argument->endpos, 900);
        // FLV is the one builder in the table that writes no tags.
        if (b.builder != DVD_To_FLV_With_MEncoder)
            EXPECT_EQ(after(w, QStringLiteral("-info")),
                      QStringLiteral("name=\"The _Best_ Film\":artist=\" \":genre=\"unknown\""));
        else
            EXPECT_FALSE(w.contains(QStringLiteral("-info")));

        // A title of length 0 is never trimmed.
        title->setLength(0);
        // The trim is still enabled with the same fractions; only the length has changed. reset
        // also frees the first vector.
        argument.reset(b.builder(node.get(), 1, passOptions(out.path())));
        ASSERT_TRUE(argument);
        EXPECT_EQ(after(words(argument.get()), QStringLiteral("-ss")), QStringLiteral("0"));
        EXPECT_FALSE(words(argument.get()).contains(QStringLiteral("-endpos")));
        EXPECT_EQ(argument->endpos, 0);
    }
}

// Trim points come from whole seconds divided by the title's length, as the editor stores them;
// the editor reads them back, and the builder cuts, those very seconds (not one less) for every
// start and end of every title length: every pair of a short title, every point of a long one.
TEST(DVDTitleSteps, WholeSecondTrimsStayWhole)
{
    // Whole seconds, with start below end and end at most the length.
    struct Trim
    {
        int length, start, end;
    };
    // About 35,000 cuts in all: 2,600 from the short titles and 32,398 from the long ones. The
    // point is rounding: 7 s of 10 s held as a float is 0.69999999, and cutting the product with
    // 10 down to a whole number would give 6.
    std::vector<Trim> trims;
    for (int length = 1; length <= 24; ++length)
        for (int start = 0; start < length; ++start)
            for (int end = start + 1; end <= length; ++end)
                trims.push_back({length, start, end});
    for (int length : {599, 600, 601, 3599, 3600, 7200})
        for (int point = 0; point < length; ++point) {
            // Every start is paired with the end of the title, and every end with second 0,
            // because all pairs of a two-hour title would run to millions.
            trims.push_back({length, point, length});
            trims.push_back({length, 0, point + 1});
        }
    QTemporaryDir out;
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("PCGen_WMV_MP3.plist"));
    ASSERT_TRUE(node);
    // The editor edits the title it has selected.
    const int index = node->titleSelected();
    DNDVDTitlePtr title = node->titleAt(index);
    ASSERT_TRUE(title);
    const VideoConvertOptions options = passOptions(out.path());
    int misses = 0;
    for (const Trim &trim : trims) {
        // The length goes in first, since the times set below are stored as fractions of it.
        title->setLength(trim.length);
        node->setEnableTrimming(true);
        node->setTrimStartTime(quint32(trim.start));
        node->setTrimEndTime(quint32(trim.end));
        ArgumentPtr argument(DVD_To_WMV_MP3_Default_With_MEncoder(node.get(), index, options));
        ASSERT_TRUE(argument);
        const QStringList w = words(argument.get());
        // Three things must hold at once: the editor reads back the seconds it was given, the
        // words ask for them, and endpos matches. The words are compared as text, so a value with
        // decimals fails as well.
        const bool agree = node->trimStartTime() == quint32(trim.start) && node->trimEndTime() == quint32(trim.end)
                           && after(w, QStringLiteral("-ss")) == QString::number(trim.start)
                           && after(w, QStringLiteral("-endpos")) == QString::number(trim.end - trim.start)
                           && argument->endpos == trim.end - trim.start;
        // The first few that do not, in full.
        if (!agree && ++misses <= 3) {
            ADD_FAILURE() << trim.start << "-" << trim.end << " s of " << trim.length << " s: the editor reads "
                          << node->trimStartTime() << "-" << node->trimEndTime() << ", the engine is asked for -ss "
                          << after(w, QStringLiteral("-ss")).toStdString() << " -endpos "
                          << after(w, QStringLiteral("-endpos")).toStdString();
        }
    }
    EXPECT_EQ(misses, 0);
}

TEST(DVDTitleSteps, GroupsGoToTheirJoiningBuilder)
{
    QTemporaryDir out;
    for (const NamedBuilder &b : videoBuilders) {
        SCOPED_TRACE(b.name);
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(b.profileFile));
        ASSERT_TRUE(node);
        node->setMergeIntoOne(true);
        for (const DNDVDTitlePtr &title : node->titles())
            title->setIsSelected(true);
        const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
        ASSERT_TRUE(group);

        // Kept so that the registry can be put back at the end of the round. Later rows and other
        // tests use the same entries.
        const ArgvAssemblerFunction installed = dvdGroupBuilder(b.groupBuilderName);
        setDVDGroupBuilder(b.groupBuilderName, fakeGroupVector);
        // Index 0 would be a valid single title, yet the joining builder has to receive -1: being
        // a group decides the path, not the index.
        ArgumentPtr argument(b.builder(group.get(), 0, passOptions(out.path())));
        ASSERT_TRUE(argument);
        EXPECT_EQ(words(argument.get()), QStringList({"joined", "-1"}));
        // A single-title build would have recorded its output path on the title.
        EXPECT_TRUE(node->titleAt(0)->outputName().isEmpty()) << "no single-title build happened";

        // Without a joining builder the pass fails instead of building the wrong thing.
        setDVDGroupBuilder(b.groupBuilderName, nullptr);
        EXPECT_EQ(b.builder(group.get(), 0, passOptions(out.path())), nullptr);
        // Restored before the plain node is built, so that nothing after this point meets the
        // empty entry.
        setDVDGroupBuilder(b.groupBuilderName, installed);

        // The plain node is no group: a subclass test would be wrong the other way round.
        argument.reset(b.builder(node.get(), 0, passOptions(out.path())));
        ASSERT_TRUE(argument);
        // value gives an empty text for an empty list, so a vector without words fails the check
        // instead of stopping the program.
        EXPECT_EQ(words(argument.get()).value(0), QStringLiteral("encoder"));
    }
}

TEST(DVDTitleSteps, BrokenInputFailsThePassWithoutStopping)
{
    QTemporaryDir out;
    const VideoConvertOptions options = passOptions(out.path());
    for (const NamedBuilder &b : videoBuilders) {
        SCOPED_TRACE(b.name);
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(b.profileFile));
        ASSERT_TRUE(node);
        EXPECT_EQ(b.builder(nullptr, 0, options), nullptr);
        // The disc has three titles, so 3 is the first index past the end; -2 covers a negative
        // one.
        EXPECT_EQ(b.builder(node.get(), 3, options), nullptr);
        EXPECT_EQ(b.builder(node.get(), -2, options), nullptr);
        // This title has two audio tracks, so index 2 is one too many.
        node->titleAt(0)->setting()->setAudioIndex(2);
        EXPECT_EQ(b.builder(node.get(), 0, options), nullptr);

        // A tag too long for one argument: the vector exists but no engine may run it.
        node->titleAt(0)->setting()->setAudioIndex(0);
        // Both names are made long because they reach different words: the display name goes into
        // the tags and the output name into the file path. FLV writes no tags, so only the path
        // can overflow there.
        node->nodeInfo()->setOutputName(QString(3000, u'n'));
        node->nodeInfo()->setDisplayName(QString(3000, u'n'));
        ArgumentPtr argument(b.builder(node.get(), 0, options));
        // Too long a word does not give a null result. A caller therefore has to ask
        // ArgumentIsUsable as well as test for null before running the vector.
        ASSERT_TRUE(argument);
        EXPECT_FALSE(ArgumentIsUsable(argument.get()));
    }
}

// The suffix chooses the container, whatever the builder's usual one is, and the case of its
// letters does not matter. The MOV and iPod builder writes mov for that suffix, mpegts for ts, and
// ipod for the others tried here, even an empty one.
TEST(DVDTitleSteps, ContainerFollowsTheFileSuffix)
{
    const struct
    {
        ArgvAssemblerFunction builder;
        const char *profileFile;
        const char *suffix;
        const char *of;           // the word after -of
        const char *format;       // the word after -lavfopts or -mpegopts
    } rows[] = {
        {DVD_To_MOV_Or_IPod_MPEG4_With_MEncoder, "MacGen_MOV_MPEG4.plist", "mov", "lavf", "format=mov"},
        {DVD_To_MOV_Or_IPod_MPEG4_With_MEncoder, "MacGen_MOV_MPEG4.plist", "MOV", "lavf", "format=mov"},
        {DVD_To_MOV_Or_IPod_MPEG4_With_MEncoder, "MacGen_MOV_MPEG4.plist", "Mov", "lavf", "format=mov"},
        {DVD_To_MOV_Or_IPod_MPEG4_With_MEncoder, "MacGen_MOV_MPEG4.plist", "mp4", "lavf", "format=ipod"},
        {DVD_To_MOV_Or_IPod_MPEG4_With_MEncoder, "MacGen_MOV_MPEG4.plist", "m4v", "lavf", "format=ipod"},
        {DVD_To_MOV_Or_IPod_MPEG4_With_MEncoder, "MacGen_MOV_MPEG4.plist", "3gp", "lavf", "format=ipod"},
        {DVD_To_MOV_Or_IPod_MPEG4_With_MEncoder, "MacGen_MOV_MPEG4.plist", "", "lavf", "format=ipod"},
        {DVD_To_MOV_Or_IPod_MPEG4_With_MEncoder, "MacGen_MOV_MPEG4.plist", "ts", "lavf", "format=mpegts"},
        {DVD_To_PSP_MPEG4_With_MEncoder, "SonyPSP_MPEG4.plist", "m2ts", "lavf", "format=mpegts"},
        {DVD_To_MPEG2_MP2_Reencode_Default_With_MEncoder, "PCGen_MPEG2_MP2.plist", "mpg", "mpeg", "format=mpeg2"},
        {DVD_To_MPEG2_MP2_Reencode_Default_With_MEncoder, "PCGen_MPEG2_MP2.plist", "TS", "lavf", "format=mpegts"},
        {DVD_To_MPEG2_AC3_Copy_Default_With_MEncoder, "SonyPS3_MPEG2.plist", "mts", "lavf", "format=mpegts"},
        {DVD_To_WMV_MP3_Default_With_MEncoder, "PCGen_WMV_MP3.plist", "wmv", "lavf", "format=wmv"},
        {DVD_To_FLV_With_MEncoder, "Video_Youtube_FLV.plist", "flv", "lavf", "format=flv"},
    };
    QTemporaryDir out;
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.profileFile) + " ." + row.suffix);
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(row.profileFile));
        ASSERT_TRUE(node);
        // Replaces the suffix from the shipped file, so one profile can serve several rows.
        node->profile()->setFileNameSuffix(QString::fromLatin1(row.suffix));
        ArgumentPtr argument(row.builder(node.get(), 0, passOptions(out.path())));
        ASSERT_TRUE(argument);
        const QStringList w = words(argument.get());
        EXPECT_EQ(after(w, QStringLiteral("-of")), QLatin1String(row.of));
        // The mpeg container takes its format from -mpegopts, the lavf one from -lavfopts, so the
        // option to look up depends on the row.
        const QString format = QLatin1String(row.of) == u"mpeg" ? after(w, QStringLiteral("-mpegopts"))
                                                                 : after(w, QStringLiteral("-lavfopts"));
        EXPECT_EQ(format, QLatin1String(row.format));
    }
}

// The two AC-3 builders stop at 5800 and the MP2 one at 20000. A rate at or below the limit passes
// unchanged: 5800 stays, while 5801 is brought down to 5800.
TEST(DVDTitleSteps, MPEG2VideoRateNeverExceedsItsMaximum)
{
    const struct
    {
        ArgvAssemblerFunction builder;
        const char *profileBitrate;
        // The colon is part of the check: without it, 5800 would also be found at the start of
        // 58000.
        const char *written;
    } rows[] = {
        {DVD_To_MPEG2_AC3_Copy_Default_With_MEncoder, "8000", "vbitrate=5800:"},
        {DVD_To_MPEG2_AC3_Reencode_Default_With_MEncoder, "5801", "vbitrate=5800:"},
        {DVD_To_MPEG2_AC3_Copy_Default_With_MEncoder, "5800", "vbitrate=5800:"},
        {DVD_To_MPEG2_AC3_Copy_Default_With_MEncoder, "4000", "vbitrate=4000:"},
        {DVD_To_MPEG2_MP2_Reencode_Default_With_MEncoder, "8000", "vbitrate=8000:"},
        {DVD_To_MPEG2_MP2_Reencode_Default_With_MEncoder, "25000", "vbitrate=20000:"},
    };
    QTemporaryDir out;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.profileBitrate);
        // All rows use one profile, including those of other builders, so the bit rate set below
        // is the only profile value that changes.
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("PCGen_MPEG_MPEG2.plist"));
        ASSERT_TRUE(node);
        node->profile()->videoQuality()->setCurrentValue(QString::fromLatin1(row.profileBitrate));
        ArgumentPtr argument(row.builder(node.get(), 0, passOptions(out.path())));
        ASSERT_TRUE(argument);
        // The rate is one of several settings packed into the word after -lavcopts, so it is
        // searched for inside that word.
        EXPECT_TRUE(after(words(argument.get()), QStringLiteral("-lavcopts")).contains(QLatin1String(row.written)));
    }
}
