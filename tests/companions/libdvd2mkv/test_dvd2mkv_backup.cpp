#include "convert/engine/DNDVD2MKV.h"
#include "core/platform/DNBundle.h"
#include "support/discdamage.h"
#include "support/ffprobe.h"
#include "support/fixturecopy.h"
#include "support/libavgrab.h"
#include "support/soundendsdisc.h"
#include "support/paths.h"
#include "support/privatemounts.h"
#include "support/process.h"
#include "support/smallfs.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>

namespace {
std::atomic<int> startedNotices{0};
int countStarts(void *, int code)
{
    if (code == EncodeStateStarted)
        ++startedNotices;
    return 0;
}

int stopOnStart(void *, int code)
{
    if (code == EncodeStateStarted)
        DVD2MKV_Stop();
    return 0;
}

// The Matroska backup builder's words for title 2 of disc with both audio tracks and the
// subtitle, plus any extra words before "-o".
QStringList backupVectorOf(const QString &disc, const QString &output, const QStringList &extra = {})
{
    QStringList v{QStringLiteral("encoder"), QStringLiteral("-i"), disc,
                  QStringLiteral("-m"), QStringLiteral("-f"), QStringLiteral("mkv"), QStringLiteral("-e"),
                  QStringLiteral("ffmpeg4"), QStringLiteral("-b"), QStringLiteral("1500"), QStringLiteral("-E"),
                  QStringLiteral("copy:aac"), QStringLiteral("-t"), QStringLiteral("2"), QStringLiteral("-a"),
                  QStringLiteral("1,2"), QStringLiteral("-s"), QStringLiteral("1")};
    v << extra << QStringLiteral("-o") << output;
    return v;
}

// The same of the PAL disc.
QStringList backupVector(const QString &output, const QStringList &extra = {})
{
    return backupVectorOf(testsupport::fixturePath(QStringLiteral("dvd/pal")), output, extra);
}

int runBackup(const QStringList &words, int endpos, EngineStateCallback callback, EngineLogCallback log = nullptr)
{
    std::vector<QByteArray> storage;
    std::vector<char *> argv;
    for (const QString &w : words)
        storage.push_back(w.toUtf8());
    for (QByteArray &b : storage)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    if (DVD2MKV_Load(callback, nullptr) != 0)
        return -1000;
    DVD2MKV_SetLogCallback(log);
    const int result = DVD2MKV_Start(int(storage.size()), argv.data(), endpos);
    return result;
}

int streamsOfType(const QJsonObject &probe, const QString &type)
{
    int n = 0;
    for (const QJsonValue &s : probe.value(QStringLiteral("streams")).toArray())
        n += s.toObject().value(QStringLiteral("codec_type")).toString() == type;
    return n;
}

double durationOf(const QString &path)
{
    return testsupport::durationOf(testsupport::ffprobe(path));
}

// A 32x24 grey picture of the frame t seconds after path's first picture (a file may start its
// sound a little before it).
QByteArray smallFrame(const QString &path, double t)
{
    testsupport::PictureWords words;
    words.inputSeek = QString::number(testsupport::decodedSpan(path, QStringLiteral("v")).start + t);
    words.onFilesClock = true;
    words.filters = QStringLiteral("scale=32:24,format=gray");
    return testsupport::pictureGrabbed(path, words).value_or(QByteArray());
}

double difference(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size() || a.isEmpty())
        return 1e9;
    double sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        sum += std::abs(int(uchar(a[i])) - int(uchar(b[i])));
    return sum / double(a.size());
}

class MatroskaBackup : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        whole = new QTemporaryDir;
        startedNotices = 0;
        wholeResult = runBackup(backupVector(wholePath()), 0, countStarts);
        wholeProgress = DVD2MKV_Progress();
        wholeTime = DVD2MKV_Time();
        wholeScanSteps = DVD2MKV_ScanSteps();
        DVD2MKV_Unload();
    }
    static void TearDownTestSuite() { delete whole; }
    static QString wholePath() { return whole->filePath(QStringLiteral("pal_T2.mkv")); }

    static inline QTemporaryDir *whole = nullptr;
    static inline int wholeResult = -1, wholeProgress = 0, wholeTime = 0, wholeScanSteps = 0;
};

