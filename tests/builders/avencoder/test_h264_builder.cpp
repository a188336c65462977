// The H.264 file builder, which is the builder frame at its fullest: the plain vector word for
// word, then what each edit and choice changes in it, and the items it refuses.

#include "AVBuilderTestSupport.h"

#include "builders/avencoder/DNAVVideoArgv_H264.h"
#include "builders/avencoder/DNAVVideoArgvPublic.h"
#include "core/util/DNSystemInfo.h"
#include "profiles/DNProfileKeepOrigin.h"

#include <QTemporaryDir>

using namespace avbuildertest;

namespace {

// Holds one item together with the folder, core count and safe-mode flag that its pass options are
// made from. The options are put together inside run(), so a test edits the item or these fields
// first and runs afterwards. The item lives as long as the struct: edits add up, and a second run
// sees what the first one left on it.
struct Build
{
    QTemporaryDir out;
    DNFileNodePtr item;
    // At the machine's own core count the plain vector is expected to hold no "-threads" words.
    int cpuCore = int(DNNumberOfCPUCores());
    bool safeMode = false;

    explicit Build(const ItemFacts &facts = {}) : item(makeItem(facts)) {}
    // Wraps the builder's raw pointer, so that the caller owns the vector and a refusal shows as a
    // false pointer. The options are made anew at each call, which is how a changed cpuCore
    // reaches the second run of one Build.
    ArgumentPtr run(int titleIndex = 0)
    {
        return ArgumentPtr(Video_To_H264_With_AVEncoder(item.get(), titleIndex, passOptions(out.path(), cpuCore, safeMode)));
    }
    // EXPECT_TRUE and not ASSERT_TRUE, because a fatal gtest assertion returns without a value and
    // so cannot stand in a function that returns one.
    QStringList runWords()
    {
        const ArgumentPtr argument = run();
        EXPECT_TRUE(argument);
        return words(argument.get());
    }
};

// Compares the first place of each word. indexOf gives -1 for a missing word, so a missing first
// fails the left test and a missing second fails the right one: with first at 4 and second absent,
// -1 > 4 is false.
bool comesBefore(const QStringList &words, const QString &first, const QString &second)
{
    return words.indexOf(first) >= 0 && words.indexOf(second) > words.indexOf(first);
}

} // namespace

// The whole list is compared, so a word added, dropped or moved fails here even if no other test
// looks at it.
TEST(H264FileBuilder, PlainItemGivesTheFramesVectorWordForWord)
{
    Build build;
    const ArgumentPtr argument = build.run();
    ASSERT_TRUE(argument);
    const QString output = build.out.filePath(QStringLiteral("clip.mp4"));
    QStringList expected{"encoder", "-d", "-y", "-i", "/media/clip.mp4", "-b:v", "1000k"};
    expected << kH264BlockWords;
    expected << QStringList{"-crf", "22", "-qmin", "2", "-qmax", "30", "-maxrate", "5000k", "-bufsize", "1835k",
                            "-c:a", "libfdk_aac", "-b:a", "128k", "-ar", "44100", "-ac", "2", "-sn", "-f", "mp4", output};
    EXPECT_EQ(words(argument.get()), expected);
    // The length of the output in whole seconds: the untrimmed item runs 100 s.
    EXPECT_EQ(argument->endpos, 100);
    // Building also writes the output path back onto the item; the group test below reads it from
    // there.
    EXPECT_EQ(build.item->outputName(), output);
}

TEST(H264FileBuilder, QualityPhaseAndBitrateModelChooseTheRateWords)
{
    struct Row { int model; int phase; QStringList words; };
    // Model 0 bounds the rate by quality and phase. Phase 7 lies outside the known ones and gives
    // 22 and 30, the plain vector's own numbers. Model 1 pins the rate by an equal "-minrate" and
    // "-maxrate" and drops the "-crf" words, so the phase no longer shows.
    const Row rows[] = {
        {0, 0, {"-crf", "24", "-qmin", "2", "-qmax", "41", "-maxrate", "5000k", "-bufsize", "1835k"}},
        {0, 2, {"-crf", "15", "-qmin", "2", "-qmax", "15", "-maxrate", "5000k", "-bufsize", "1835k"}},
        {0, 7, {"-crf", "22", "-qmin", "2", "-qmax", "30", "-maxrate", "5000k", "-bufsize", "1835k"}},
        {1, 2, {"-minrate", "1000k", "-maxrate", "1000k", "-bufsize", "1835k"}},
    };
    for (const Row &row : rows) {
        Build build;
        build.item->profile()->videoQuality()->setCurBitrateModel(row.model);
        build.item->profile()->setQualityPhase(row.phase);
        // Set after the phase, because choosing a phase proposes a bitrate of its own, and the
        // constant-rate row expects 1000k.
        build.item->profile()->videoQuality()->setCurrentValue(QStringLiteral("1000"));
        const QStringList w = build.runWords();
        // "-coder" is the last option of the codec block; one step over it and one over its value
        // reach the first rate word.
        const qsizetype at = w.indexOf(QStringLiteral("-coder")) + 2;
        EXPECT_EQ(w.mid(at, row.words.size()), row.words) << row.model << " " << row.phase;
        // The slice above is cut to the row's length and cannot see a surplus word, so the word
        // after it has to be the start of the audio options.
        EXPECT_EQ(w.at(at + row.words.size()), QStringLiteral("-c:a"));
    }
}

