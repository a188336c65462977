// The DVD node: what it is made with, its source record, and the editing facade that addresses
// the selected title.
#include "dvd/DNDVDNode.h"
#include "dvd/DNDVDTExtSubtitle.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Of the disc subtitles only the first is named English, the others French, so names repeat from
// the third on. An empty resolution stands for a picture whose size is not known.
DNDVDTitlePtr titleWith(int index, int length, QSizeF resolution, int discSubtitles)
{
    auto t = std::make_shared<DNDVDTitle>();
    t->setIndex(index);
    t->setLength(length);
    auto v = std::make_shared<DNDVDTVideo>();
    v->setVideoResolution(resolution);
    v->setVideoAspect(QSizeF(16, 9));
    t->videoTracks().append(v);
    for (int i = 0; i < discSubtitles; ++i) {
        auto s = std::make_shared<DNDVDTSubtitle>();
        s->setIndex(i);
        s->setSubtitleName(i == 0 ? QStringLiteral("English") : QStringLiteral("French"));
        t->subtitleTracks().append(s);
    }
    return t;
}

// The default file name has two dots, which shows that only the last suffix is cut off for the
// names: My.Film.iso becomes My.Film.
DNDVDNodePtr nodeOf(QList<DNDVDTitlePtr> titles, const QString &path = QStringLiteral("/discs/My.Film.iso"))
{
    return DNDVDNode::dvdNodeWithData(titles, NXDVDSourceInfo::sourceInfoWithPath(path));
}

} // namespace

TEST(DVDNode, MadeFromTitlesAndSource)
{
    const auto node = nodeOf({titleWith(0, 10, {720, 576}, 0), titleWith(1, 20, {720, 576}, 0)});
    EXPECT_EQ(node->mediaType(), NXMediaTypeDVD);
    EXPECT_EQ(node->titleCount(), 2);
    EXPECT_EQ(node->titleAt(1)->parent(), node.get());
    // An index one past the last title answers null.
    EXPECT_EQ(node->titleAt(2), nullptr);
    EXPECT_EQ(node->nodeInfo()->outputName(), QStringLiteral("My.Film"));
    EXPECT_EQ(node->nodeInfo()->displayName(), QStringLiteral("My.Film"));
    EXPECT_EQ(node->nodeInfo()->genre(), QStringLiteral("Movie"));
    EXPECT_EQ(node->nodeInfo()->artist(), QStringLiteral("Talvane"));
    // These titles have no audio tracks, so this is the answer when there is no track to ask.
    EXPECT_EQ(node->audioChannelOfSelectTrack(), 100);

    DNNodeInfo tags;
    tags.setOutputName(QStringLiteral("other"));
    tags.setDisplayName(QStringLiteral("Shown"));
    tags.setComments(QStringLiteral("c"));
    node->setNodeInfoOfSelectTrack(tags);
    EXPECT_EQ(node->nodeInfo()->displayName(), QStringLiteral("Shown"));
    EXPECT_EQ(node->nodeInfo()->comments(), QStringLiteral("c"));
    EXPECT_EQ(node->nodeInfo()->outputName(), QStringLiteral("My.Film")); // kept
}

TEST(DVDNode, SourceInfoKindsAndPlaybackPaths)
{
    // The upper-case suffix must still be taken for an image. An image is played from its own
    // path, a folder from the VIDEO_TS inside it.
    const struct { QString path; int type; const char *name; QString playback; } cases[] = {
        {QStringLiteral("/m/Film.ISO"), NXDVDSourceInfo::SourceImage, "Film", QStringLiteral("/m/Film.ISO")},
        {QStringLiteral("/m/Film"), NXDVDSourceInfo::SourceFolder, "Film", QStringLiteral("/m/Film/VIDEO_TS")},
    };
    for (const auto &c : cases) {
        const auto info = NXDVDSourceInfo::sourceInfoWithPath(c.path);
        EXPECT_EQ(info->sourceType(), c.type);
        EXPECT_EQ(info->name(), QLatin1String(c.name));
        EXPECT_EQ(info->playbackPath(), c.playback);
    }
    // A disc in a drive is described by hand here, with both a device and a mount path. Playback
    // must take the device.
    NXDVDSourceInfo disc;
    disc.setSourceType(NXDVDSourceInfo::SourceDisc);
    disc.setDevicePath(QStringLiteral("/dev/sr0"));
    disc.setPath(QStringLiteral("/media/u/FILM"));
    EXPECT_EQ(disc.playbackPath(), QStringLiteral("/dev/sr0"));
    // A record with nothing set gives an empty path, without VIDEO_TS added to it.
    EXPECT_EQ(NXDVDSourceInfo::sourceInfo()->playbackPath(), QString());
}

