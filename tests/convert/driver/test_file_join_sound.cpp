// File groups whose members' sound stops before their picture ends, runs on past it, starts half
// a second after it or is not there at all, as real files' often does: joined, every member's
// sound starts where its picture has it (within a tenth of a second), a member without sound plays
// silence, each part lasts its member's picture, and the sound runs to the picture's end. Such a
// member in each place of a group (first, middle, last) on the H.264 profile and, for the late
// sound, on the containers that keep no start time for a sound or number their streams as they
// come (FLV, AVI, SWF), and one whose sound starts 10 s in, in the middle; a group of all of them
// on every shipped profile with a picture, each of which joins its parts its own way (copying
// them; copying the pictures and writing the sound afresh; encoding them again), and on every
// audio-only profile, whose joins have no picture; and the late member alone, and one whose sound
// starts 10 s in, through every profile with a picture.

#include "FileRoadTestSupport.h"
#include "ShippedProfiles.h"

#include "support/joinsound.h"
#include "support/privatemounts.h"
#include "support/process.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <tuple>
#include <vector>

using namespace fileroadtest;
using testsupport::JoinMember;

namespace {

// The group of members with profile through the driver, as the window converts it; its output
// ("" when it failed).
QString joinMembers(const std::vector<JoinMember> &members, const char *profile, const QString &logFile)
{
    QStringList sources;
    for (const JoinMember &member : members)
        sources << QString::fromLatin1(member.file);
    const DNFileGroupNodePtr group = groupOf(sources, QStringLiteral("joined"));
    if (!group)
        return {};
    group->setProfile(videoProfile(QString::fromLatin1(profile)));
    return joinGroup(*group, logFile);
}

struct PlaceRow
{
    const char *name;
    std::vector<JoinMember> members;
    const char *profile = "Video_MP4_H264.plist";
};

void PrintTo(const PlaceRow &row, std::ostream *out)
{
    *out << row.name;
}

using testsupport::kJoinLateSound;
using testsupport::kJoinLongSound;
using testsupport::kJoinShortSound;
using testsupport::kJoinSilent;
using testsupport::kJoinWhole1200;
using testsupport::kJoinWhole600;

const PlaceRow kPlaceRows[] = {
    {"ShortSoundFirst", {kJoinShortSound, kJoinWhole600, kJoinWhole1200}},
    {"ShortSoundMiddle", {kJoinWhole600, kJoinShortSound, kJoinWhole1200}},
    {"ShortSoundLast", {kJoinWhole600, kJoinWhole1200, kJoinShortSound}},
    {"LongSoundFirst", {kJoinLongSound, kJoinWhole600, kJoinWhole1200}},
    {"LongSoundMiddle", {kJoinWhole600, kJoinLongSound, kJoinWhole1200}},
    {"LongSoundLast", {kJoinWhole600, kJoinWhole1200, kJoinLongSound}},
    {"NoSoundFirst", {kJoinSilent, kJoinWhole600, kJoinWhole1200}},
    {"NoSoundMiddle", {kJoinWhole600, kJoinSilent, kJoinWhole1200}},
    {"NoSoundLast", {kJoinWhole600, kJoinWhole1200, kJoinSilent}},
    {"LateSoundFirst", {kJoinLateSound, kJoinWhole600, kJoinWhole1200}},
    {"LateSoundMiddle", {kJoinWhole600, kJoinLateSound, kJoinWhole1200}},
    {"LateSoundLast", {kJoinWhole600, kJoinWhole1200, kJoinLateSound}},
    {"FarLateSoundMiddle", {kJoinWhole600, testsupport::kJoinFarLateSound, kJoinWhole1200}},
    // Flash video numbers its streams in the order their first packets come; AVI and SWF keep no
    // start time for a sound.
    {"LateSoundFirst_FLV", {kJoinLateSound, kJoinWhole600, kJoinWhole1200}, "Video_FLV.plist"},
    {"LateSoundMiddle_FLV", {kJoinWhole600, kJoinLateSound, kJoinWhole1200}, "Video_FLV.plist"},
    {"LateSoundLast_FLV", {kJoinWhole600, kJoinWhole1200, kJoinLateSound}, "Video_FLV.plist"},
    {"LateSoundFirst_AVI", {kJoinLateSound, kJoinWhole600, kJoinWhole1200}, "Video_AVI.plist"},
    {"LateSoundMiddle_AVI", {kJoinWhole600, kJoinLateSound, kJoinWhole1200}, "Video_AVI.plist"},
    {"LateSoundMiddle_SWF", {kJoinWhole600, kJoinLateSound, kJoinWhole1200}, "Video_SWF.plist"},
    {"LateSoundLast_SWF", {kJoinWhole600, kJoinWhole1200, kJoinLateSound}, "Video_SWF.plist"},
};

class JoinedSoundInEveryPlace : public FileRoadTest, public ::testing::WithParamInterface<PlaceRow>
{
};

} // namespace

