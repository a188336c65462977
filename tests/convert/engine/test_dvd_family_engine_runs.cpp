// One vector of each of the audio-only, backup and joining families run through the real
// engines on the authored NTSC disc, the results read back with ffprobe.

#include "builders/mencoder/DNMEDVDArgvAudio.h"
#include "builders/mencoder/DNMEDVDArgvBackup.h"
#include "builders/mencoder/DNMEDVDArgvMerge.h"
#include "convert/engine/DNMEncoder.h"
#include "convert/engine/DNMPlayer.h"
#include "convert/registry/ArgvAssemblerRegistry.h"
#include "profiles/NXProfileInfoBase.h"
#include "support/ffprobe.h"
#include "support/tone.h"

#include "../../builders/mencoder/DVDBuilderTestSupport.h"
#include "EngineRunTestSupport.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <map>

using namespace dvdbuildertest;
using namespace enginerunstest;

// Audio index 0 is the 440 Hz track of title 1; the main backup test finds 880 Hz at index 1 of
// the same title. The measured frequency therefore proves which track was encoded, which the codec
// name alone cannot.
TEST(DVDFamilyEngineRuns, AudioOnlyFilesHoldTheChosenToneInTheirCodec)
{
    // One row for each audio format: the builder, the profile that goes with it and the codec name
    // ffprobe must report.
    struct AudioRun
    {
        ArgvAssemblerFunction builder;
        const char *profileFile;
        const char *codec;
    } runs[] = {
        {DVD_To_MP3_Default_With_MEncoder, "Music_MP3.plist", "mp3"},
        {DVD_To_AAC_Default_With_MEncoder, "Music_AAC.plist", "aac"},
        {DVD_To_AC3_Default_With_MEncoder, "Music_AC3.plist", "ac3"},
    };
    for (const AudioRun &run : runs) {
        // Names the row in failure messages. A failed ASSERT ends the whole test and not just this
        // row, so the rows after it do not run.
        SCOPED_TRACE(run.codec);
        QTemporaryDir out;
        // The disc is loaded afresh for each row, so the trim and track chosen for one codec do
        // not carry over to the next.
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(run.profileFile));
        ASSERT_TRUE(node);
        const DNDVDTitlePtr title = node->titleAt(1);
        // Three seconds keep the encode short and still cover the stretch measured below.
        trimToStart(title, 3);
        title->setting()->setAudioIndex(0);
        ArgumentPtr argument(run.builder(node.get(), 1, passOptions(out.path())));
        ASSERT_TRUE(argument);
        ASSERT_EQ(runOnMEncoder(argument.get()), 0) << ArgumentText(argument.get()).toStdString();
        const QJsonObject probe = testsupport::ffprobe(title->outputName());
        EXPECT_EQ(codecsOf(probe, QStringLiteral("audio")), QStringList{QString::fromLatin1(run.codec)});
        EXPECT_TRUE(codecsOf(probe, QStringLiteral("video")).isEmpty());
        const auto tone = testsupport::measureTone(title->outputName(), 0, 0.5, 1.5);
        ASSERT_TRUE(tone);
        // The level is checked beside the frequency so that a barely audible trace of the right
        // tone does not pass.
        EXPECT_GT(tone->rmsDb, -40.0);
        EXPECT_NEAR(tone->frequencyHz, 440.0, 20.0);
    }
}

// Goes through MPlayerDump_Start and not runOnMEncoder, because a full backup saves the title's
// stream as it is and encodes nothing. That is why the video must still be MPEG-2 and no track may
// be missing.
TEST(DVDFamilyEngineRuns, FullBackupDumpsTheTitleStream)
{
    QTemporaryDir out;
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("DVDFullBackup.plist"));
    ASSERT_TRUE(node);
    ArgumentPtr argument(DVD_To_DVD_FullBackup_MPEG2_With_MEncoder(node.get(), 2, passOptions(out.path(), false)));
    ASSERT_TRUE(argument);
    ASSERT_EQ(MPlayerDump_Start(argument->argc, argument->argv, argument->endpos), 0)
        << ArgumentText(argument.get()).toStdString();
    const QString dump = node->titleAt(2)->outputName();
    EXPECT_TRUE(isMPEGProgramStreamFile(dump));
    const QJsonObject probe = testsupport::ffprobe(dump);
    EXPECT_EQ(codecsOf(probe, QStringLiteral("video")), QStringList{QStringLiteral("mpeg2video")});
    // The whole stream: both audio tracks and the subtitle stay in it.
    EXPECT_EQ(codecsOf(probe, QStringLiteral("audio")).size(), 2);
    EXPECT_EQ(codecsOf(probe, QStringLiteral("subtitle")).size(), 1);
}

