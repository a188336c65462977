// The fourteen audio-only builders: the AAC vector word for word, what each format writes in
// its place, the edits a file keeps (trim, track, volume, tags), and the joined group road.

#include "AVBuilderTestSupport.h"

#include "builders/avencoder/DNAVVideoArgv_AudioOnly.h"

#include <QTemporaryDir>

using namespace avbuildertest;

namespace {

using Builder = Argument *(*)(NXBasicMediaNode *, int, VideoConvertOptions);

// An item of facts with an audio profile on it (profile quality 1000 kbps VBR is the video's).
DNFileNodePtr audioItem(const char *profile, ItemFacts facts = {})
{
    DNFileNodePtr item = makeItem(facts);
    // Takes the place of the video profile makeItem put on the item. The bitrate and quality phase
    // set there were set on that profile object, so the audio profile keeps the values it was
    // loaded with, such as the 160k of the AAC row.
    item->setProfile(videoProfile(QString::fromLatin1(profile)));
    return item;
}

// Runs one builder with a core count of 2 and hands back its words. A null vector becomes one
// marker word instead of an empty list, so a failed comparison shows that the builder refused.
QStringList wordsOf(Builder builder, DNFileNode &item, const QString &folder)
{
    const ArgumentPtr argument(builder(&item, 0, passOptions(folder, 2)));
    return argument ? words(argument.get()) : QStringList{QStringLiteral("(no vector)")};
}

// One row of expected words for a builder. The encoding and container slices hold for a single
// file, the joining slice for a group; the tests cut the same slices out of the real vector by
// position.
struct Format
{
    const char *name;
    Builder builder;
    const char *profile;
    QStringList encoding;   // between "-sn" and "-map"
    QStringList container;  // between the map and the output path
    QStringList joining;    // between the inputs and the output path of a group of two, tags left out
};

// Each part cut once more to its picture's length (the first member's trim: 10 s of its 10.6 s)
// on its own clock, from its first decoded sound, before the parts are laid end to end.
const QString kJoin = QStringLiteral("[0:0]asetpts=PTS-STARTPTS,apad,atrim=0:10.000[p0];"
                                     "[1:0]asetpts=PTS-STARTPTS,apad,atrim=0:20.700[p1];[p0][p1]concat=n=2:v=0:a=1");

// The joining words are spelled out in each row because they do not follow from the other two
// columns: AIFF loses its "-ar", AAC gains "-f mp4", and MP3 puts the filter before its codec. The
// order of rows matters too, as a later test picks MP3 by its index, 9.
const Format formats[] = {
    {"AAC", Video_To_AAC_With_AVEncoder, "Audio_AAC.plist", {"-c:a", "libfaac", "-b:a", "160k", "-ar", "44100", "-ac", "2"},
     {}, {"-c:a", "libfaac", "-b:a", "160k", "-ar", "44100", "-ac", "2", "-filter_complex", kJoin, "-f", "mp4"}},
    {"AC3", Video_To_AC3_With_AVEncoder, "Audio_AC3.plist", {"-c:a", "ac3", "-b:a", "384k", "-ar", "48000", "-ac", "2"},
     {"-f", "ac3"}, {"-c:a", "ac3", "-b:a", "384k", "-ar", "48000", "-ac", "2", "-filter_complex", kJoin, "-f", "ac3"}},
    {"AIFF", Video_To_AIFF_With_AVEncoder, "Audio_AIFF.plist", {"-ar", "44100", "-ac", "2"}, {"-f", "aiff"},
     {"-ac", "2", "-filter_complex", kJoin, "-f", "aiff"}},
    {"ALAC", Video_To_ALAC_With_AVEncoder, "Audio_ALAC.plist", {"-c:a", "alac", "-ar", "44100", "-ac", "2"}, {},
     {"-c:a", "alac", "-ar", "44100", "-ac", "2", "-filter_complex", kJoin}},
    {"AU", Video_To_AU_With_AVEncoder, "Audio_AU.plist", {"-ar", "44100", "-ac", "2"}, {},
     {"-ar", "44100", "-ac", "2", "-filter_complex", kJoin}},
    {"CAF", Video_To_CAF_With_AVEncoder, "Audio_CAF.plist", {"-b:a", "1411k", "-ar", "44100", "-ac", "2"}, {"-f", "caf"},
     {"-b:a", "1411k", "-ar", "44100", "-ac", "2", "-filter_complex", kJoin, "-f", "caf"}},
    {"DTS", Video_To_DTS_With_AVEncoder, "Audio_DTS.plist", {"-c:a", "dts", "-ar", "48000", "-ac", "2", "-strict", "-2"},
     {"-f", "dts"}, {"-c:a", "dts", "-ar", "48000", "-ac", "2", "-strict", "-2", "-filter_complex", kJoin, "-f", "dts"}},
    {"FLAC", Video_To_FLAC_With_AVEncoder, "Audio_FLAC.plist", {"-c:a", "flac", "-ar", "44100", "-ac", "2"}, {"-f", "flac"},
     {"-c:a", "flac", "-ar", "44100", "-ac", "2", "-filter_complex", kJoin, "-f", "flac"}},
    {"M4R", Video_To_M4R_With_AVEncoder, "Audio_M4R.plist", {"-c:a", "libfaac", "-b:a", "128k", "-ar", "44100", "-ac", "2"},
     {"-f", "mp4"}, {"-c:a", "libfaac", "-b:a", "128k", "-ar", "44100", "-ac", "2", "-filter_complex", kJoin, "-f", "mp4"}},
    {"MP3", Video_To_MP3_With_AVEncoder, "Audio_MP3.plist", {"-c:a", "libmp3lame", "-b:a", "192k", "-ar", "44100", "-ac", "2"},
     {"-f", "mp3"}, {"-filter_complex", kJoin, "-c:a", "libmp3lame", "-b:a", "192k", "-ar", "44100", "-ac", "2", "-f", "mp3"}},
    {"OGG", Video_To_OGG_With_AVEncoder, "Audio_OGG.plist", {"-c:a", "libvorbis", "-b:a", "128k", "-ar", "44100", "-ac", "2"},
     {}, {"-c:a", "libvorbis", "-b:a", "128k", "-ar", "44100", "-ac", "2", "-filter_complex", kJoin}},
    {"RA", Video_To_RA_With_AVEncoder, "Audio_RA.plist", {"-c:a", "ac3", "-b:a", "128k", "-ar", "44100", "-ac", "2"},
     {"-f", "rm"}, {"-c:a", "ac3", "-b:a", "128k", "-ar", "44100", "-ac", "2", "-filter_complex", kJoin, "-f", "rm"}},
    {"WAV", Video_To_WAV_With_AVEncoder, "Audio_WAV.plist", {"-ar", "44100", "-ac", "2"}, {"-f", "wav"},
     {"-ar", "44100", "-ac", "2", "-filter_complex", kJoin, "-f", "wav"}},
    {"WMA", Video_To_WMA_With_AVEncoder, "Audio_WMA.plist", {"-c:a", "wmav2", "-b:a", "128k", "-ar", "44100", "-ac", "2"},
     {}, {"-c:a", "wmav2", "-b:a", "128k", "-ar", "44100", "-ac", "2", "-filter_complex", kJoin}},
};

// Two converted members of 10.6 s and 20.7 s of audio, in a group with format's profile.
DNFileGroupNodePtr joinedPair(const Format &format, const QTemporaryDir &out)
{
    QList<DNFileNodePtr> members{audioItem(format.profile), audioItem(format.profile, {.path = QStringLiteral("/media/b.mp4")})};
    // Each member's part lasts its picture (the driver pads or cuts its sound to it), whatever its
    // sound lasts.
    const float pictureSeconds[] = {10.6f, 20.7f};
    // One sound is shorter than its picture and one longer, so that a join counting sound instead
    // of picture would be noticed: it would come to 33 s, not 30.
    const float soundSeconds[] = {8.0f, 25.0f};
    for (int i = 0; i < 2; ++i) {
        members[i]->videoTracks().first()->duration = pictureSeconds[i];
        members[i]->audioTracks().first()->duration = soundSeconds[i];
        // The join reads these names, the members' converted parts, and not their source paths. No
        // such files are created here; the audio join builds its vector from the names alone.
        members[i]->setOutputName(out.filePath(QStringLiteral("part%1").arg(i + 1)));
    }
    const DNFileGroupNodePtr group = DNFileGroupNode::fileGroupNodeWithNodes(members);
    group->setProfile(videoProfile(QString::fromLatin1(format.profile)));
    // A fresh node info holds just the output name set below, so the vector has no "-metadata"
    // words and the joining column can leave tags out.
    group->setNodeInfo(std::make_shared<DNNodeInfo>());
    group->nodeInfo()->setOutputName(QStringLiteral("joined"));
    return group;
}

} // namespace

