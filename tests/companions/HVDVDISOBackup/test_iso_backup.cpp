#include "convert/engine/DNISOBackUpCore.h"
#include "core/platform/DNBundle.h"
#include "core/platform/DNTemporaryFolder.h"
#include "enginekit/ProcessIdentity.h"
#include "support/dvdimage.h"
#include "support/fixturecopy.h"
#include "support/paths.h"
#include "support/privatemounts.h"
#include "support/process.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <string>

#include <sys/stat.h>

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
        ISOBackup_Stop();
    return 0;
}

// A pass of the backup, as the driver runs it; stopFirst asks for a stop once the pass has begun,
// before the tool starts (the driver readies the engine, then starts it).
int runBackup(const QString &source, const QString &image, int seconds, EngineStateCallback callback,
              bool stopFirst = false)
{
    const QByteArray s = source.toUtf8(), o = image.toUtf8();
    char iso[] = "iso";
    char *argv[] = {const_cast<char *>(s.constData()), const_cast<char *>(o.constData()), iso};
    ISOBackup_SetCallback(callback, nullptr);
    if (stopFirst)
        ISOBackup_Stop();
    const int result = ISOBackup_Start(3, argv, seconds);
    ISOBackup_ClearCallback();
    return result;
}

// Nothing but the finished image may be left beside it.
QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct SourceCase
{
    const char *name;
    const char *source;   // relative to the fixtures
    const char *label;
    const char *files;    // the source's VIDEO_TS folder, relative to the fixtures
};

class ISOBackup : public testing::TestWithParam<SourceCase>
{
};