TEST(H264FileBuilder, StreamChoicesMapExplicitly)
{
    {   // a second audio track: both streams named by their ids
        Build build({.audioTracks = 2});
        // The index counts audio tracks from 0, while the ids count all streams: the picture is
        // #1, the first audio #2, so index 1 becomes #3.
        build.item->setting()->setAudioIndex(1);
        const QStringList w = build.runWords();
        EXPECT_TRUE(w.join(' ').contains(QStringLiteral("-map 0:#1 -map 0:#3 -sn"))) << w.join(' ').toStdString();
    }
    {   // no audio chosen from a file that has some
        Build build;
        // -1 is a valid choice meaning no audio, unlike an index past the last track, which is
        // refused further down.
        build.item->setting()->setAudioIndex(-1);
        EXPECT_TRUE(build.runWords().join(' ').contains(QStringLiteral("-map 0:#1 -an -sn")));
    }
    {   // probes that disagree, in a Matroska file: positions, not ids
        Build build({.path = QStringLiteral("/media/clip.mkv"), .format = QStringLiteral("Matroska")});
        // v:0 and a:0 count within their own stream type, so they need no id that both probes
        // agree on.
        build.item->setSameStreams(false);
        EXPECT_TRUE(build.runWords().join(' ').contains(QStringLiteral("-map 0:v:0 -map 0:a:0 -sn")));
    }
    {   // without audio tracks nothing is mapped and no audio is asked for
        Build build({.audioTracks = 0});
        const QStringList w = build.runWords();
        EXPECT_FALSE(w.contains(QStringLiteral("-map")));
        EXPECT_FALSE(w.contains(QStringLiteral("-an")));
    }
}

TEST(H264FileBuilder, TrimGoesBeforeTheInputUnlessASubtitleIsBurntIn)
{
    Build build;
    build.item->setEnableTrimming(true);
    // Despite the name these are fractions of the length: 0.25 of 100 s starts at 25, and 0.75 -
    // 0.25 leaves 50 s.
    build.item->setting()->setTrimStartPercent(0.25f);
    build.item->setting()->setTrimEndPercent(0.75f);
    ArgumentPtr argument = build.run();
    ASSERT_TRUE(argument);
    QStringList w = words(argument.get());
    EXPECT_EQ(w.mid(3, 6), (QStringList{"-ss", "25", "-t", "50", "-i", "/media/clip.mp4"}));
    EXPECT_EQ(argument->endpos, 50);
    // The trim bounds the input; the output is bounded too, so that the chapters end with it.
    EXPECT_EQ(w.mid(w.size() - 3, 2), (QStringList{"-t", "50"}));

    // A subtitle burnt in reads the input's own timestamps: the trim follows the input (and the
    // thread count), and the graph's output is mapped.
    addSubtitleFile(*build.item, build.out.path());
    // The file has to be added first: index 0 on an item without subtitles gives no vector.
    build.item->setting()->setSubtitleIndex(0);
    build.cpuCore = 3;
    argument = build.run();
    ASSERT_TRUE(argument);
    w = words(argument.get());
    EXPECT_EQ(w.mid(3, 8), (QStringList{"-i", "/media/clip.mp4", "-threads", "3", "-ss", "25", "-t", "50"}));
    // The "-t" after the input already bounds the output, so the closing one of the first vector
    // must not come a second time.
    EXPECT_EQ(w.count(QStringLiteral("-t")), 1);
}

TEST(H264FileBuilder, TrimOfLessThanASecondIsRefused)
{
    // On 10 s the trim runs from 5.0 to 5.2 s, which leaves 0.2 s.
    Build build({.duration = 10.0f});
    build.item->setEnableTrimming(true);
    build.item->setting()->setTrimStartPercent(0.5f);
    build.item->setting()->setTrimEndPercent(0.52f);
    EXPECT_FALSE(build.run());
}

