// The engines write each output under a hidden working name beside the name it is to take. When
// the output is not whole, the reason the user reads names the file as the user would have seen
// it, in the output folder, never by the working name (which is gone by then), whichever check
// found it wanting (a companion's or the driver's own) and on every road. Stand-ins at the
// engines' places write what a misbehaving engine leaves and exit 0: nothing, an empty file, a
// file cut short, a file without video.

#include "FileRoadTestSupport.h"
#include "UnfinishedOutputSupport.h"

#include "../../slideshow/slideshow_fixture.h"

#include "convert/driver/PassOutput.h"
#include "convert/slideshow/NXImageEngine.h"
#include "convert/slideshow/NXSlideshowConversion.h"
#include "core/platform/DNBundle.h"
#include "core/platform/DNTemporaryFolder.h"
#include "dvd/DNDVDGroupTitle.h"
#include "dvd/slideshow/DNGraphicsNode.h"

#include "support/fixturecopy.h"
#include "support/privatemounts.h"
#include "support/smallfs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace fileroadtest;

namespace {

constexpr const char *kFFmpeg = "/usr/bin/ffmpeg";
// The title copy program stands in the companions' folder.
constexpr const char *kTitleCopy = "HVDVDTitleCopy";
// Every road's item lasts this long, trimmed where it is longer.
constexpr double kSeconds = 4;

// A road: its item, the engines stood in for, and the name its output would have had.
struct Road
{
    const char *name;
    std::function<NXMediaNodePtr()> item;
    int titleIndex;
    std::vector<const char *> engines;
    std::function<QString(const NXMediaNodePtr &)> outputName;
};

DNDVDNodePtr disc(const char *profile, bool trimmed = true)
{
    DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/ntsc"), QString::fromLatin1(profile));
    if (node && trimmed)
        trimTitle(node->titleAt(1), 0, kSeconds);
    return node;
}

QString titleOutput(const NXMediaNodePtr &node)
{
    return std::static_pointer_cast<DNDVDNode>(node)->titleAt(1)->outputName();
}

DNFileNodePtr file()
{
    DNFileNodePtr node = loadFile(QStringLiteral("fileroad/h264_aac.mp4"));
    if (node) {
        node->setEnableTrimming(true);
        node->setTrimStartTime(0);
        node->setTrimEndTime(kSeconds);
    }
    return node;
}

QString fileOutput(const NXMediaNodePtr &node)
{
    return std::static_pointer_cast<DNFileNode>(node)->outputName();
}

const Road kRoads[] = {
    {"DVDTitleThroughMEncoder", [] { return disc("Video_Other_AVI_DIVX.plist"); }, 1, {"/usr/bin/mencoder", kFFmpeg},
     titleOutput},
    {"DVDTitleMPEG4", [] { return disc("MacGen_MP4_MPEG4.plist"); }, 1, {"/usr/bin/mencoder", kFFmpeg}, titleOutput},
    {"MatroskaBackup", [] { return disc("DVDBackupMKV.plist"); }, 1, {"/usr/bin/HandBrakeCLI"}, titleOutput},
    // A whole title's stream is the title's copy; a trim of it, ffmpeg's cut.
    {"TitleStreamBackup", [] { return disc("DVDFullBackup.plist", false); }, 1, {kTitleCopy}, titleOutput},
    {"TrimmedTitleStreamBackup", [] { return disc("DVDFullBackup.plist"); }, 1, {kFFmpeg}, titleOutput},
    {"File", file, 0, {kFFmpeg}, fileOutput},
    {"Join",
     [] {
         return groupOf({QStringLiteral("fileroad/h264_aac.mp4"), QStringLiteral("fileroad/fps50.mp4")},
                        QStringLiteral("Joined"));
     },
     // A part that fails is named as the join it was made for.
     -1, {kFFmpeg}, [](const NXMediaNodePtr &) { return QStringLiteral("/Joined.mp4"); }},
    {"Slideshow",
     [] {
         const std::atomic_bool never{false};
         const DNGraphicsNodePtr node = DNGraphicsNode::graphicsNodeWithDirs({slideshowfixture::photosFolder()}, &never);
         node->setProfile(videoProfile(QStringLiteral("Video_MP4_H264.plist")));
         return node;
     },
     0, {kFFmpeg}, nullptr},
};

// What a stand-in leaves at the output it is given, and what the reason then says of it.
struct Fault
{
    const char *name;
    const char *action;          // shell words; "$out" is the output, "$work" the test's folder
    bool namesTheFile;           // the reason's sentence names the output
    // What the stand-in says after the output's name, where the reason quotes the engine's words
    // (some companions give only their own); empty when it says nothing.
    const char *said = "";
};

const Fault kFaults[] = {
    {"ExitsAtOnce", ":", true},
    {"Empty", ": > \"$out\"", true},
    {"CutShort", "cp \"$work/short.mkv\" \"$out\"", false},
    {"NoVideo", "cp \"$work/sound.mkv\" \"$out\"", false},
    // An engine that names its output without its folder, as one run in that folder does.
    {"SaysTheBareName", "echo \"${out##*/}: Invalid argument\" >&2; exit 1", false, ": Invalid argument"},
};

void PrintTo(const Road &road, std::ostream *out)
{
    *out << road.name;
}

void PrintTo(const Fault &fault, std::ostream *out)
{
    *out << fault.name;
}

// The stand-in: finds the output among its words (after -o or -dumpfile, the title copy's sixth,
// else the last word) and does action. The image engine's own ffmpeg, which reads frames from a
// pipe, and the title copy's facts, read before a copy, are the real ones.
QByteArray standIn(const QString &work, const Fault &fault)
{
    return QStringLiteral("work='%1'\n"
                          "case \" $* \" in *\" pipe:0 \"*) exec \"$work/ffmpeg\" \"$@\";; esac\n"
                          "[ \"$1\" = facts ] && exec \"$work/HVDVDTitleCopy\" \"$@\"\n"
                          "out= prev= last=\n"
                          "for a in \"$@\"; do\n"
                          "  case \"$prev\" in -o|-dumpfile) out=\"$a\";; esac\n"
                          "  prev=\"$a\"; last=\"$a\"\n"
                          "done\n"
                          "[ \"$1\" = copy ] && out=\"$6\"\n"
                          "[ -n \"$out\" ] || out=\"$last\"\n"
                          "%2\n"
                          "exit 0\n")
        .arg(work, QString::fromLatin1(fault.action))
        .toUtf8();
}

// Where an engine stands: a path, or a program of the companions' folder.
QString enginePath(const char *engine)
{
    const QString name = QString::fromLatin1(engine);
    return name.startsWith(QLatin1Char('/')) ? name : DNBundle::pathForCompanion(name);
}

// What the stand-ins copy: a second of picture and sound, and the whole length in sound alone.
bool makeMedia(const QString &work)
{
    const auto make = [&](const QStringList &inputs, const QString &name) {
        return testsupport::runProcess(QString::fromLatin1(kFFmpeg),
                                       QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")}
                                           + inputs + QStringList{work + QLatin1Char('/') + name})
                   .exitCode
            == 0;
    };
    const QString seconds = QString::number(kSeconds);
    return make({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("testsrc=size=320x240:rate=25:duration=1"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                 QStringLiteral("-i"), QStringLiteral("sine=duration=1"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                 QStringLiteral("-c:a"), QStringLiteral("mp2")},
                QStringLiteral("short.mkv"))
        && make({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("sine=duration=") + seconds, QStringLiteral("-c:a"), QStringLiteral("mp2")},
                QStringLiteral("sound.mkv"))
        && QFile::copy(QString::fromLatin1(kFFmpeg), work + QStringLiteral("/ffmpeg"))
        && QFile::setPermissions(work + QStringLiteral("/ffmpeg"), QFile::ReadOwner | QFile::ExeOwner)
        && QFile::copy(enginePath(kTitleCopy), work + QStringLiteral("/HVDVDTitleCopy"));
}

// The paths a reason names: each text of it and of its inner reasons.
void collectTexts(const ConvertFailureReason &reason, QStringList &texts)
{
    for (const ConvertFailureDetail &detail : reason.details()) {
        if (detail.type == ConvertFailureDetail::Text)
            texts << detail.text;
        else if (detail.type == ConvertFailureDetail::Reason && detail.reason)
            collectTexts(*detail.reason, texts);
    }
}

class OutputReasons : public ::testing::TestWithParam<std::tuple<Road, Fault>>
{
};

} // namespace

TEST_P(OutputReasons, NameTheOutputAsTheUserWouldHaveSeenIt)
{
    app();
    const auto &[road, fault] = GetParam();
    QTemporaryDir work, out;
    ASSERT_TRUE(makeMedia(work.path()));
    useOutputFolder(out.path());
    const NXMediaNodePtr item = road.item();
    ASSERT_TRUE(item);

    testsupport::PrivateMounts mounts;
    for (const char *engine : road.engines)
        if (!mounts.replaceWithScript(enginePath(engine), standIn(work.path(), fault), work.path()))
            GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();

    ConvertFailureReason reason;
    int result = 0;
    NXImageEngine imageEngine;
    if (auto *slideshow = dynamic_cast<DNGraphicsNode *>(item.get())) {
        result = NXConvertSlideshowItem(*slideshow, imageEngine, nullptr, nullptr, {}, &reason);
    } else {
        result = DNVideoConverterStart(item.get(), road.titleIndex, nullptr, nullptr);
        reason = DNVideoConverterFailureReason();
    }
    EXPECT_NE(result, 0);
    const QString text = reason.text();
    SCOPED_TRACE(text.toStdString());
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QLatin1String(".talvane-")));
    EXPECT_EQ(entriesIn(out.path()), QStringList());

