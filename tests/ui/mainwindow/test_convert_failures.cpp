// A batch in which conversions fail, converted with the real engines as a user runs it: the sheet
// ends with a message that names every item that failed and why (a damaged file or disc, damaged
// records of a disc, also where an engine then fails on them, a source cut short, alone or in a
// join, an engine that stopped answering, could not start, reached the file-size limit, or whose
// image maker or HandBrakeCLI said why, a title stream backup whose copy program, ffmpeg or player
// failed, each named, a full disk, a slideshow not made), the log says the run failed, and the
// other items are converted all the same.
#include "convert_run_support.h"

#include "../../convert/driver/UnfinishedOutputSupport.h"
#include "../slideshow/slideshow_editor_support.h"

#include "core/notify/DNNotificationCenter.h"
#include "dvd/file/DNFileGroupNode.h"

#include "support/discdamage.h"
#include "support/fixturecopy.h"
#include "support/privatemounts.h"
#include "support/rawnames.h"
#include "support/smallfs.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#include <optional>

#include <sys/resource.h>

namespace {

using namespace convertruntest;

// The alert the sheet leaves on the window when the batch ends with failures.
QMessageBox *failureAlert(const Batch &batch)
{
    QMessageBox *alert = nullptr;
    (void)QTest::qWaitFor([&] {
        alert = batch.ui.window->findChild<QMessageBox *>(QStringLiteral("convertFailedAlert"));
        return alert && alert->isVisible();
    }, 60000);
    return alert;
}

// A copy of a fixture in folder, so that the test may damage it once it is loaded.
QString copyOf(const QString &relative, const QString &folder)
{
    const QString copy = folder + QLatin1Char('/') + QFileInfo(relative).fileName();
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(testsupport::fixturePath(relative), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// A copy of a fixture in folder, added to the batch with the H.264 MP4 profile as the loader hands
// it over; damage() then overwrites it so that no engine can read it.
struct AddedCopy
{
    QString path;
    DNFileNodePtr node;

    AddedCopy(Batch &batch, const char *relative, const QString &folder)
        : path(copyOf(QString::fromLatin1(relative), folder))
    {
        node = batch.addFileAt(path, "Video_MP4_H264.plist");
    }
    void damage() const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        file.seek(0);
        file.write(QByteArray(size, '\x5A'));
    }
};

// The second of three files was damaged after it was added: the engine cannot read it. The batch
// goes on with the third, and the sheet ends naming the damaged one with the engine's own words.
TEST(ConvertFailures, AFailedItemIsNamedWithTheEnginesReason)
{
    Batch batch;
    QTemporaryDir sources;
    const DNFileNodePtr first = batch.addFile("fileroad/h264_aac.mp4", "Video_MP4_H264.plist");
    const AddedCopy damaged(batch, "fileroad/quadrants.mp4", sources.path());
    ASSERT_TRUE(damaged.node);
    const DNFileNodePtr third = batch.addFile("fileroad/fps50.mp4", "Video_MP4_H264.plist");
    ASSERT_TRUE(first && third);
    damaged.damage();
    const int finishedBefore = shelltest::logText().count(QStringLiteral("Video Encode Did Finished"));

    ASSERT_TRUE(batch.run());

    QMessageBox *alert = failureAlert(batch);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), QStringLiteral("These items could not be converted:"));
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
    const QStringList lines = alert->informativeText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1) << alert->informativeText().toStdString();
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("quadrants.mp4: ffmpeg of the AV encoder engine failed: ")))
        << lines.first().toStdString();
    // The engine's own words, not only its exit status.
    EXPECT_FALSE(lines.first().contains(QStringLiteral("status"))) << lines.first().toStdString();
    shelltest::saveWindowPicture(alert, QStringLiteral("ui_mainwindow"), QStringLiteral("convert_failed_alert"));

    // The other two were converted; the damaged one left nothing.
    EXPECT_TRUE(QFileInfo(first->outputName()).isFile());
    EXPECT_TRUE(QFileInfo(third->outputName()).isFile());
    EXPECT_EQ(filesIn(batch.out.path()).size(), 2);
    const QString log = shelltest::logText();
    EXPECT_EQ(log.count(QStringLiteral("Video Encode Did Finished")) - finishedBefore, 2);
    EXPECT_TRUE(log.contains(QStringLiteral("Video Encode Failed: ffmpeg of the AV encoder engine failed")));
    alert->buttons().first()->click();
}

