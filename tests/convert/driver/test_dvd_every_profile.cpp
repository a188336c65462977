// Every shipped DVD profile converted for real through the driver, and the output read back with
// ffprobe: the container its suffix names, the codecs its fields name, a picture that fits its
// frame, and picture and sound that each decode for the span's length, no picture missing on the
// way. Two titles: title 3 of the PAL test disc (4 s, with an AC-3 and an MPEG audio track), whole,
// its sound the first track's tone; and a trim of the disc whose pictures carry no time stamp but
// where a group starts (NTSC, B-pictures), whose flashes show at the disc's own times and whose
// beeps keep to them. The profiles come from the shipped folder, so a new one is converted here
// without a word added. Many device profiles differ only in their names: profiles whose builders
// give the engines the same words are one test, whose conversion serves each of them, each
// checked against its own fields (one whose words on the disc turn out to differ is converted on
// its own). One test per set of words and title, so ctest runs them side by side.

#include "DriverTestSupport.h"
#include "DvdProfileSets.h"
#include "ShippedProfiles.h"

#include "../files/files_test_support.h"
#include "convert/registry/ArgvAssemblerRegistry.h"
#include "dvd/DNDVDNode.h"
#include "profiles/DNProfileKeepOrigin.h"
#include "support/onsets.h"
#include "support/testname.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

using namespace drivertest;

namespace {

constexpr int kTitleIndex = 2;   // title 3: 4 s
// How far a stream may start late, end early or run on: a picture or two that mencoder's A-V
// correction drops, an encoder's last audio block. A muxer that loses the end of a part, or
// pictures doubled all through it, go beyond it.
constexpr double kLengthMargin = 0.25;
constexpr qint32 kISOBackupID = 1000002;

// The words ffprobe's format_name holds for an output of each suffix.
const std::map<QString, QString> kFormatOfSuffix = {
    {QStringLiteral("mp4"), QStringLiteral("mp4")},  {QStringLiteral("m4v"), QStringLiteral("mp4")},
    {QStringLiteral("m4a"), QStringLiteral("mp4")},  {QStringLiteral("mov"), QStringLiteral("mov")},
    {QStringLiteral("3gp"), QStringLiteral("3gp")},  {QStringLiteral("avi"), QStringLiteral("avi")},
    {QStringLiteral("wmv"), QStringLiteral("asf")},  {QStringLiteral("flv"), QStringLiteral("flv")},
    {QStringLiteral("mpg"), QStringLiteral("mpeg")}, {QStringLiteral("vob"), QStringLiteral("mpeg")},
    {QStringLiteral("ts"), QStringLiteral("mpegts")}, {QStringLiteral("mts"), QStringLiteral("mpegts")},
    {QStringLiteral("m2ts"), QStringLiteral("mpegts")}, {QStringLiteral("mkv"), QStringLiteral("matroska")},
    {QStringLiteral("mp3"), QStringLiteral("mp3")},  {QStringLiteral("ac3"), QStringLiteral("ac3")},
};

// ffprobe's codec name for a profile's codec word; "keep origin" copies (or, for the Matroska
// backup, converts) the disc's own, of which only the presence is checked: "".
const std::map<QString, QString> kCodecOfWord = {
    {QStringLiteral("H264"), QStringLiteral("h264")},  {QStringLiteral("MPEG4"), QStringLiteral("mpeg4")},
    {QStringLiteral("XVID"), QStringLiteral("mpeg4")}, {QStringLiteral("DIVX"), QStringLiteral("mpeg4")},
    {QStringLiteral("MPEG2"), QStringLiteral("mpeg2video")}, {QStringLiteral("WMV2"), QStringLiteral("wmv2")},
    {QStringLiteral("FLV"), QStringLiteral("flv1")},   {QStringLiteral("AAC"), QStringLiteral("aac")},
    {QStringLiteral("MP3"), QStringLiteral("mp3")},    {QStringLiteral("AC3"), QStringLiteral("ac3")},
    {QStringLiteral("MP2"), QStringLiteral("mp2")},
};

// The codec a field asks for; "" for "keep origin". A word with no entry fails the test, so that a
// new one is given its expectation.
QString expectedCodec(const std::shared_ptr<NXProfileInfoBase> &field)
{
    const QString word = field->currentValue();
    if (IsKeepOriginString(word))
        return {};
    const auto found = kCodecOfWord.find(word.toUpper());
    if (found == kCodecOfWord.end()) {
        ADD_FAILURE() << "no codec expected for the profile's word " << word.toStdString();
        return {};
    }
    return found->second;
}

using DVDEveryProfile = LoggedConversionTest<std::vector<std::string>>;

// The ISO backup copies the whole disc: the image loads as the same DVD.
void expectTheDiscAgain(const QString &image, const DNDVDNode &disc)
{
    QString error;
    const DNDVDNodePtr copy = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(image), &error);
    ASSERT_TRUE(copy) << error.toStdString();
    ASSERT_EQ(copy->titleCount(), disc.titleCount());
    for (int i = 0; i < disc.titleCount(); ++i)
        EXPECT_NEAR(copy->titleAt(i)->length(), disc.titleAt(i)->length(), 1);
}