    // Every path the reason quotes is in the output folder under a name that is not hidden.
    QStringList texts;
    collectTexts(reason, texts);
    QStringList named;
    for (const QString &quoted : std::as_const(texts))
        if (quoted.contains(out.path()))
            named << quoted.mid(quoted.indexOf(out.path()) + out.path().size() + 1).section(QLatin1Char(' '), 0, 0);
    for (const QString &name : std::as_const(named))
        EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
    // Where the sentence names the output, it is the output's own name.
    if (fault.namesTheFile && road.outputName) {
        EXPECT_TRUE(text.contains(road.outputName(item))) << road.outputName(item).toStdString();
    }
    if (fault.namesTheFile) {
        EXPECT_FALSE(named.isEmpty());
    }
    // Where the engine's words are quoted, the name it gave is the output's own, or, where the
    // title's reader failed first (both stand-ins fail at once), what flows through its stream.
    if (*fault.said && road.outputName && text.contains(QLatin1String(fault.said))) {
        const QString said = QLatin1String(fault.said);
        EXPECT_TRUE(text.contains(QFileInfo(road.outputName(item)).fileName() + said)
                    || text.contains(QLatin1String("ffmpeg of the MEncoder engine failed: the stream for mencoder") + said))
            << road.outputName(item).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, OutputReasons, ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::ValuesIn(kFaults)),
                         [](const ::testing::TestParamInfo<std::tuple<Road, Fault>> &info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

namespace {

// An output that stops early, on the file road and in a join: the source is blamed only where
// it is cut short in truth, that is where reading it again finds less than it was probed to hold.
struct StopRow
{
    const char *name;
    bool join;           // the source is the first member of a group
    bool cutSource;      // a copy of the source that stops at 30 % of its 10 s
    bool standIn;        // ffmpeg stood in for by one that writes a one-second clip, else the real one
    ConvertFailureKind kind;
    const char *reason;  // a pattern of the whole English reason
};

void PrintTo(const StopRow &row, std::ostream *out)
{
    *out << row.name;
}

const StopRow kStopRows[] = {
    {"FileOfAWholeSource", false, false, true, ConvertFailureKind::OutputStopsShort,
     R"(the output stops at 1\.0 s of 10\.0 s)"},
    {"JoinOfAWholeSource", true, false, true, ConvertFailureKind::OutputStopsShort,
     R"(the output stops at 1\.0 s of 10\.0 s)"},
    {"FileOfACutSource", false, true, false, ConvertFailureKind::OutputSourceCutShort,
     R"(the output lasts \d\.\d s where 10\.0 s were expected: the source WORK/ten_seconds\.webm may be cut short)"},
    // The member cut short is named: the join is named by its first member.
    {"JoinOfACutSource", true, true, false, ConvertFailureKind::OutputSourceCutShort,
     R"(the output lasts \d\.\d s where 10\.0 s were expected: the source WORK/ten_seconds\.webm may be cut short)"},
};

class OutputThatStopsEarly : public ::testing::TestWithParam<StopRow>
{
};

} // namespace

TEST_P(OutputThatStopsEarly, BlamesTheSourceOnlyWhenItIsCutShort)
{
    app();
    const StopRow &row = GetParam();
    QTemporaryDir work, out;
    ASSERT_TRUE(makeMedia(work.path()));
    useOutputFolder(out.path());
    const QString ten = QStringLiteral("fileroad/ten_seconds.webm");
    const QString source =
        row.cutSource ? testsupport::copyFixtureCutShort(ten, work.path(), 30) : testsupport::fixturePath(ten);
    ASSERT_FALSE(source.isEmpty());
    QString error;
    const DNFileNodePtr file = fileNodeWithFile(source, false, &error);
    ASSERT_TRUE(file) << error.toStdString();
    file->setProfile(videoProfile(QStringLiteral("Video_MP4_H264.plist")));
    NXMediaNodePtr item = file;
    if (row.join) {
        const DNFileNodePtr second = loadFile(QStringLiteral("fileroad/h264_aac.mp4"));
        ASSERT_TRUE(second);
        const DNFileGroupNodePtr group = DNFileGroupNode::fileGroupNodeWithNodes({file, second});
        group->setProfile(file->profile());
        item = group;
    }

    testsupport::PrivateMounts mounts;
    const Fault clip{"OneSecondClip", "cp \"$work/short.mkv\" \"$out\"", false};
    if (row.standIn && !mounts.replaceWithScript(QString::fromLatin1(kFFmpeg), standIn(work.path(), clip), work.path()))
        GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();

    EXPECT_NE(DNVideoConverterStart(item.get(), row.join ? -1 : 0, nullptr, nullptr), 0);
    const ConvertFailureReason reason = DNVideoConverterFailureReason();
    EXPECT_EQ(reason.kind(), row.kind) << reason.text().toStdString();
    const QString pattern = QString::fromLatin1(row.reason).replace(QStringLiteral("WORK"), QRegularExpression::escape(work.path()));
    EXPECT_TRUE(QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(reason.text()).hasMatch())
        << reason.text().toStdString();
    EXPECT_EQ(entriesIn(out.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(FileAndJoin, OutputThatStopsEarly, ::testing::ValuesIn(kStopRows),
                         [](const ::testing::TestParamInfo<StopRow> &info) { return std::string(info.param.name); });

namespace {

// A program that ends badly on one step of a road is named with its engine: one that ends well
// having written nothing with its road too, where the pass is not the item's own; one that fails
// with its own words, or with its last line beside its status where they name no problem. ffmpeg
// is the real one but where the stand-in's words match `when`.
struct StandInRow
{
    const char *name;
    std::function<NXMediaNodePtr()> item;
    int titleIndex;
    const char *when;    // a shell case pattern of " $* ": where ffmpeg does what follows
    const char *does;    // shell words in ffmpeg's place there
    const char *reason;  // a pattern of the whole English reason; OUT stands for the output folder
};

void PrintTo(const StandInRow &row, std::ostream *out)
{
    *out << row.name;
}

// Titles 1 and 3 of the NTSC disc under profile, merged. The group names its disc without
// holding it, as the media list holds it: the disc is kept here.
NXMediaNodePtr mergedTitles(const char *profile)
{
    static DNDVDNodePtr node;
    node = disc(profile);
    if (!node)
        return nullptr;
    node->setMergeIntoOne(true);
    for (const DNDVDTitlePtr &title : node->titles()) {
        title->setIsSelected(title->index() != 1);
        trimTitle(title, 0, 2);
    }
    return DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
}

NXMediaNodePtr joinedFiles(const char *profile)
{
    const DNFileGroupNodePtr group =
        groupOf({QStringLiteral("fileroad/h264_aac.mp4"), QStringLiteral("fileroad/fps50.mp4")}, QStringLiteral("Joined"));
    if (group)
        group->setProfile(videoProfile(QString::fromLatin1(profile)));
    return group;
}

// ffmpeg's words where it fails: its errors go after a libav tag, then its closing lines.
#define FFMPEG_FAILS(words) "echo '" words "' >&2; echo 'Conversion failed!' >&2; exit 1"

const StandInRow kStandInRows[] = {
    // mencoder encodes the picture, ffmpeg beside it or after it the sound and the container.
    {"DVDTitleWithFFmpegQuiet", [] { return disc("MacGen_MP4_MPEG4.plist"); }, 1, "*", "exit 0",
     R"(ffmpeg of the MEncoder engine ended without an error but wrote nothing: no output was written at OUT/ntsc_T2\.mp4)"},
    {"DVDMergeOfTransportStreams", [] { return mergedTitles("TS_Video_MPEG2.plist"); }, -1, "*\" concat \"*", "exit 0",
     R"(ffmpeg of the MEncoder engine, joining the titles, ended without an error but wrote nothing: no output was )"
     R"(written at OUT/[^/]+\.ts)"},
    {"AVIJoinOfFiles", [] { return joinedFiles("Video_AVI.plist"); }, -1, "*\" concat \"*", "exit 0",
     R"(ffmpeg of the AV encoder engine, joining the files, ended without an error but wrote nothing: no output was )"
     R"(written at OUT/Joined\.avi)"},
    {"PartOfAJoin", [] { return joinedFiles("Video_MP4_H264.plist"); }, -1, "*h264_aac.mp4*", "exit 0",
     R"(ffmpeg of the AV encoder engine, converting h264_aac\.mp4 for the join, ended without an error but wrote )"
     R"(nothing: no output was written at OUT/Joined\.mp4)"},
    // The titles' join fails after mencoder made every part: ffmpeg is named, not mencoder.
    {"DVDMergeWhoseJoinFails", [] { return mergedTitles("TS_Video_MPEG2.plist"); }, -1, "*\" concat \"*",
     FFMPEG_FAILS("[out#0/mpegts @ 0x55d0c1f0] Error writing trailer: No space left on device"),
     R"(ffmpeg of the MEncoder engine failed: Error writing trailer: No space left on device)"},
    // Words the program does not look for go beside the status.
    {"FileJoinFailingInWordsOfItsOwn", [] { return joinedFiles("Video_AVI.plist"); }, -1, "*\" concat \"*",
     FFMPEG_FAILS("the codec exploded at frame 42"),
     R"(ffmpeg of the AV encoder engine failed with status 1; its last line: the codec exploded at frame 42)"},
};
#undef FFMPEG_FAILS

class ProgramThatEndsBadly : public ::testing::TestWithParam<StandInRow>
{
};

} // namespace

TEST_P(ProgramThatEndsBadly, IsNamedWithItsEngine)
{
    app();
    const StandInRow &row = GetParam();
    QTemporaryDir work, out;
    ASSERT_TRUE(makeMedia(work.path()));
    useOutputFolder(out.path());
    const NXMediaNodePtr item = row.item();
    ASSERT_TRUE(item);

    testsupport::PrivateMounts mounts;
    const QByteArray standIn = QStringLiteral("case \" $* \" in %1) %2;; esac\nexec '%3/ffmpeg' \"$@\"\n")
                                   .arg(QString::fromLatin1(row.when), QString::fromLatin1(row.does), work.path())
                                   .toUtf8();
    if (!mounts.replaceWithScript(QString::fromLatin1(kFFmpeg), standIn, work.path()))
        GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();

    EXPECT_NE(DNVideoConverterStart(item.get(), row.titleIndex, nullptr, nullptr), 0);
    const QString text = DNVideoConverterFailureReason().text();
    const QString pattern = QString::fromLatin1(row.reason).replace(QStringLiteral("OUT"), QRegularExpression::escape(out.path()));
    EXPECT_TRUE(QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(text).hasMatch())
        << text.toStdString();
    EXPECT_EQ(entriesIn(out.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, ProgramThatEndsBadly, ::testing::ValuesIn(kStandInRows),
                         [](const ::testing::TestParamInfo<StandInRow> &info) { return std::string(info.param.name); });

// A join's parts go to the run's own folder in the system's temporary folder, which is gone by the
// time the user reads the reason: a temporary folder that fills up is named as the user knows it.
TEST(FullTemporaryFolder, IsNamedAsTheSystemsTemporaryFolder)
{
    app();
    testsupport::SmallFileSystem temporary(96 * 1024);
    ASSERT_TRUE(temporary.isValid());
    if (!temporary.isMounted())
        GTEST_SKIP() << "a small file system needs the right to mount here";
    QTemporaryDir out;
    useOutputFolder(out.path());
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    DNTemporaryFolder::remove();
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const NXMediaNodePtr group = joinedFiles("Video_MP4_H264.plist");
    ASSERT_TRUE(group);

    EXPECT_NE(DNVideoConverterStart(group.get(), -1, nullptr, nullptr), 0);
    const QString text = DNVideoConverterFailureReason().text();
    DNTemporaryFolder::remove();
    if (savedTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemporary);

    EXPECT_TRUE(text.startsWith(QStringLiteral("the disk of %1 ran out of space during the pass: ").arg(temporary.path())))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("talvane-"))) << text.toStdString();
    EXPECT_EQ(entriesIn(out.path()), QStringList());
}

// The driver's own check, which every road ends with: what it finds names the output by its final
// name, in the reason's structure as well as in its English sentence.
TEST(DriversOutputCheck, NamesTheOutputByItsFinalName)
{
    QTemporaryDir work, out;
    ASSERT_TRUE(makeMedia(work.path()));
    const struct
    {
        const char *name;
        const char *from;   // copied to the hidden name; "" writes nothing, "-" an empty file
        ConvertFailureKind kind;
    } cases[] = {
        {"nothing written", "", ConvertFailureKind::OutputNotWritten},
        {"empty", "-", ConvertFailureKind::OutputEmpty},
        {"no video", "sound.mkv", ConvertFailureKind::OutputNoVideo},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString finalPath = out.filePath(QStringLiteral("Film «ünter».mkv"));
        ArgumentPtr argument(CreateArgument());
        AppendArgument(argument.get(), "encoder");
        AppendArgument(argument.get(), finalPath);
        PassOutput output(argument.get(), finalPath);
        ASSERT_TRUE(output.writesFile());
        if (QByteArray(c.from) == "-") {
            QFile empty(output.hiddenPath());
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        } else if (*c.from) {
            ASSERT_TRUE(QFile::copy(work.filePath(QString::fromLatin1(c.from)), output.hiddenPath()));
        }
        PassCheck check;
        check.media = {kSeconds, true, true};
        const ConvertFailureReason reason = output.verify(check);
        EXPECT_EQ(reason.kind(), c.kind) << reason.text().toStdString();
        ASSERT_FALSE(reason.details().isEmpty());
        EXPECT_EQ(reason.details().first().text, finalPath);
        output.discard();
    }
}

// A whole title's dump by the player holds the disc's own sectors of the title: one that lasts
// longer than the title's records state and holds no more than the title's sectors is the records
// understating (a clock that starts again inside a cell they never walked), not the engine
// running past the title; one that holds more, or falls short of the records, is not whole.
TEST(DriversOutputCheck, ATitlesDumpMayOutlastItsRecordsWithinItsSectors)
{
    QTemporaryDir out;
    const QString clip = testsupport::copyFixture(QStringLiteral("media/clip.mpg"), out.path());   // 4 s
    const qint64 clipBytes = QFileInfo(clip).size();
    ASSERT_GT(clipBytes, 2048);
    const struct
    {
        const char *name;
        double statedSeconds;
        qint64 titleBytes;   // 0: not a dump of a title's sectors
        ConvertFailureKind kind;
    } cases[] = {
        {"within the title's sectors", 2.5, clipBytes, ConvertFailureKind::None},
        {"past the title's sectors", 2.5, clipBytes - 2048, ConvertFailureKind::OutputVideoTooLong},
        {"not a dump", 2.5, 0, ConvertFailureKind::OutputVideoTooLong},
        {"short of the records", 5.5, clipBytes, ConvertFailureKind::OutputVideoEndsEarly},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString finalPath = out.filePath(QStringLiteral("title.vob"));
        ArgumentPtr argument(CreateArgument());
        AppendArgument(argument.get(), "player");
        AppendArgument(argument.get(), finalPath);
        PassOutput output(argument.get(), finalPath);
        ASSERT_TRUE(QFile::copy(clip, output.hiddenPath()));
        PassCheck check;
        check.media = {c.statedSeconds, true, true, true};
        check.titleBytes = c.titleBytes;
        EXPECT_EQ(output.verify(check).kind(), c.kind) << output.verify(check).text().toStdString();
        output.discard();
    }
}

namespace {

// A title stream backup: the whole title (the player's own dump) or a trim of it (the player
// reading the title through ffmpeg, after the title's facts).
struct BackupRow
{
    const char *name;
    bool trimmed;
};

void PrintTo(const BackupRow &row, std::ostream *out)
{
    *out << row.name;
}

const BackupRow kBackupRows[] = {{"WholeTitle", false}, {"Trim", true}};

class TitleStreamBackupIntoAReadOnlyFolder : public ::testing::TestWithParam<BackupRow>
{
};

} // namespace

// The output folder that takes no file is named with why, as on every other road, before any
// engine runs: stand-ins at the engines' places note that they ran.
TEST_P(TitleStreamBackupIntoAReadOnlyFolder, NamesTheFolderAndWhyBeforeAnyEngineRuns)
{
    app();
    QTemporaryDir work, out;
    useOutputFolder(out.path());
    const NXMediaNodePtr item = disc("DVDFullBackup.plist", GetParam().trimmed);
    ASSERT_TRUE(item);

    testsupport::PrivateMounts mounts;
    const QString ran = work.filePath(QStringLiteral("ran"));
    for (const char *engine : {"/usr/bin/mplayer", kFFmpeg, kTitleCopy})
        if (!mounts.replaceWithScript(enginePath(engine),
                                      QStringLiteral("echo \"$0\" >> '%1'\nexit 1\n").arg(ran).toUtf8(), work.path()))
            GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();
    ASSERT_TRUE(mounts.makeReadOnly(out.path())) << mounts.why().toStdString();

    EXPECT_NE(DNVideoConverterStart(item.get(), 1, nullptr, nullptr), 0);
    EXPECT_EQ(DNVideoConverterFailureReason().text(),
              QStringLiteral("the player dump engine failed: the output folder %1 cannot be written (Read-only file system)")
                  .arg(out.path()));
    EXPECT_FALSE(QFileInfo::exists(ran));
    EXPECT_EQ(entriesIn(out.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(BothForms, TitleStreamBackupIntoAReadOnlyFolder, ::testing::ValuesIn(kBackupRows),
                         [](const ::testing::TestParamInfo<BackupRow> &info) { return std::string(info.param.name); });

namespace {

// A DVD title's pass whose temporary folder lies on a disk too full for the copy of the title
// set's IFO it makes there (for the subtitles' colours, whether or not a subtitle is chosen).
struct FullTemporaryRow
{
    const char *name;
    const char *profile;
    bool trimmed;
};

void PrintTo(const FullTemporaryRow &row, std::ostream *out)
{
    *out << row.name;
}

const FullTemporaryRow kFullTemporaryRows[] = {
    {"MainTitleBackup", "DVDMainBackup.plist", false},
    {"H264", "iPhone5_H264.plist", false},
    {"H264Trim", "iPhone5_H264.plist", true},
};

class DVDTitleWithAFullTemporaryFolder : public ::testing::TestWithParam<FullTemporaryRow>
{
};

} // namespace

// The disc is sound and no subtitle is chosen: the reason is the temporary folder's full disk,
// with its figures, not the DVD.
TEST_P(DVDTitleWithAFullTemporaryFolder, SaysTheTemporaryFoldersDiskIsFull)
{
    app();
    const FullTemporaryRow &row = GetParam();
    testsupport::SmallFileSystem temporary(8 * 1024);
    ASSERT_TRUE(temporary.isValid());
    if (!temporary.isMounted())
        GTEST_SKIP() << "a small file system needs the right to mount here";
    QTemporaryDir out;
    useOutputFolder(out.path());
    const DNDVDNodePtr item = disc(row.profile, row.trimmed);
    ASSERT_TRUE(item);
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    DNTemporaryFolder::remove();
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));

    EXPECT_NE(DNVideoConverterStart(item.get(), 1, nullptr, nullptr), 0);
    const ConvertFailureReason reason = DNVideoConverterFailureReason();
    DNTemporaryFolder::remove();
    if (savedTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemporary);

    EXPECT_EQ(reason.kind(), ConvertFailureKind::DiskFull) << reason.text().toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^the disk of %1 ran out of space during the pass: the output needs "
                                                  "about [\\d.]+ \\S+ and the disk has [\\d.]+ \\S+ free$")
                                       .arg(QRegularExpression::escape(temporary.path())))
                    .match(reason.text())
                    .hasMatch())
        << reason.text().toStdString();
    EXPECT_EQ(entriesIn(out.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Roads, DVDTitleWithAFullTemporaryFolder, ::testing::ValuesIn(kFullTemporaryRows),
                         [](const ::testing::TestParamInfo<FullTemporaryRow> &info) { return std::string(info.param.name); });