TEST(AudioOnlyFileBuilders, AACVectorWordForWord)
{
    QTemporaryDir out;
    DNFileNodePtr item = audioItem("Audio_AAC.plist");
    const ArgumentPtr argument(Video_To_AAC_With_AVEncoder(item.get(), 0, passOptions(out.path(), 2)));
    ASSERT_TRUE(argument);
    const QString output = out.filePath(QStringLiteral("clip.m4a"));
    EXPECT_EQ(words(argument.get()),
              (QStringList{"encoder", "-d", "-y", "-i", "/media/clip.mp4", "-vn", "-sn", "-c:a", "libfaac", "-b:a", "160k",
                           "-ar", "44100", "-ac", "2", "-map", "0:a:0", output}));
    // The end position is in whole seconds, here the full 100 s makeItem gives an item without a
    // trim.
    EXPECT_EQ(argument->endpos, 100);
    // The builder writes the path it settled on back to the item, which is how a caller learns the
    // final name.
    EXPECT_EQ(item->outputName(), output);
}

TEST(AudioOnlyFileBuilders, EachFormatWritesItsCodecAndContainer)
{
    QTemporaryDir out;
    for (const Format &format : formats) {
        SCOPED_TRACE(format.name);
        DNFileNodePtr item = audioItem(format.profile);
        const QStringList w = wordsOf(format.builder, *item, out.path());
        const qsizetype map = w.indexOf(QStringLiteral("-map"));
        // Stops here when "-map" is missing, since the slices below are computed from its
        // position. Seven words come first: the program, "-d", "-y", "-i", the source, "-vn" and
        // "-sn".
        ASSERT_GT(map, 7);
        EXPECT_EQ(w.mid(7, map - 7), format.encoding);
        // Skips "-map" and its value, and leaves off the output path at the end. For AAC the
        // vector has 18 words with "-map" at 15, so 18 - 15 - 3 = 0 words remain, the row's empty
        // container list.
        EXPECT_EQ(w.mid(map + 2, w.size() - map - 3), format.container);
        EXPECT_EQ(w.last(), item->outputName());
        EXPECT_EQ(QFileInfo(w.last()).suffix(), item->profile()->fileNameSuffix());
    }
}