TEST_F(MatroskaBackup, KeepsTheVideoAndEveryAudioTrackOfTheTitle)
{
    ASSERT_EQ(wholeResult, 0);
    EXPECT_EQ(startedNotices.load(), 1);
    EXPECT_EQ(wholeProgress, 100);
    EXPECT_EQ(wholeTime, 10);
    // HandBrakeCLI's scan (its log lines, its ten previews) is seen as work before any output.
    EXPECT_GE(wholeScanSteps, 10);
    const QJsonObject probe = testsupport::ffprobe(wholePath());
    EXPECT_EQ(streamsOfType(probe, QStringLiteral("video")), 1);
    EXPECT_EQ(streamsOfType(probe, QStringLiteral("audio")), 2);
    EXPECT_NEAR(durationOf(wholePath()), 10.0, 0.6);
}

// HandBrakeCLI reads the title's copy, which names neither chapters nor languages: the backup has
// the disc's all the same (title 2: chapters at 0, 4.2 and 7.2 s; sound "en" and "fr", subtitle
// "en"), in Matroska's codes. Only the first sound track is shown by default, as HandBrakeCLI
// marks them; the subtitle, which the disc keeps off, is not.
TEST_F(MatroskaBackup, KeepsTheTitlesChaptersAndLanguages)
{
    ASSERT_EQ(wholeResult, 0);
    const QJsonObject probe = testsupport::ffprobe(wholePath());
    QStringList languages;
    for (const QJsonValue &stream : probe.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject s = stream.toObject();
        if (s.value(QStringLiteral("codec_type")).toString() != QLatin1String("video"))
            languages << s.value(QStringLiteral("codec_type")).toString() + QLatin1Char(' ')
                    + s.value(QStringLiteral("tags")).toObject().value(QStringLiteral("language")).toString()
                    + (s.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("default")).toInt()
                           ? QStringLiteral(" default")
                           : QString());
    }
    EXPECT_EQ(languages.join(QStringLiteral(", ")).toStdString(), "audio eng default, audio fre, subtitle eng");
    std::vector<double> starts;
    for (const QJsonValue &chapter : probe.value(QStringLiteral("chapters")).toArray())
        starts.push_back(chapter.toObject().value(QStringLiteral("start_time")).toString().toDouble());
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0], 0.0, 0.05);
    EXPECT_NEAR(starts[1], 4.2, 0.05);
    EXPECT_NEAR(starts[2], 7.2, 0.05);
}

// The subtitle keeps the title set's colours (the disc's white text is its first), not those
// HandBrakeCLI gives a program stream's sub-pictures (black first, then orange).
TEST_F(MatroskaBackup, KeepsTheSubtitlesColours)
{
    ASSERT_EQ(wholeResult, 0);
    QFile file(wholePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf("palette: ");
    ASSERT_GE(at, 0);
    const QByteArray first = bytes.mid(at + 9, 6);
    bool read = false;
    const uint colour = first.toUInt(&read, 16);
    ASSERT_TRUE(read) << first.toStdString();
    for (const int shift : {16, 8, 0})
        EXPECT_GE((colour >> shift) & 0xff, 0xf0u) << first.toStdString();
}

TEST_F(MatroskaBackup, ATrimmedBackupStartsAtTheTrimStartAndLastsTheTrimLength)
{
    ASSERT_EQ(wholeResult, 0);
    QTemporaryDir out;
    const QString trimmed = out.filePath(QStringLiteral("pal_T2 (1).mkv"));
    ASSERT_EQ(runBackup(backupVector(trimmed, {QStringLiteral("--start-at"), QStringLiteral("duration:4")}), 3,
                        countStarts), 0);
    EXPECT_EQ(DVD2MKV_Time(), 3);
    DVD2MKV_Unload();
    EXPECT_NEAR(durationOf(trimmed), 3.0, 0.6);
    EXPECT_EQ(streamsOfType(testsupport::ffprobe(trimmed), QStringLiteral("audio")), 2);

    // The picture moves: the trimmed file's first second matches the whole title's fifth,
    // not its first.
    const QByteArray start = smallFrame(trimmed, 0.5);
    const double sameMoment = difference(start, smallFrame(wholePath(), 4.5));
    const double titleStart = difference(start, smallFrame(wholePath(), 0.5));
    EXPECT_LT(sameMoment * 3, titleStart) << sameMoment << " vs " << titleStart;
}

TEST(MatroskaBackupStop, AStoppedBackupFails)
{
    QTemporaryDir out;
    EXPECT_NE(runBackup(backupVector(out.filePath(QStringLiteral("x.mkv"))), 0, stopOnStart), 0);
    EXPECT_EQ(DVD2MKV_Unload(), 0);
}

// The folder $TMPDIR names for a running HandBrakeCLI, read from its environment; empty when none
// runs.
QString engineTemporaryFolder()
{
    for (const qint64 pid : testsupport::descendantProcesses(QStringLiteral("HandBrakeCLI"))) {
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environment.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &entry : environment.readAll().split('\0'))
            if (entry.startsWith("TMPDIR="))
                return QFile::decodeName(entry.mid(7));
    }
    return {};
}