// A copy of a fixture in folder under name, which the test may damage.
QString copyNamed(const char *relative, const QString &folder, const QString &name)
{
    const QString copy = folder + QLatin1Char('/') + name;
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(testsupport::fixturePath(QString::fromLatin1(relative)), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// A join of clipA.mp4 and clipB.mp4, then clipC.mkv: clipB was damaged after it was added, so the
// join fails (it does not even start its joining pass). clipC is converted all the same, and the
// sheet ends naming the join with its reason.
TEST(ConvertFailures, AJoinThatFailsDoesNotEndTheBatch)
{
    Batch batch;
    QTemporaryDir sources;
    const DNFileNodePtr clipA = batch.addFileAt(copyNamed("media/clip.mp4", sources.path(), QStringLiteral("clipA.mp4")),
                                                "Video_MP4_H264.plist");
    const QString clipBPath = copyNamed("media/clip.mp4", sources.path(), QStringLiteral("clipB.mp4"));
    const DNFileNodePtr clipB = batch.addFileAt(clipBPath, "Video_MP4_H264.plist");
    const DNFileNodePtr clipC = batch.addFileAt(copyNamed("media/clip.mkv", sources.path(), QStringLiteral("clipC.mkv")),
                                                "Video_MP4_H264.plist");
    ASSERT_TRUE(clipA && clipB && clipC);
    // As the list's merge command makes a group entry of the first two.
    batch.controller.mediaFiles->removeAll(clipA);
    batch.controller.mediaFiles->removeAll(clipB);
    const DNFileGroupNodePtr join = DNFileGroupNode::fileGroupNodeWithNodes({clipA, clipB});
    join->setProfile(clipA->profile());
    batch.controller.mediaFiles->insert(0, join);
    {
        QFile damaged(clipBPath);
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        damaged.write(QByteArray(damaged.size(), '\x5A'));
    }

    ASSERT_TRUE(batch.run());

    EXPECT_EQ(batch.startedSeen, 2);
    QMessageBox *alert = failureAlert(batch);
    ASSERT_TRUE(alert);
    const QStringList lines = alert->informativeText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1) << alert->informativeText().toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^clip[AB]\\.mp4: ffmpeg of the AV encoder engine failed: .+$")).match(lines.first()).hasMatch())
        << lines.first().toStdString();
    shelltest::saveWindowPicture(alert, QStringLiteral("ui_mainwindow"), QStringLiteral("convert_failed_join_then_file"));
    // The file after the join was converted whole; the join left nothing.
    ASSERT_TRUE(QFileInfo(clipC->outputName()).isFile()) << clipC->outputName().toStdString();
    EXPECT_NEAR(durationOf(testsupport::ffprobe(clipC->outputName())), 4.0, 0.5);
    EXPECT_EQ(filesIn(batch.out.path()), QStringList{QFileInfo(clipC->outputName()).fileName()});
    alert->buttons().first()->click();
}

// Titles 1, 2 and 3 of a disc whose first title set lost its data after the disc was loaded:
// titles 1 and 2 are refused for the damage before any engine runs, and title 3, in the other
// title set, is converted all the same. The sheet ends naming both refused titles, each with its
// reason.
TEST(ConvertFailures, TitlesRefusedForDamageDoNotDropTheTitlesAfterThem)
{
    Batch batch;
    QTemporaryDir work;
    const QString copy = testsupport::copyFixture(QStringLiteral("titlesets/pal"), work.path());
    ASSERT_FALSE(copy.isEmpty());
    const DNDVDNodePtr dvd = batch.addDiscAt(copy, "Video_Other_AVI_DIVX.plist", {0, 1, 2}, 2.0);
    ASSERT_TRUE(dvd);
    {
        QFile vob(copy + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
        ASSERT_TRUE(vob.open(QIODevice::ReadWrite));
        ASSERT_TRUE(vob.resize(vob.size() / 50));
    }

    ASSERT_TRUE(batch.run());

    EXPECT_EQ(batch.startedSeen, 3);
    QMessageBox *alert = failureAlert(batch);
    ASSERT_TRUE(alert);
    const QStringList lines = alert->informativeText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << alert->informativeText().toStdString();
    for (int title : {1, 2})
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^pal\\(%1\\): the DVD's data is damaged: .+$").arg(title))
                        .match(lines.at(title - 1))
                        .hasMatch())
            << lines.at(title - 1).toStdString();
    shelltest::saveWindowPicture(alert, QStringLiteral("ui_mainwindow"), QStringLiteral("convert_failed_titles_then_title"));
    const QString third = dvd->titleAt(2)->outputName();
    ASSERT_TRUE(QFileInfo(third).isFile()) << third.toStdString();
    EXPECT_NEAR(durationOf(testsupport::ffprobe(third)), 2.0, 0.5);
    EXPECT_EQ(filesIn(batch.out.path()), QStringList{QFileInfo(third).fileName()});
    alert->buttons().first()->click();
}

// An item refused before its engine runs (its file went after it was added), then one whose engine
// fails (its file was damaged): the batch ends telling that a conversion failed to start, the
// later failure clearing nothing, and names both.
TEST(ConvertFailures, AFailureToStartIsToldWhateverFailsAfterIt)
{
    Batch batch;
    QTemporaryDir sources;
    const AddedCopy gone(batch, "fileroad/h264_aac.mp4", sources.path());
    const AddedCopy damaged(batch, "fileroad/quadrants.mp4", sources.path());
    ASSERT_TRUE(gone.node && damaged.node);
    ASSERT_TRUE(QFile::remove(gone.path));
    damaged.damage();
    QList<QVariant> ended;
    const DNNotificationCenter::ObserverId watch = DNNotificationCenter::defaultCenter().addObserver(
        NXProgressController::progressDidEndNotificationName(), [&](const DNNotification &n) { ended.append(n.object); });

    ASSERT_TRUE(batch.run());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 60000));
    DNNotificationCenter::defaultCenter().removeObserver(watch);
    EXPECT_EQ(ended, QList<QVariant>{QVariant(1)});
    EXPECT_TRUE(batch.controller.progressController->startConvertFailed());
    QMessageBox *alert = failureAlert(batch);
    ASSERT_TRUE(alert);
    const QStringList lines = alert->informativeText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << alert->informativeText().toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("h264_aac.mp4: "))) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("quadrants.mp4: ffmpeg of the AV encoder engine failed: ")))
        << lines.at(1).toStdString();
    EXPECT_EQ(filesIn(batch.out.path()), QStringList());
    alert->buttons().first()->click();
}

