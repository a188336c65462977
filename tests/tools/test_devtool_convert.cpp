// The developer aid's convert: a signal stops it as the Stop button does (and says how many of its
// titles were written before it), it logs where the program logs, a title that fails does not end
// its list, a run killed mid-pass leaves nothing the next start does not remove, and a trim goes
// no further than its title, as long as its data hold it.

#include "DevtoolRunSupport.h"

#include "support/ffprobe.h"
#include "support/fixturecopy.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <csignal>

#include <unistd.h>

namespace {

using namespace devtooltest;

QStringList convertArguments(const char *profile)
{
    return {QStringLiteral("convert"), testsupport::fixturePath(QStringLiteral("dvd/ntsc")), QStringLiteral("1"),
            QString::fromLatin1(profile), QStringLiteral("OUT")};
}

} // namespace

TEST(DevtoolConvert, SignalStopsTheConversionAndItsLogIsWritten)
{
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        DevtoolRun run;
        QProcess process;
        run.start(process, convertArguments("Video_Other_AVI_DIVX.plist"));
        ASSERT_TRUE(process.waitForStarted());
        QByteArray errors;
        ASSERT_TRUE(runUntil(process, errors, [&] { return errors.contains("pass started"); })) << errors.toStdString();
        expectStoppedBySignal(process, signal, errors, run);

        QFile log(run.data() + QStringLiteral("/Harnvale/Talvane/Talvane.log"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
        EXPECT_TRUE(log.readAll().contains("The conversion was stopped by the user."));
    }
}

// A run killed in the middle of its pass leaves a hidden part in the output folder (the AVI, which
// mencoder writes, or the MP4, which ffmpeg writes while it reads mencoder's stream) and the
// engine's temporary folder with the title's copy and its FIFOs; the next start removes them, and
// nothing else: not the folder of a process that still runs, nor a user's folders and files
// named like the program's.
TEST(DevtoolConvert, WhatAKilledRunLeftGoesAtTheNextStart)
{
    for (const char *profile : {"Video_Other_AVI_DIVX.plist", "MacGen_MP4_MPEG4.plist"}) {
        SCOPED_TRACE(profile);
        DevtoolRun run;
        const QString living = run.temporary() + QStringLiteral("/talvane-%1-living").arg(::getpid());
        ASSERT_TRUE(QDir().mkpath(living));
        QStringList usersTemporary{QFileInfo(living).fileName(), QStringLiteral("hvvideocore-999999999-x1"),
                                   QStringLiteral("talvane-2024-notes")};
        for (const QString &name : usersTemporary)
            ASSERT_TRUE(QDir().mkpath(run.temporary() + QLatin1Char('/') + name + QStringLiteral("/inside")));
        QStringList usersOutputs{QStringLiteral(".backup.talvane-99999-1.tar"), QStringLiteral(".ntsc_T2.talvane-999999999-1.avi")};
        for (const QString &name : usersOutputs) {
            QFile file(run.output() + QLatin1Char('/') + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QRegularExpression engineFolder(QStringLiteral("^hvvideocore-\\d+-\\w{6}$"));

        QProcess killed;
        run.start(killed, convertArguments(profile));
        ASSERT_TRUE(killed.waitForStarted());
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return killed.state() == QProcess::NotRunning || holdsWrittenFile(run.output()); }));
        ASSERT_EQ(killed.state(), QProcess::Running) << "the run ended before it could be killed";
        ::kill(pid_t(killed.processId()), SIGKILL);
        ASSERT_TRUE(killed.waitForFinished(30000));
        // The living folder, and the killed run's own engine folder.
        const QStringList leftInTemporary = entriesIn(run.temporary());
        EXPECT_EQ(leftInTemporary.filter(engineFolder).size(), 1)
            << leftInTemporary.join(' ').toStdString();
        EXPECT_GT(entriesIn(run.output()).size(), usersOutputs.size()) << "the killed run left no part";
        EXPECT_TRUE(testsupport::waitFor([&] { return processesNaming(run.output()).isEmpty(); }, 10));

        QProcess next;
        run.start(next, convertArguments(profile));
        ASSERT_TRUE(next.waitForFinished(120000));
        ASSERT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
        const QString output = QString::fromUtf8(next.readAllStandardOutput()).trimmed();
        usersOutputs << QFileInfo(output).fileName();
        usersOutputs.sort();
        usersTemporary.sort();
        EXPECT_EQ(entriesIn(run.output()), usersOutputs);
        EXPECT_EQ(entriesIn(run.temporary()), usersTemporary);
    }
}

