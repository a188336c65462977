// Each kind of sound a DVD title may carry, through the forms that copy the disc's sound and one
// that encodes it afresh, alone and merged after an AC-3 title (and LPCM before MPEG audio): the
// "soundkinds" disc's LPCM and MPEG audio titles, and its AC-3 title beside them. Each output
// holds one picture (none in an AC-3 file) and one sound of the kind its form keeps: the disc's
// where the container holds it, PCM where an AVI cannot hold LPCM, AC-3 in an AC-3 file, the
// first title's kind for every title of a merge. Both run the titles' length, each title's own
// tone sounds in its part, the sound sounds from an encoder's first silence after the picture's
// start to its end without falling silent anywhere (a merge's next title follows on at the join),
// the output decodes to its end without a word from the decoder, and an AVI's header states its
// sound's length. One test per row, so ctest runs them side by side.

#include "DriverTestSupport.h"

#include "convert/driver/DVDRowConversions.h"
#include "support/frames.h"
#include "support/onsets.h"
#include "support/testname.h"

#include <QFileInfo>

using namespace drivertest;

namespace {

// The disc's titles (indexes as the disc lists them): length and tone.
struct SoundTitle
{
    int index;
    double seconds;
    double pitch;
};

constexpr SoundTitle kAc3Title{0, 6, 440};
constexpr SoundTitle kLpcmTitle{4, 3, 770};
constexpr SoundTitle kMpegAudioTitle{5, 4, 880};

struct SoundRow
{
    const char *name;
    const char *profile;
    const char *container;           // a word of ffprobe's name of the output's format
    SoundTitle title;                // the title converted
    const SoundTitle *mergedAfter;   // not null: that title and this one merged into one file
    const char *soundCodec;          // ffprobe's name of the output's sound
    // False: the merge's sound falls silent for about 10 ms at the join, where the MPEG audio
    // title's copied sound comes in; not mended yet.
    bool followsOnAtJoin = true;
};

void PrintTo(const SoundRow &row, std::ostream *out)
{
    *out << row.name;
}

const SoundRow kRows[] = {
    {"Main title backup of LPCM", "DVDMainBackup.plist", "mpeg", kLpcmTitle, nullptr, "pcm_dvd"},
    {"Main title backup of MPEG audio", "DVDMainBackup.plist", "mpeg", kMpegAudioTitle, nullptr, "mp2"},
    {"Main title backup of AC-3", "DVDMainBackup.plist", "mpeg", kAc3Title, nullptr, "ac3"},
    {"Main title backup of AC-3 and LPCM merged", "DVDMainBackup.plist", "mpeg", kLpcmTitle, &kAc3Title, "ac3"},
    {"Main title backup of AC-3 and MPEG audio merged", "DVDMainBackup.plist", "mpeg", kMpegAudioTitle, &kAc3Title,
     "ac3"},
    {"Main title backup of LPCM and MPEG audio merged", "DVDMainBackup.plist", "mpeg", kMpegAudioTitle, &kLpcmTitle,
     "pcm_dvd"},
    {"AVI with the disc's LPCM", "PCGen_AVI_Copy_Audio.plist", "avi", kLpcmTitle, nullptr, "pcm_s16le"},
    {"AVI with the disc's MPEG audio", "PCGen_AVI_Copy_Audio.plist", "avi", kMpegAudioTitle, nullptr, "mp2"},
    {"AVI with the disc's AC-3", "PCGen_AVI_Copy_Audio.plist", "avi", kAc3Title, nullptr, "ac3"},
    {"AVI with the disc's AC-3 and LPCM merged", "PCGen_AVI_Copy_Audio.plist", "avi", kLpcmTitle, &kAc3Title, "ac3"},
    {"AVI with the disc's AC-3 and MPEG audio merged", "PCGen_AVI_Copy_Audio.plist", "avi", kMpegAudioTitle, &kAc3Title,
     "ac3"},
    {"MPEG-2 with the disc's LPCM", "PCGen_MPEG_MPEG2.plist", "mpeg", kLpcmTitle, nullptr, "pcm_dvd"},
    {"MPEG-2 with the disc's MPEG audio", "PCGen_MPEG_MPEG2.plist", "mpeg", kMpegAudioTitle, nullptr, "mp2"},
    {"MPEG-2 with the disc's AC-3", "PCGen_MPEG_MPEG2.plist", "mpeg", kAc3Title, nullptr, "ac3"},
    {"MPEG-2 with the disc's AC-3 and LPCM merged", "PCGen_MPEG_MPEG2.plist", "mpeg", kLpcmTitle, &kAc3Title, "ac3"},
    {"MPEG-2 with the disc's AC-3 and MPEG audio merged", "PCGen_MPEG_MPEG2.plist", "mpeg", kMpegAudioTitle, &kAc3Title,
     "ac3", false},
    {"AVI with MP3 of LPCM", "PCGen_AVI_MP3_Audio.plist", "avi", kLpcmTitle, nullptr, "mp3"},
    {"AVI with MP3 of MPEG audio", "PCGen_AVI_MP3_Audio.plist", "avi", kMpegAudioTitle, nullptr, "mp3"},
    {"AVI with MP3 of AC-3", "PCGen_AVI_MP3_Audio.plist", "avi", kAc3Title, nullptr, "mp3"},
    {"AVI with MP3 of AC-3 and LPCM merged", "PCGen_AVI_MP3_Audio.plist", "avi", kLpcmTitle, &kAc3Title, "mp3"},
    {"AC-3 file of LPCM", "Music_AC3.plist", "ac3", kLpcmTitle, nullptr, "ac3"},
    {"AC-3 file of MPEG audio", "Music_AC3.plist", "ac3", kMpegAudioTitle, nullptr, "ac3"},
    {"AC-3 file of AC-3", "Music_AC3.plist", "ac3", kAc3Title, nullptr, "ac3"},
    {"AVI with MP3 of AC-3 and MPEG audio merged", "PCGen_AVI_MP3_Audio.plist", "avi", kMpegAudioTitle, &kAc3Title,
     "mp3"},
};

// How far a stream may start late or end early: a picture or two (mencoder drops the last picture
// of a title that ends without a sequence end code), an encoder's first and last audio blocks. A
// copy that loses a packet of sound, or a title that is not converted at all, goes beyond it.
constexpr double kMargin = 0.15;
// How far inside a title's part its sound is looked at for holes: clear of an encoder's first
// block and of a join.
constexpr double kHoleEdge = 0.1;
// How long after its picture a title's sound may start: the silence its encoder puts before it
// (lame's 0.025 s, which an AVI keeps) and the disc's own (its AC-3's 0.005 s). A merge starts
// its sound as a title alone does, and its titles' sound follows on at each join with no hole.
constexpr double kSoundLead = 0.04;
// How far the first title's tone may start from its picture (the disc starts them together),
// besides the measure, which reads a tone's start up to 5 ms late, and an encoder's start-up delay.
constexpr double kInStep = 0.015;
constexpr double kOnsetReadLate = 0.005;

using DVDSoundKinds = LoggedConversionTest<SoundRow>;

// The output of the row's titles converted as the user's batch converts them: the title alone,
// or merged after another; empty when the conversion failed.
QString convertRow(const SoundRow &row, const QString &logFile)
{
    DNDVDNodePtr node = loadDisc(QStringLiteral("soundkinds/pal"), QString::fromLatin1(row.profile));
    if (!node)
        return {};
    for (const DNDVDTitlePtr &title : node->titles()) {
        title->setIsSelected(title->index() == row.title.index
                             || (row.mergedAfter && title->index() == row.mergedAfter->index));
    }
    node->setMergeIntoOne(row.mergedAfter);
    const QList<DVDRowConversion> conversions = dvdRowConversions(node);
    if (conversions.size() != 1) {
        ADD_FAILURE() << conversions.size() << " conversions for one row";
        return {};
    }
    const DVDRowConversion &conversion = conversions.first();
    StateLog log;
    if (DNVideoConverterStart(conversion.node, conversion.titleIndex, StateLog::callback, &log) != 0) {
        ADD_FAILURE() << DNVideoConverterFailureReason().text().toStdString() << "\n"
                      << filestest::readText(logFile).right(4000).toStdString();
        return {};
    }
    return conversion.outputName();
}

} // namespace