// "Open the output folder when done" opens the folder after a batch that wrote a file, and not
// after one in which every item failed.
TEST(ConvertFailures, TheOutputFolderOpensOnlyWhenSomethingWasWritten)
{
    struct Case
    {
        const char *what;
        bool firstDamaged;
        bool opens;
    };
    const Case cases[] = {
        {"every item failed", true, false},
        {"one item written, one failed", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Batch batch;
        DNSetting::shareSetting().appSetting()->setIsOpenFolderWhenDone(true);
        shelltest::openedTargets().clear();
        QTemporaryDir sources;
        const AddedCopy first(batch, "fileroad/h264_aac.mp4", sources.path());
        const AddedCopy second(batch, "fileroad/quadrants.mp4", sources.path());
        ASSERT_TRUE(first.node && second.node);
        if (c.firstDamaged)
            first.damage();
        second.damage();

        ASSERT_TRUE(batch.run());
        QMessageBox *alert = failureAlert(batch);
        ASSERT_TRUE(alert);
        EXPECT_EQ(filesIn(batch.out.path()).size(), c.opens ? 1 : 0);
        EXPECT_EQ(shelltest::openedTargets(), c.opens ? QStringList{batch.out.path()} : QStringList());
        alert->buttons().first()->click();
        DNSetting::shareSetting().appSetting()->setIsOpenFolderWhenDone(false);
    }
}

// What one failure needs around it: an output folder on a small disk, an engine held once it
// runs (with a short stall limit), a folder for copies the test damages, the interface in a
// language of its own.
struct FailureSetting
{
    const char *name;
    qint64 diskBytes;        // 0: the batch's own output folder
    const char *heldEngine;  // "": none
    const char *language;    // "": English
    // Adds the failing item; work is a folder of the test's own.
    std::function<void(Batch &batch, const QString &work)> add;
    // The alert's one line; "DISK" stands for the small disk's folder, "OUT" for the output folder,
    // "WORK" for the test's own.
    const char *line;
    // Mounts the batch alone sees, made before it starts; false when they cannot be made here.
    bool (*mount)(testsupport::PrivateMounts &mounts, const QString &out, const QString &work) = nullptr;
    // The most bytes a file may hold (ulimit -f) while the batch runs, which its engines inherit;
    // 0: no limit of the test's own.
    rlim_t fileSizeLimit = 0;
    // The output folder is one whose name is not text, chosen as an open panel reads it (U+FFFD
    // for its bytes); "PARENT" in the line stands for the folder that holds it.
    bool outputNamedNotText = false;
};

void PrintTo(const FailureSetting &setting, std::ostream *out)
{
    *out << setting.name;
}

// The engine stall limit the settings give, short while the object lives when shorten is set.
class ShortStallLimit
{
public:
    explicit ShortStallLimit(bool shorten)
    {
        if (shorten)
            DNSetting::shareSetting().mainWindowSetting()->setEngineStallSeconds(2);
    }
    ~ShortStallLimit() { DNSetting::shareSetting().mainWindowSetting()->setEngineStallSeconds(m_saved); }

private:
    double m_saved = DNSetting::shareSetting().mainWindowSetting()->engineStallSeconds();
};

// A limit on the size of the files this process and the engines it starts write, while the
// object lives; none when bytes is 0.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_set = bytes > 0;
        if (m_set) {
            const rlimit limit{bytes, m_saved.rlim_max};
            EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
    }
    ~FileSizeLimit()
    {
        if (m_set)
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
    }

private:
    rlimit m_saved{};
    bool m_set = false;
};