// The player is given the title's number on the disc: the reader left title 2 out, so the second
// title of the list is title 3.
TEST(DVDNode, PlayerArgumentsAddressTheSelectedTitle)
{
    const auto node = nodeOf({titleWith(0, 10, {720, 576}, 0), titleWith(1, 20, {720, 576}, 0)},
                             QStringLiteral("/m/Film"));
    node->titleAt(1)->setTitleNumber(3);
    node->setTitleSelected(1);
    // The number in the address is the title number 3, neither the list index 1 nor that index
    // plus one. The list is compared whole, so the order of the arguments counts too.
    EXPECT_EQ(node->NXMPlayerPlaybackParameters(),
              (QStringList{"dvdnav://3", "-dvd-device", "/m/Film/VIDEO_TS", "-identify", "-slave", "-nosub",
                           "-vf", "yadif=0"}));
}

TEST(DVDNode, EditsGoToTheSelectedTitle)
{
    // The two titles differ in length and in picture height, so an edit worked out against the
    // wrong one shows: a start of 50 is 0.25 of 200 but would be 0.5 of 100.
    const auto node = nodeOf({titleWith(0, 100, {720, 480}, 0), titleWith(1, 200, {720, 576}, 0)});
    node->setTitleSelected(1);
    node->setGeneralVolume(180);
    node->setRotationAngle(90);
    node->setTextOfWatermark(QStringLiteral("mark"));
    EXPECT_EQ(node->titleAt(1)->setting()->volume(), 180u);
    // The title that is not selected keeps the default volume.
    EXPECT_EQ(node->titleAt(0)->setting()->volume(), 100u);
    EXPECT_EQ(node->titleAt(1)->setting()->rotationAngle(), 90);
    EXPECT_EQ(node->textOfWatermark(), QStringLiteral("mark"));
    node->resetGeneral();
    EXPECT_EQ(node->generalVolume(), 100u);

    // Trim points against the length; beyond it, the untrimmed ends.
    node->setTrimStartTime(50);
    // The end is kept as a fraction as well, 150 / 200 = 0.75, and multiplied by the length again
    // when it is read back.
    node->setTrimEndTime(150);
    EXPECT_FLOAT_EQ(node->titleAt(1)->setting()->trimStartPercent(), 0.25f);
    EXPECT_EQ(node->trimStartTime(), 50u);
    EXPECT_EQ(node->trimEndTime(), 150u);
    // One past the length of 200 is already out of range. The start then falls back to 0 and is
    // not held at the end of the title.
    node->setTrimStartTime(201);
    node->setTrimEndTime(201);
    EXPECT_FLOAT_EQ(node->titleAt(1)->setting()->trimStartPercent(), 0.0f);
    EXPECT_FLOAT_EQ(node->titleAt(1)->setting()->trimEndPercent(), 1.0f);

    // Rectangles in pixels of the selected title's picture.
    node->setCropRect(QRectF(72, 57.6, 360, 288));
    // Each side is divided by the matching side of 720 x 576: 72 / 720 and 57.6 / 576 give 0.1,
    // 360 / 720 and 288 / 576 give 0.5. Against the other title's height of 480, y would be 0.12.
    const DNRelativeRect crop = node->titleAt(1)->setting()->cropRectPercent();
    EXPECT_FLOAT_EQ(crop.x, 0.1f);
    EXPECT_FLOAT_EQ(crop.y, 0.1f);
    EXPECT_FLOAT_EQ(crop.width, 0.5f);
    EXPECT_FLOAT_EQ(crop.height, 0.5f);
    // The pixels are worked out again from the stored fractions, hence the tolerance.
    EXPECT_NEAR(node->cropRect().width(), 360, 1e-3);
    EXPECT_EQ(node->aspectOfSelectedVideoTrack(), QSizeF(16, 9));

    // A selection outside the titles changes nothing and answers defaults.
    node->setTitleSelected(7);
    // With no title at index 7 there is no setting to write to, so the setters must return
    // quietly. Callers of editSetting have to expect null in this state.
    node->setGeneralVolume(5);
    node->setCropRect(QRectF(1, 1, 1, 1));
    EXPECT_EQ(node->generalVolume(), 100u);
    EXPECT_EQ(node->cropRect(), QRectF());
    EXPECT_EQ(node->editSetting(), nullptr);
}