// A file's trim points are whole seconds over its fractional length, as the editor stores them:
// the editor reads them back, and the engine is asked for, those very seconds at every point.
TEST(H264FileBuilder, WholeSecondTrimsStayWhole)
{
    // The loops make 1358 runs (20 + 59 + 600 points, two ranges each), so misses are counted and
    // the first three described, to keep a broad failure readable.
    int misses = 0;
    for (float duration : {20.48f, 59.96f, 600.04f}) {
        Build build({.duration = duration});
        build.item->setEnableTrimming(true);
        // The cut to an integer keeps the last end point inside the file: 20 for 20.48 s.
        const int whole = int(duration);
        // One range moves the start and the other the end. Both stay at least one second long, as
        // with 19-20 and 0-1 of 20 s, so the refusal of shorter trims never comes into play.
        for (int point = 0; point < whole; ++point)
            for (const auto &[start, end] : {std::pair{point, whole}, std::pair{0, point + 1}}) {
                build.item->setTrimStartTime(quint32(start));
                build.item->setTrimEndTime(quint32(end));
                const QStringList w = build.runWords();
                // Dividing a whole second by 20.48 and multiplying back in float can land just
                // below it, where a plain cut would lose a second. Both the getters and the words
                // must therefore round alike. A start of 0 still has to be written as "-ss 0".
                const bool agree = build.item->trimStartTime() == quint32(start)
                                   && build.item->trimEndTime() == quint32(end)
                                   && valueOf(w, QStringLiteral("-ss")) == QString::number(start)
                                   && valueOf(w, QStringLiteral("-t")) == QString::number(end - start);
                // The count goes up only on a miss, since && stops at the first false operand.
                if (!agree && ++misses <= 3) {
                    ADD_FAILURE() << start << "-" << end << " s of " << duration << " s: the editor reads "
                                  << build.item->trimStartTime() << "-" << build.item->trimEndTime()
                                  << ", the engine is asked for -ss " << valueOf(w, QStringLiteral("-ss")).toStdString()
                                  << " -t " << valueOf(w, QStringLiteral("-t")).toStdString();
                }
            }
    }
    EXPECT_EQ(misses, 0);
}

TEST(H264FileBuilder, FrameRateAspectContainerAndPixelFormat)
{
    {   // a wild source rate under "keep origin" gets the film rate; a rate of 0 none
        Build wild({.fps = 240.0f});
        EXPECT_EQ(valueOf(wild.runWords(), QStringLiteral("-r")), QStringLiteral("24000/1001"));
        Build none({.fps = 0.0f});
        EXPECT_FALSE(none.runWords().contains(QStringLiteral("-r")));
    }
    {
        Build build;
        build.item->profile()->videoFrameRate()->setCurrentValue(QStringLiteral("29.97"));
        build.item->profile()->videoAspect()->setCurrentValue(QStringLiteral("16x9"));
        const QStringList w = build.runWords();
        EXPECT_EQ(valueOf(w, QStringLiteral("-r")), QStringLiteral("30000/1001"));
        EXPECT_EQ(valueOf(w, QStringLiteral("-aspect")), QStringLiteral("16:9"));
    }
    struct Row { const char *format; const char *suffix; const char *muxer; };
    // The iPod and MP4 rows share the suffix m4v and differ in muxer, so it is the format that
    // decides.
    for (const Row &row : {Row{"iPod", "m4v", "ipod"}, Row{"MOV", "MOV", "mov"}, Row{"MP4", "m4v", "mp4"}}) {
        Build build;
        build.item->profile()->setFileFormat(QString::fromLatin1(row.format));
        build.item->profile()->setFileNameSuffix(QString::fromLatin1(row.suffix));
        EXPECT_EQ(valueOf(build.runWords(), QStringLiteral("-f")), QString::fromLatin1(row.muxer)) << row.format;
    }
    Build yuv;
    yuv.item->videoTracks().first()->codec = QStringLiteral("2vuy");
    EXPECT_TRUE(comesBefore(yuv.runWords(), QStringLiteral("-pix_fmt"), QStringLiteral("-f")));
}

// The level word is one the stream keeps: 3.0 for a picture it holds, the lowest that holds a
// larger one at the rate the vector gives (the picture as the filters hand it over, turned or
// cropped).
TEST(H264FileBuilder, LevelHoldsThePictureAtItsRate)
{
    struct Row { QSize size; const char *resolution; const char *rate; int rotation; const char *level; };
    // By H.264's limits in 16x16 blocks, 1280x720 is 3600 blocks, over the 1620 of level 3.0.
    // 854x480 is exactly 1620, but at 29.97 it needs about 48,550 blocks a second against 40,500,
    // so the rate lifts it to 3.1.
    const Row rows[] = {
        {{640, 360}, "keep origin", "keep origin", 0, "30"},
        {{1280, 720}, "keep origin", "keep origin", 0, "31"},
        {{640, 360}, "1280x720", "29.97", 0, "31"},
        {{1920, 1080}, "keep origin", "25", 0, "40"},
        {{1920, 1080}, "854x480", "29.97", 0, "31"},
        {{1920, 1080}, "720x480", "keep origin", 90, "30"},
    };
    for (const Row &row : rows) {
        Build build({.size = row.size});
        build.item->profile()->videoResolution()->setCurrentValue(QString::fromLatin1(row.resolution));
        build.item->profile()->videoFrameRate()->setCurrentValue(QString::fromLatin1(row.rate));
        build.item->setRotationAngle(row.rotation);
        EXPECT_EQ(valueOf(build.runWords(), QStringLiteral("-level")), QLatin1String(row.level))
            << row.size.width() << "x" << row.size.height() << " into " << row.resolution;
    }
}

