/*
 * Tests how the application settings are stored, restored and saved after a change, using a real
 * settings store in a private folder. Some behaviour shows only in a new process, so runHelper
 * starts this same executable again with a mode variable set; the SettingsHelper tests work only
 * in their mode, and the Settings tests skip themselves there. Parent and helper share one folder
 * through the inherited environment, and the helper reports back by exit code, dump file or the
 * store itself. The tests share that store, so those that depend on its content clear or fill it
 * first.
 */
#include "core/log/DNLogger.h"
#include "core/plist/DNPropertyList.h"
#include "core/settings/DNSetting.h"
#include "core/util/DNSystemInfo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// The settings live in the user's configuration folder; every run of this file (and the
// helper processes it starts) uses a private home, configuration and data folder instead.
// The environment is set before main() so that nothing reads the real folders first.
const QString kRootVariable = QStringLiteral("TALVANE_TEST_SETTINGS_ROOT");
// Empty in a normal run; "dump" or "crash" in a helper process.
const QString kModeVariable = QStringLiteral("TALVANE_TEST_SETTINGS_MODE");
const QString kDumpVariable = QStringLiteral("TALVANE_TEST_SETTINGS_DUMP");

struct PrivateFolders
{
    QString root;
    // True only in the process that made the folder. A helper finds the root variable already set,
    // uses the same folder and must leave it for its parent.
    bool owned = false;
    PrivateFolders()
    {
        root = qEnvironmentVariable("TALVANE_TEST_SETTINGS_ROOT");
        if (root.isEmpty()) {
            // mkdtemp writes the unique name over the six X characters in this buffer, so root has
            // to be read from it after the call.
            QByteArray pattern = QDir::tempPath().toUtf8() + "/talvane-settings-XXXXXX";
            // Going on without a private folder would let the tests change the user's own
            // settings.
            if (!mkdtemp(pattern.data()))
                std::abort();
            root = QString::fromUtf8(pattern);
            owned = true;
            qputenv("TALVANE_TEST_SETTINGS_ROOT", root.toUtf8());
        }
        for (const char *sub : {"home", "config", "data"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
        qputenv("HOME", (root + QStringLiteral("/home")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
        QDir().mkpath(root + QStringLiteral("/data/Harnvale/Talvane"));
    }
    ~PrivateFolders()
    {
        if (owned)
            QDir(root).removeRecursively();
    }
};
// At namespace scope, so the folder is removed only after main() has returned and the tests are
// done with it.
const PrivateFolders g_folders;

QString mode()
{
    return qEnvironmentVariable("TALVANE_TEST_SETTINGS_MODE");
}

void clearStore()
{
    // The temporary QSettings object writes the removal out when it is destroyed at the end of the
    // statement.
    QSettings(QStringLiteral("Harnvale"), QStringLiteral("Talvane")).remove(DNSetting::archiveKey());
}

void storeRaw(const QVariant &value)
{
    // Bypasses DNSetting, so a test can plant a value that is no proper archive. sync() writes it
    // to the file before the caller restores.
    QSettings settings(QStringLiteral("Harnvale"), QStringLiteral("Talvane"));
    settings.setValue(DNSetting::archiveKey(), value);
    settings.sync();
}

// Runs this test executable again in a helper mode; returns its exit code.
int runHelper(const QString &helperMode, const QString &test, const QString &dumpPath = QString())
{
    QProcess process;
    // Copies the current environment, so the private folders set up by g_folders carry over to the
    // helper.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kModeVariable, helperMode);
    env.insert(kDumpVariable, dumpPath);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString self = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
    // The filter selects one SettingsHelper test. helperMode has to be the mode that test expects:
    // a skipped test also ends with code 0, which the caller would take for success.
    process.start(self, {QStringLiteral("--gtest_filter=SettingsHelper.") + test});
    // Also false when the process could not be started. The limit is twice the 60 seconds that
    // ChangeThenDie waits, so a helper with a stuck save can still report its own exit code.
    if (!process.waitForFinished(120000))
        return -1;
    // -2 stands for a process that crashed, whose exit code has no meaning.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

// The stored form of a settings object, as another process would read it back.
QVariantMap storedFormOf(const DNSetting &setting)
{
    // Encoding and decoding gives the values the types a reader gets, so the result can be
    // compared with a map that came from a file.
    return propertyListFromData(propertyListData(setting.archive(), DNPropertyListFormat::Binary)).toMap();
}

// Every archived field away from its default.
void changeEveryArchivedField(DNSetting &s)
{
    s.setAppInstallDate(QDateTime(QDate(2020, 5, 17), QTime(8, 30, 15), Qt::UTC));
    const auto d = s.downloadSetting();
    d->setFavFormat(QStringLiteral("webm"));
    d->setFavResolution(QStringLiteral("1080P"));
    d->setDownloadTarget(QStringLiteral("/srv/downloads"));
    d->setProxyAddress(QStringLiteral("proxy.example"));
    d->setProxyPort(QStringLiteral("3128"));
    d->setVolume(42.5f);
    d->setIsFinishedOpenTarget(false);
    d->setIsFinishedShutdown(true);
    d->setIsSpeedLimited(true);
    d->setIsProxyEnabled(true);
    d->setIsAdd2ListOrCopy2iTunes(true);
    d->setDonotShowQuitWarningAgain(true);
    const auto c = s.cameraSetting();
    c->setVolume(0.25f);
    c->setIsAutoAdd2ConvertList(true);
    c->setIsFinishedOpenIt(false);
    c->setIsShowInFinder(true);
    c->setDefaultTargetPlace(QStringLiteral("/srv/camera"));
    const auto r = s.screenRecordSetting();
    r->setSessionPresetIndex(4);
    r->setMaxFramerate(30);
    r->setTargetFolder(QStringLiteral("/srv/screen"));
    r->setCountDown(7);
    r->setCaptureMouse(false);
    r->setOpenRecordMovie(false);
    r->setAddToConvertList(true);
    const auto a = s.appSetting();
    a->setAudioLanguage(QStringLiteral("Français"));
    // Has to be an existing folder: decoding replaces a vanished snapshot folder with the default,
    // and the restored map would then differ from the saved one.
    a->setSnapshotDirectory(QDir::tempPath());
    a->setVideoOutputDirectory(QStringLiteral("/srv/out"));
    a->setIsShutdowWhenDone(true);
    a->setIsOpenFolderWhenDone(false);
    a->setIsAdd2iTunesLib(true);
    a->setUpdateCheckMode(3);
    // This part is not archived. It is changed all the same, so that a value carried over to a new
    // process would show as different from the default.
    const auto m = s.mainWindowSetting();
    m->setHighQuality(true);
    m->setDeinterlacing(true);
    m->setSafemode(true);
    m->setCpuCore(int(DNNumberOfCPUCores()) + 5);
}

void expectMainWindowDefaults(const DNMainWindowSetting &m)
{
    EXPECT_FALSE(m.highQuality());
    EXPECT_FALSE(m.deinterlacing());
    EXPECT_FALSE(m.safemode());
    EXPECT_EQ(m.cpuCore(), int(DNNumberOfCPUCores()));
}

// ---- helper modes (run in a separate process by the tests below) ----------------------------

// A new process restoring the stored settings: writes what it restored to the dump file.
TEST(SettingsHelper, DumpRestored)
{
    if (mode() != QLatin1String("dump"))
        GTEST_SKIP() << "helper process only";
    const auto s = DNSetting::restoreFromUserDefaults();
    QVariantMap dump = storedFormOf(*s);
    const auto m = s->mainWindowSetting();
    // The # entries report state that the parent checks separately. It takes them out first, then
    // compares the rest with the archive it saved.
    dump.insert(QStringLiteral("#firstRun"), s->firstRun());
    dump.insert(QStringLiteral("#mainWindow"), QVariantList{m->highQuality(), m->deinterlacing(), m->safemode(), m->cpuCore()});
    ASSERT_TRUE(writePropertyList(dump, qEnvironmentVariable("TALVANE_TEST_SETTINGS_DUMP"), DNPropertyListFormat::XML));
}

// An application that changes settings and then dies without saving, as in a crash.
TEST(SettingsHelper, ChangeThenDie)
{
    if (mode() != QLatin1String("crash"))
        GTEST_SKIP() << "helper process only";
    // QCoreApplication keeps using argc and argv, so they are declared before app and outlive it.
    int argc = 1;
    char name[] = "settings-helper";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    DNSetting &s = DNSetting::shareSetting();
    s.appSetting()->setVideoOutputDirectory(QStringLiteral("/srv/changed-before-crash"));
    s.screenRecordSetting()->setCountDown(9);
    // A change alone has to schedule a save. Without one pending, the loop below would end at once
    // and prove nothing.
    ASSERT_TRUE(s.hasPendingSave());
    // Let the event loop run the scheduled save (bounded, so a broken save cannot hang).
    QElapsedTimer waited;
    waited.start();
    while (s.hasPendingSave() && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // processEvents returns as soon as no event is waiting, so this short sleep keeps the loop
        // from using a whole processor.
        QThread::msleep(10);
    }
    // Code 3 tells the parent that the save was still pending when the wait ended.
    _exit(s.hasPendingSave() ? 3 : 0); // no save(), no destructors
}

// ---- tests ---------------------------------------------------------------------------------

TEST(Settings, WithoutAStoredArchiveANewObjectHasEveryDefault)
{
    // In a helper process this test must not touch the store that its parent prepared.
    if (!mode().isEmpty())
        GTEST_SKIP();
    clearStore();
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const auto s = DNSetting::restoreFromUserDefaults();
    EXPECT_TRUE(s->firstRun());
    // The second of slack accepts an install date cut down to whole seconds.
    EXPECT_GE(s->appInstallDate(), before.addSecs(-1));
    expectMainWindowDefaults(*s->mainWindowSetting());
    const auto d = s->downloadSetting();
    EXPECT_EQ(d->favFormat(), QStringLiteral("mp4"));
    EXPECT_EQ(d->favResolution(), QStringLiteral("480P"));
    EXPECT_EQ(d->proxyPort(), QStringLiteral("8080"));
    EXPECT_EQ(d->proxyAddress(), QStringLiteral(""));
    // Null and empty compare equal, so the line above would pass for a null address too.
    EXPECT_FALSE(d->proxyAddress().isNull());
    EXPECT_EQ(d->volume(), 20.0f);
    EXPECT_TRUE(d->isFinishedOpenTarget());
    EXPECT_TRUE(d->downloadTarget().endsWith(QStringLiteral("/Der Adido Rivuvov")));
    EXPECT_TRUE(QFileInfo(d->downloadTarget()).isDir()) << "the default download folder is made";
    EXPECT_EQ(s->cameraSetting()->volume(), 0.5f);
    EXPECT_TRUE(s->cameraSetting()->isFinishedOpenIt());
    EXPECT_TRUE(s->cameraSetting()->defaultTargetPlace().isNull());
    const auto r = s->screenRecordSetting();
    EXPECT_EQ(r->sessionPresetIndex(), 2u);
    EXPECT_EQ(r->maxFramerate(), 10u);
    EXPECT_EQ(r->countDown(), 3u);
    EXPECT_TRUE(r->captureMouse());
    EXPECT_TRUE(r->openRecordMovie());
    const auto a = s->appSetting();
    EXPECT_EQ(a->audioLanguage(), QStringLiteral("English"));
    EXPECT_EQ(a->videoOutputDirectory(), d->downloadTarget());
    EXPECT_TRUE(a->isOpenFolderWhenDone());
    EXPECT_EQ(a->updateCheckMode(), 0);
}

TEST(Settings, ANewProcessRestoresEveryArchivedFieldButNotTheMainWindowSwitches)
{
    if (!mode().isEmpty())
        GTEST_SKIP();
    clearStore();
    DNSetting defaults;
    DNSetting s;
    changeEveryArchivedField(s);
    ASSERT_TRUE(s.save());

    // The change table must really move every stored field, or the comparison proves little.
    const QVariantMap changed = storedFormOf(s);
    const QVariantMap initial = storedFormOf(defaults);
    for (const QString &record : {QStringLiteral("downloadOption"), QStringLiteral("cameraSetting"),
                                  QStringLiteral("screenRecordSetting"), QStringLiteral("appSetting")}) {
        const QVariantMap now = changed.value(record).toMap();
        const QVariantMap before = initial.value(record).toMap();
        // An empty map, from a misspelt record name for example, would leave the inner loop with
        // nothing to check.
        ASSERT_FALSE(now.isEmpty()) << record.toStdString();
        for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
            if (it.key() != QLatin1String("$class")) {
                EXPECT_NE(it.value(), before.value(it.key())) << record.toStdString() << " " << it.key().toStdString();
            }
        }
    }
    EXPECT_NE(changed.value(QStringLiteral("appInstallDate")), initial.value(QStringLiteral("appInstallDate")));

    QTemporaryDir dir;
    const QString dumpPath = dir.filePath(QStringLiteral("dump.plist"));
    ASSERT_EQ(runHelper(QStringLiteral("dump"), QStringLiteral("DumpRestored"), dumpPath), 0);
    QVariantMap restored = readPropertyList(dumpPath).toMap();
    ASSERT_FALSE(restored.isEmpty());
    EXPECT_EQ(restored.take(QStringLiteral("#firstRun")), QVariant(false));
    // All four values were changed before the save, so defaults here show that they did not reach
    // the new process.
    EXPECT_EQ(restored.take(QStringLiteral("#mainWindow")).toList(),
              (QVariantList{false, false, false, qlonglong(DNNumberOfCPUCores())}));
    EXPECT_EQ(restored, changed);
}

// In the first run, and after a restart, where the settings come from the stored archive.
TEST(Settings, AChangeIsStoredWithoutSaveSoACrashDoesNotLoseIt)
{
    if (!mode().isEmpty())
        GTEST_SKIP();
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "first run");
        clearStore();
        // The second pass starts with an archive of older values, such as a countdown of 5 where
        // the helper sets 9, to show that the scheduled save replaces it.
        if (restarted) {
            DNSetting before;
            before.appSetting()->setVideoOutputDirectory(QStringLiteral("/srv/before-the-restart"));
            before.screenRecordSetting()->setCountDown(5);
            ASSERT_TRUE(before.save());
        }
        ASSERT_EQ(runHelper(QStringLiteral("crash"), QStringLiteral("ChangeThenDie")), 0);
        // The helper ended without calling save() itself, so the new values must come from the
        // save that its changes scheduled.
        const auto s = DNSetting::restoreFromUserDefaults();
        EXPECT_EQ(s->appSetting()->videoOutputDirectory(), QStringLiteral("/srv/changed-before-crash"));
        EXPECT_EQ(s->screenRecordSetting()->countDown(), 9u);
    }
}

TEST(Settings, AnUnreadableArchiveGivesDefaultsAndALogLine)
{
    if (!mode().isEmpty())
        GTEST_SKIP();
    DNSetting good;
    const QByteArray valid = propertyListData(good.archive(), DNPropertyListFormat::Binary);
    // These two maps are complete archives except for one header entry, so they reach the checks
    // on class and format version that broken bytes would not.
    QVariantMap wrongClass = good.archive();
    wrongClass.insert(QStringLiteral("$class"), QStringLiteral("NSArray"));
    QVariantMap noVersion = good.archive();
    noVersion.remove(QStringLiteral("$archiveVersion"));
    // The rows go from damaged bytes, through a value of the wrong type and a list where a map
    // belongs, to maps with a wrong or missing header entry.
    const struct { const char *name; QVariant stored; } cases[] = {
        {"garbage", QByteArray("\x01\x02garbage")},
        {"truncated", valid.left(valid.size() - 7)},
        {"a text, not data", QStringLiteral("hello")},
        {"a list", propertyListData(QVariantList{1, 2}, DNPropertyListFormat::Binary)},
        {"another class", propertyListData(wrongClass, DNPropertyListFormat::Binary)},
        {"no format version", propertyListData(noVersion, DNPropertyListFormat::Binary)},
    };
    for (const auto &c : cases) {
        storeRaw(c.stored);
        const auto s = DNSetting::restoreFromUserDefaults();
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_TRUE(s->firstRun()) << c.name;
        EXPECT_EQ(s->appSetting()->audioLanguage(), QStringLiteral("English")) << c.name;
        EXPECT_EQ(s->downloadSetting()->favFormat(), QStringLiteral("mp4")) << c.name;
    }
    QFile log(DNCurrentRoughLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << DNCurrentRoughLogPath().toStdString();
    // Six cases must leave at least six lines with this marker; the count is a lower bound because
    // the log may hold others.
    EXPECT_GE(QString::fromUtf8(log.readAll()).count(QStringLiteral("kApplicationSetting002")), qsizetype(std::size(cases)));
    clearStore();
}

TEST(Settings, DecodingFillsWhatTheArchiveLacks)
{
    if (!mode().isEmpty())
        GTEST_SKIP();
    DNSetting written;
    written.appSetting()->setAudioLanguage(QStringLiteral("Deutsch"));
    written.cameraSetting()->setIsShowInFinder(true);
    const QVariantMap full = storedFormOf(written);

    {   // another version, no install date, no camera record
        QVariantMap map = full;
        // A stored version that differs from the running one makes firstRun true, even though
        // there is an archive to restore.
        map.insert(QStringLiteral("runningVersion"), QStringLiteral("0.0.1"));
        map.remove(QStringLiteral("appInstallDate"));
        map.remove(QStringLiteral("cameraSetting"));
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const auto s = DNSetting::fromArchive(map);
        const QDateTime after = QDateTime::currentDateTimeUtc();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->firstRun());
        // A missing install date becomes the time of decoding less 36000 seconds, which is ten
        // hours: decoding at 12:00 gives 02:00. The clock readings before and after the call
        // bracket it.
        EXPECT_GE(s->appInstallDate(), before.addSecs(-36000));
        EXPECT_LE(s->appInstallDate(), after.addSecs(-36000));
        // The written object had this switch on, so false can only come from a default camera
        // record.
        EXPECT_FALSE(s->cameraSetting()->isShowInFinder()) << "missing record: defaults";
        EXPECT_TRUE(s->cameraSetting()->isFinishedOpenIt());
        EXPECT_EQ(s->appSetting()->audioLanguage(), QStringLiteral("Deutsch")) << "other records kept";
    }
    {   // same version
        const auto s = DNSetting::fromArchive(full);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->firstRun());
    }
    {   // application record: fallbacks for the language and a vanished snapshot folder only
        QVariantMap app = full.value(QStringLiteral("appSetting")).toMap();
        app.remove(QStringLiteral("audioLanguage"));
        app.insert(QStringLiteral("snapshotDirectory"), QStringLiteral("/nonexistent/snapshots"));
        app.remove(QStringLiteral("video_output_folder"));
        app.remove(QStringLiteral("open_folder_when_done"));
        QVariantMap map = full;
        map.insert(QStringLiteral("appSetting"), app);
        const auto s = DNSetting::fromArchive(map);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->appSetting()->audioLanguage(), QStringLiteral("English"));
        EXPECT_EQ(s->appSetting()->snapshotDirectory(), DNAppSetting().snapshotDirectory());
        // No fallback here: the path stays null, while a newly made object gets the default
        // download folder. The switch below likewise becomes false, where a new object has true.
        EXPECT_TRUE(s->appSetting()->videoOutputDirectory().isNull());
        EXPECT_FALSE(s->appSetting()->isOpenFolderWhenDone()) << "a missing key decodes as NO";
    }
    {   // a stored main-window record would still not be used
        QVariantMap map = full;
        map.insert(QStringLiteral("mainWindowSetting"), QVariantMap{{QStringLiteral("$class"), QStringLiteral("DNMainWindowSetting")},
                                                                    {QStringLiteral("highQuality"), true}});
        const auto s = DNSetting::fromArchive(map);
        expectMainWindowDefaults(*s->mainWindowSetting());
    }
}