// HandBrakeCLI keeps its "hb.<pid>" folder in a temporary folder of the pass's own, which goes
// with the pass: nothing is left in $TMPDIR after a backup, whole or stopped.
TEST(MatroskaBackupTemporaryFolder, GoesWithThePass)
{
    QTemporaryDir out;
    QTemporaryDir temporary;
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    std::atomic<bool> done{false};
    QString seen;
    std::thread watch([&] {
        while (!done && seen.isEmpty()) {
            seen = engineTemporaryFolder();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    EXPECT_EQ(runBackup(backupVector(out.filePath(QStringLiteral("x.mkv"))), 0, countStarts), 0);
    done = true;
    watch.join();
    DVD2MKV_Unload();
    EXPECT_TRUE(seen.startsWith(temporary.path() + QStringLiteral("/dvd2mkv-"))) << seen.toStdString();
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
    EXPECT_NE(runBackup(backupVector(out.filePath(QStringLiteral("y.mkv"))), 0, stopOnStart), 0);
    DVD2MKV_Unload();
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
    qputenv("TMPDIR", saved);
}

std::mutex loggedLock;
QStringList logged;
void keepLoggedLine(const char *line)
{
    std::lock_guard<std::mutex> lock(loggedLock);
    logged << QString::fromUtf8(line);
}

struct FailedJob
{
    const char *name;
    // The backup builder's words; out is a folder of the test's own.
    std::function<QStringList(const QString &out)> vector;
    const char *lastLine;   // how the log's last line starts, "OUT" for the test's folder
};

void PrintTo(const FailedJob &job, std::ostream *out)
{
    *out << job.name;
}

class MatroskaBackupFailure : public testing::TestWithParam<FailedJob>
{
};

// A job that cannot be done tells why through the log callback, before HandBrakeCLI encodes
// anything: a title the disc does not have is told by the title's reader, a folder that takes no
// file before the title is read.
TEST_P(MatroskaBackupFailure, TellsWhyInItsLastLogLine)
{
    QTemporaryDir out;
    {
        std::lock_guard<std::mutex> lock(loggedLock);
        logged.clear();
    }
    EXPECT_GT(runBackup(GetParam().vector(out.path()), 0, countStarts, keepLoggedLine), 0);
    DVD2MKV_Unload();
    std::lock_guard<std::mutex> lock(loggedLock);
    ASSERT_FALSE(logged.isEmpty());
    const QString expected = QString::fromUtf8(GetParam().lastLine).replace(QStringLiteral("OUT"), out.path());
    EXPECT_TRUE(logged.last().startsWith(expected)) << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

const FailedJob kFailedJobs[] = {
    {"TitlePastTheDiscsTitles",
     [](const QString &out) {
         QStringList v = backupVector(out + QStringLiteral("/x.mkv"));
         v[v.indexOf(QStringLiteral("-t")) + 1] = QStringLiteral("9");
         return v;
     },
     "title 9 cannot be read from the DVD "},
    {"OutputFolderItCannotWrite",
     [](const QString &out) { return backupVector(out + QStringLiteral("/missing/x.mkv")); },
     "the output folder OUT/missing cannot be written (No such file or directory)"},
};

INSTANTIATE_TEST_SUITE_P(BeforeTheEncoding, MatroskaBackupFailure, testing::ValuesIn(kFailedJobs),
                         [](const testing::TestParamInfo<FailedJob> &info) { return std::string(info.param.name); });

// A job HandBrakeCLI fails tells why through the log callback: HandBrakeCLI's own last error
// line, then the status it ended with. A stand-in at HandBrakeCLI's place (in mounts of this test's
// own) fails as HandBrakeCLI does on an output it cannot open.
TEST(MatroskaBackupHandBrakeFailure, LogsHandBrakesLastErrorLineThenItsStatus)
{
    QTemporaryDir work, out;
    testsupport::PrivateMounts mounts;
    const char *errorLine = "ERROR: avio_open2 failed, errno -30: Could not write to indicated output file.";
    if (!mounts.replaceWithScript(QStringLiteral("/usr/bin/HandBrakeCLI"),
                                  QStringLiteral("echo 'Encode failed (error 0).' >&2\necho '%1' >&2\nexit 3\n")
                                      .arg(QString::fromLatin1(errorLine))
                                      .toUtf8(),
                                  work.path()))
        GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();
    {
        std::lock_guard<std::mutex> lock(loggedLock);
        logged.clear();
    }
    EXPECT_EQ(runBackup(backupVector(out.filePath(QStringLiteral("x.mkv"))), 0, countStarts, keepLoggedLine), 3);
    DVD2MKV_Unload();
    std::lock_guard<std::mutex> lock(loggedLock);
    ASSERT_GE(logged.size(), 2);
    EXPECT_TRUE(logged.last().startsWith(QStringLiteral("dvd2mkv: HandBrakeCLI failed with status 3")))
        << logged.last().toStdString();
    EXPECT_TRUE(logged.at(logged.size() - 2).endsWith(QString::fromLatin1(errorLine)))
        << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

// Every write of the pass that finds the temporary disk full is told as that full disk: here
// HandBrakeCLI (a stand-in) ends well after its file filled the disk, and the chapters file written
// after it finds no room. Nothing is left there.
TEST(MatroskaBackupFullDisk, TheChaptersWrittenToAFullDiskTellTheFullDisk)
{
    QTemporaryDir work, out;
    testsupport::PrivateMounts mounts;
    if (!mounts.replaceWithScript(QStringLiteral("/usr/bin/HandBrakeCLI"),
                                  "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=\"$2\"; shift; done\n"
                                  "echo file > \"$out\"\n"
                                  "head -c 1000000000 /dev/zero > \"$TMPDIR/filler\" 2>/dev/null\n"
                                  "exit 0\n",
                                  work.path()))
        GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();
    const testsupport::SmallFileSystem disk(48 << 20);
    ASSERT_TRUE(disk.isValid());
    if (!disk.isMounted())
        GTEST_SKIP() << "a small file system needs the right to mount here";
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk.path()));
    {
        std::lock_guard<std::mutex> lock(loggedLock);
        logged.clear();
    }
    EXPECT_NE(runBackup(backupVector(out.filePath(QStringLiteral("x.mkv"))), 0, countStarts, keepLoggedLine), 0);
    DVD2MKV_Unload();
    qputenv("TMPDIR", saved);
    std::lock_guard<std::mutex> lock(loggedLock);
    ASSERT_FALSE(logged.isEmpty());
    EXPECT_EQ(logged.last().toStdString(), "dvd2mkv: the disk of the temporary folder " + disk.path().toStdString()
                                               + " is full")
        << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QDir(disk.path()).isEmpty());
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST(MatroskaBackupLibrary, AMissingLibraryFailsThePassNotTheProgram)
{
    QTemporaryDir empty;
    DNBundle::setPrefixOverride(empty.path());
    EXPECT_EQ(DVD2MKV_Load(countStarts, nullptr), -1);
    char word[] = "encoder";
    char *argv[] = {word, nullptr};
    EXPECT_EQ(DVD2MKV_Start(1, argv, 0), -1);
    EXPECT_EQ(DVD2MKV_Stop(), -1);
    EXPECT_EQ(DVD2MKV_Unload(), 0);
    EXPECT_EQ(DVD2MKV_Unload(), -1);
    EXPECT_EQ(DVD2MKV_Progress(), 0);
    DNBundle::setPrefixOverride(QString());
}
} // namespace

namespace {

// The tracks, languages, chapters and length of a backup, as one line each.
QStringList backupShape(const QString &path)
{
    const QJsonObject probe = testsupport::ffprobe(path);
    QStringList shape;
    for (const QJsonValue &stream : probe.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject s = stream.toObject();
        shape << s.value(QStringLiteral("codec_type")).toString() + QLatin1Char(' ')
                + s.value(QStringLiteral("codec_name")).toString() + QLatin1Char(' ')
                + s.value(QStringLiteral("tags")).toObject().value(QStringLiteral("language")).toString();
    }
    for (const QJsonValue &chapter : probe.value(QStringLiteral("chapters")).toArray())
        shape << QStringLiteral("chapter at %1")
                     .arg(chapter.toObject().value(QStringLiteral("start_time")).toString().toDouble(), 0, 'f', 1);
    shape << QStringLiteral("%1 s").arg(durationOf(path), 0, 'f', 0);
    return shape;
}

// The bytes of sound track track (from 0) of path as ffmpeg copies them out, unchanged, into an
// AC-3 file in folder; empty when they cannot be had.
QByteArray ac3BytesOf(const QString &path, int track, const QString &folder)
{
    const QString file = folder + QStringLiteral("/track%1.ac3").arg(track);
    const testsupport::ProcessResult copied = testsupport::runProcess(
        QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                   QStringLiteral("-y"), QStringLiteral("-i"), path, QStringLiteral("-map"),
                                   QStringLiteral("0:a:%1").arg(track), QStringLiteral("-c"), QStringLiteral("copy"),
                                   QStringLiteral("-f"), QStringLiteral("ac3"), file});
    QFile out(file);
    return copied.exitCode == 0 && out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// Whether the last backup's log says that the title was read through its copy, not the disc; the
// log is emptied.
bool readThroughItsCopy(int title)
{
    const QString copyRoadLine = QStringLiteral("dvd2mkv: title %1 is read through its copy").arg(title);
    std::lock_guard<std::mutex> lock(loggedLock);
    const bool throughCopy = std::any_of(logged.begin(), logged.end(),
                                         [&](const QString &line) { return line.startsWith(copyRoadLine); });
    logged.clear();
    return throughCopy;
}

} // namespace

// A whole title that its records tell whole (title 2 of the NTSC disc: two AC-3 tracks, "en" and
// "fr") is backed up by HandBrakeCLI reading the disc, its file the backup as it stands (the copy
// read beside it finds nothing a reader of the records would get wrong); the same title on a copy
// of the disc whose title set's IFO and backup differ (a reader may take either) is read through
// its copy. The two backups are alike: every track with its language, the chapters and the length.
TEST(MatroskaBackupRoads, AStraightTitleFromTheDiscAndACrookedOneThroughItsCopyComeOutAlike)
{
    QTemporaryDir work, out;
    const QString crooked = testsupport::copyFixture(QStringLiteral("dvd/ntsc"), work.path());
    ASSERT_FALSE(crooked.isEmpty());
    ASSERT_TRUE(testsupport::editTitleSetIfoOnly(crooked, testsupport::sendTitle3ToChain2));
    QStringList shapes[2];
    const QString discs[2] = {testsupport::fixturePath(QStringLiteral("dvd/ntsc")), crooked};
    for (int i = 0; i < 2; ++i) {
        readThroughItsCopy(2);
        const QString output = out.filePath(QStringLiteral("ntsc_T2_%1.mkv").arg(i));
        EXPECT_EQ(runBackup(backupVectorOf(discs[i], output), 0, countStarts, keepLoggedLine), 0);
        DVD2MKV_Unload();
        EXPECT_EQ(readThroughItsCopy(2), i == 1);
        shapes[i] = backupShape(output);
    }
    EXPECT_EQ(shapes[0].join(QStringLiteral(", ")).toStdString(),
              "video mpeg4 , audio ac3 eng, audio ac3 fre, subtitle dvd_subtitle eng, chapter at 0.0, chapter at 4.2, chapter at 7.2, 10 s");
    EXPECT_EQ(shapes[1], shapes[0]);
    // HandBrakeCLI's file of the disc is the backup: each AC-3 track is the disc's own frames, the
    // title's part of its track, unchanged (10 s at 192 kb/s), channels and rate with them.
    const QString disc = discs[0] + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    for (int track = 0; track < 2; ++track) {
        const QByteArray backup = ac3BytesOf(out.filePath(QStringLiteral("ntsc_T2_0.mkv")), track, work.path());
        EXPECT_GE(backup.size(), 10 * 192000 / 8 * 98 / 100) << track;
        EXPECT_TRUE(ac3BytesOf(disc, track, work.path()).contains(backup)) << track;
    }
}

// A title straight by its records whose sound falls silent for a cell: only the copy, reading
// every pack, finds the silence, after HandBrakeCLI has started on the disc. HandBrakeCLI stops
// reading the disc where the sound stops (its pictures ended at 12 s of 18), so its run is given
// up and the title read through its copy. The same title with every cell sounding is the disc's.
// Both keep every picture.
TEST(MatroskaBackupRoads, ATitleWhoseSoundFallsSilentInACellIsReadThroughItsCopy)
{
    QTemporaryDir work, out;
    const QString authored =
        testsupport::authorSilentCellsDisc(work.path(), 6.0, {{true, false, true}, {true, true, true}});
    ASSERT_TRUE(authored.isEmpty()) << authored.toStdString();
    for (const int title : {1, 2}) {
        const QString output = out.filePath(QStringLiteral("silent_T%1.mkv").arg(title));
        readThroughItsCopy(title);
        const QStringList words{QStringLiteral("encoder"), QStringLiteral("-i"), work.path(), QStringLiteral("-m"),
                                QStringLiteral("-f"), QStringLiteral("mkv"), QStringLiteral("-e"),
                                QStringLiteral("ffmpeg4"), QStringLiteral("-b"), QStringLiteral("1500"),
                                QStringLiteral("-E"), QStringLiteral("copy:aac"), QStringLiteral("-t"),
                                QString::number(title), QStringLiteral("-a"), QStringLiteral("1"),
                                QStringLiteral("-o"), output};
        EXPECT_EQ(runBackup(words, 0, countStarts, keepLoggedLine), 0) << title;
        DVD2MKV_Unload();
        EXPECT_EQ(readThroughItsCopy(title), title == 1);
        EXPECT_EQ(testsupport::pictureCount(output), 450) << title;
    }
}

// A backup of some of a title's tracks ("-a 2": the French one alone) read through the title's
// copy holds that track: its language and the disc's own frames of it, not the first track's.
TEST(MatroskaBackupRoads, ATrackOfTheTitleAloneThroughItsCopyIsThatTrack)
{
    QTemporaryDir work, out;
    const QString crooked = testsupport::copyFixture(QStringLiteral("dvd/ntsc"), work.path());
    ASSERT_FALSE(crooked.isEmpty());
    ASSERT_TRUE(testsupport::editTitleSetIfoOnly(crooked, testsupport::sendTitle3ToChain2));
    const QString output = out.filePath(QStringLiteral("ntsc_T2.mkv"));
    QStringList words = backupVectorOf(crooked, output);
    words[words.indexOf(QStringLiteral("-a")) + 1] = QStringLiteral("2");
    readThroughItsCopy(2);
    EXPECT_EQ(runBackup(words, 0, countStarts, keepLoggedLine), 0);
    DVD2MKV_Unload();
    EXPECT_TRUE(readThroughItsCopy(2));
    EXPECT_EQ(backupShape(output).mid(0, 3).join(QStringLiteral(", ")).toStdString(),
              "video mpeg4 , audio ac3 fre, subtitle dvd_subtitle eng");
    const QString disc = testsupport::fixturePath(QStringLiteral("dvd/ntsc")) + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    const QByteArray backup = ac3BytesOf(output, 0, work.path());
    EXPECT_GE(backup.size(), 10 * 192000 / 8 * 98 / 100);
    EXPECT_TRUE(ac3BytesOf(disc, 1, work.path()).contains(backup));
    EXPECT_FALSE(ac3BytesOf(disc, 0, work.path()).contains(backup));
}