// The title at titleIndex converted with the node's profile into folder: the output, empty (with
// the failure recorded) when there is none.
QString convertTitle(const DNDVDNodePtr &node, int titleIndex, const QString &folder, const QString &logFile)
{
    useOutputFolder(folder);
    const int result = DNVideoConverterStart(node.get(), titleIndex, nullptr, nullptr);
    EXPECT_EQ(result, 0) << filestest::readText(logFile).right(4000).toStdString();
    const QString output = node->titleAt(titleIndex)->outputName();
    if (result != 0 || !QFileInfo(output).isFile()) {
        ADD_FAILURE() << "no output: " << output.toStdString();
        return {};
    }
    EXPECT_EQ(filesIn(folder), QStringList{QFileInfo(output).fileName()});
    return output;
}

// An output as read back once, for each profile it was written for.
struct ReadOutput
{
    QString path;
    QJsonObject probe;
    testsupport::DecodedSpan picture, sound;

    // The first track's tone over 0.5-2.5 s, read once when a check first asks for it: the trim's
    // checks do not, and each reading starts ffmpeg.
    std::optional<testsupport::Tone> tone() const
    {
        if (!toneRead)
            toneRead = codecsOf(probe, QStringLiteral("audio")).isEmpty()
                ? std::nullopt
                : testsupport::measureTone(path, 0, 0.5, 2.0);
        return *toneRead;
    }

    mutable std::optional<std::optional<testsupport::Tone>> toneRead = {}; // tone() once read
};

ReadOutput readBack(const QString &output)
{
    ReadOutput read{output, testsupport::ffprobe(output), {}, {}};
    if (!codecsOf(read.probe, QStringLiteral("video")).isEmpty())
        read.picture = testsupport::decodedSpan(output, QStringLiteral("v"));
    if (!codecsOf(read.probe, QStringLiteral("audio")).isEmpty())
        read.sound = testsupport::decodedSpan(output, QStringLiteral("a"));
    return read;
}

using CheckOutput = std::function<void(const ReadOutput &, const std::shared_ptr<DNProfile> &)>;

// The title at titleIndex of node converted with each of profiles, each set of the engines' words
// once (the first into the test's own folder out, any other into one of its own), and check run
// on the output for each profile. The ISO backup's image is checked as the same disc again.
void convertWithEachProfile(const DNDVDNodePtr &node, int titleIndex, const std::vector<std::string> &profiles,
                            const QString &out, const QString &logFile, const CheckOutput &check)
{
    std::map<QStringList, ReadOutput> outputOfWords;
    std::vector<std::unique_ptr<QTemporaryDir>> moreFolders;
    for (const std::string &file : profiles) {
        SCOPED_TRACE(file);
        const std::shared_ptr<DNProfile> profile = shippedDvdProfile(file);
        const QStringList words = engineWords(node, titleIndex, profile, out);
        ASSERT_FALSE(words.isEmpty()) << "the builder gives no words";
        auto found = outputOfWords.find(words);
        if (found == outputOfWords.end()) {
            const QString folder = file == profiles.front()
                ? out
                : moreFolders.emplace_back(std::make_unique<QTemporaryDir>())->path();
            node->setProfile(profile);
            const QString output = convertTitle(node, titleIndex, folder, logFile);
            if (output.isEmpty())
                continue;
            found = outputOfWords.emplace(words, profile->GlobalID() == kISOBackupID ? ReadOutput{output, {}, {}, {}}
                                                                                     : readBack(output))
                        .first;
        }
        if (profile->GlobalID() == kISOBackupID) {
            expectTheDiscAgain(found->second.path, *node);
            continue;
        }
        check(found->second, profile);
    }
}