TEST(Settings, AStoredProcessorCountOfZeroMeansTheProcessorCount)
{
    if (!mode().isEmpty())
        GTEST_SKIP();
    DNMainWindowSetting m;
    // A count of 0 is replaced by the number of processors, while the 3 restored below is kept
    // whatever the machine has. The deinterlacing switch is read under the key deinterlacing001,
    // not under its method name.
    m.restore({{QStringLiteral("cpuCore"), 0}, {QStringLiteral("deinterlacing001"), true}});
    EXPECT_EQ(m.cpuCore(), int(DNNumberOfCPUCores()));
    EXPECT_TRUE(m.deinterlacing());
    m.restore({{QStringLiteral("cpuCore"), 3}});
    EXPECT_EQ(m.cpuCore(), 3);
}

TEST(Settings, TheMainWindowRecordIsNeverArchived)
{
    if (!mode().isEmpty())
        GTEST_SKIP();
    DNSetting s;
    s.mainWindowSetting()->setHighQuality(true);
    const QVariantMap map = s.archive();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Looks at the class of each nested record and not at its key, so a main window record
        // stored under another name would be found too.
        if (it.value().typeId() == QMetaType::QVariantMap) {
            EXPECT_NE(it.value().toMap().value(QStringLiteral("$class")), QStringLiteral("DNMainWindowSetting"));
        }
    }
    clearStore();
}

} // namespace