// The same dump with a trim from second 1 to second 4. Cutting must not cost a track, so the
// stream counts are those of the untrimmed dump.
TEST(DVDFamilyEngineRuns, TrimmedTitleStreamKeepsEveryTrack)
{
    QTemporaryDir out;
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("DVDFullBackup.plist"));
    ASSERT_TRUE(node);
    const DNDVDTitlePtr title = node->titleAt(2);
    auto setting = title->setting();
    setting->setTrimEnable(true);
    // Despite their names the trim setters take fractions of the title's length, so seconds are
    // divided by it. In a title of 10 seconds, seconds 1 and 4 would be 0.1 and 0.4.
    setting->setTrimStartPercent(1.0f / float(title->length()));
    setting->setTrimEndPercent(4.0f / float(title->length()));
    ArgumentPtr argument(DVD_To_DVD_FullBackup_MPEG2_With_MEncoder(node.get(), 2, passOptions(out.path(), false)));
    ASSERT_TRUE(argument);
    ASSERT_EQ(MPlayerDump_Start(argument->argc, argument->argv, argument->endpos), 0)
        << ArgumentText(argument.get()).toStdString();
    const QJsonObject probe = testsupport::ffprobe(title->outputName());
    EXPECT_EQ(codecsOf(probe, QStringLiteral("audio")).size(), 2);
    EXPECT_EQ(codecsOf(probe, QStringLiteral("subtitle")).size(), 1);
    // Second 4 less second 1 leaves 3 seconds.
    EXPECT_NEAR(durationOf(probe), 3, 0.1);
}

// Unlike the full backup this one goes through mencoder and keeps a single audio track.
TEST(DVDFamilyEngineRuns, MainBackupCopiesVideoAndTheChosenTrack)
{
    QTemporaryDir out;
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("DVDMainBackup.plist"));
    ASSERT_TRUE(node);
    const DNDVDTitlePtr title = node->titleAt(1);
    trimToStart(title, 3);
    // Picks the second track, the one at 880 Hz. A builder that ignored the choice and took the
    // first would give 440 Hz and fail at the end.
    title->setting()->setAudioIndex(1);
    ArgumentPtr argument(DVD_To_DVD_MainBackup_MPEG2_With_MEncoder(node.get(), 1, passOptions(out.path())));
    ASSERT_TRUE(argument);
    ASSERT_EQ(runOnMEncoder(argument.get()), 0) << ArgumentText(argument.get()).toStdString();
    const QJsonObject probe = testsupport::ffprobe(title->outputName());
    EXPECT_EQ(codecsOf(probe, QStringLiteral("video")), QStringList{QStringLiteral("mpeg2video")});
    EXPECT_EQ(codecsOf(probe, QStringLiteral("audio")), QStringList{QStringLiteral("ac3")});
    const auto tone = testsupport::measureTone(title->outputName(), 0, 0.5, 1.5);
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->frequencyHz, 880.0, 20.0);
}