TEST(DVDNode, PictureOfUnknownSizeLeavesRectanglesAlone)
{
    const auto node = nodeOf({titleWith(0, 100, QSizeF(), 0)});
    node->setCropRect(QRectF(10, 10, 100, 100));
    // There is no size to divide the pixels by, so the crop stays the whole picture.
    EXPECT_EQ(node->titleAt(0)->setting()->cropRectPercent(), (DNRelativeRect{0, 0, 1, 1}));
}

TEST(DVDNode, InnerSubtitleList)
{
    const auto node = nodeOf({titleWith(0, 100, {720, 576}, 3), titleWith(1, 100, {720, 576}, 0)});
    // Three disc tracks and the added forced entry make four.
    EXPECT_EQ(node->countOfInnerSubtitle(), 4);
    EXPECT_EQ(node->innerSubtitlesName(),
              (QStringList{"Track1 [English]", "Track2 [French]", "Track3 [French]", "Forced Subtitle"}));
    // The type is 0 for a title that has disc subtitles and 1, as the end of this test shows, for
    // one that has none.
    EXPECT_EQ(node->indexOfSubtitleType(), 0u);

    node->setEnableSubtitleEdit(true);
    // The forced entry follows the disc tracks, so its index equals their number, 3 here. It is no
    // real track: it is stored as track -1 with forceSubOnly set, and indexOfInnerSubtitle turns
    // that pair back into 3.
    node->selectSubtitleAtIndex(3, false); // the "Forced Subtitle" entry
    EXPECT_EQ(node->editSetting()->subtitleIndex(), -1);
    EXPECT_TRUE(node->editSetting()->forceSubOnly());
    EXPECT_EQ(node->indexOfInnerSubtitle(), 3u);

    // Choosing a real track has to clear the forced flag again, or the list would go on showing
    // the forced entry.
    node->selectSubtitleAtIndex(1, false);
    EXPECT_EQ(node->editSetting()->subtitleIndex(), 1);
    EXPECT_FALSE(node->editSetting()->forceSubOnly());
    EXPECT_EQ(node->indexOfInnerSubtitle(), 1u);

    // While subtitle editing is off, a choice is stored as no track, even for a valid index.
    node->setEnableSubtitleEdit(false);
    node->selectSubtitleAtIndex(0, false);
    EXPECT_EQ(node->editSetting()->subtitleIndex(), -1);

    // The forced entry is added only where there are disc tracks, so this title's list is empty
    // and does not hold one entry.
    node->setTitleSelected(1);
    EXPECT_EQ(node->countOfInnerSubtitle(), 0);
    EXPECT_TRUE(node->innerSubtitlesName().isEmpty());
    EXPECT_EQ(node->indexOfSubtitleType(), 1u);
}

TEST(DVDNode, OneUserSubtitleFilePerTitle)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("Film.en.srt"));
    const QString second = dir.filePath(QStringLiteral("Other.srt"));
    for (const QString &path : {first, second}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\n00:00:01,000 --> 00:00:02,000\nHello\n");
    }
    const auto node = nodeOf({titleWith(0, 100, {720, 576}, 1)});
    EXPECT_EQ(node->extraSubtitlePath(), QString());
    EXPECT_EQ(node->extraSubtitleCodePage(), QStringLiteral("UTF-8"));
    EXPECT_EQ(node->extraSubtitleFontSize(), 12u);
    node->setExtraSubtitleLanguage(QStringLiteral("fr")); // no file yet: nothing happens
    EXPECT_EQ(node->extraSubtitleLanguage(), QStringLiteral("en"));

    node->addExtraSubtitle(first);
    node->setExtraSubtitleLanguage(QStringLiteral("fr"));
    // The second file takes over the track of the first: one disc track and one user track remain.
    // The language set in between survives the change of file.
    node->addExtraSubtitle(second);
    const auto &tracks = node->titleAt(0)->subtitleTracks();
    ASSERT_EQ(tracks.size(), 2);
    EXPECT_EQ(tracks[1]->subtitleName(), QStringLiteral("Film.en"));
    EXPECT_EQ(node->extraSubtitlePath(), second);
    EXPECT_EQ(node->extraSubtitleLanguage(), QStringLiteral("fr"));
    // One disc track and the forced entry.
    EXPECT_EQ(node->countOfInnerSubtitle(), 2); // the user file is not a disc track

    node->setEnableSubtitleEdit(true);
    // The second argument asks for the user's file instead of a disc track. Index 0 then becomes
    // 1, the file's place in the title's whole track list, after the single disc track.
    node->selectSubtitleAtIndex(0, true);
    EXPECT_EQ(node->editSetting()->subtitleIndex(), 1); // the user file, last in the list
}
