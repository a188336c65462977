// The Matroska backup copies the title into the temporary folder before HandBrakeCLI encodes it,
// and HandBrakeCLI's file stands there beside it until the output is written from it: a temporary
// folder whose disk cannot hold both refuses the pass before a byte is written,
// naming the title, the folder and the room needed and free; a disk that fills during the copy
// fails the pass naming that disk, not the DVD. Either way nothing is left, in
// the temporary folder or the output folder. Real tools, the NTSC disc.

#include "UnfinishedOutputSupport.h"

#include "convert/driver/OutputSpaceEstimate.h"
#include "core/platform/DNTemporaryFolder.h"
#include "support/smallfs.h"

#include <QDir>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cstdlib>

using namespace drivertest;

namespace {

// $TMPDIR set for the companions' working folders while the object lives.
class TemporaryFolderAt
{
public:
    explicit TemporaryFolderAt(const QString &folder)
        : m_saved(qgetenv("TMPDIR")), m_had(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderAt()
    {
        if (m_had)
            qputenv("TMPDIR", m_saved);
        else
            qunsetenv("TMPDIR");
    }
    TemporaryFolderAt(const TemporaryFolderAt &) = delete;
    TemporaryFolderAt &operator=(const TemporaryFolderAt &) = delete;

private:
    QByteArray m_saved;
    bool m_had;
};

DNDVDNodePtr discForMatroska()
{
    return loadDisc(QStringLiteral("dvd/ntsc"), QStringLiteral("DVDBackupMKV.plist"));
}

// Why the backup of the disc's second title failed with the temporary folder in folder (the run's
// own temporary folder made there, and gone after).
ConvertFailureReason failureWithTemporaryFolderAt(const DNDVDNodePtr &node, const QString &folder)
{
    DNTemporaryFolder::remove();
    const TemporaryFolderAt at(folder);
    EXPECT_NE(DNVideoConverterStart(node.get(), 1, nullptr, nullptr), 0);
    const ConvertFailureReason reason = DNVideoConverterFailureReason();
    DNTemporaryFolder::remove();
    return reason;
}

} // namespace

// The title's records give more bytes than the temporary folder's disk has free: refused at once.
TEST(MatroskaCopyRoom, ATemporaryFolderThatCannotHoldTheCopyIsRefusedBeforeItIsWritten)
{
    QTemporaryDir out, temporary;
    useOutputFolder(out.path());
    const DNDVDNodePtr node = discForMatroska();
    ASSERT_TRUE(node);
    const qint64 free = QStorageInfo(temporary.path()).bytesAvailable();
    ASSERT_GT(free, 0);
    node->titleAt(1)->setDiscBytes(free + (qint64(1) << 30));

    const TemporaryFolderAt at(temporary.path());
    EXPECT_NE(DNVideoConverterStart(node.get(), 1, nullptr, nullptr), 0);
    const QString reason = DNVideoConverterFailureReason().text();
    const QRegularExpression sentence(
        QStringLiteral("no space for the copy of title 2 on the disk of %1: "
                       "it needs [0-9]+\\.[0-9] MB and [0-9]+\\.[0-9] MB are free")
            .arg(QRegularExpression::escape(temporary.path())));
    EXPECT_TRUE(sentence.match(reason).hasMatch()) << reason.toStdString();
    EXPECT_EQ(entriesIn(temporary.path()), QStringList());
    EXPECT_EQ(entriesIn(out.path()), QStringList());
}

// HandBrakeCLI's file stands beside the copy until the output is written from it: a disk with room
// for the copy alone is refused as one without room for the copy is, before anything is written,
// with the room both need.
TEST(MatroskaCopyRoom, ATemporaryFolderThatCannotHoldTheCopyAndTheEncodeIsRefusedBeforeItIsWritten)
{
    QTemporaryDir out;
    useOutputFolder(out.path());
    const DNDVDNodePtr node = discForMatroska();
    ASSERT_TRUE(node);
    const testsupport::SmallFileSystem disk(64 << 20);
    ASSERT_TRUE(disk.isValid());
    if (!disk.isMounted())
        GTEST_SKIP() << "a small file system needs the right to mount here";
    const qint64 free = QStorageInfo(disk.path()).bytesAvailable();
    const qint64 encode = estimatedOutputBytes(node.get(), 1);
    ASSERT_GT(encode, 1 << 16);
    // The copy by the records: all but half the encode's room.
    const qint64 copyByRecords = temporaryCopyBytes(node.get(), 1);
    node->titleAt(1)->setDiscBytes(qint64(double(node->titleAt(1)->discBytes()) * double(free - encode / 2)
                                          / double(copyByRecords)));
    ASSERT_LE(temporaryCopyBytes(node.get(), 1), free);

    const ConvertFailureReason reason = failureWithTemporaryFolderAt(node, disk.path());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("no space for the copy of title 2 on the disk of %1: "
                                          "it needs ([0-9]+\\.[0-9]) MB and ([0-9]+\\.[0-9]) MB are free")
                               .arg(QRegularExpression::escape(disk.path())))
            .match(reason.text());
    ASSERT_TRUE(match.hasMatch()) << reason.text().toStdString();
    EXPECT_NEAR(match.captured(1).toDouble() * 1e6, double(temporaryCopyBytes(node.get(), 1) + encode), 1e5);
    EXPECT_EQ(entriesIn(disk.path()), QStringList());
    EXPECT_EQ(entriesIn(out.path()), QStringList());
}

