// The Matroska backup of titles whose sound tracks come in any order and of any kind (an LPCM track
// before an AC-3 one, as on concert discs; AC-3, MPEG audio and LPCM), each track a beep of its own
// pitch at a time of its own: every output track is its own disc track, with that track's sound
// at its time (within 40 ms of the disc's, against the picture), its language, AC-3 and MPEG
// audio copied and LPCM in AAC; none is lost. And a title of three 6 s cells whose middle cell
// has no sound packet at all: the backup holds the whole title, every picture, and the beeps
// where the disc has them, or fails saying why; it never succeeds with less. A sound that starts
// after the picture keeps its place, on the road through the title's copy and on the disc's; a
// track that starts later than the one after it is still its own. The track the row picked by the
// preferred language (English; French, stored "Francais", on one disc) is the one shown by
// default, and no other. The discs are authored here, small.

#include "DriverTestSupport.h"

#include "core/settings/DNAppSetting.h"
#include "core/settings/DNSetting.h"

#include "support/frames.h"
#include "support/onsets.h"
#include "support/tracksdisc.h"

#include <QFileInfo>

#include <map>
#include <memory>

using namespace drivertest;
using testsupport::DiscSoundKind;
using testsupport::DiscSoundTrack;

namespace {

// How far a track's beep may lie from where the disc puts it against the picture.
constexpr double kInTime = 0.040;

struct TracksRow
{
    const char *name;
    std::vector<DiscSoundTrack> tracks;   // in the disc's order
    double seconds = 6;
    // Where the title has no sound at all (a cell of its own); none where from is not below to.
    double silentFrom = 0;
    double silentTo = 0;
    // The backup reads the title through its copy (its sound is not whole from the first picture
    // to the last), not from the disc.
    bool throughCopy = false;
    // The preferred audio language as the Preferences store it, and the track's language it picks.
    const char *preferred = "English";
    const char *picked = "en";
};

void PrintTo(const TracksRow &row, std::ostream *out)
{
    *out << row.name;
}

const TracksRow kRows[] = {
    {"LpcmFirstThenAc3",
     {{DiscSoundKind::Lpcm, "de", 1500, 0.5}, {DiscSoundKind::Ac3, "en", 1000, 0}}},
    {"Ac3MpegAudioLpcm",
     {{DiscSoundKind::Ac3, "en", 1000, 0}, {DiscSoundKind::MpegAudio, "fr", 700, 0.25},
      {DiscSoundKind::Lpcm, "de", 1500, 0.5}}},
    // The user prefers French: its MPEG audio track is shown by default, not the first.
    {"Ac3MpegAudioLpcmFrenchPreferred",
     {{DiscSoundKind::Ac3, "en", 1000, 0}, {DiscSoundKind::MpegAudio, "fr", 700, 0.25},
      {DiscSoundKind::Lpcm, "de", 1500, 0.5}},
     6, 0, 0, false, "Francais", "fr"},
    {"SilentMiddleCell", {{DiscSoundKind::Ac3, "en", 1000, 0}}, 18, 6, 12, true},
    {"GermanAc3FirstThenEnglish",
     {{DiscSoundKind::Ac3, "de", 1500, 0.5}, {DiscSoundKind::Ac3, "en", 1000, 0}}},
    // Its first packet half a second after the first picture: beeps from 1 s on.
    {"LateSound", {{DiscSoundKind::Ac3, "en", 1000, 0, 0.5}}, 12, 0, 0, true},
    // The first track's first packet comes after the second's: the copy lists the second first.
    {"FirstTrackLate",
     {{DiscSoundKind::Ac3, "en", 1000, 0, 0.5}, {DiscSoundKind::Lpcm, "fr", 700, 0.25}}, 6, 0, 0, true},
};

const std::map<std::string, QString> kMatroskaLanguages{{"de", "ger"}, {"en", "eng"}, {"fr", "fre"}};

// The disc of a row, authored once a run.
QString discOf(const TracksRow &row)
{
    static std::map<std::string, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir> &folder = folders[row.name];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        const QString said =
            testsupport::authorTracksDisc(folder->path(), row.tracks, row.seconds, row.silentFrom, row.silentTo);
        EXPECT_TRUE(said.isEmpty()) << said.toStdString();
        if (!said.isEmpty())
            folder->remove();
    }
    return folder->isValid() && QFileInfo::exists(folder->path() + QStringLiteral("/VIDEO_TS"))
        ? folder->path()
        : QString();
}

// The picture of path with one of its sound streams (selector: ffmpeg's, "0:a:1"), the sound as
// PCM on its own clock, in a file of its own at into: what toneOnsets and decodedSpan read.
QString withOneSound(const QString &path, const QString &selector, const QString &into)
{
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"),
        {"-nostdin", "-v", "error", "-y", "-i", path, "-map", "0:v:0", "-map", selector, "-c:v", "copy", "-c:a",
         "pcm_s16le", "-f", "matroska", into});
    EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
    return into;
}

// Where the first beep of pitch sounds after the first picture of path (one picture and one sound);
// nothing when the pitch is never heard.
std::optional<double> beepAfterPicture(const QString &path, double pitch)
{
    const std::optional<double> beep = testsupport::toneOnsets(path, {pitch}).front();
    if (!beep)
        return std::nullopt;
    return *beep - testsupport::decodedSpan(path, QStringLiteral("v")).start;
}

using MatroskaDiscTracks = LoggedConversionTest<TracksRow>;

} // namespace