// Follows a merge through its two stages: each selected title is encoded to a part, then the group
// built from the same node is joined into one file. The rows cover the different containers a join
// can write.
TEST(DVDFamilyEngineRuns, JoiningPassesJoinTheParts)
{
    // A profile and the video codec, by ffprobe's name, that the joined file must hold.
    struct JoinRun
    {
        const char *profileFile;
        const char *videoCodec;
    } runs[] = {
        {"DVDMainBackup.plist", "mpeg2video"},
        {"PCGen_AVI_MP3_Audio.plist", "mpeg4"},
        // Joined into MP4 with the audio encoded once more.
        {"MacGen_MP4_H264.plist", "h264"},
        {"MacGen_MP4_MPEG4.plist", "mpeg4"},
        {"Video_Youtube_FLV.plist", "flv1"},
        {"PCGen_WMV_MP3.plist", "wmv2"},
        // Transport-stream profiles join into a transport stream.
        {"TS_Video_MPEG2.plist", "mpeg2video"},
        {"TS_Video_H264.plist", "h264"},
    };
    for (const JoinRun &run : runs) {
        SCOPED_TRACE(run.profileFile);
        // Holds the parts, which the join reads and the length check probes afterwards, so the
        // folder has to last until the end of the round. The joined file goes to a folder of its
        // own.
        QTemporaryDir parts;
        QTemporaryDir out;
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(run.profileFile));
        ASSERT_TRUE(node);
        // Sets the codec explicitly for the AVI row; ffprobe reports Xvid video as "mpeg4", the
        // name in the table.
        if (QLatin1String(run.profileFile).startsWith(QLatin1String("PCGen_AVI")))
            node->profile()->videoCodec()->setCurrentValue(QStringLiteral("XVID"));
        // Both passes take the builder the profile's row names, as the driver does.
        const QByteArray rowName = node->profile()->argvAssembler().toUtf8();
        const ArgvAssemblerFunction builder = ArgvAssemblerForName(rowName.constData());
        // A name the registry does not know must stop the test here, before the null pointer is
        // called.
        ASSERT_NE(builder, nullptr) << rowName.constData();
        node->setMergeIntoOne(true);
        // Leaves out the middle title, so the group has to follow the selection and cannot simply
        // take neighbours. Of titles 0, 1 and 2 it keeps 0 and 2, hence the size of 2 checked
        // below.
        for (const DNDVDTitlePtr &title : node->titles())
            title->setIsSelected(title->index() != 1);
        // Each member first becomes a part of its own, as the driver's first stage does.
        for (int index : {0, 2}) {
            trimToStart(node->titleAt(index), 2);
            ArgumentPtr part(builder(node.get(), index, passOptions(parts.path())));
            ASSERT_TRUE(part);
            ASSERT_EQ(runOnMEncoder(part.get()), 0) << ArgumentText(part.get()).toStdString();
        }
        const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
        ASSERT_TRUE(group);
        ASSERT_EQ(group->titles().size(), 2);
        // The group stands for several titles, so -1 is passed where a single title's index would
        // go.
        ArgumentPtr join(builder(group.get(), -1, passOptions(out.path())));
        ASSERT_TRUE(join);
        ASSERT_EQ(runOnMEncoder(join.get()), 0) << ArgumentText(join.get()).toStdString();
        const QJsonObject probe = testsupport::ffprobe(group->outputName());
        EXPECT_EQ(codecsOf(probe, QStringLiteral("video")), QStringList{QString::fromLatin1(run.videoCodec)});
        if (group->outputName().endsWith(QLatin1String(".ts"))) {
            EXPECT_EQ(probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("format_name")).toString(),
                      QStringLiteral("mpegts"));
        }
        EXPECT_EQ(codecsOf(probe, QStringLiteral("audio")).size(), 1);
        // The joined length is compared with the parts as they were really written and not with
        // the nominal 2 + 2 seconds, since a cut or an encoder may shift a part's length a little.
        const double partsLength = durationOf(testsupport::ffprobe(node->titleAt(0)->outputName()))
                                   + durationOf(testsupport::ffprobe(node->titleAt(2)->outputName()));
        // Guards the comparison below: if both parts were nearly empty, an equally empty join
        // would match them.
        EXPECT_GT(partsLength, 3.0);
        // A join that lost one of the parts would be short by about 2 seconds, far outside the 0.6
        // allowed.
        EXPECT_NEAR(durationOf(probe), partsLength, 0.6);
    }
}

// Encodes the same two seconds at three volumes and compares the levels with each other and with
// the disc's own sound, so no fixed loudness of the disc is assumed.
TEST(DVDFamilyEngineRuns, Mp3VolumeKeepsLowersAndSilences)
{
    // Levels in dB by volume setting, kept because the comparisons need the runs side by side.
    std::map<quint32, double> levels;
    for (quint32 volume : {100u, 50u, 0u}) {
        SCOPED_TRACE(volume);
        QTemporaryDir out;
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("Music_MP3.plist"));
        ASSERT_TRUE(node);
        const DNDVDTitlePtr title = node->titleAt(0);
        trimToStart(title, 2);
        title->setting()->setVolume(volume);
        ArgumentPtr argument(DVD_To_MP3_Default_With_MEncoder(node.get(), 0, passOptions(out.path())));
        ASSERT_TRUE(argument);
        ASSERT_EQ(runOnMEncoder(argument.get()), 0) << ArgumentText(argument.get()).toStdString();
        const auto tone = testsupport::measureTone(title->outputName(), 0, 0.5, 1.0);
        // Holds for volume 0 too: silence must be an audio stream that can be measured, not a file
        // without sound.
        ASSERT_TRUE(tone);
        levels[volume] = tone->rmsDb;
    }
    // 100 keeps the disc's own level; half is below it, not above it; none is silence.
    const auto source = testsupport::measureTone(testsupport::fixturePath(QStringLiteral("dvd/ntsc/VIDEO_TS/VTS_01_1.VOB")),
                                                 0, 0.5, 1.0);
    ASSERT_TRUE(source);
    // Confirms that the reference is the tone the encodes were made from, before its level is used
    // as the measure.
    EXPECT_NEAR(source->frequencyHz, 440.0, 20.0);
    EXPECT_NEAR(levels[100], source->rmsDb, 2.0);
    // Half the amplitude is about 6 dB less, so with a source at -20 dB the half volume has to lie
    // below -26 dB.
    EXPECT_LT(levels[50], source->rmsDb - 6.0);
    // Compares two encodes directly, so the 2 dB allowed between the disc and the full volume
    // cannot hide too small a step.
    EXPECT_LT(levels[50], levels[100] - 6.0);
    EXPECT_LT(levels[0], -60.0);
}