// A title the list shows by another number than its place (the reader left a title before it out)
// is named by its number on the disc, as the list names it.
TEST(MatroskaCopyRoom, TheRefusalNamesTheTitleByItsNumberOnTheDisc)
{
    QTemporaryDir out, temporary;
    useOutputFolder(out.path());
    const DNDVDNodePtr node = discForMatroska();
    ASSERT_TRUE(node);
    const qint64 free = QStorageInfo(temporary.path()).bytesAvailable();
    ASSERT_GT(free, 0);
    node->titleAt(1)->setTitleNumber(1);
    node->titleAt(1)->setDiscBytes(free + (qint64(1) << 30));

    const TemporaryFolderAt at(temporary.path());
    EXPECT_NE(DNVideoConverterStart(node.get(), 1, nullptr, nullptr), 0);
    const QString reason = DNVideoConverterFailureReason().text();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("no space for the copy of title 1 on the disk of "))) << reason.toStdString();
}

// The records understate the title (as a title's cells may: its bytes and its length, so that the
// room for the copy and HandBrakeCLI's file looks ample): the room is found short only as the copy
// writes. The reason is the temporary folder's full disk, not the DVD the copy read.
TEST(MatroskaCopyRoom, ATemporaryDiskThatFillsDuringTheCopyFailsThePassWithTheFullDisk)
{
    QTemporaryDir out;
    useOutputFolder(out.path());
    const DNDVDNodePtr node = discForMatroska();
    ASSERT_TRUE(node);
    const qint64 copyBytes = node->titleAt(1)->discBytes();
    ASSERT_GT(copyBytes, 1 << 20);
    node->titleAt(1)->setDiscBytes(64 * 1024);
    node->titleAt(1)->setLength(1);

    const testsupport::SmallFileSystem disk(copyBytes / 2 / 4096 * 4096);
    ASSERT_TRUE(disk.isValid());
    if (!disk.isMounted())
        GTEST_SKIP() << "a small file system needs the right to mount here";
    const ConvertFailureReason reason = failureWithTemporaryFolderAt(node, disk.path());
    EXPECT_TRUE(reason.kind() == ConvertFailureKind::DiskFull
                || reason.kind() == ConvertFailureKind::DiskFullPastEstimate)
        << reason.text().toStdString();
    EXPECT_TRUE(
        reason.text().startsWith(QStringLiteral("the disk of %1 ran out of space during the pass: ").arg(disk.path())))
        << reason.text().toStdString();
    EXPECT_EQ(entriesIn(disk.path()), QStringList());
    EXPECT_EQ(entriesIn(out.path()), QStringList());
}