TEST_P(ISOBackup, MakesAnImageWithEveryTitleOfTheSource)
{
    const SourceCase &c = GetParam();
    QTemporaryDir out;
    const QString image = out.filePath(QStringLiteral("backup.iso"));
    startedNotices = 0;
    ASSERT_EQ(runBackup(testsupport::fixturePath(QString::fromLatin1(c.source)), image, 10, countStarts), 0);
    EXPECT_EQ(startedNotices.load(), 1);
    EXPECT_EQ(ISOBackup_Progress(), 100);
    EXPECT_EQ(ISOBackup_Time(), 10);
    EXPECT_EQ(leftovers(out.path()), QStringList{QStringLiteral("backup.iso")});

    const testsupport::DiscListing disc = testsupport::listDisc(image);
    EXPECT_EQ(disc.label, QString::fromLatin1(c.label));
    ASSERT_EQ(disc.lengths.size(), 3u);
    const double authored[] = {6, 10, 4};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(disc.lengths[size_t(i)], authored[i], 0.5) << "title " << i + 1;
    // The disc's data itself, not only the IFO files that tell the titles' lengths, and nothing
    // but the disc: no file of the program's beside its folders.
    const QString files = testsupport::fixturePath(QString::fromLatin1(c.files));
    EXPECT_EQ(testsupport::videoFilesNotIn(image, files), QStringList());
    EXPECT_EQ(testsupport::imageTree(image).join(QLatin1Char(' ')).toStdString(),
              testsupport::discTree(files).join(QLatin1Char(' ')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Sources, ISOBackup,
                         testing::Values(SourceCase{"folder", "dvd/ntsc/VIDEO_TS", "NTSC", "dvd/ntsc/VIDEO_TS"},
                                         SourceCase{"folder_parent", "dvd/ntsc/", "NTSC", "dvd/ntsc/VIDEO_TS"},
                                         SourceCase{"image", "dvd/pal.iso", "TALVANE_PAL", "dvd/pal/VIDEO_TS"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The image is written under a hidden name made from the output's; an output name as long as a
// file system takes still gets its image, the hidden name cut at a character boundary.
TEST(ISOBackup, AnOutputNameAsLongAsAFileSystemTakesGetsItsImage)
{
    QTemporaryDir out;
    QString name = QString(60, QChar(0x30c7));
    name += QString(255 - 4 - name.toUtf8().size(), QLatin1Char('b')) + QStringLiteral(".iso");
    ASSERT_EQ(name.toUtf8().size(), 255);
    ASSERT_EQ(runBackup(testsupport::fixturePath(QStringLiteral("dvd/ntsc")), out.filePath(name), 10, countStarts), 0);
    EXPECT_EQ(leftovers(out.path()), QStringList{name});
}

// The image is made as any new file is: the user's umask says who may read it (a group that
// shares its files gets it writable, as every other output).
TEST(ISOBackup, TheImageTakesTheModeTheUmaskGivesANewFile)
{
    QTemporaryDir out;
    const QString image = out.filePath(QStringLiteral("Disc.iso"));
    const mode_t before = ::umask(002);
    const int result = runBackup(testsupport::fixturePath(QStringLiteral("dvd/ntsc")), image, 10, countStarts);
    ::umask(before);
    ASSERT_EQ(result, 0);
    struct stat made {};
    ASSERT_EQ(::stat(QFile::encodeName(image).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 07777, mode_t(0664)) << std::oct << (made.st_mode & 07777);
}

TEST(ISOBackupFailures, AnUnreadableSourceFailsAndLeavesNothing)
{
    QTemporaryDir notADisc, out;
    EXPECT_NE(runBackup(notADisc.path(), out.filePath(QStringLiteral("x.iso")), 10, countStarts), 0);
    EXPECT_TRUE(leftovers(out.path()).isEmpty());
    // A folder that does not exist for the output.
    EXPECT_NE(runBackup(testsupport::fixturePath(QStringLiteral("dvd/ntsc")),
                        out.filePath(QStringLiteral("missing/x.iso")), 10, countStarts), 0);
    EXPECT_TRUE(leftovers(out.path()).isEmpty());
}

TEST(ISOBackupFailures, AnEncryptedDiscIsRefusedRatherThanCopiedUnplayable)
{
    QTemporaryDir work, out;
    const QString disc = testsupport::copyFixture(QStringLiteral("dvd/pal"), work.path());
    ASSERT_FALSE(disc.isEmpty());
    // Mark one video pack as CSS-scrambled, as a pressed disc's packs are.
    QFile vob(disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
    ASSERT_TRUE(vob.open(QIODevice::ReadWrite));
    bool marked = false;
    for (qint64 block = 0; !marked && vob.seek(block * 2048); ++block) {
        QByteArray pack = vob.read(0x15);
        if (pack.size() < 0x15)
            break;
        if (pack.mid(0x0E, 4) == QByteArray("\x00\x00\x01\xE0", 4)) {
            pack[0x14] = char(pack[0x14] | 0x10);
            vob.seek(block * 2048);
            vob.write(pack);
            marked = true;
        }
    }
    vob.close();
    ASSERT_TRUE(marked);
    EXPECT_NE(runBackup(disc, out.filePath(QStringLiteral("x.iso")), 10, countStarts), 0);
    EXPECT_TRUE(leftovers(out.path()).isEmpty());
}

// Copies whose data the IFO files do not account for: the tool names what is missing and makes
// no image (an image maker would fill the gap with bytes that were never on the disc). A disc
// without backup IFOs is whole: the copy carries its IFOs twice.
TEST(ISOBackupFailures, ADamagedSourceNamesWhatIsMissingAndMakesNoImage)
{
    const auto cut = [](const QString &path, qint64 size) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.resize(size < 0 ? file.size() + size : size);
    };
    // The title's sectors as this machine authored them: the encoder's threads follow its
    // processors, and the title's size a sector or so with them.
    const qint64 sectors =
        QFileInfo(testsupport::fixturePath(QStringLiteral("dvd/ntsc/VIDEO_TS/VTS_01_1.VOB"))).size() / 2048;
    const std::string ofSectors = " of the " + std::to_string(sectors) + " sectors";
    const std::string missing = QString::number((sectors - 437) * 2048 / 1e6, 'f', 1).toStdString();
    struct Damage
    {
        const char *fixture;
        std::function<bool(const QString &)> apply;
        std::string named;   // empty: the copy is whole
    } damages[] = {
        {"dvd/ntsc", [](const QString &d) { return QFile::remove(d + "/VIDEO_TS/VTS_01_1.VOB"); },
         "VTS_01_1.VOB is missing or empty"},
        {"dvd/ntsc", [&](const QString &d) { return cut(d + "/VIDEO_TS/VTS_01_1.VOB", 0); }, "VTS_01_1.VOB is missing or empty"},
        {"dvd/ntsc", [&](const QString &d) { return cut(d + "/VIDEO_TS/VTS_01_1.VOB", 437 * 2048); },
         "VTS_01_1.VOB holds 437" + ofSectors + " its IFO gives: " + missing + " MB are missing"},
        {"dvd/ntsc", [&](const QString &d) { return cut(d + "/VIDEO_TS/VTS_01_1.VOB", -2048); },
         "VTS_01_1.VOB holds " + std::to_string(sectors - 1) + ofSectors},
        {"dvd/ntsc",
         [&](const QString &d) { return cut(d + "/VIDEO_TS/VTS_01_0.IFO", 4096) && cut(d + "/VIDEO_TS/VTS_01_0.BUP", 4096); },
         "VTS_01_0.IFO (4096 bytes) and its backup VTS_01_0.BUP (4096 bytes) are damaged or cut short"},
        {"dvd/ntsc", [&](const QString &d) { return cut(d + "/VIDEO_TS/VTS_01_0.IFO", 4096); },
         "VTS_01_0.IFO holds 4096 of the 12288 bytes its header gives"},
        {"dvd/ntsc", [&](const QString &d) { return cut(d + "/VIDEO_TS/VIDEO_TS.BUP", 2048); },
         "VIDEO_TS.BUP holds 2048 of the 6144 bytes"},
        {"dvd/ntsc.iso", [&](const QString &d) { return cut(d, -500 * 2048); }, "VTS_01_0.BUP cannot be read to its end"},
        {"dvd/ntsc",
         [](const QString &d) {
             return QFile::remove(d + "/VIDEO_TS/VIDEO_TS.BUP") && QFile::remove(d + "/VIDEO_TS/VTS_01_0.BUP");
         },
         ""},
    };
    const QString tool = DNBundle::pathForCompanion(QStringLiteral("HVDVDISOBackup"));
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.named);
        QTemporaryDir work, out;
        const QString disc = testsupport::copyFixture(QString::fromLatin1(damage.fixture), work.path());
        ASSERT_TRUE(damage.apply(disc));
        const QString image = out.filePath(QStringLiteral("x.iso"));
        const auto run = testsupport::runProcess(tool, {disc, image, QStringLiteral("iso")});
        if (!damage.named.empty()) {
            EXPECT_NE(run.exitCode, 0);
            EXPECT_TRUE(run.output.contains(QByteArray("the DVD's data is damaged: ") + damage.named.c_str()))
                << run.output.toStdString();
            EXPECT_TRUE(leftovers(out.path()).isEmpty());
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
            EXPECT_EQ(testsupport::listDisc(image).lengths.size(), 3u);
        }
    }
}

TEST(ISOBackupFailures, AStoppedBackupFailsAndLeavesNoPartialFiles)
{
    QTemporaryDir out;
    EXPECT_NE(runBackup(testsupport::fixturePath(QStringLiteral("dvd/pal")), out.filePath(QStringLiteral("x.iso")),
                        10, stopOnStart), 0);
    for (const QString &name : leftovers(out.path()))
        EXPECT_EQ(name, QStringLiteral("x.iso")) << "partial file left: " << qPrintable(name);
}

// A stop that comes after the pass began but before the tool started ends the tool at its start:
// nothing is made. The next pass is not stopped by it.
TEST(ISOBackupFailures, AStopBeforeTheToolStartsEndsIt)
{
    QTemporaryDir out;
    const QString disc = testsupport::fixturePath(QStringLiteral("dvd/pal"));
    const QString image = out.filePath(QStringLiteral("x.iso"));
    EXPECT_NE(runBackup(disc, image, 10, countStarts, true), 0);
    EXPECT_EQ(leftovers(out.path()), QStringList());
    EXPECT_EQ(runBackup(disc, image, 10, countStarts), 0);
    EXPECT_EQ(leftovers(out.path()), QStringList{QStringLiteral("x.iso")});
}

// Killed while it works, the tool leaves its staging folder behind, marked as its own beside the
// disc's folders (never among them, so no image holds the mark): the program's next start
// removes it. The image maker is a stand-in that never ends, so the tool is killed mid-way.
TEST(ISOBackupFailures, AKilledBackupsStagingFolderIsRemovedAtTheNextStart)
{
    QTemporaryDir temporary, work, out;
    testsupport::PrivateMounts mounts;
    if (!mounts.replaceWithScript(QStringLiteral("/usr/bin/genisoimage"), "exec sleep 600\n", work.path()))
        GTEST_SKIP() << "stand-ins need the right to mount: " << mounts.why().toStdString();
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    tool.setProcessEnvironment(environment);
    tool.start(DNBundle::pathForCompanion(QStringLiteral("HVDVDISOBackup")),
               {testsupport::fixturePath(QStringLiteral("dvd/ntsc")), out.filePath(QStringLiteral("x.iso")),
                QStringLiteral("iso")});
    ASSERT_TRUE(tool.waitForStarted());
    // The image maker runs once the disc is laid out.
    ASSERT_TRUE(testsupport::waitFor([] { return !testsupport::descendantProcesses(QStringLiteral("sleep")).isEmpty(); }));
    ::kill(pid_t(tool.processId()), SIGKILL);
    ASSERT_TRUE(tool.waitForFinished());

    const QStringList left = QDir(temporary.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(left.size(), 1) << left.join(QLatin1Char(' ')).toStdString();
    const QString staging = temporary.filePath(left.first());
    EXPECT_FALSE(ProcessIdentity::folderOwner(QFile::encodeName(staging).toStdString()).empty());
    // What the image is made of: the disc's two folders alone.
    EXPECT_EQ(QDir(staging + QStringLiteral("/disc")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("AUDIO_TS"), QStringLiteral("VIDEO_TS")}));

    const QByteArray savedTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    EXPECT_EQ(DNTemporaryFolder::removeStale(), 1);
    qputenv("TMPDIR", savedTemporary);
    EXPECT_FALSE(QFileInfo::exists(staging));
}

TEST(ISOBackupProgressReading, TakesLinesWhateverTheChunksAndComputesTheTime)
{
    DNISOBackUpCore &core = DNISOBackUpCore::shareBackupCore();
    core.resetForPass(600);
    for (const char *chunk : {"libdvdread: noise\n<3", "7% 1200 ", "3400>\n"})
        core.onOutput(chunk);
    EXPECT_EQ(core.progress(), 37);
    EXPECT_EQ(core.readSectors(), 1200);
    EXPECT_EQ(core.totalSectors(), 3400);
    EXPECT_EQ(core.backupTime(), 222);
    core.onOutput("not a progress line\n");
    EXPECT_EQ(core.progress(), 37);
}

TEST(ISOBackupImageCheck, TellsAnImageFromOtherFiles)
{
    EXPECT_TRUE(isReadableISOImage(testsupport::fixturePath(QStringLiteral("dvd/ntsc.iso"))));
    EXPECT_FALSE(isReadableISOImage(testsupport::fixturePath(QStringLiteral("media/clip.mp4"))));
    EXPECT_FALSE(isReadableISOImage(QString()));
}
} // namespace
