// The title's copy writes where each chapter starts once the copy is done (the Matroska backup puts
// the chapters back from it). Written to a disk with room, the file holds the starts; written to a
// full disk, the copy fails, the user reads why with the title and the file named, and no file is
// left at the chapters' name: a reader that finds one takes it for the title's whole chapters.
// The copy itself on a disk that fills as it is written fails too, naming its output: a copy cut
// short is never told done (the title stream backup of a whole title is such a copy).
// The full disk is a small tmpfs of this test's own, filled to its last byte (where this process
// may not mount, the test is skipped), and the title's copy itself goes elsewhere, so that only
// the chapters find no room. The disc: the restarts fixture's LPCM title 2 (6 s).

#include "dvdtitle/DvdTitleCopyRun.h"

#include "support/paths.h"
#include "support/smallfs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

using namespace testsupport;

namespace {

constexpr int kTitle = 2;

// Fills the folder's file system until a write finds no room; false when it never does.
bool fillToTheBrim(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    for (int i = 0; i < 1 << 20; ++i)
        if (filler.write(block) != block.size() || !filler.flush())
            return true;
    return false;
}

struct CopyEnd
{
    int status = -1;
    std::string endText;
};

CopyEnd copyWithChapters(const QString &output, const QString &chapters)
{
    QProcess copy;
    const QString program = buildDir() + QStringLiteral("/lib/talvane/fws/HVDVDTitleCopy");
    QStringList words = {QStringLiteral("copy"), fixturePath(QStringLiteral("restarts/lpcm")), QString::number(kTitle),
                         QStringLiteral("0"), QStringLiteral("0"), output};
    if (!chapters.isEmpty())
        words << QStringLiteral("--chapters") << chapters;
    copy.start(program, words);
    if (!copy.waitForFinished(120000) || copy.exitStatus() != QProcess::NormalExit)
        return {};
    return {copy.exitCode(), copy.readAllStandardOutput().toStdString()};
}

} // namespace

TEST(TitleCopyChapters, AreWrittenWhereThereIsRoom)
{
    QTemporaryDir out;
    const QString chapters = out.filePath(QStringLiteral("chapters"));
    const CopyEnd end = copyWithChapters(out.filePath(QStringLiteral("title.vob")), chapters);
    ASSERT_EQ(end.status, 0) << end.endText;
    QFile file(chapters);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("0.000000\n"));
    // Nothing half written beside it.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString(), "chapters title.vob");
}

TEST(TitleCopyChapters, AFullDiskFailsTheCopyNamingTheFileAndLeavesNoChaptersFile)
{
    const SmallFileSystem disk(1 << 20);
    ASSERT_TRUE(disk.isValid());
    if (!disk.isMounted())
        GTEST_SKIP() << "a small file system needs the right to mount here";
    ASSERT_TRUE(fillToTheBrim(disk.path()));
    QTemporaryDir out;
    const QString chapters = disk.path() + QStringLiteral("/chapters");
    const CopyEnd end = copyWithChapters(out.filePath(QStringLiteral("title.vob")), chapters);
    EXPECT_EQ(end.status, 1) << end.endText;
    EXPECT_EQ(dvdCopyFailureWords(kTitle, end.endText, end.status),
              "title 2 cannot be read from the DVD: " + chapters.toStdString()
                  + " cannot be written (No space left on device)");
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString(), "filler");
}

TEST(TitleCopyChapters, ACopyThatFillsTheDiskFailsNamingItsOutput)
{
    // The title (2.8 MB) does not fit: the disk fills part way through the copy.
    const SmallFileSystem disk(1 << 20);
    ASSERT_TRUE(disk.isValid());
    if (!disk.isMounted())
        GTEST_SKIP() << "a small file system needs the right to mount here";
    const QString output = disk.path() + QStringLiteral("/title.vob");
    const CopyEnd end = copyWithChapters(output, QString());
    EXPECT_EQ(end.status, 1) << end.endText;
    EXPECT_EQ(dvdCopyFailureWords(kTitle, end.endText, end.status),
              "title 2 cannot be read from the DVD: " + output.toStdString()
                  + " cannot be written (No space left on device)");
}