// A list of titles stopped while its third title converts: the two written stay, and the aid says
// so instead of "nothing was written".
TEST(DevtoolConvert, AStopAfterSomeTitlesSaysHowManyWereWritten)
{
    DevtoolRun run;
    QProcess process;
    run.start(process, {QStringLiteral("convert"), testsupport::fixturePath(QStringLiteral("dvd/ntsc")), QStringLiteral("0,1,2"),
                        QStringLiteral("Video_Other_AVI_DIVX.plist"), QStringLiteral("OUT")});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray errors, written;
    // The third title's engine has started: it is held there, so that the signal finds it running.
    ASSERT_TRUE(runUntil(process, errors, [&] {
        written += process.readAllStandardOutput();
        return errors.count("pass started") == 3 && written.count('\n') == 2;
    })) << errors.toStdString();
    for (const qint64 engine : testsupport::descendantProcesses(QStringLiteral("mencoder")))
        ::kill(pid_t(engine), SIGSTOP);
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(60000));
    errors += process.readAllStandardError();
    written += process.readAllStandardOutput();
    EXPECT_EQ(process.exitCode(), 128 + SIGINT) << errors.toStdString();
    EXPECT_TRUE(errors.contains("stopped by signal 2 after 2 of its 3 outputs were written")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("nothing was written")) << errors.toStdString();
    const QStringList paths = QString::fromUtf8(written).trimmed().split(QLatin1Char('\n'));
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("ntsc_T1.avi"), QStringLiteral("ntsc_T2.avi")}));
    EXPECT_EQ(entriesIn(run.output()), names);
    EXPECT_TRUE(testsupport::waitFor([&] { return processesNaming(run.output()).isEmpty(); }, 10));
}