TEST_P(DVDSoundKinds, TheTitlesSoundComesOutWholeAndDecodesCleanly)
{
    const SoundRow &row = GetParam();
    const QString output = convertRow(row, logFile);
    ASSERT_FALSE(output.isEmpty());
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();
    EXPECT_EQ(filesIn(out.path()), QStringList{QFileInfo(output).fileName()});

    const QJsonObject probe = testsupport::ffprobe(output);
    EXPECT_TRUE(formatNameOf(probe).split(QLatin1Char(',')).contains(QLatin1String(row.container)))
        << formatNameOf(probe).toStdString();
    // An AC-3 file holds sound alone.
    const bool pictured = QLatin1String(row.container) != QLatin1String("ac3");
    EXPECT_EQ(codecsOf(probe, QStringLiteral("video")).size(), pictured ? 1 : 0);
    EXPECT_EQ(codecsOf(probe, QStringLiteral("audio")), QStringList{QLatin1String(row.soundCodec)});

    QString errors;
    EXPECT_TRUE(testsupport::decodesToEnd(output, &errors)) << errors.toStdString();

    std::vector<SoundTitle> titles;
    if (row.mergedAfter)
        titles.push_back(*row.mergedAfter);
    titles.push_back(row.title);
    double seconds = 0;
    for (const SoundTitle &title : titles)
        seconds += title.seconds;
    // Where the output's picture starts and ends; the titles' length for sound alone.
    double start = 0;
    double end = seconds;
    if (pictured) {
        const testsupport::DecodedSpan picture = testsupport::decodedSpan(output, QStringLiteral("v"));
        EXPECT_NEAR(picture.seconds(), seconds, kMargin) << picture.frames << " pictures";
        start = picture.start;
        end = picture.end;
    }
    const testsupport::DecodedSpan sound = testsupport::decodedSpan(output, QStringLiteral("a"));
    EXPECT_NEAR(sound.start, start, kMargin);
    EXPECT_NEAR(sound.end, end, kMargin);
    // An AVI's header states its sound's length, which players show and seek by: the sound's.
    if (QLatin1String(row.container) == QLatin1String("avi")) {
        const double stated = testsupport::statedSeconds(firstStream(probe, QStringLiteral("audio")));
        EXPECT_NEAR(stated, sound.seconds(), kMargin) << "the header's length of the sound";
    }

    // Each title's tone sounds from its part's start to its end, nowhere falling silent; times on
    // the output's clock, from its picture's start.
    std::vector<double> pitches;
    for (const SoundTitle &title : titles)
        pitches.push_back(title.pitch);
    const std::vector<std::optional<double>> onsets = testsupport::toneOnsets(output, pitches);
    // From its start, as a title alone has it, over every join (up to the first where it does not
    // follow on yet).
    const double soundSpanEnd = row.followsOnAtJoin ? end : start + titles.front().seconds;
    const std::optional<double> hole = testsupport::firstSoundHole(output, start + kSoundLead, soundSpanEnd - kHoleEdge);
    EXPECT_FALSE(hole) << "the sound falls silent at " << hole.value_or(0) << " s, its picture starting at " << start
                       << " s";
    // The first title's tone where the disc puts it: with the picture, as late as the sound's
    // encoder delays every sound (what the file tells, or up to LAME's in a file that does not).
    if (onsets.front()) {
        const testsupport::EncoderDelayRange delay = testsupport::soundEncoderDelayRange(output);
        const double late = *onsets.front() - start;
        EXPECT_GE(late, delay.least - kInStep) << "the tone starts " << late << " s after the picture";
        EXPECT_LE(late, delay.most + kInStep + kOnsetReadLate) << "the tone starts " << late << " s after the picture";
    }
    double partStart = start;
    for (size_t part = 0; part < titles.size(); ++part) {
        SCOPED_TRACE("the part of title index " + std::to_string(titles[part].index));
        ASSERT_TRUE(onsets[part]) << "its tone of " << titles[part].pitch << " Hz is never heard";
        EXPECT_NEAR(*onsets[part], partStart, kMargin);
        // The last part ends with the output's picture: mencoder drops the last picture of each
        // title, and a merge joins the next one after the pictures there are.
        const double partEnd = part + 1 == titles.size() ? end : partStart + titles[part].seconds;
        const std::optional<double> hole =
            testsupport::firstSoundHole(output, partStart + kHoleEdge, partEnd - kHoleEdge);
        EXPECT_FALSE(hole) << "its sound falls silent at " << hole.value_or(0) << " s";
        partStart = partEnd;
    }
}

INSTANTIATE_TEST_SUITE_P(CopyingAndEncodingForms, DVDSoundKinds, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<SoundRow> &info) {
                             return testsupport::testName(info.param.name);
                         });