// The interface's translation into language while the object lives.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const char *language)
    {
        if (!*language)
            return;
        EXPECT_TRUE(m_translator.load(DNBundle::pathForResource(QStringLiteral("translations/talvane_%1.qm")
                                                                    .arg(QString::fromLatin1(language)))));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~InterfaceLanguage() { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

// A copy of the NTSC disc with title 3 selected for profile, given damage once it is loaded.
void addDiscDamagedAfterLoading(Batch &batch, const QString &work, bool (*damage)(const QString &disc),
                                const char *profile)
{
    const QString copy = testsupport::copyFixture(QStringLiteral("dvd/ntsc"), work);
    ASSERT_FALSE(copy.isEmpty());
    ASSERT_TRUE(batch.addDiscAt(copy, profile, {2}, 0));
    ASSERT_TRUE(damage(copy));
}

// Title 3 loses the second half of its data.
bool cutTheTitleVobToHalf(const QString &disc)
{
    QFile vob(disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
    return vob.open(QIODevice::ReadWrite) && vob.resize(vob.size() / 2);
}

void addDiscCutAfterLoading(Batch &batch, const QString &work)
{
    addDiscDamagedAfterLoading(batch, work, cutTheTitleVobToHalf, "Video_Other_AVI_DIVX.plist");
}

// A copy of the NTSC disc given damage, with title 3 selected for profile.
void addDamagedDisc(Batch &batch, const QString &work, bool (*damage)(const QString &disc), const char *profile)
{
    const QString copy = testsupport::copyFixture(QStringLiteral("dvd/ntsc"), work);
    ASSERT_FALSE(copy.isEmpty());
    ASSERT_TRUE(damage(copy));
    ASSERT_TRUE(batch.addDiscAt(copy, profile, {2}, 0));
}

// A copy of a fixture file cut to its first percentKept percent, as a copy that stopped leaves it.
DNFileNodePtr addCutCopy(Batch &batch, const QString &work, const char *relative, int percentKept)
{
    const QString copy = testsupport::copyFixtureCutShort(QString::fromLatin1(relative), work, percentKept);
    EXPECT_FALSE(copy.isEmpty());
    return batch.addFileAt(copy, "Video_MP4_H264.plist");
}

// The file road's ffmpeg replaced by a stand-in that ends well after doing action to the output
// it is given (its last word, "$out"); "$work" is the test's folder, where the picture of a second
// with four seconds of sound, "short_picture.mp4", is made first.
bool ffmpegThatEndsWell(testsupport::PrivateMounts &mounts, const QString &work, const char *action)
{
    const QString made = work + QStringLiteral("/short_picture.mp4");
    if (testsupport::runProcess(QStringLiteral("ffmpeg"),
                                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                 QStringLiteral("-i"), QStringLiteral("testsrc=size=320x240:rate=25:duration=1"),
                                 QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                 QStringLiteral("sine=duration=4"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                                 QStringLiteral("-c:a"), QStringLiteral("aac"), made})
            .exitCode
        != 0)
        return false;
    return mounts.replaceWithScript(QStringLiteral("/usr/bin/ffmpeg"),
                                    QStringLiteral("work='%1'\nfor a in \"$@\"; do out=\"$a\"; done\n%2\nexit 0\n")
                                        .arg(work, QString::fromLatin1(action))
                                        .toUtf8(),
                                    work);
}

// The title copy program replaced by a stand-in that does action when it copies ("$work" is the
// test's folder); its facts of a title are the real program's.
bool titleCopyThatDoes(testsupport::PrivateMounts &mounts, const QString &work, const char *action)
{
    const QString copyProgram = DNBundle::pathForCompanion(QStringLiteral("HVDVDTitleCopy"));
    const QString realCopy = work + QStringLiteral("/HVDVDTitleCopy");
    if (!QFile::copy(copyProgram, realCopy))
        return false;
    return mounts.replaceWithScript(copyProgram,
                                    QStringLiteral("work='%1'\n[ \"$1\" = facts ] && exec \"$work/HVDVDTitleCopy\" \"$@\"\n%2\n")
                                        .arg(work, QString::fromLatin1(action))
                                        .toUtf8(),
                                    work);
}

// The file added with its first four seconds chosen.
void addFileTrimmedToFourSeconds(Batch &batch, const QString &)
{
    const DNFileNodePtr node = batch.addFile("fileroad/h264_aac.mp4", "Video_MP4_H264.plist");
    ASSERT_TRUE(node);
    node->setEnableTrimming(true);
    node->setTrimStartTime(0);
    node->setTrimEndTime(4);
}

class ConvertFailure : public ::testing::TestWithParam<FailureSetting>
{
};

// The batch ends with the sheet's message naming the item with the pass's own reason, in the
// interface's language where the words are ours, and leaves nothing in the output folder.
TEST_P(ConvertFailure, EndsWithItsReasonInTheSheet)
{
    const FailureSetting &setting = GetParam();
    shelltest::app();
    std::unique_ptr<testsupport::SmallFileSystem> disk;
    if (setting.diskBytes > 0) {
        disk = std::make_unique<testsupport::SmallFileSystem>(setting.diskBytes);
        if (!disk->isMounted())
            GTEST_SKIP() << "a small file system needs the right to mount here";
    }
    const ShortStallLimit stallLimit(*setting.heldEngine != '\0');
    std::optional<FileSizeLimit> fileSizeLimit;
    const InterfaceLanguage language(setting.language);
    QTemporaryDir work;
    Batch batch;
    testsupport::RawNameFolder notTextParent;
    if (setting.outputNamedNotText)
        ASSERT_TRUE(testsupport::makeRawFolder(notTextParent.bytesOf("\xff\xfe")));
    const QString out = disk ? disk->path()
        : setting.outputNamedNotText ? testsupport::lossyReading(notTextParent.bytesOf("\xff\xfe"))
                                     : batch.out.path();
    useOutputFolder(out);
    setting.add(batch, work.path());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Made on this thread, whose conversion worker and engines see them.
    std::unique_ptr<testsupport::PrivateMounts> mounts;
    if (setting.mount) {
        mounts = std::make_unique<testsupport::PrivateMounts>();
        if (!setting.mount(*mounts, out, work.path()))
            GTEST_SKIP() << "mounts of the batch's own need the right to mount: " << mounts->why().toStdString();
    }

    // The free-space question, where the estimate asks it, is answered as a user converting
    // anyway answers it.
    QTimer::singleShot(0, batch.ui.window, [&] {
        for (QMessageBox *question : batch.ui.window->findChildren<QMessageBox *>())
            for (QAbstractButton *button : question->buttons())
                if (question->isVisible() && question->buttonRole(button) == QMessageBox::AcceptRole)
                    button->click();
    });
    fileSizeLimit.emplace(setting.fileSizeLimit);
    QTest::mouseClick(batch.controller.right_run_btn.data(), Qt::LeftButton);
    if (*setting.heldEngine) {
        // On a busy machine the engine may show no progress for the short limit before it is
        // seen, and be ended all the same: the reason is the same then.
        QList<qint64> engines;
        (void)QTest::qWaitFor([&] {
            engines = testsupport::descendantProcesses(QString::fromLatin1(setting.heldEngine));
            return !engines.isEmpty() || batch.runsEnded.load() > 0;
        }, kRunTimeoutMs);
        for (const qint64 pid : engines)
            holdProcess(pid);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch.runsEnded.load() > 0; }, kRunTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !batch.controller.progressController->isRunning(); }, 60000));
    fileSizeLimit.reset();

    QMessageBox *alert = failureAlert(batch);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), NXProgressController::tr("These items could not be converted:"));
    QString pattern = QString::fromUtf8(setting.line);
    if (disk)
        pattern.replace(QStringLiteral("DISK"), QRegularExpression::escape(disk->path()));
    pattern.replace(QStringLiteral("PARENT"), QRegularExpression::escape(notTextParent.path()));
    pattern.replace(QStringLiteral("OUT"), QRegularExpression::escape(out));
    pattern.replace(QStringLiteral("WORK"), QRegularExpression::escape(work.path()));
    pattern.replace(QStringLiteral("TEMP"), QRegularExpression::escape(QDir::tempPath()));
    EXPECT_TRUE(QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(alert->informativeText()).hasMatch())
        << alert->informativeText().toStdString();
    shelltest::saveWindowPicture(alert, QStringLiteral("ui_mainwindow"),
                                 QStringLiteral("convert_failed_%1").arg(QString::fromLatin1(setting.name)));
    EXPECT_EQ(entriesIn(out), QStringList());
    if (setting.outputNamedNotText) {
        // Nothing in the folder the user chose, and no twin named with U+FFFD beside it.
        EXPECT_EQ(testsupport::rawEntriesOf(notTextParent.bytes()), QList<QByteArray>{"\xff\xfe"});
        EXPECT_EQ(testsupport::rawEntriesOf(notTextParent.bytesOf("\xff\xfe")), QList<QByteArray>());
    }
    alert->buttons().first()->click();
}