// The output is of the kind profile's fields ask: its container, its codecs, a picture that fits
// the profile's frame, or no picture at all.
void expectTheFieldsForm(const ReadOutput &read, const std::shared_ptr<DNProfile> &profile)
{
    const QJsonObject &probe = read.probe;
    const QString suffix = profile->fileNameSuffix().toLower();
    ASSERT_TRUE(kFormatOfSuffix.count(suffix)) << "no container expected for the suffix " << suffix.toStdString();
    EXPECT_TRUE(formatNameOf(probe).split(QLatin1Char(',')).contains(kFormatOfSuffix.at(suffix)))
        << formatNameOf(probe).toStdString();

    const QStringList videoCodecs = codecsOf(probe, QStringLiteral("video"));
    if (!profile->videoCodec()) {
        EXPECT_TRUE(videoCodecs.isEmpty()) << videoCodecs.join(QLatin1Char(' ')).toStdString();
    } else {
        const QString codec = expectedCodec(profile->videoCodec());
        ASSERT_EQ(videoCodecs.size(), 1) << videoCodecs.join(QLatin1Char(' ')).toStdString();
        if (!codec.isEmpty()) {
            EXPECT_EQ(videoCodecs.first(), codec);
        }
        // The picture fits the profile's frame and touches two of its sides.
        const QString frame = profile->videoResolution() ? profile->videoResolution()->currentValue() : QString();
        if (!frame.isEmpty() && !IsKeepOriginResolution(frame)) {
            const QStringList sides = frame.split(QLatin1Char('x'));
            ASSERT_EQ(sides.size(), 2) << frame.toStdString();
            const QJsonObject video = firstStream(probe, QStringLiteral("video"));
            const int width = video.value(QStringLiteral("width")).toInt();
            const int height = video.value(QStringLiteral("height")).toInt();
            SCOPED_TRACE(QStringLiteral("picture %1x%2 in %3").arg(width).arg(height).arg(frame).toStdString());
            EXPECT_LE(width, sides.at(0).toInt());
            EXPECT_LE(height, sides.at(1).toInt());
            EXPECT_TRUE(width == sides.at(0).toInt() || height == sides.at(1).toInt());
        }
    }

    // Every title converted has sound, and the profile's default takes its first track (AC-3).
    const QStringList audioCodecs = codecsOf(probe, QStringLiteral("audio"));
    ASSERT_FALSE(audioCodecs.isEmpty());
    if (profile->audioCodec()) {
        const QString codec = expectedCodec(profile->audioCodec());
        EXPECT_EQ(audioCodecs.first(), codec.isEmpty() ? QStringLiteral("ac3") : codec);
    }
}

// Picture (where the output has one) and sound each decode for seconds, no picture missing
// inside, and start and end together.
void expectTheLength(const ReadOutput &read, double seconds)
{
    const testsupport::DecodedSpan &picture = read.picture;
    if (picture.frames > 0) {
        EXPECT_NEAR(picture.seconds(), seconds, kLengthMargin) << picture.frames << " pictures decode";
        // No picture is missing inside: no step between two is half as long again as the others.
        EXPECT_LE(picture.longestStep, 1.5 * picture.seconds() / picture.frames) << picture.frames << " pictures decode";
    }
    const testsupport::DecodedSpan &sound = read.sound;
    EXPECT_NEAR(sound.seconds(), seconds, kLengthMargin);
    if (picture.frames > 0) {
        EXPECT_NEAR(sound.start, picture.start, kLengthMargin);
        EXPECT_GE(sound.end, picture.end - kLengthMargin);
    }
}

} // namespace

TEST_P(DVDEveryProfile, WritesTheWholeTitleAsItsFieldsAsk)
{
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/pal"), {});
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->titleAt(kTitleIndex));
    const double seconds = node->titleAt(kTitleIndex)->length();
    convertWithEachProfile(node, kTitleIndex, GetParam(), out.path(), logFile,
                           [seconds](const ReadOutput &read, const std::shared_ptr<DNProfile> &profile) {
                               expectTheFieldsForm(read, profile);
                               expectTheLength(read, seconds);
                               // The first track's tone, 440 Hz.
                               const std::optional<testsupport::Tone> tone = read.tone();
                               ASSERT_TRUE(tone);
                               EXPECT_GT(tone->rmsDb, -40.0);
                               EXPECT_NEAR(tone->frequencyHz, 440.0, 20.0);
                           });
}

