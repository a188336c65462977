// The developer aid's convert with a list of titles: with --merge it joins them as the window's
// "Merge titles" does (one file named after the disc, every stream as long as the titles
// together), or refuses with the window's reason and writes nothing; without it each title gets
// its own file, as a batch converts them.

#include "DevtoolRunSupport.h"

#include "support/ffprobe.h"

namespace {

using namespace devtooltest;

struct Finished
{
    int exitCode = -1;
    QStringList printed;   // the paths on standard output
    QString errors;
};

Finished runConvert(const DevtoolRun &run, const QStringList &arguments)
{
    QProcess process;
    run.start(process, QStringList{QStringLiteral("convert"), testsupport::fixturePath(QStringLiteral("dvd/pal"))}
                           + arguments);
    Finished finished;
    if (!process.waitForFinished(600000))
        return finished;
    finished.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    finished.printed = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    finished.errors = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

// Picture and sound of path both end at seconds.
void expectLasts(const QString &path, double seconds)
{
    for (const char *kind : {"v", "a"}) {
        SCOPED_TRACE(kind);
        const testsupport::DecodedSpan span = testsupport::decodedSpan(path, QString::fromLatin1(kind));
        EXPECT_NEAR(span.start, 0.0, 0.12);
        EXPECT_NEAR(span.end, seconds, 0.12);
    }
}

} // namespace

TEST(DevtoolMerge, MergeJoinsTheListedTitlesIntoOneFileAsTheWindowDoes)
{
    DevtoolRun run;
    const Finished merged = runConvert(run, {QStringLiteral("0,1"), QStringLiteral("iPhone5_H264.plist"),
                                             QStringLiteral("OUT"), QStringLiteral("--merge")});
    ASSERT_EQ(merged.exitCode, 0) << merged.errors.toStdString();
    ASSERT_EQ(merged.printed.size(), 1) << merged.printed.join(' ').toStdString();
    const QFileInfo joined(merged.printed.first());
    EXPECT_EQ(joined.absolutePath(), QFileInfo(run.output()).absoluteFilePath());
    EXPECT_EQ(entriesIn(run.output()), QStringList{joined.fileName()});
    // Named after the disc, as the window names a merged row's file: no title's number in it.
    EXPECT_FALSE(joined.completeBaseName().contains(QLatin1String("_T"))) << joined.fileName().toStdString();
    EXPECT_TRUE(merged.errors.contains(QLatin1String("pass started"))) << merged.errors.toStdString();
    expectLasts(joined.filePath(), 16.0);
}

// --merge is a switch: the option after it is read as an option, not skipped as a value of it.
TEST(DevtoolMerge, OptionsAfterMergeAreReadAsOptions)
{
    DevtoolRun run;
    const Finished merged = runConvert(run, {QStringLiteral("0,1"), QStringLiteral("iPhone5_H264.plist"),
                                             QStringLiteral("OUT"), QStringLiteral("--merge"), QStringLiteral("--trim"),
                                             QStringLiteral("0"), QStringLiteral("2")});
    ASSERT_EQ(merged.exitCode, 0) << merged.errors.toStdString();
    ASSERT_EQ(merged.printed.size(), 1) << merged.printed.join(' ').toStdString();
    EXPECT_EQ(entriesIn(run.output()), QStringList{QFileInfo(merged.printed.first()).fileName()});
    // Each title's first two seconds, joined.
    expectLasts(merged.printed.first(), 4.0);
}

TEST(DevtoolMerge, AMergeTheProfileCannotJoinIsRefusedWithTheReason)
{
    DevtoolRun run;
    const Finished refused = runConvert(run, {QStringLiteral("0,1"), QStringLiteral("Music_MP3.plist"),
                                              QStringLiteral("OUT"), QStringLiteral("--merge")});
    EXPECT_EQ(refused.exitCode, 1) << refused.errors.toStdString();
    EXPECT_TRUE(refused.printed.isEmpty()) << refused.printed.join(' ').toStdString();
    // Why, as the row's Merge switch says it.
    EXPECT_TRUE(refused.errors.contains(QLatin1String(
        "the selected titles cannot be joined: audio-only profiles write each title to a file of its own")))
        << refused.errors.toStdString();
    EXPECT_FALSE(refused.errors.contains(QLatin1String("pass started"))) << refused.errors.toStdString();
    EXPECT_EQ(entriesIn(run.output()), QStringList());
}

TEST(DevtoolMerge, AListWithoutMergeConvertsEachTitleToItsOwnFile)
{
    DevtoolRun run;
    const Finished each = runConvert(run, {QStringLiteral("0,2"), QStringLiteral("iPhone5_H264.plist"),
                                           QStringLiteral("OUT")});
    ASSERT_EQ(each.exitCode, 0) << each.errors.toStdString();
    ASSERT_EQ(each.printed.size(), 2) << each.printed.join(' ').toStdString();
    QStringList names;
    for (const QString &path : each.printed)
        names << QFileInfo(path).fileName();
    names.sort();
    EXPECT_EQ(entriesIn(run.output()), names);
    // Titles 1 (6 s) and 3 (4 s), in the disc's order.
    expectLasts(each.printed.at(0), 6.0);
    expectLasts(each.printed.at(1), 4.0);
}