const FailureSetting kFailures[] = {
    {"DamagedDisc", 0, "", "", addDiscCutAfterLoading,
     R"(ntsc\(3\): the DVD's data is damaged: title 3 needs [\d,]+ sectors of VTS_01_1\.VOB, which holds [\d,]+: \d+\.\d MB of the title are missing)"},
    // The disc check's finding is the program's own sentence: in the interface's language, with its
    // file and figures.
    {"DamagedDiscInJapanese", 0, "", "ja", addDiscCutAfterLoading,
     R"(ntsc\(3\)：DVDのデータが破損しています：タイトル 3 には VTS_01_1\.VOB の [\d,]+ セクターが必要ですが、[\d,]+ セクターしかありません：タイトルの \d+\.\d MB が欠けています)"},
    // So is the ISO backup's refusal to start an image on a disk without room for it.
    {"ISOBackupWithoutRoomInJapanese", 2 * 1024 * 1024, "", "ja",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("DVDBackupISO.plist", {2}, 0)); },
     R"(ntsc\(3\)：DISK のディスクにイメージを書き込む空き容量がありません：\d+\.\d MB が必要ですが、空きは [12]\.\d MB です)"},
    // A disc title without sound under a profile of nothing but sound: refused, named, before
    // anything is written, in the interface's language.
    {"TitleWithoutSoundUnderAudioProfile", 0, "", "",
     [](Batch &batch, const QString &) {
         ASSERT_TRUE(batch.addDiscAt(testsupport::fixturePath(QStringLiteral("soundkinds/pal")), "Music_MP3.plist", {1}, 0));
     },
     R"(pal\(2\): title 2 has no sound, and the profile writes nothing but sound)"},
    {"TitleWithoutSoundInJapanese", 0, "", "ja",
     [](Batch &batch, const QString &) {
         ASSERT_TRUE(batch.addDiscAt(testsupport::fixturePath(QStringLiteral("soundkinds/pal")), "Music_MP3.plist", {1}, 0));
     },
     R"(pal\(2\)：タイトル 2 には音声がありません。このプロファイルは音声のみを書き出します)"},
    {"StalledEngine", 0, "mencoder", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("Video_Other_AVI_DIVX.plist", {1}, 0)); },
     R"(ntsc\(2\): the MEncoder engine stopped answering \(no progress for 2 s\) and was ended)"},
    {"FullDisk", 24 * 1024, "", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addFile("fileroad/h264_aac.mp4", "Video_MP4_H264.plist")); },
     R"(h264_aac\.mp4: the disk of DISK ran out of space during the pass: the output needs about [\d.]+ KiB and the disk has 24\.00 KiB free)"},
    {"SlideshowNotMade", 300 * 1024, "", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(slideshowui::dropPhotoFolder(batch.controller, slideshowfixture::photosFolder())); },
     R"(photos: the slideshow was not made: the disk of DISK ran out of space during the pass: the output needs more than the [\d.]+ KiB the disk has free)"},
    {"FullDiskInGerman", 24 * 1024, "", "de",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addFile("fileroad/h264_aac.mp4", "Video_MP4_H264.plist")); },
     R"(h264_aac\.mp4: Auf dem Datenträger von DISK war während des Durchgangs kein Platz mehr: Die Ausgabe braucht etwa [\d.]+ KiB, frei sind 24\.00 KiB)"},
    {"CutWebM", 0, "", "",
     [](Batch &batch, const QString &work) { ASSERT_TRUE(addCutCopy(batch, work, "fileroad/ten_seconds.webm", 30)); },
     R"(ten_seconds\.webm: the output lasts \d\.\d s where 10\.0 s were expected: the source WORK/ten_seconds\.webm may be cut short)"},
    {"CutFastStartMP4InJapanese", 0, "", "ja",
     [](Batch &batch, const QString &work) {
         ASSERT_TRUE(addCutCopy(batch, work, "fileroad/twenty_seconds_faststart.mp4", 3));
     },
     R"(twenty_seconds_faststart\.mp4：出力の長さは \d\.\d 秒ですが、20\.0 秒のはずでした：ソース WORK/twenty_seconds_faststart\.mp4 が途中で切れている可能性があります)"},
    {"JoinWithACutMember", 0, "", "",
     [](Batch &batch, const QString &work) {
         const DNFileNodePtr whole = batch.addFile("fileroad/fps50.mp4", "Video_MP4_H264.plist");
         const DNFileNodePtr cut = addCutCopy(batch, work, "fileroad/ten_seconds.webm", 30);
         ASSERT_TRUE(whole && cut);
         // As the list's merge command makes a group entry of the two.
         batch.controller.mediaFiles->removeAll(whole);
         batch.controller.mediaFiles->removeAll(cut);
         const DNFileGroupNodePtr group = DNFileGroupNode::fileGroupNodeWithNodes({whole, cut});
         group->setProfile(whole->profile());
         batch.controller.mediaFiles->append(group);
     },
     // The join is named by its first member; the reason names the member cut short.
     R"(fps50\.mp4: the output lasts \d\.\d s where 10\.0 s were expected: the source WORK/ten_seconds\.webm may be cut short)"},
    // ffmpeg says why in words the program does not look for: its last line goes beside its status.
    {"JoinIntoAReadOnlyFolder", 0, "", "",
     [](Batch &batch, const QString &) {
         const DNFileNodePtr first = batch.addFile("fileroad/fps50.mp4", "Video_MP4_H264.plist");
         const DNFileNodePtr second = batch.addFile("fileroad/h264_aac.mp4", "Video_MP4_H264.plist");
         ASSERT_TRUE(first && second);
         batch.controller.mediaFiles->removeAll(first);
         batch.controller.mediaFiles->removeAll(second);
         const DNFileGroupNodePtr group = DNFileGroupNode::fileGroupNodeWithNodes({first, second});
         group->setProfile(first->profile());
         batch.controller.mediaFiles->append(group);
     },
     R"(fps50\.mp4: ffmpeg of the AV encoder engine failed with status 1; its last line: OUT/fps50\.mp4: Read-only file system)",
     [](testsupport::PrivateMounts &mounts, const QString &out, const QString &) { return mounts.makeReadOnly(out); }},
    {"DamagedTitleRecordsInJapanese", 0, "", "ja",
     [](Batch &batch, const QString &work) {
         addDamagedDisc(batch, work, testsupport::placeTitleSetCellsPastAnyDisc, "Video_Other_AVI_DIVX.plist");
     },
     R"(ntsc\(3\)：DVDのタイトル 3 の記録（VTS_01_0\.IFO）が破損しています)"},
    {"ImageMakerFailed", 0, "", "",
     [](Batch &batch, const QString &work) {
         addDamagedDisc(batch, work, testsupport::spoilVideoManagerForTheImageMaker, "DVDBackupISO.plist");
     },
     R"(ntsc\(3\): the DVD's records in VIDEO_TS\.IFO are damaged, and the ISO backup engine failed: the image maker said: VIDEO_TS has invalid contents)"},
    // The title set's IFO is damaged where its backup is sound: libdvdread reads the IFO, and each
    // engine over it fails in its own way, which the disc's damage explains.
    {"IfoDamagedBackupSoundDeviceProfile", 0, "", "",
     [](Batch &batch, const QString &work) {
         addDamagedDisc(batch, work, testsupport::emptyTitle3ChainInTheIfoOnly, "Android_GalaxyS3_H264.plist");
     },
     R"(ntsc\(3\): the DVD's records of title 3 in VTS_01_0\.IFO are damaged, and (the|mencoder of the|ffmpeg of the) MEncoder engine .+)"},
    {"IfoDamagedBackupSoundMainTitleBackupInJapanese", 0, "", "ja",
     [](Batch &batch, const QString &work) {
         addDamagedDisc(batch, work, testsupport::emptyTitle3ChainInTheIfoOnly, "DVDMainBackup.plist");
     },
     R"(ntsc\(3\)：DVDのタイトル 3 の記録（VTS_01_0\.IFO）が破損しています。MEncoder エンジン.+)"},
    {"IfoDamagedBackupSoundMKVBackup", 0, "", "",
     [](Batch &batch, const QString &work) {
         addDamagedDisc(batch, work, testsupport::emptyTitle3ChainInTheIfoOnly, "DVDBackupMKV.plist");
     },
     R"(ntsc\(3\): the DVD's records of title 3 in VTS_01_0\.IFO are damaged, and the MKV backup engine failed: title 3 cannot be read from the DVD .+: the title plays no cell)"},
    // The title set's IFO alone sends title 3 (loaded before, 4 s) to the chain of title 2: the
    // main title backup says it succeeded, and the check of its output names the records first.
    {"IfoDamagedBackupSoundOutputChecked", 0, "", "",
     [](Batch &batch, const QString &work) {
         addDiscDamagedAfterLoading(
             batch, work,
             [](const QString &disc) { return testsupport::editTitleSetIfoOnly(disc, testsupport::sendTitle3ToChain2); },
             "DVDMainBackup.plist");
     },
     R"(ntsc\(3\): the DVD's records of title 3 in VTS_01_0\.IFO are damaged, and the output is not whole: the output is longer than its title: .+)"},
    // The title set number 139 read from damaged records is no title set to name.
    {"NoTitleSetTheDiscLacks", 0, "", "",
     [](Batch &batch, const QString &work) {
         addDiscDamagedAfterLoading(batch, work, testsupport::putTitle3InTitleSet139, "Video_Other_AVI_DIVX.plist");
     },
     R"(ntsc\(3\): the DVD's records of title 3 in VIDEO_TS\.IFO are damaged)"},
    // So is a title set number a DVD may have, but not this disc of one title set.
    {"TitleSetPastTheDiscsCount", 0, "", "",
     [](Batch &batch, const QString &work) {
         addDiscDamagedAfterLoading(batch, work, testsupport::putTitle3InTitleSet2, "Video_Other_AVI_DIVX.plist");
     },
     R"(ntsc\(3\): the DVD's records of title 3 in VIDEO_TS\.IFO are damaged)"},
    {"ImageMakerWroteNoVolumeDescriptor", 0, "", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("DVDBackupISO.plist", {2}, 0)); },
     R"(ntsc\(3\): the ISO backup engine failed: the image maker wrote no ISO 9660 volume descriptor)",
     [](testsupport::PrivateMounts &mounts, const QString &, const QString &work) {
         return mounts.replaceWithScript(QStringLiteral("/usr/bin/genisoimage"), "head -c 40960 /dev/zero\n", work);
     }},
    {"FileSizeLimit", 0, "", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("DVDBackupISO.plist", {2}, 0)); },
     R"(ntsc\(3\): the ISO backup engine stopped: HVDVDISOBackup reached the file-size limit \(ulimit -f\))", nullptr,
     2000000},
    {"FileSizeLimitOfAnEngineInsideInJapanese", 0, "", "ja",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addFile("fileroad/h264_aac.mp4", "Video_MP4_H264.plist")); },
     R"(h264_aac\.mp4：AV encoder エンジンが停止しました：ffmpeg がファイルサイズの上限（ulimit -f）に達しました)", nullptr,
     100000},
    {"HandBrakeCannotStart", 0, "", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("DVDBackupMKV.plist", {1}, 0)); },
     R"(ntsc\(2\): the MKV backup engine failed: could not start /usr/bin/HandBrakeCLI: Permission denied)",
     [](testsupport::PrivateMounts &mounts, const QString &, const QString &work) {
         return mounts.makeUnrunnable(QStringLiteral("/usr/bin/HandBrakeCLI"), work);
     }},
    // The Matroska backup is encoded in a folder of its own first: the output folder is told before.
    {"MatroskaBackupCannotWriteTheOutputInJapanese", 0, "", "ja",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("DVDBackupMKV.plist", {1}, 0)); },
     R"(ntsc\(2\)：MKV backup エンジンが失敗しました：the output folder OUT cannot be written \(Read-only file system\))",
     [](testsupport::PrivateMounts &mounts, const QString &out, const QString &) { return mounts.makeReadOnly(out); }},
    // The Matroska backup copies the title into the temporary folder first: a disk without room for
    // the title's cells (by its records, here a petabyte) refuses the pass before it reads the disc.
    {"MatroskaBackupWithoutRoomForItsCopyInJapanese", 0, "", "ja",
     [](Batch &batch, const QString &) {
         const DNDVDNodePtr node = batch.addDisc("DVDBackupMKV.plist", {1}, 0);
         ASSERT_TRUE(node);
         node->titleAt(1)->setDiscBytes(qint64(1) << 50);
     },
     R"(ntsc\(2\)：TEMP のディスクにタイトル 2 のコピーを書き込む空き容量がありません：[\d,]+\.\d MB が必要で、空きは [\d,]+\.\d MB です)"},
    // The output check's own sentences are the program's words: in the interface's language, with
    // their figures, naming the output as the user would have seen it.
    {"OutputCheckFindsThePictureShortInJapanese", 0, "", "ja", addFileTrimmedToFourSeconds,
     R"(h264_aac\.mp4：出力が完全ではありません：映像が変換した 4\.\d\d 秒のうち 1\.\d\d 秒で終わっています：\d\.\d\d 秒が欠けています)",
     [](testsupport::PrivateMounts &mounts, const QString &, const QString &work) {
         return ffmpegThatEndsWell(mounts, work, "cp \"$work/short_picture.mp4\" \"$out\"");
     }},
    {"OutputCheckFindsItEmptyInJapanese", 0, "", "ja", addFileTrimmedToFourSeconds,
     R"(h264_aac\.mp4：AV encoder エンジンの ffmpeg はエラーなく終了しましたが、何も書き込みませんでした：出力 OUT/h264_aac\.mp4 は空です)",
     [](testsupport::PrivateMounts &mounts, const QString &, const QString &work) {
         return ffmpegThatEndsWell(mounts, work, ": > \"$out\"");
     }},
    {"OutputCheckFindsNothingWritten", 0, "", "", addFileTrimmedToFourSeconds,
     R"(h264_aac\.mp4: ffmpeg of the AV encoder engine ended without an error but wrote nothing: no output was written at OUT/h264_aac\.mp4)",
     [](testsupport::PrivateMounts &mounts, const QString &, const QString &work) {
         return ffmpegThatEndsWell(mounts, work, ":");
     }},
    // The title stream backup is the title's copy, a trim of it cut by ffmpeg, both run by the
    // player: the line names the one of them that failed, the copy as the title's.
    {"TitleStreamBackupWhoseCopyCannotReadTheDisc", 0, "", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("DVDFullBackup.plist", {2}, 0)); },
     R"(ntsc\(3\): the copy of title 3 of the player dump engine failed: title 3 cannot be read from the DVD: reading the title's data failed near sector 4711)",
     [](testsupport::PrivateMounts &mounts, const QString &, const QString &work) {
         return titleCopyThatDoes(mounts, work, "echo \"failed reading the title's data failed near sector 4711\"; exit 1");
     }},
    {"TitleStreamBackupWhoseCopyWritesNothing", 0, "", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("DVDFullBackup.plist", {2}, 0)); },
     R"(ntsc\(3\): the copy of title 3 of the player dump engine ended without an error but wrote nothing: no output was written at OUT/[^/]+\.vob)",
     [](testsupport::PrivateMounts &mounts, const QString &, const QString &work) {
         return titleCopyThatDoes(mounts, work, "exit 0");
     }},
    {"TrimmedTitleStreamBackupWhoseCutWritesNothing", 0, "", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("DVDFullBackup.plist", {2}, 2)); },
     R"(ntsc\(3\): ffmpeg of the player dump engine ended without an error but wrote nothing: no output was written at OUT/[^/]+\.vob)",
     [](testsupport::PrivateMounts &mounts, const QString &, const QString &work) {
         return ffmpegThatEndsWell(mounts, work, ":");
     }},
    {"TitleStreamBackupWhosePlayerCrashes", 0, "", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("DVDFullBackup.plist", {2}, 0)); },
     R"(ntsc\(3\): the player dump engine crashed: HVPlayer ended with SIGSEGV)",
     [](testsupport::PrivateMounts &mounts, const QString &, const QString &work) {
         return mounts.replaceWithScript(DNBundle::pathForCompanion(QStringLiteral("HVPlayer")), "kill -SEGV $$\n", work);
     }},
    {"OutputFolderNamedNotText", 0, "", "",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addFile("fileroad/h264_aac.mp4", "Video_MP4_H264.plist")); },
     R"(h264_aac\.mp4: the name "\\xff\\xfe" in PARENT is not UTF-8 text, so nothing can be written into the output folder: rename it or choose another output folder)",
     nullptr, 0, true},
    {"ISOBackupIntoAFolderNamedNotTextInJapanese", 0, "", "ja",
     [](Batch &batch, const QString &) { ASSERT_TRUE(batch.addDisc("DVDBackupISO.plist", {1}, 0)); },
     R"(ntsc\(2\)：PARENT にある名前「\\xff\\xfe」は UTF-8 のテキストではないため、出力フォルダに書き込めません：名前を変更するか、別の出力フォルダを選んでください)",
     nullptr, 0, true},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, ConvertFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureSetting> &info) { return std::string(info.param.name); });

} // namespace