namespace {

// Title 2 of the disc whose pictures carry no time stamp but where a group starts (5 s, NTSC):
// a white picture and a 1 kHz beep at every 1.001 s from its start.
constexpr int kUnstampedTitleIndex = 1;
constexpr double kTrimStart = 2;
constexpr double kTrimSeconds = 2;
constexpr double kPictureRate = 30000.0 / 1001.0;
constexpr double kFlashPeriod = 1.001;
constexpr double kBeepHz = 1000;
// A flash may lie this far from the disc's time of its picture, where the output keeps the disc's
// rate; a picture of its own rate elsewhere (one that drops pictures may drop a flash, which lasts
// one picture).
constexpr double kFlashSlack = 0.020;
// A beep may lie this far from its flash, besides the measure, which reads a beep's start up to
// 5 ms late (the disc's own beeps start with their flashes).
constexpr double kBeepSlack = 0.015;
constexpr double kBeepReadLate = 0.005;

// The times of the flashes the trim shows, from its first picture: a cut keeps the pictures from
// its start on, the first at or after it.
std::vector<double> flashesOfTheTrim()
{
    const double first = std::ceil(kTrimStart * kPictureRate - 1e-6) / kPictureRate;
    std::vector<double> flashes;
    for (double flash = std::ceil(first / kFlashPeriod - 1e-6) * kFlashPeriod; flash < first + kTrimSeconds - 1e-6;
         flash += kFlashPeriod)
        flashes.push_back(flash - first);
    return flashes;
}

// The beep at (on the output's clock) lies at flash (the disc's time of its flash from the trim's
// start), from start (the output's first picture, or where its sound starts when it has none),
// as far after it as the sound's encoder delays it.
void expectTheBeepAt(const testsupport::EncoderDelayRange &delay, double start, double flash, double at)
{
    const double late = at - start - flash;
    SCOPED_TRACE("the flash at " + std::to_string(flash) + " s");
    EXPECT_GE(late, delay.least - kBeepSlack) << "the beep at " << at - start << " s";
    EXPECT_LE(late, delay.most + kBeepSlack + kBeepReadLate) << "the beep at " << at - start << " s";
}

// Every flash at its time from the trim's first picture and every beep beside it; with no
// picture, a beep at each flash's time from the sound's start (the nearest: a copied sound may run
// on to the end of its last frame, past the span, into the next beep).
void expectInStep(const ReadOutput &read)
{
    const std::vector<double> flashes = flashesOfTheTrim();
    const testsupport::EncoderDelayRange delay = testsupport::soundEncoderDelayRange(read.path);
    if (read.picture.frames == 0) {
        const std::vector<double> beeps = testsupport::pitchStarts(read.path, kBeepHz);
        ASSERT_FALSE(beeps.empty());
        for (const double flash : flashes) {
            const double at = read.sound.start + flash;
            const double beep = *std::min_element(beeps.begin(), beeps.end(), [at](double a, double b) {
                return std::abs(a - at) < std::abs(b - at);
            });
            expectTheBeepAt(delay, read.sound.start, flash, beep);
        }
        return;
    }
    const std::vector<double> pictures = testsupport::pictureTimesOf(read.path);
    ASSERT_FALSE(pictures.empty());
    const double first = *std::min_element(pictures.begin(), pictures.end());
    const double step = read.picture.seconds() / read.picture.frames;
    const bool discsRate = std::abs(step * kPictureRate - 1) < 0.1;
    const std::vector<testsupport::FlashAndBeep> pairs = testsupport::beepsBesideFlashes(read.path, kBeepHz);
    if (discsRate) {
        ASSERT_EQ(pairs.size(), flashes.size()) << read.picture.frames << " pictures";
    } else {
        ASSERT_FALSE(pairs.empty()) << read.picture.frames << " pictures";
    }
    for (const testsupport::FlashAndBeep &pair : pairs) {
        const double shown = pair.flash - first;
        const double flash = *std::min_element(flashes.begin(), flashes.end(), [shown](double a, double b) {
            return std::abs(a - shown) < std::abs(b - shown);
        });
        EXPECT_NEAR(shown, flash, discsRate ? kFlashSlack : step) << "a flash shown at " << shown << " s";
        ASSERT_TRUE(pair.beep) << "no beep beside the flash at " << shown << " s";
        expectTheBeepAt(delay, first, flash, *pair.beep);
    }
}

} // namespace

TEST_P(DVDEveryProfile, WritesATrimOfATitleWithoutEveryTimeStampInStep)
{
    DNDVDNodePtr node = loadDisc(QStringLiteral("unstamped/ntsc"), {});
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->titleAt(kUnstampedTitleIndex));
    trimTitle(node->titleAt(kUnstampedTitleIndex), kTrimStart, kTrimSeconds);
    convertWithEachProfile(node, kUnstampedTitleIndex, GetParam(), out.path(), logFile,
                           [steppedOutputs = std::set<QString>()](const ReadOutput &read,
                                                                   const std::shared_ptr<DNProfile> &profile) mutable {
                               expectTheFieldsForm(read, profile);
                               expectTheLength(read, kTrimSeconds);
                               // Profiles that share an output share its flashes and beeps: read once.
                               if (steppedOutputs.insert(read.path).second)
                                   expectInStep(read);
                           });
}

INSTANTIATE_TEST_SUITE_P(EveryShippedProfile, DVDEveryProfile, ::testing::ValuesIn(profilesBySameWords()),
                         [](const ::testing::TestParamInfo<std::vector<std::string>> &info) {
                             return profileTestName(info.param.front());
                         });
