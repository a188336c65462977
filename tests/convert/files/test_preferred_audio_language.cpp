// The default audio language the Preferences store picks that language's sound track, in each of
// its twelve choices, on a disc and on a media file with several sound tracks alike. Five of the
// stored names are not the name their tracks carry ("Deutsch", a track "German"), and compared as
// they are they picked nothing: the first track, English, played. The discs (at most eight sound
// tracks each, English first) and the file (every language, English first) are authored here;
// the interface language is English, so a choice that finds nothing falls on English too.
#include "convert/files/DNMediaFileProbe.h"
#include "core/settings/DNAppSetting.h"
#include "core/settings/DNAudioLanguageChoices.h"
#include "core/settings/DNSetting.h"
#include "dvd/NXDVDUtilities.h"
#include "files_test_support.h"
#include "support/process.h"
#include "support/shareddisc.h"
#include "support/tracksdisc.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using testsupport::DiscSoundKind;
using testsupport::DiscSoundTrack;

namespace {

// A stored name, as the Preferences window writes it, and the language it means.
struct LanguageRow
{
    const char *stored;
    const char *discCode;   // a DVD's two letters
    const char *fileCode;   // a media file's three letters
};

void PrintTo(const LanguageRow &row, std::ostream *out)
{
    *out << row.stored;
}

const LanguageRow kRows[] = {
    {"Chinese", "zh", "chi"},  {"Deutsch", "de", "ger"},   {"English", "en", "eng"}, {"Espanol", "es", "spa"},
    {"Francais", "fr", "fre"}, {"Italiano", "it", "ita"},  {"Korean", "ko", "kor"},  {"Latin", "la", "lat"},
    {"Portugues", "pt", "por"}, {"Russian", "ru", "rus"}, {"Thai", "th", "tha"},    {"Japanese", "ja", "jpn"},
};

// The French track MPEG audio and the German one LPCM, as on the disc the fault was seen on; every
// track two channels, so only its language tells it from the others.
const std::vector<DiscSoundTrack> kDiscs[] = {
    {{DiscSoundKind::Ac3, "en", 500, 0},
     {DiscSoundKind::Ac3, "zh", 600, 0},
     {DiscSoundKind::Lpcm, "de", 700, 0},
     {DiscSoundKind::Ac3, "es", 800, 0},
     {DiscSoundKind::MpegAudio, "fr", 900, 0},
     {DiscSoundKind::Ac3, "it", 1000, 0},
     {DiscSoundKind::Ac3, "ko", 1100, 0},
     {DiscSoundKind::MpegAudio, "la", 1200, 0}},
    {{DiscSoundKind::Ac3, "en", 500, 0},
     {DiscSoundKind::MpegAudio, "pt", 600, 0},
     {DiscSoundKind::Ac3, "ru", 700, 0},
     {DiscSoundKind::Ac3, "th", 800, 0},
     {DiscSoundKind::Ac3, "ja", 900, 0}},
};

const char *const kFileLanguages[] = {"eng", "chi", "ger", "spa", "fre", "ita",
                                      "kor", "lat", "por", "rus", "tha", "jpn"};

// The folder of disc n, authored once for every process of this program; empty when it could not be.
QString discFolder(std::size_t n)
{
    static std::optional<QString> folders[std::size(kDiscs)];
    std::optional<QString> &folder = folders[n];
    if (!folder) {
        const testsupport::SharedDisc made = testsupport::sharedDisc(
            QStringLiteral("disc%1").arg(n + 1), [n](const QString &into) { return testsupport::authorTracksDisc(into, kDiscs[n], 2); });
        EXPECT_TRUE(made.said.isEmpty()) << made.said.toStdString();
        folder = made.path;
    }
    return *folder;
}

// A Matroska file of one second with a sound track in each language, in kFileLanguages' order.
QString fileWithEveryLanguage()
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("languages.mkv"));
    if (QFileInfo::exists(path))
        return path;
    QStringList args{"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                     "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                     "sine=frequency=440:sample_rate=48000:duration=1", "-map", "0:v"};
    for (std::size_t i = 0; i < std::size(kFileLanguages); ++i)
        args << "-map" << "1:a" << QStringLiteral("-metadata:s:a:%1").arg(i)
             << QStringLiteral("language=%1").arg(QLatin1String(kFileLanguages[i]));
    args << "-c:v" << "mpeg4" << "-c:a" << "ac3" << "-ac" << "2" << path;
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"), args);
    EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
    return made.exitCode == 0 ? path : QString();
}