// Titles 1 and 3 of a disc whose first title set has lost its data: title 1 is refused for the
// damage, title 3 is written all the same; the aid names the failure and exits 1.
TEST(DevtoolConvert, AListGoesOnPastATitleThatFails)
{
    DevtoolRun run;
    QTemporaryDir work;
    const QString copy = testsupport::copyFixture(QStringLiteral("titlesets/pal"), work.path());
    ASSERT_FALSE(copy.isEmpty());
    {
        QFile vob(copy + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
        ASSERT_TRUE(vob.open(QIODevice::ReadWrite));
        ASSERT_TRUE(vob.resize(vob.size() / 50));
    }
    QProcess process;
    run.start(process, {QStringLiteral("convert"), copy, QStringLiteral("0,2"), QStringLiteral("Video_Other_AVI_DIVX.plist"),
                        QStringLiteral("OUT")});
    ASSERT_TRUE(process.waitForFinished(300000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("the DVD's data is damaged: title 1 needs"))) << errors.toStdString();
    const QString written = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    EXPECT_EQ(QFileInfo(written).fileName(), QStringLiteral("pal_T3.avi")) << errors.toStdString();
    EXPECT_EQ(entriesIn(run.output()), QStringList{QStringLiteral("pal_T3.avi")});
}

// A trim is held to the title as the editor's time fields hold it: one that ends past the 10 s
// title ends at its end (and the pass, which then reads the title to its end after a seek, ends
// there with the part converted), one that starts at its end is refused with nothing written.
TEST(DevtoolConvert, ATrimPastTheTitlesEndEndsThereOrIsRefused)
{
    struct Case
    {
        const char *start;
        const char *end;
        int exitCode;
        const char *said;   // on standard error
    } cases[] = {
        {"5", "13", 0, "--trim 5 13 ends past the end of title 1 (10 s): the trim ends there"},
        {"10", "13", 1, "talvane-devtool convert: --trim 10 13 starts at or past the end of title 1 (10 s)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.said);
        DevtoolRun run;
        QProcess process;
        run.start(process, convertArguments("iPod5_H264.plist")
                               << QStringLiteral("--trim") << QString::fromLatin1(c.start) << QString::fromLatin1(c.end));
        // The stall limit (120 s) ends a pass whose engine never ends: well within this.
        ASSERT_TRUE(process.waitForFinished(600000));
        const QByteArray errors = process.readAllStandardError();
        EXPECT_EQ(process.exitCode(), c.exitCode) << errors.toStdString();
        EXPECT_TRUE(errors.contains(c.said)) << errors.toStdString();
        if (c.exitCode != 0) {
            EXPECT_EQ(entriesIn(run.output()), QStringList());
            continue;
        }
        const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        EXPECT_EQ(entriesIn(run.output()), QStringList{QFileInfo(output).fileName()});
        // The last 5 s of the title, whose picture starts at the group of pictures after the 5th
        // second.
        const QJsonObject probe = testsupport::ffprobe(output);
        EXPECT_NEAR(testsupport::durationOf(probe), 5, 1);
    }
}

// libav, which the program's process reads media with (the output check, the companions' own
// readings), writes its remarks to standard error unless told not to: on the user's terminal they
// are noise beside the aid's own lines. A good run of each road prints none.
TEST(DevtoolConvert, AGoodRunPrintsNothingOfTheMediaLibraries)
{
    const QString clip = testsupport::fixturePath(QStringLiteral("media/clip.mpg"));
    const struct Case
    {
        const char *what;
        QStringList arguments;
    } cases[] = {
        // The MPEG-2 program stream, whose output check made libav complain of its stream's start.
        {"DVD title", {QStringLiteral("convert"), testsupport::fixturePath(QStringLiteral("dvd/pal.iso")),
                       QStringLiteral("2"), QStringLiteral("PCGen_MPEG_MPEG2.plist"), QStringLiteral("OUT")}},
        {"file", {QStringLiteral("convert"), clip, QStringLiteral("0"), QStringLiteral("Video_MP4_H264.plist"),
                  QStringLiteral("OUT"), QStringLiteral("--trim"), QStringLiteral("0"), QStringLiteral("2")}},
        {"probe", {QStringLiteral("probe"), clip}},
    };
    const QRegularExpression libavRemark(QStringLiteral(R"(^\[[^\]]+ @ 0x[0-9a-fA-F]+\])"),
                                         QRegularExpression::MultilineOption);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DevtoolRun run;
        QProcess process;
        run.start(process, c.arguments);
        ASSERT_TRUE(process.waitForFinished(300000));
        const QString errors = QString::fromUtf8(process.readAllStandardError()).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
        EXPECT_FALSE(libavRemark.match(errors).hasMatch()) << errors.toStdString();
    }
}

// A title whose records understate it (the LPCM disc of "restarts", title 2: two programmes of 3 s
// in one cell whose records state 3 s) is as long as its data hold it, 6 s: a trim past the
// records' length is the part asked for, picture for picture, not refused nor cut at 3 s.
TEST(DevtoolConvert, ATrimPastTheRecordsLengthIsThePartAskedFor)
{
    struct Case
    {
        const char *start;
        const char *end;
        int pictures;
    } cases[] = {{"4", "6", 50}, {"2", "6", 100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.end);
        DevtoolRun run;
        QProcess process;
        run.start(process, {QStringLiteral("convert"), testsupport::fixturePath(QStringLiteral("restarts/lpcm")),
                            QStringLiteral("1"), QStringLiteral("iPod5_H264.plist"), QStringLiteral("OUT"),
                            QStringLiteral("--trim"), QString::fromLatin1(c.start), QString::fromLatin1(c.end)});
        ASSERT_TRUE(process.waitForFinished(600000));
        const QByteArray errors = process.readAllStandardError();
        ASSERT_EQ(process.exitCode(), 0) << errors.toStdString();
        EXPECT_FALSE(errors.contains("past the end")) << errors.toStdString();
        const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        EXPECT_EQ(testsupport::pictureCount(output), c.pictures);
    }
}
