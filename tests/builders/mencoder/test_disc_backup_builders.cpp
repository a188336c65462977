// The ISO and Matroska backup vectors: the words the disc tool and the DVD-to-MKV library get.

#include "DVDBuilderTestSupport.h"

#include "builders/mencoder/DNMEDVDArgvDiscBackup.h"
#include "dvd/DNDVDTSubtitle.h"

#include <QTemporaryDir>

using namespace dvdbuildertest;

// Checks the vectors of the two backups that take a disc to a single ISO or MKV file. The ISO
// vector is just source, image and the word "iso"; its file name has no title suffix, yet endpos
// and the output path are still those of the title asked for. The MKV vector starts with a fixed
// head built from the disc, the profile's bit rate and the title's tracks, followed by words that
// depend on the chosen track and the trim. Groups, a null node and an absent title give no vector.
TEST(DiscBackupBuilders, ISOBackupNamesSourceImageAndKind)
{
    QTemporaryDir out;
    for (const QString disc : {QStringLiteral("dvd/ntsc"), QStringLiteral("dvd/pal.iso")}) {
        SCOPED_TRACE(disc.toStdString());
        DNDVDNodePtr node = loadDisc(disc, QStringLiteral("DVDBackupISO.plist"));
        ASSERT_TRUE(node);
        ArgumentPtr argument(DVD_To_DVD_MainBackup_ISO(node.get(), 1, passOptions(out.path())));
        ASSERT_TRUE(argument);
        const QString image = QDir(out.path()).filePath(outputNameOf(*node) + QStringLiteral(".iso"));
        EXPECT_EQ(words(argument.get()), QStringList({devicePathOf(*node), image, QStringLiteral("iso")}));
        EXPECT_EQ(argument->endpos, node->titleAt(1)->length());
        EXPECT_EQ(node->titleAt(1)->outputName(), image);
    }
    // A disc in a drive is read through its device.
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("DVDBackupISO.plist"));
    node->sourceInfo()->setSourceType(NXDVDSourceInfo::SourceDisc);
    node->sourceInfo()->setDevicePath(QStringLiteral("/dev/sr0"));
    ArgumentPtr argument(DVD_To_DVD_MainBackup_ISO(node.get(), 0, passOptions(out.path())));
    ASSERT_TRUE(argument);
    EXPECT_EQ(words(argument.get()).first(), QStringLiteral("/dev/sr0"));
}

TEST(DiscBackupBuilders, MKVBackupCopiesEveryTrackAndHonoursTheTrim)
{
    QTemporaryDir out;
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/pal"), QStringLiteral("DVDBackupMKV.plist"));
    ASSERT_TRUE(node);
    // Read from the loaded profile, so a different bit rate in the shipped file does not break the
    // comparison.
    const QString bitrate = node->profile()->videoQuality()->currentValue();
    const QString output = QDir(out.path()).filePath(outputNameOf(*node) + QStringLiteral("_T2.mkv"));
    // Title and track numbers count from 1 here: title index 1 is -t 2, and its two audio tracks
    // are listed as 1,2 whatever track is selected.
    const QStringList head = {"encoder", "-i", devicePathOf(*node), "-m", "-f", "mkv", "-e", "ffmpeg4",
                              "-b", bitrate, "-E", "copy:aac", "-t", "2", "-a", "1,2", "-s", "1"};

    ArgumentPtr whole(DVD_To_DVD_MainBackup_MKV(node.get(), 1, passOptions(out.path())));
    ASSERT_TRUE(whole);
    EXPECT_EQ(words(whole.get()), head + QStringList({"-o", output}));
    // 0 stands for an uncut title; the length is reported only when a trim is set.
    EXPECT_EQ(whole->endpos, 0);

    // The row's track, where it is not the list's first, is named the one shown by default.
    node->titleAt(1)->setting()->setAudioIndex(1);
    ArgumentPtr second(DVD_To_DVD_MainBackup_MKV(node.get(), 1, passOptions(out.path())));
    ASSERT_TRUE(second);
    const QStringList named = words(second.get());
    // Audio index 1 is the second track, hence the 2. The list itself stays whole: the choice
    // changes the default, not which tracks are copied.
    EXPECT_EQ(named.mid(named.indexOf(QStringLiteral("-a")), 4), QStringList({"-a", "1,2", "--default-audio", "2"}));
    EXPECT_EQ(named.count(QStringLiteral("--default-audio")), 1);
    // Puts the choice back to the first track, which needs no --default-audio, so the trimmed
    // build differs from the first one by trim and subtitles alone.
    node->titleAt(1)->setting()->setAudioIndex(0);

    // 0.25 to 0.75 of a 3600 s title: a 1800 s part that starts at 900 s.
    DNDVDTitlePtr title = node->titleAt(1);
    title->setLength(3600);
    title->setting()->setTrimEnable(true);
    title->setting()->setTrimStartPercent(0.25f);
    title->setting()->setTrimEndPercent(0.75f);
    // With no subtitle tracks the -s option has to vanish altogether, since an option without its
    // list would take the next word as its value.
    title->subtitleTracks().clear();
    ArgumentPtr trimmed(DVD_To_DVD_MainBackup_MKV(node.get(), 1, passOptions(out.path())));
    ASSERT_TRUE(trimmed);
    const QStringList w = words(trimmed.get());
    EXPECT_FALSE(w.contains(QStringLiteral("-s")));
    // The start is given in seconds behind the "duration:" prefix: 0.25 of 3600 is 900.
    EXPECT_EQ(w.mid(w.indexOf(QStringLiteral("--start-at")), 2), QStringList({"--start-at", "duration:900"}));
    EXPECT_EQ(trimmed->endpos, 1800);
}

TEST(DiscBackupBuilders, GroupsAndMissingNodesGiveNoVector)
{
    QTemporaryDir out;
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("DVDBackupMKV.plist"));
    ASSERT_TRUE(node);
    node->setMergeIntoOne(true);
    // All titles are selected, so the group stands for the whole disc and not for one title that
    // could be built alone.
    for (const DNDVDTitlePtr &title : node->titles())
        title->setIsSelected(true);
    const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
    ASSERT_TRUE(group);
    EXPECT_EQ(DVD_To_DVD_MainBackup_MKV(group.get(), -1, passOptions(out.path())), nullptr);
    EXPECT_EQ(DVD_To_DVD_MainBackup_ISO(group.get(), -1, passOptions(out.path())), nullptr);
    EXPECT_EQ(DVD_To_DVD_MainBackup_ISO(nullptr, 0, passOptions(out.path())), nullptr);
    EXPECT_EQ(DVD_To_DVD_MainBackup_MKV(node.get(), 7, passOptions(out.path())), nullptr);
}