TEST(AudioOnlyFileBuilders, TrimGoesBeforeTheInputUnlessASubtitleIsChosen)
{
    QTemporaryDir out;
    // With 61 s the trim does not fall on whole seconds: it starts at 15.25 s, written as 15, and
    // keeps 30.5 s, written as 30.
    DNFileNodePtr item = audioItem("Audio_MP3.plist", {.duration = 61.0f});
    item->setEnableTrimming(true);
    item->setting()->setTrimStartPercent(0.25f);
    item->setting()->setTrimEndPercent(0.75f);
    ArgumentPtr argument(Video_To_MP3_With_AVEncoder(item.get(), 0, passOptions(out.path(), 2)));
    ASSERT_TRUE(argument);
    QStringList w = words(argument.get());
    // Word 3 is where "-i" stands without a trim. Options ahead of "-i" act on the input, those
    // after it on the output, so their place decides what is cut.
    EXPECT_EQ(w.mid(3, 6), (QStringList{"-ss", "15", "-t", "30", "-i", "/media/clip.mp4"}));
    EXPECT_EQ(argument->endpos, 30);
    // The output's own length too, so that the source's chapters end with it.
    EXPECT_EQ(w.mid(w.size() - 3, 2), (QStringList{"-t", "30"}));

    item->addExtraSubtitle(QStringLiteral("/media/clip.srt"));
    // Choosing the subtitle is what moves the trim behind the input. The test never creates the
    // subtitle file, and the audio builder still gives a vector.
    item->setting()->setSubtitleIndex(0);
    argument.reset(Video_To_MP3_With_AVEncoder(item.get(), 0, passOptions(out.path(), 2)));
    ASSERT_TRUE(argument);
    w = words(argument.get());
    EXPECT_EQ(w.mid(3, 7), (QStringList{"-i", "/media/clip.mp4", "-ss", "15", "-t", "30", "-vn"}));
    // Once the trim stands after the input it already limits the output, so the closing "-t" of
    // the first form must not be added again.
    EXPECT_EQ(w.count(QStringLiteral("-t")), 1);

    // Nothing to keep: no "-t 0" for the engine to choke on.
    item->setting()->setTrimEndPercent(0.25f);
    EXPECT_FALSE(ArgumentPtr(Video_To_MP3_With_AVEncoder(item.get(), 0, passOptions(out.path(), 2))));

    // Trim on a track of no length, and a length with a fraction.
    DNFileNodePtr empty = audioItem("Audio_MP3.plist", {.duration = 0.0f});
    // A source of zero length is not refused as the empty trim above is: the trim is left out, the
    // vector is built and the end position is 0.
    empty->setEnableTrimming(true);
    argument.reset(Video_To_MP3_With_AVEncoder(empty.get(), 0, passOptions(out.path(), 2)));
    ASSERT_TRUE(argument);
    EXPECT_FALSE(words(argument.get()).contains(QStringLiteral("-ss")));
    EXPECT_EQ(argument->endpos, 0);
    DNFileNodePtr longer = audioItem("Audio_MP3.plist", {.duration = 61.9f});
    argument.reset(Video_To_MP3_With_AVEncoder(longer.get(), 0, passOptions(out.path(), 2)));
    ASSERT_TRUE(argument);
    // The fraction is cut off, not rounded: 61.9 s gives 61.
    EXPECT_EQ(argument->endpos, 61);
}