class PreferredAudioLanguage : public ::testing::TestWithParam<LanguageRow>
{
protected:
    void SetUp() override
    {
        filestest::app();
        logFile = filestest::freshLog(logDir);
        QSettings(QStringLiteral("Harnvale"), QStringLiteral("Talvane"))
            .setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("en")});
        const auto app = DNSetting::shareSetting().appSetting();
        saved = app->audioLanguage();
        app->setAudioLanguage(QString::fromLatin1(GetParam().stored));
        ASSERT_TRUE(DNAudioLanguageStoredNames().contains(QString::fromLatin1(GetParam().stored)))
            << "the Preferences store no such name";
    }
    void TearDown() override
    {
        DNSetting::shareSetting().appSetting()->setAudioLanguage(saved);
    }
    QTemporaryDir logDir;
    QString logFile;
    QString saved;
};

} // namespace

TEST_P(PreferredAudioLanguage, PicksItsTrackOnADisc)
{
    const LanguageRow &row = GetParam();
    for (std::size_t n = 0; n < std::size(kDiscs); ++n) {
        const std::vector<DiscSoundTrack> &tracks = kDiscs[n];
        const auto at = std::find_if(tracks.begin(), tracks.end(),
                                     [&](const DiscSoundTrack &t) { return std::string(t.language) == row.discCode; });
        if (at == tracks.end())
            continue;
        SCOPED_TRACE("disc " + std::to_string(n + 1));
        const QString folder = discFolder(n);
        ASSERT_FALSE(folder.isEmpty());
        QString error;
        const DNDVDNodePtr node =
            NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(folder), &error, QString());
        ASSERT_TRUE(node) << error.toStdString();
        const DNDVDTitlePtr title = node->titleAt(0);
        ASSERT_EQ(title->audioTracks().size(), qsizetype(tracks.size()));
        const int picked = title->setting()->audioIndex();
        ASSERT_TRUE(picked >= 0 && picked < title->audioTracks().size()) << picked;
        EXPECT_EQ(picked, int(at - tracks.begin()))
            << "the row shows the " << title->audioTracks().at(picked)->audioLang().toStdString() << " track";
    }
}

TEST_P(PreferredAudioLanguage, PicksItsTrackInAMediaFile)
{
    const LanguageRow &row = GetParam();
    const QString path = fileWithEveryLanguage();
    ASSERT_FALSE(path.isEmpty());
    QString why;
    const DNFileNodePtr node = fileNodeWithFile(path, false, &why);
    ASSERT_TRUE(node) << why.toStdString();
    ASSERT_EQ(node->audioTracks().size(), qsizetype(std::size(kFileLanguages)));
    const auto at = std::find_if(std::begin(kFileLanguages), std::end(kFileLanguages),
                                 [&](const char *code) { return std::string(code) == row.fileCode; });
    const int picked = node->setting()->audioIndex();
    ASSERT_TRUE(picked >= 0 && picked < node->audioTracks().size()) << picked;
    EXPECT_EQ(picked, int(at - std::begin(kFileLanguages)))
        << "the row shows the " << node->audioTracks().at(picked)->language.toStdString() << " track";
}

INSTANTIATE_TEST_SUITE_P(EveryStoredName, PreferredAudioLanguage, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<LanguageRow> &info) { return std::string(info.param.stored); });
