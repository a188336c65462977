// The facts of a part that lies in a silence of every track, as a pass asks for them (the sound
// looked for as far as the title goes): where each track's sound comes back is found in one
// reading of the title, so the silence is read once and not once a track (from a drive, each
// reading of it takes as long as the drive takes to give that much of the disc).
//
// The disc is authored here: one PAL title of 48 s with three AC-3 tracks, none of which has a
// packet from 4 to 44 s (a cell of its own); the part starts at 6 s.

#include "dvdtitle/DvdTitleCopyRun.h"

#include "support/paths.h"
#include "support/tracksdisc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace testsupport;

namespace {

constexpr double kSeconds = 48;
constexpr double kSilentFrom = 4;
constexpr double kSilentTo = 44;
constexpr int kPartStart = 6;
// Where the look may place a track's first frame after the silence: the cell starts on a picture.
constexpr double kFirstFrameSlack = 0.1;

const std::vector<DiscSoundTrack> kTracks = {
    {DiscSoundKind::Ac3, "en", 500, 0},
    {DiscSoundKind::Ac3, "fr", 700, 0},
    {DiscSoundKind::Ac3, "de", 900, 0},
};

std::string program()
{
    return dvdTitleCopyProgram((buildDir() + QStringLiteral("/lib/talvane/fws")).toStdString());
}

// The bytes the disc's title data (its VOB files) hold.
qint64 titleDataBytes(const QString &disc)
{
    qint64 bytes = 0;
    for (const QFileInfo &file :
         QDir(disc + QStringLiteral("/VIDEO_TS")).entryInfoList({QStringLiteral("*.VOB")}, QDir::Files))
        bytes += file.size();
    return bytes;
}

// The bytes a process reads as /proc tells it ("rchar: 123" among its lines); -1 where absent.
qint64 bytesReadIn(const QString &ioRecord)
{
    for (const QString &line : ioRecord.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("rchar: ")))
            return line.mid(7).trimmed().toLongLong();
    return -1;
}

} // namespace

TEST(TitleFactsSilenceRead, ASilenceOfEveryTrackIsReadOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString said = authorTracksDisc(folder.path(), kTracks, kSeconds, kSilentFrom, kSilentTo);
    ASSERT_TRUE(said.isEmpty()) << said.toStdString();
    const QString factsFile = folder.filePath(QStringLiteral("facts.txt"));

    // A shell runs the reader and then tells what it read, its waited-for child's reads among its own.
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FACTS"), factsFile);
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("\"$@\" >\"$FACTS\" 2>/dev/null || exit; cat /proc/$$/io"),
                 QStringLiteral("sh"), QString::fromStdString(program()), QStringLiteral("facts"), folder.path(),
                 QStringLiteral("1"), QString::number(kPartStart), QStringLiteral("--sound-ahead")});
    ASSERT_TRUE(shell.waitForFinished(300000));
    ASSERT_EQ(shell.exitCode(), 0) << "the reader failed";
    const qint64 read = bytesReadIn(QString::fromUtf8(shell.readAllStandardOutput()));
    if (read < 0)
        GTEST_SKIP() << "this system does not tell what a process reads";

    QFile text(factsFile);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const DvdTitleFacts facts = parseDvdTitleFacts(text.readAll().toStdString());
    ASSERT_TRUE(facts.known) << facts.unreadable;
    ASSERT_EQ(facts.soundLaterFrames.size(), kTracks.size());
    for (std::size_t i = 0; i < kTracks.size(); ++i) {
        SCOPED_TRACE(kTracks[i].language);
        EXPECT_LT(facts.soundCutTimes[i], 0) << "no sound at the part's start";
        EXPECT_NEAR(facts.soundLaterFrames[i] - facts.cutTime, kSilentTo - kPartStart, kFirstFrameSlack);
    }
    // The title read once and the looks about the cut and about the sound's return: well below
    // the silence read once a track.
    const qint64 title = titleDataBytes(folder.path());
    EXPECT_LT(read, 2 * title) << read << " bytes read of a title of " << title;
}