TEST_P(JoinedSoundInEveryPlace, KeepsEveryPartInStep)
{
    const QString joined = joinMembers(GetParam().members, GetParam().profile, logFile);
    ASSERT_FALSE(joined.isEmpty());
    testsupport::expectPartsInStep(joined, GetParam().members);
}

INSTANTIATE_TEST_SUITE_P(Places, JoinedSoundInEveryPlace, ::testing::ValuesIn(kPlaceRows),
                         [](const ::testing::TestParamInfo<PlaceRow> &info) { return std::string(info.param.name); });

namespace {

class JoinedSoundOnEveryProfile : public FileRoadTest, public ::testing::WithParamInterface<std::string>
{
};

} // namespace

// No sound first (the joined file then takes its streams from a part that has none of its own),
// sound that stops early, starts late and runs on in the middle, and a whole member last.
TEST_P(JoinedSoundOnEveryProfile, KeepsEveryPartInStep)
{
    const std::vector<JoinMember> members{kJoinSilent, kJoinShortSound, kJoinLateSound, kJoinLongSound, kJoinWhole1200};
    const QString joined = joinMembers(members, GetParam().c_str(), logFile);
    ASSERT_FALSE(joined.isEmpty());
    testsupport::expectPartsInStep(joined, members);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedProfile, JoinedSoundOnEveryProfile,
                         ::testing::ValuesIn(shippedFileProfiles(true)),
                         [](const ::testing::TestParamInfo<std::string> &info) { return profileTestName(info.param); });

namespace {

using LateSoundRow = std::tuple<std::string, JoinMember>;

// Each profile with a picture, for the file whose sound starts half a second late and for the one
// whose sound starts 10 s in. Not the latter's MPEG-1: with seven or nine encoder threads (as
// ffmpeg takes on six or eight processors) its plain picture at 400 kb/s gives a program stream
// that ffmpeg reads with one picture's time twice, whatever the sound.
std::vector<LateSoundRow> lateSoundRows()
{
    std::vector<LateSoundRow> rows;
    for (const std::string &profile : shippedFileProfiles(true)) {
        rows.emplace_back(profile, kJoinLateSound);
        if (profile != "Video_MPEG1.plist")
            rows.emplace_back(profile, testsupport::kJoinFarLateSound);
    }
    return rows;
}

class LateSoundAlone : public FileRoadTest, public ::testing::WithParamInterface<LateSoundRow>
{
};

} // namespace

// Converted alone, a file whose sound starts after its picture keeps it there: half a second
// after it, and 10 s after it in a program stream, where ffmpeg's own look (5 s) finds the sound
// stream but not what it holds, and wrote no sound at all.
TEST_P(LateSoundAlone, StartsItsSoundWhereThePictureHasIt)
{
    const auto &[profile, member] = GetParam();
    const QString output = convertWith(member.file, [](DNFileNode &) {}, profile.c_str());
    ASSERT_FALSE(output.isEmpty());
    testsupport::expectSoundInStep(output, member);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedProfile, LateSoundAlone, ::testing::ValuesIn(lateSoundRows()),
                         [](const ::testing::TestParamInfo<LateSoundRow> &info) {
                             const JoinMember &member = std::get<1>(info.param);
                             return profileTestName(std::get<0>(info.param)) + (member.soundDelay > 1 ? "_far_late" : "");
                         });

namespace {

class JoinedSoundOnEveryAudioProfile : public FileRoadTest, public ::testing::WithParamInterface<std::string>
{
};

} // namespace