TEST(H264FileBuilder, TagsVolumeAndSafeModeFilter)
{
    Build build;
    build.item->nodeInfo()->setDisplayName(QStringLiteral(""));
    build.item->nodeInfo()->setArtist(QStringLiteral("Ana"));
    build.item->setGeneralVolume(50);
    // Safe mode adds a graph that times pictures by their number, so frame 50 at 25 fps falls at 2
    // s. Its output carries the label [video], which is why the vector must map that label.
    build.safeMode = true;
    const QStringList w = build.runWords();
    const QString text = w.join(' ');
    // An empty title is written; the missing genre is not.
    EXPECT_TRUE(text.contains(QStringLiteral("-filter:a volume=0.5[audio] -metadata title= -metadata artist=Ana -map [video]")))
        << text.toStdString();
    EXPECT_EQ(valueOf(w, QStringLiteral("-filter_complex")),
              QStringLiteral("[0:v:0]null[VDAPD];[VDAPD]setpts=N/(FRAME_RATE*TB)[video]"));
}

TEST(H264FileBuilder, GroupGoesToTheJoin)
{
    QTemporaryDir out;
    QList<DNFileNodePtr> members{makeItem(), makeItem({.path = QStringLiteral("/media/b.mp4")})};
    members[0]->setOutputName(out.filePath(QStringLiteral("part1.mp4")));
    members[1]->setOutputName(out.filePath(QStringLiteral("part2.mp4")));
    const DNFileGroupNodePtr group = DNFileGroupNode::fileGroupNodeWithNodes(members);
    group->setProfile(videoProfile(QStringLiteral("Video_MP4_H264.plist")));
    const VideoConvertOptions options = passOptions(out.path(), 2);
    ArgumentPtr built(Video_To_H264_With_AVEncoder(group.get(), -1, options));
    // Copied before the second build on the same group, so that the check below compares with the
    // name the first build left.
    const QString firstOutput = group->outputName();
    ArgumentPtr joined(Video_Concat_With_AVEncoder(group.get(), -1, options));
    ASSERT_TRUE(built);
    ASSERT_TRUE(joined);
    EXPECT_EQ(words(built.get()).mid(0, 6), (QStringList{"encoder", "-d", "-y", "-f", "concat", "-i"}));
    EXPECT_EQ(words(built.get()).last(), firstOutput);
    EXPECT_EQ(built->endpos, joined->endpos);
}

// Items the builder cannot make a vector for fail the pass; nothing ends the program.
TEST(H264FileBuilder, MissingTracksAndItemsGiveNoVector)
{
    QTemporaryDir out;
    const VideoConvertOptions options = passOptions(out.path(), 2);
    EXPECT_FALSE(Video_To_H264_With_AVEncoder(nullptr, 0, options));
    // A node of the base type, not a file node: the parameter type lets it through, so the builder
    // itself has to turn it down.
    NXBasicMediaNode plain;
    EXPECT_FALSE(Video_To_H264_With_AVEncoder(&plain, 0, options));

    // Each case starts from a new item with one thing wrong, so the refusal can have no other
    // cause.
    DNFileNodePtr noVideo = makeItem();
    noVideo->videoTracks().clear();
    EXPECT_FALSE(Video_To_H264_With_AVEncoder(noVideo.get(), 0, options));

    DNFileNodePtr badAudio = makeItem();
    badAudio->setting()->setAudioIndex(3);
    EXPECT_FALSE(Video_To_H264_With_AVEncoder(badAudio.get(), 0, options));

    DNFileNodePtr badSubtitle = makeItem();
    badSubtitle->setting()->setSubtitleIndex(0);
    EXPECT_FALSE(Video_To_H264_With_AVEncoder(badSubtitle.get(), 0, options));
}

TEST(H264FileBuilder, AnOverLongTagFailsThePassInsteadOfBeingCut)
{
    Build build;
    build.item->nodeInfo()->setDisplayName(QString(3000, QLatin1Char('x')));
    const ArgumentPtr argument = build.run();
    ASSERT_TRUE(argument);
    // This refusal comes later than the others: the builder still returns a vector, so a non-null
    // pointer alone does not mean that it can be run.
    EXPECT_FALSE(ArgumentIsUsable(argument.get()));
}
