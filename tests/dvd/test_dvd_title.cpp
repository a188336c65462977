// A DVD title's default audio choice and the guard on the track indices of its setting.
#include "core/settings/DNAppSetting.h"
#include "core/settings/DNSetting.h"
#include "dvd/DNDVDNode.h"
#include "dvd/file/DNFileNode.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Leaves the track's index to the caller; the tests of the default choice number the tracks by
// their place in the list.
DNDVDTAudioPtr track(const char *lang, const char *codec, int channels, int id)
{
    auto a = std::make_shared<DNDVDTAudio>();
    a->setAudioLang(QString::fromLatin1(lang));
    a->setAudioCodec(QString::fromLatin1(codec));
    a->setChannel(channels);
    a->setAudioID(id);
    return a;
}

} // namespace

TEST(DVDTitle, DefaultAudioTrack)
{
    struct Case
    {
        const char *what;
        QList<DNDVDTAudioPtr> tracks;
        const char *preferred;
        // The preferred language is a name, as the tracks carry it, while this one is a code that
        // has to be turned into a name first: "fr" finds the track called French.
        const char *system;
        // With tracks present but no match the result is 0, the first track; -1 is kept for a
        // title without audio.
        int expected;
    };
    // In the first case 6 channels beat 2 at the same codec rank of 100, but the 8-channel lpcm
    // track ranks -1 and cannot take over, so the result is 1. In the second, dts and ac3 tie on
    // rank and channels and the earlier one stays; its lower-case "english" also shows that case
    // does not matter when names are compared.
    const Case cases[] = {
        {"more channels win, a lower codec rank never replaces a better one",
         {track("English", "ac3", 2, 0x80), track("English", "ac3", 6, 0x81), track("English", "lpcm", 8, 0xA0)},
         "English", "", 1},
        {"equal channels keep the earlier track",
         {track("French", "ac3", 2, 0x80), track("English", "dts", 6, 0x88), track("English", "ac3", 6, 0x81)},
         "english", "", 1},
        {"MPEG audio on the disc's first MPEG stream (id 0) is chosen",
         {track("German", "ac3", 2, 0x80), track("English", "mpeg1", 2, 0)}, "English", "", 1},
        {"a track without a stream id is never chosen; nothing matches gives 0",
         {track("German", "ac3", 2, 0x80), track("English", "mpeg1", 2, -1)}, "English", "", 0},
        {"system language when the preferred one has no track",
         {track("English", "ac3", 2, 0x80), track("French", "ac3", 2, 0x81)}, "Japanese", "fr", 1},
        {"system code without a name matches nothing",
         {track("English", "ac3", 2, 0x80), track("??", "ac3", 2, 0x81)}, "Japanese", "q", 0},
        {"no audio", {}, "English", "en", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DNDVDTitle title;
        for (int i = 0; i < c.tracks.size(); ++i) {
            c.tracks[i]->setIndex(i);
            title.audioTracks().append(c.tracks[i]);
        }
        // Comes after the tracks are appended, since the choice is made among those the title
        // holds at this moment and is written into its setting.
        title.initializeTracksIndexOnDidLoadDVDTitleInfo(QString::fromLatin1(c.preferred), QString::fromLatin1(c.system));
        EXPECT_EQ(title.setting()->audioIndex(), c.expected);
    }
}

TEST(DVDTitle, SetSettingKeepsIndicesThatDoNotFit)
{
    DNDVDTitle title;
    // One video, two audio and one subtitle track make 0, 0 to 1 and 0 the indices that fit.
    title.videoTracks().append(std::make_shared<DNDVDTVideo>());
    title.audioTracks().append(track("English", "ac3", 2, 0x80));
    title.audioTracks().append(track("French", "ac3", 2, 0x81));
    title.subtitleTracks().append(std::make_shared<DNDVDTSubtitle>());
    // Audio starts at 1 and the subtitle switched on, so that a value kept can be told from one
    // reset to 0 or off.
    title.setting()->setAudioIndex(1);
    title.setting()->setSubtitleIndex(0);
    title.setting()->setSubtitleEnable(true);

    struct Case { int video, audio, subtitle; bool subtitleEnable; int expVideo, expAudio, expSubtitle; bool expEnable; };
    // For audio and subtitles -1 means no track and is accepted, but the other negative values,
    // such as audio -7 in the last case, are refused like those past the end.
    const Case cases[] = {
        {0, 5, -1, false, 0, 1, -1, false},  // audio 5 of 2: keeps 1; subtitle -1 always passes
        {3, -1, 0, true, 0, -1, 0, true},    // video 3 of 1 keeps 0; audio -1 passes
        {0, 0, 1, false, 0, 0, 0, true},     // subtitle 1 of 1: keeps index and switch
        {-2, -7, 9, false, 0, 0, 0, true},
    };
    for (const Case &c : cases) {
        // Each case starts from the state the previous one left, as successive edits do.
        DNDVDTitleSetting edited = *title.setting();
        edited.setVideoIndex(c.video);
        edited.setAudioIndex(c.audio);
        edited.setSubtitleIndex(c.subtitle);
        // The switch follows its index: the third case asks for off together with subtitle 1, and
        // as that index is refused the switch stays on as well.
        edited.setSubtitleEnable(c.subtitleEnable);
        // The volume is expected to arrive in each case, also beside refused indices: a bad index
        // does not turn away the rest of the setting.
        edited.setVolume(150);
        title.setSetting(edited);
        EXPECT_EQ(title.setting()->videoIndex(), c.expVideo);
        EXPECT_EQ(title.setting()->audioIndex(), c.expAudio);
        EXPECT_EQ(title.setting()->subtitleIndex(), c.expSubtitle);
        EXPECT_EQ(title.setting()->subtitleEnable(), c.expEnable);
        EXPECT_EQ(title.setting()->volume(), 150u);
        // Stored as a copy: the caller's record stays its own.
        edited.setVolume(10);
        EXPECT_EQ(title.setting()->volume(), 150u);
    }
}

TEST(DVDTitle, AudioCodecPriority)
{
    // ac3 and dts share the top rank, which leaves the choice between them to the channel count.
    // lpcm ranks below even an unknown codec, -1 against 0.
    const struct { const char *codec; int rank; } cases[] = {
        {"ac3", 100}, {"dts", 100}, {"mpeg2", 99}, {"mpeg1", 98}, {"lpcm", -1}, {"unknown codec", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(track("English", c.codec, 2, 1)->audioCodecPriority(), c.rank) << c.codec;
}

TEST(DVDTitle, IndexOfMainTitleIsTheFirstLongest)
{
    // Only a strictly longer title replaces the one found so far, so {120, 300, 300} gives 1 and
    // not 2. A length of 0 never wins, which is why two titles of unknown length give -1, as an
    // empty list does.
    const struct { QList<int> lengths; int expected; } cases[] = {
        {{120, 300, 300}, 1},
        {{0, 0}, -1},
        {{}, -1},
        {{5, 0, 4}, 0},
    };
    for (const auto &c : cases) {
        QList<DNDVDTitlePtr> titles;
        for (int i = 0; i < c.lengths.size(); ++i) {
            auto t = std::make_shared<DNDVDTitle>();
            t->setIndex(i);
            t->setLength(c.lengths[i]);
            titles.append(t);
        }
        // No title here is marked as the main one, so the lengths alone decide.
        const auto node = DNDVDNode::dvdNodeWithData(titles, NXDVDSourceInfo::sourceInfoWithPath(QStringLiteral("/x/Film.iso")));
        EXPECT_EQ(node->indexOfMainTitle(), c.expected);
    }
}

// With the preferred audio language absent from the title, the user's interface-language choice
// picks the track, as it does for file items; a regional system language needs no choice.
TEST(DVDTitle, DefaultAudioFollowsTheInterfaceLanguageChoice)
{
    QTemporaryDir home;
    // Sends the user's settings to a temporary folder, so the real ones are neither read nor
    // changed. It has no effect on QSettings objects that already exist, hence its place ahead of
    // the settings work below.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    // None of the three tracks is Japanese, so the preferred language fails and the choice passes
    // to the interface language.
    DNSetting::shareSetting().appSetting()->setAudioLanguage(QStringLiteral("Japanese"));
    // French and German are tracks 1 and 2. There is no Portuguese track, so "pt-PT" ends at track
    // 0.
    const struct
    {
        const char *choice;
        int expected;
    } cases[] = {{"fr", 1}, {"de", 2}, {"pt-PT", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.choice);
        {
            // The inner block matters: destroying the QSettings object writes the value out before
            // the title and the file item look for it.
            QSettings user(QStringLiteral("Harnvale"), QStringLiteral("Talvane"));
            user.setValue(QStringLiteral("AppleLanguages"), QStringList{QString::fromLatin1(c.choice)});
        }
        DNDVDTitle title;
        const char *languages[] = {"English", "French", "German"};
        for (int i = 0; i < 3; ++i) {
            // Codec and channel count are the same for the three tracks, which leaves the language
            // as the only thing to tell them apart.
            title.audioTracks().append(track(languages[i], "ac3", 2, 0x80 + i));
            title.audioTracks().last()->setIndex(i);
        }
        // Without arguments the languages come from the stored settings instead of the caller.
        title.initializeTracksIndexOnDidLoadDVDTitleInfo();
        EXPECT_EQ(title.setting()->audioIndex(), c.expected);

        DNFileNode file;
        for (const char *language : languages) {
            auto audio = std::make_shared<DNTAudio>();
            audio->language = QString::fromLatin1(language);
            audio->channel = 2;
            file.audioTracks() << audio;
        }
        file.initializeTracksIndexOnDidLoadVideoInfo();
        // Compared with the title's result, not with the table, so the two kinds of item have to
        // agree on the same languages.
        EXPECT_EQ(file.setting()->audioIndex(), title.setting()->audioIndex()) << "as a file item chooses";
    }
}