// Sound that stops early, starts late and runs on, between whole members: each member's sound is
// written to its picture's length, as the joins with a picture write it.
TEST_P(JoinedSoundOnEveryAudioProfile, WritesEveryMembersSoundToItsPicturesLength)
{
    const std::vector<JoinMember> members{kJoinWhole600, kJoinShortSound, kJoinLateSound, kJoinLongSound, kJoinWhole1200};
    const QString joined = joinMembers(members, GetParam().c_str(), logFile);
    ASSERT_FALSE(joined.isEmpty());
    testsupport::expectSoundPartsInStep(joined, members);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedProfile, JoinedSoundOnEveryAudioProfile,
                         ::testing::ValuesIn(shippedFileProfiles(false)),
                         [](const ::testing::TestParamInfo<std::string> &info) { return profileTestName(info.param); });

namespace {

// What a joining engine that lost a stream leaves: the join's whole length in one stream alone.
struct LostStreamRow
{
    const char *name;
    const char *kept;   // ffmpeg's words for the stream it keeps
    ConvertFailureKind finding;
};

void PrintTo(const LostStreamRow &row, std::ostream *out)
{
    *out << row.name;
}

const LostStreamRow kLostStreamRows[] = {
    {"SoundLost", "testsrc=size=320x240:rate=25:duration=6.08", ConvertFailureKind::OutputNoAudio},
    {"PictureLost", "sine=frequency=600:duration=6.08", ConvertFailureKind::OutputNoVideo},
};

class JoinedSoundCheck : public FileRoadTest, public ::testing::WithParamInterface<LostStreamRow>
{
};

} // namespace

// The join's own check expects what its members hold, a picture and, since a member has sound,
// sound: a joining engine that ends well without one of them fails the join.
TEST_P(JoinedSoundCheck, ExpectsWhatTheMembersHold)
{
    const LostStreamRow &row = GetParam();
    QTemporaryDir work;
    const QString ffmpeg = QStringLiteral("/usr/bin/ffmpeg");
    ASSERT_EQ(testsupport::runProcess(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                                               QStringLiteral("lavfi"), QStringLiteral("-i"), QLatin1String(row.kept),
                                               work.filePath(QStringLiteral("joined.mkv"))})
                  .exitCode,
              0);
    ASSERT_TRUE(QFile::copy(ffmpeg, work.filePath(QStringLiteral("ffmpeg"))));
    ASSERT_TRUE(QFile::setPermissions(work.filePath(QStringLiteral("ffmpeg")), QFile::ReadOwner | QFile::ExeOwner));
    // The parts are made by the real engine; the join leaves the one stream.
    const QByteArray script = QStringLiteral("work='%1'\n"
                                             "case \" $* \" in *\" concat \"*) ;; *) exec \"$work/ffmpeg\" \"$@\";; esac\n"
                                             "for a in \"$@\"; do out=\"$a\"; done\n"
                                             "cp \"$work/joined.mkv\" \"$out\"\n")
                                  .arg(work.path())
                                  .toUtf8();
    testsupport::PrivateMounts mounts;
    if (!mounts.replaceWithScript(ffmpeg, script, work.path()))
        GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();

    const std::vector<JoinMember> members{kJoinWhole600, kJoinShortSound};
    QStringList sources;
    for (const JoinMember &member : members)
        sources << QString::fromLatin1(member.file);
    const DNFileGroupNodePtr group = groupOf(sources, QStringLiteral("joined"));
    ASSERT_TRUE(group);
    EXPECT_NE(convert(group.get()), 0);
    const ConvertFailureReason reason = DNVideoConverterFailureReason();
    ASSERT_EQ(reason.kind(), ConvertFailureKind::OutputNotWhole) << reason.text().toStdString();
    ASSERT_FALSE(reason.details().isEmpty());
    ASSERT_TRUE(reason.details().first().reason);
    EXPECT_EQ(reason.details().first().reason->kind(), row.finding) << reason.text().toStdString();
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(LostStreams, JoinedSoundCheck, ::testing::ValuesIn(kLostStreamRows),
                         [](const ::testing::TestParamInfo<LostStreamRow> &info) { return std::string(info.param.name); });
