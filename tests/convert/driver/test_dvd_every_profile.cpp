// Every shipped DVD profile converted for real through the driver: title 3 of the PAL test disc
// (4 s, with an AC-3 and an MPEG audio track), whole, and the output read back with ffprobe: the
// container its suffix names, the codecs its fields name, a picture that fits its frame, and
// picture and sound that each decode from the start to the title's end, no picture missing on the
// way. The profiles come from the shipped folder, so a new one is converted here without a word
// added. Many device profiles differ only in their names: profiles whose builders give the
// engines the same words are one test, whose conversion serves each of them, each checked against
// its own fields (one whose words on the disc turn out to differ is converted on its own). One
// test per set of words, so ctest runs them side by side.

#include "DriverTestSupport.h"
#include "DvdProfileSets.h"
#include "ShippedProfiles.h"

#include "../files/files_test_support.h"
#include "convert/registry/ArgvAssemblerRegistry.h"
#include "dvd/DNDVDNode.h"
#include "profiles/DNProfileKeepOrigin.h"
#include "support/testname.h"

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>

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

} // namespace

namespace {

// The title converted with the node's profile into folder: the output, empty (with the failure
// recorded) when there is none.
QString convertTitle(const DNDVDNodePtr &node, const QString &folder, const QString &logFile)
{
    useOutputFolder(folder);
    const int result = DNVideoConverterStart(node.get(), kTitleIndex, nullptr, nullptr);
    EXPECT_EQ(result, 0) << filestest::readText(logFile).right(4000).toStdString();
    const QString output = node->titleAt(kTitleIndex)->outputName();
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
    std::optional<testsupport::Tone> tone;
};

ReadOutput readBack(const QString &output)
{
    ReadOutput read{output, testsupport::ffprobe(output), {}, {}, {}};
    if (!codecsOf(read.probe, QStringLiteral("video")).isEmpty())
        read.picture = testsupport::decodedSpan(output, QStringLiteral("v"));
    if (!codecsOf(read.probe, QStringLiteral("audio")).isEmpty()) {
        read.sound = testsupport::decodedSpan(output, QStringLiteral("a"));
        read.tone = testsupport::measureTone(output, 0, 0.5, 2.0);
    }
    return read;
}

// The output holds what profile's fields ask of the node's title.
void expectWhatTheFieldsAsk(const ReadOutput &read, const DNDVDNode &node, const std::shared_ptr<DNProfile> &profile)
{
    const DNDVDTitlePtr title = node.titleAt(kTitleIndex);
    if (profile->GlobalID() == kISOBackupID) {
        expectTheDiscAgain(read.path, node);
        return;
    }

    const QJsonObject &probe = read.probe;
    const QString suffix = profile->fileNameSuffix().toLower();
    ASSERT_TRUE(kFormatOfSuffix.count(suffix)) << "no container expected for the suffix " << suffix.toStdString();
    EXPECT_TRUE(formatNameOf(probe).split(QLatin1Char(',')).contains(kFormatOfSuffix.at(suffix)))
        << formatNameOf(probe).toStdString();

    const double seconds = title->length();
    const QStringList videoCodecs = codecsOf(probe, QStringLiteral("video"));
    testsupport::DecodedSpan picture;
    if (profile->videoCodec()) {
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
        picture = read.picture;
        EXPECT_NEAR(picture.seconds(), seconds, kLengthMargin) << picture.frames << " pictures decode";
        // No picture is missing inside: no step between two is half as long again as the others.
        if (picture.frames > 0) {
            EXPECT_LE(picture.longestStep, 1.5 * picture.seconds() / picture.frames) << picture.frames << " pictures decode";
        }
    } else {
        EXPECT_TRUE(videoCodecs.isEmpty()) << videoCodecs.join(QLatin1Char(' ')).toStdString();
    }

    // The title has sound, and the profile's default takes its first track (AC-3, 440 Hz).
    const QStringList audioCodecs = codecsOf(probe, QStringLiteral("audio"));
    ASSERT_FALSE(audioCodecs.isEmpty());
    if (profile->audioCodec()) {
        const QString codec = expectedCodec(profile->audioCodec());
        EXPECT_EQ(audioCodecs.first(), codec.isEmpty() ? QStringLiteral("ac3") : codec);
    }
    const testsupport::DecodedSpan &sound = read.sound;
    EXPECT_NEAR(sound.seconds(), seconds, kLengthMargin);
    if (picture.frames > 0) {
        // Sound and picture start together, and the sound lasts to the picture's end.
        EXPECT_NEAR(sound.start, picture.start, kLengthMargin);
        EXPECT_GE(sound.end, picture.end - kLengthMargin);
    }
    const std::optional<testsupport::Tone> &tone = read.tone;
    ASSERT_TRUE(tone);
    EXPECT_GT(tone->rmsDb, -40.0);
    EXPECT_NEAR(tone->frequencyHz, 440.0, 20.0);
}

} // namespace

TEST_P(DVDEveryProfile, WritesTheWholeTitleAsItsFieldsAsk)
{
    const std::vector<std::string> &profiles = GetParam();
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/pal"), {});
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->titleAt(kTitleIndex));
    // What each set of the engines' words on the disc came out as: the first into the test's
    // own folder, any other into one of its own.
    std::map<QStringList, ReadOutput> outputOfWords;
    std::vector<std::unique_ptr<QTemporaryDir>> moreFolders;
    for (const std::string &file : profiles) {
        SCOPED_TRACE(file);
        const std::shared_ptr<DNProfile> profile = shippedDvdProfile(file);
        const QStringList words = engineWords(node, kTitleIndex, profile, out.path());
        ASSERT_FALSE(words.isEmpty()) << "the builder gives no words";
        auto found = outputOfWords.find(words);
        if (found == outputOfWords.end()) {
            const QString folder = file == profiles.front()
                ? out.path()
                : moreFolders.emplace_back(std::make_unique<QTemporaryDir>())->path();
            node->setProfile(profile);
            const QString output = convertTitle(node, folder, logFile);
            if (output.isEmpty())
                continue;
            found = outputOfWords.emplace(words, profile->GlobalID() == kISOBackupID ? ReadOutput{output, {}, {}, {}, {}}
                                                                                     : readBack(output))
                        .first;
        }
        expectWhatTheFieldsAsk(found->second, *node, profile);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShippedProfile, DVDEveryProfile, ::testing::ValuesIn(profilesBySameWords()),
                         [](const ::testing::TestParamInfo<std::vector<std::string>> &info) {
                             const std::string &first = info.param.front();
                             return testsupport::testName(first.substr(0, first.rfind('.')).c_str());
                         });