TEST_P(MatroskaDiscTracks, EveryTrackKeepsItsOwnSoundLanguageAndTime)
{
    const TracksRow &row = GetParam();
    const QString disc = discOf(row);
    ASSERT_FALSE(disc.isEmpty());
    const auto app = DNSetting::shareSetting().appSetting();
    const QString saved = app->audioLanguage();
    app->setAudioLanguage(QString::fromLatin1(row.preferred));
    const DNDVDNodePtr node = loadDisc(disc, QStringLiteral("DVDBackupMKV.plist"));
    app->setAudioLanguage(saved);
    ASSERT_TRUE(node);
    ASSERT_EQ(node->titleAt(0)->audioTracks().size(), row.tracks.size());
    // The row's track: the preferred language's.
    const int picked = node->titleAt(0)->setting()->audioIndex();
    ASSERT_GE(picked, 0);
    ASSERT_EQ(std::string(row.tracks.at(std::size_t(picked)).language), row.picked);

    StateLog log;
    const int result = DNVideoConverterStart(node.get(), 0, StateLog::callback, &log);
    const QString output = node->titleAt(0)->outputName();
    if (result != 0) {
        // A backup it cannot make whole fails with its reason, and leaves nothing.
        EXPECT_FALSE(DNVideoConverterFailureReason().text().isEmpty());
        EXPECT_EQ(filesIn(out.path()), QStringList());
        FAIL() << "the backup failed: " << DNVideoConverterFailureReason().text().toStdString() << "\n"
               << filestest::readText(logFile).right(4000).toStdString();
    }
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();
    EXPECT_EQ(filestest::readText(logFile).contains(QStringLiteral("title 1 is read through its copy")),
              row.throughCopy);

    // Every picture of the title.
    EXPECT_NEAR(double(testsupport::pictureTimesOf(output).size()), row.seconds * 25, 2);

    const QJsonObject probe = testsupport::ffprobe(output);
    QJsonArray sounds;
    for (const QJsonValue &stream : probe.value(QStringLiteral("streams")).toArray())
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == QLatin1String("audio"))
            sounds.append(stream);
    ASSERT_EQ(sounds.size(), qsizetype(row.tracks.size())) << "a track is lost";

    const QString vob = disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    for (std::size_t n = 0; n < row.tracks.size(); ++n) {
        const DiscSoundTrack &track = row.tracks[n];
        SCOPED_TRACE(std::string("track ") + std::to_string(n + 1) + " (" + track.language + ")");
        const QJsonObject sound = sounds.at(qsizetype(n)).toObject();
        EXPECT_EQ(sound.value(QStringLiteral("tags")).toObject().value(QStringLiteral("language")).toString(),
                  kMatroskaLanguages.at(track.language));
        // The disc's own sound where HandBrakeCLI would pass it through; LPCM in AAC.
        const char *codec = track.kind == DiscSoundKind::Ac3 ? "ac3" : track.kind == DiscSoundKind::MpegAudio ? "mp2" : "aac";
        EXPECT_EQ(sound.value(QStringLiteral("codec_name")).toString(), QLatin1String(codec));
        EXPECT_EQ(sound.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("default")).toInt(),
                  int(n) == picked ? 1 : 0);

        // Its own pitch, where the disc has it; no other track's.
        const QString alone = withOneSound(output, QStringLiteral("0:a:%1").arg(n),
                                           out.filePath(QStringLiteral("track%1.mkv").arg(n)));
        for (const DiscSoundTrack &other : row.tracks) {
            if (other.pitch != track.pitch) {
                EXPECT_FALSE(testsupport::toneOnsets(alone, {other.pitch}).front())
                    << "the track sounds the " << other.language << " track's " << other.pitch << " Hz";
            }
        }
        const int discStream = [&] {
            switch (track.kind) {
            case DiscSoundKind::Ac3:
                return 0x80 + int(n);
            case DiscSoundKind::MpegAudio:
                return 0x1c0 + int(n);
            case DiscSoundKind::Lpcm:
                break;
            }
            return 0xa0 + int(n);
        }();
        const QString onDisc = withOneSound(vob, QStringLiteral("0:i:%1").arg(discStream),
                                            out.filePath(QStringLiteral("disc%1.mkv").arg(n)));
        const std::optional<double> expected = beepAfterPicture(onDisc, track.pitch);
        const std::optional<double> heard = beepAfterPicture(alone, track.pitch);
        ASSERT_TRUE(expected) << "the disc's track has no beep";
        ASSERT_TRUE(heard) << "the track's own sound is not in it";
        EXPECT_NEAR(*heard, *expected, kInTime);
        // Every beep where the disc has it: none lost before or after the silent cell, none moved
        // into it.
        if (row.silentFrom < row.silentTo) {
            const std::vector<double> starts = testsupport::pitchStarts(alone, track.pitch);
            const double picture = testsupport::decodedSpan(alone, QStringLiteral("v")).start;
            int before = 0, during = 0, after = 0;
            for (const double start : starts) {
                const double at = start - picture;
                before += at < row.silentFrom;
                during += at >= row.silentFrom + 0.1 && at < row.silentTo - 0.1;
                after += at >= row.silentTo - 0.1;
            }
            EXPECT_EQ(before, int(row.silentFrom));
            EXPECT_EQ(during, 0);
            EXPECT_EQ(after, int(row.seconds - row.silentTo));
        }
    }
    for (const QString &made : filesIn(out.path()))
        if (made.startsWith(QLatin1String("track")) || made.startsWith(QLatin1String("disc")))
            QFile::remove(out.filePath(made));
}

INSTANTIATE_TEST_SUITE_P(Orders, MatroskaDiscTracks, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<TracksRow> &info) { return std::string(info.param.name); });