TEST(AudioOnlyFileBuilders, TrackVolumeTagsAndOutputName)
{
    QTemporaryDir out;
    DNFileNodePtr item = audioItem("Audio_WAV.plist", {.audioTracks = 3});
    // The map counts audio tracks from zero, so index 2 gives "0:a:2", although makeItem gave that
    // track the id 4.
    item->setting()->setAudioIndex(2);
    item->setting()->setVolume(150);
    item->nodeInfo()->setDisplayName(QStringLiteral(""));
    item->nodeInfo()->setGenre(QStringLiteral("Pop"));
    // Opening for writing creates the file, so "clip.wav" is taken and the builder has to move on
    // to "clip (1).wav".
    QFile existing(out.filePath(QStringLiteral("clip.wav")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    const QStringList w = wordsOf(Video_To_WAV_With_AVEncoder, *item, out.path());
    // Word 11 follows the seven opening words and the four of the WAV encoding. The volume of 150
    // percent becomes the factor 1.5, and filter and tags come before the map.
    EXPECT_EQ(w.mid(11), (QStringList{"-af", "volume=1.5[audio]", "-metadata", "title=", "-metadata", "genre=Pop", "-map",
                                      "0:a:2", "-f", "wav", out.filePath(QStringLiteral("clip (1).wav"))}));
    EXPECT_EQ(item->outputName(), w.last());

    // An index of -1 means no audio at all: the vector is still built, with "-an" in place of a
    // map.
    item->setting()->setAudioIndex(-1);
    const QStringList none = wordsOf(Video_To_WAV_With_AVEncoder, *item, out.path());
    EXPECT_TRUE(none.contains(QStringLiteral("-an")));
    EXPECT_FALSE(none.contains(QStringLiteral("-map")));
    EXPECT_TRUE(none.contains(QStringLiteral("-vn")));

    // The three tracks have indexes 0 to 2, so 3 names a track that does not exist and the builder
    // returns null, unlike the deliberate -1.
    item->setting()->setAudioIndex(3);
    EXPECT_FALSE(ArgumentPtr(Video_To_WAV_With_AVEncoder(item.get(), 0, passOptions(out.path(), 2))));
}

TEST(AudioOnlyFileBuilders, AGroupJoinsItsMembersFilesInOrder)
{
    QTemporaryDir out;
    for (const Format &format : formats) {
        SCOPED_TRACE(format.name);
        const DNFileGroupNodePtr group = joinedPair(format, out);
        // A member's own volume is not the join's (its part was converted with it); its trim is its
        // part's length.
        auto first = std::static_pointer_cast<DNFileNode>(group->children().first());
        // Trimming is switched on for the first member alone. Its part then counts in whole
        // seconds, 10 of 10.6, while the untrimmed second keeps 20.7, which is why kJoin cuts at
        // 10.000 and 20.700.
        first->setEnableTrimming(true);
        // If the join applied this, a "volume=0.5" filter would turn up among the words, and no
        // joining row has one.
        first->setting()->setVolume(50);
        const ArgumentPtr argument(format.builder(group.get(), 0, passOptions(out.path(), 2)));
        ASSERT_TRUE(argument);
        const QStringList w = words(argument.get());
        EXPECT_EQ(w.mid(0, 7), (QStringList{"encoder", "-d", "-y", "-i", out.filePath(QStringLiteral("part1")), "-i",
                                            out.filePath(QStringLiteral("part2"))}));
        // Starts after the two inputs and stops before the output path: 7 words in front and 1
        // behind make the 8 taken off.
        EXPECT_EQ(w.mid(7, w.size() - 8), format.joining);
        EXPECT_EQ(w.last(), group->outputName());
        EXPECT_EQ(QFileInfo(w.last()).completeBaseName(), QStringLiteral("joined"));
        // The parts' pictures: 10 after the first member, 30.7 truncated after the second.
        EXPECT_EQ(argument->endpos, 30);
    }
}

TEST(AudioOnlyFileBuilders, AGroupWithAMemberWithoutAudioGivesNoVector)
{
    QTemporaryDir out;
    // Index 9 is the MP3 row and has to match the MP3 builder called below; a row inserted before
    // it would shift the index.
    const DNFileGroupNodePtr group = joinedPair(formats[9], out);
    group->nodeInfo()->setDisplayName(QStringLiteral("Both"));
    ArgumentPtr argument(Video_To_MP3_With_AVEncoder(group.get(), 0, passOptions(out.path(), 2)));
    ASSERT_TRUE(argument);
    // Tags go between the encoder settings and the container option.
    EXPECT_TRUE(words(argument.get()).join(' ').contains(QStringLiteral("-ac 2 -metadata title=Both -f mp3")));

    // The concat filter takes one sound from each part, so a single member without an audio track
    // leaves the whole join without a vector.
    std::static_pointer_cast<DNFileNode>(group->children().last())->audioTracks().clear();
    EXPECT_FALSE(ArgumentPtr(Video_To_MP3_With_AVEncoder(group.get(), 0, passOptions(out.path(), 2))));
}
