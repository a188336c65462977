// The mend of the sound times of program streams, on small streams of AC-3 that ffmpeg writes:
// each packs its frames so that one frame's start is split from the rest of its header at a known
// place (the sound, the muxer and the packet size decide it, so it falls there on every run).
// Before the mend ffmpeg reads two frames at one time; after it every frame follows the one
// before by one frame's time, the file decodes cleanly to the same sound, and it keeps its size
// and its packets. Streams whose frames a reader sees whole are left byte for byte.
#include "enginekit/ProgramStreamSoundTimes.h"

#include "support/decodedsound.h"
#include "support/ffprobe.h"
#include "support/frames.h"
#include "support/process.h"
#include "support/testname.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// An AC-3 frame of 1536 samples at 48 kHz, in the 90 kHz clock of a program stream.
constexpr qint64 kFrameTicks = 2880;

struct AuthoredStream
{
    const char *name;
    const char *muxer;     // ffmpeg's: dvd and vob write MPEG-2 packs, mpeg MPEG-1
    int kilobits;          // of the AC-3
    int packetSize;        // 0: the muxer's own
    int mended;            // packets the mend takes the time stamp of
};

void PrintTo(const AuthoredStream &row, std::ostream *out)
{
    *out << row.name;
}

// Three seconds of a tone; where a frame's start falls in a packet follows from the rest.
const AuthoredStream kStreams[] = {
    {"DVD form, a frame's first 2 bytes end a packet", "dvd", 160, 0, 1},
    {"VOB, a frame's first 5 bytes end a packet", "vob", 192, 2000, 1},
    {"VOB, a frame's first 6 bytes end a packet", "vob", 448, 2500, 1},
    {"MPEG-1, a frame's first 6 bytes end a packet", "mpeg", 192, 0, 1},
    {"VOB, a frame's first 7 bytes end a packet", "vob", 160, 0, 0},
    // The packet after the split holds no frame start and no time: the frame is read untimed.
    {"VOB, a split before a packet without a frame start", "vob", 448, 1500, 0},
};

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Mends the program stream at path, which must come through with that many packets mended.
SoundTimesMend mendedStream(const QString &path, int packets)
{
    const SoundTimesMend mend = mendProgramStreamSoundTimes(path.toStdString());
    EXPECT_TRUE(mend.programStream);
    EXPECT_EQ(mend.failure, "");
    EXPECT_EQ(mend.untouched, "");
    EXPECT_EQ(mend.packets, packets);
    return mend;
}

// Writes the stream of row at path.
bool author(const AuthoredStream &row, const QString &path)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                     QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=440:sample_rate=48000:duration=3"), QStringLiteral("-ac"),
                     QStringLiteral("2"), QStringLiteral("-c:a"), QStringLiteral("ac3"), QStringLiteral("-b:a"),
                     QStringLiteral("%1k").arg(row.kilobits)};
    if (row.packetSize > 0)
        args << QStringLiteral("-packetsize") << QString::number(row.packetSize);
    args << QStringLiteral("-f") << QString::fromLatin1(row.muxer) << path;
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"), args);
    return made.finished && made.exitCode == 0;
}

// The sound decoded to raw samples.
QByteArray decodedSound(const QString &path)
{
    return testsupport::decodedSound(path, {.stream = QStringLiteral("a")}).value_or(QByteArray());
}

int bytesDiffering(const QByteArray &a, const QByteArray &b)
{
    int differing = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        differing += a.at(i) != b.at(i);
    return differing;
}

class ProgramStreamSoundTimes : public ::testing::TestWithParam<AuthoredStream>
{
};

TEST_P(ProgramStreamSoundTimes, EveryFrameIsReadAtItsOwnTime)
{
    const AuthoredStream &row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.mpg"));
    ASSERT_TRUE(author(row, path));
    const QByteArray before = contentOf(path);
    const QByteArray soundBefore = decodedSound(path);
    ASSERT_FALSE(soundBefore.isEmpty());
    QString errors;
    // The stream shows what it is made for: two frames read at one time where a frame is split.
    EXPECT_EQ(testsupport::decodesToEnd(path, &errors), row.mended == 0) << errors.toStdString();
    const QList<qint64> timesBefore = testsupport::packetTimes(path, QStringLiteral("a"));
    EXPECT_EQ(testsupport::timesOutOfStep(timesBefore, kFrameTicks) > 0, row.mended > 0);

    const SoundTimesMend mend = mendedStream(path, row.mended);

    const QByteArray after = contentOf(path);
    ASSERT_EQ(after.size(), before.size());
    if (row.mended == 0) {
        EXPECT_TRUE(after == before);
        EXPECT_EQ(soundTimesMendNote(mend, path.toStdString()), "");
    } else {
        // A flag and the five bytes of the time stamp of each packet, nothing else.
        EXPECT_LE(bytesDiffering(before, after), 6 * row.mended);
        EXPECT_NE(soundTimesMendNote(mend, path.toStdString()), "");
    }
    EXPECT_TRUE(testsupport::decodesToEnd(path, &errors)) << errors.toStdString();
    const QList<qint64> times = testsupport::packetTimes(path, QStringLiteral("a"));
    EXPECT_EQ(testsupport::timesOutOfStep(times, kFrameTicks), 0);
    EXPECT_EQ(times.size() * 1536 * 2 * 2, soundBefore.size());
    EXPECT_TRUE(decodedSound(path) == soundBefore);
}

INSTANTIATE_TEST_SUITE_P(AuthoredStreams, ProgramStreamSoundTimes, ::testing::ValuesIn(kStreams),
                         [](const ::testing::TestParamInfo<AuthoredStream> &info) {
                             return testsupport::testName(info.param.name);
                         });

// The stream with the header of every sound packet (private stream 1) that carries a time stamp
// alone given stuffing, so that its mend would leave stuffingAfterMend bytes of stuffing in it:
// the stamp's 5 bytes in an MPEG-2 header, 4 in an MPEG-1 one (whose byte that says "no time
// stamp" takes the fifth's place).
QByteArray withSoundStuffing(const QByteArray &stream, int stuffingAfterMend)
{
    QByteArray result;
    qsizetype at = 0;
    const auto byte = [&](qsizetype offset) { return quint8(stream.at(at + offset)); };
    while (at + 4 <= stream.size()) {
        const quint8 id = byte(3);
        qsizetype size = 4;
        if (id == 0xBA)
            size = (byte(4) & 0xC0) == 0x40 ? 14 + (byte(13) & 7) : 12;
        else if (id > 0xBA)
            size = 6 + (qsizetype(byte(4)) << 8 | byte(5));
        QByteArray packet = stream.mid(at, size);
        at += size;
        if (id != 0xBD) {
            result += packet;
            continue;
        }
        qsizetype insertAt = -1;
        int add = 0;
        if ((quint8(packet.at(6)) & 0xC0) == 0x80) {
            // MPEG-2: a time stamp and no other field; the stuffing ends the header.
            const int headerBytes = quint8(packet.at(8));
            if (quint8(packet.at(7)) == 0x80) {
                insertAt = 9 + headerBytes;
                add = stuffingAfterMend - headerBytes;
                packet[8] = char(stuffingAfterMend);
            }
        } else {
            // MPEG-1: the stuffing leads the header.
            qsizetype stamp = 6;
            while (quint8(packet.at(stamp)) == 0xFF)
                ++stamp;
            const qsizetype stuffing = stamp - 6;
            if ((quint8(packet.at(stamp)) & 0xC0) == 0x40)
                stamp += 2;
            if ((quint8(packet.at(stamp)) & 0xF0) == 0x20) {
                insertAt = 6;
                add = stuffingAfterMend - 4 - int(stuffing);
            }
        }
        if (insertAt >= 0 && add > 0) {
            packet.insert(insertAt, QByteArray(add, char(0xFF)));
            const int length = int(packet.size()) - 6;
            packet[4] = char(length >> 8);
            packet[5] = char(length & 0xFF);
        }
        result += packet;
    }
    return result;
}

struct StuffedStream
{
    const char *name;
    const AuthoredStream &stream;
    int stuffingAfterMend;
    int mended;
};

void PrintTo(const StuffedStream &row, std::ostream *out)
{
    *out << row.name;
}

// A packet header holds at most 32 bytes of stuffing in its MPEG-2 form, 16 in its MPEG-1 one.
const StuffedStream kStuffedStreams[] = {
    {"MPEG-2, the most stuffing a header holds after the mend", kStreams[0], 32, 1},
    {"MPEG-2, one byte more than a header holds after the mend", kStreams[0], 33, 0},
    {"MPEG-1, the most stuffing a header holds after the mend", kStreams[3], 16, 1},
    {"MPEG-1, one byte more than a header holds after the mend", kStreams[3], 17, 0},
};

class ProgramStreamSoundTimesStuffing : public ::testing::TestWithParam<StuffedStream>
{
};

// A packet whose stuffing and time stamp fill its header to the most stuffing it may hold is still
// mended, and reads right; one that would hold more is left as it is.
TEST_P(ProgramStreamSoundTimesStuffing, AHeaderIsMendedUpToTheMostStuffingItMayHold)
{
    const StuffedStream &row = GetParam();
    QTemporaryDir dir;
    const QString authored = dir.filePath(QStringLiteral("authored.mpg"));
    ASSERT_TRUE(author(row.stream, authored));
    const QString path = dir.filePath(QStringLiteral("stuffed.mpg"));
    const QByteArray before = withSoundStuffing(contentOf(authored), row.stuffingAfterMend);
    ASSERT_GT(before.size(), contentOf(authored).size());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(before), before.size());
    }
    // The stuffed stream still shows the split frame: two frames read at one time.
    ASSERT_GT(testsupport::timesOutOfStep(testsupport::packetTimes(path, QStringLiteral("a")), kFrameTicks), 0);

    mendedStream(path, row.mended);
    const QByteArray after = contentOf(path);
    ASSERT_EQ(after.size(), before.size());
    if (row.mended == 0) {
        EXPECT_TRUE(after == before);
        return;
    }
    QString errors;
    EXPECT_TRUE(testsupport::decodesToEnd(path, &errors)) << errors.toStdString();
    EXPECT_EQ(testsupport::timesOutOfStep(testsupport::packetTimes(path, QStringLiteral("a")), kFrameTicks), 0);
}

INSTANTIATE_TEST_SUITE_P(AuthoredStreams, ProgramStreamSoundTimesStuffing, ::testing::ValuesIn(kStuffedStreams),
                         [](const ::testing::TestParamInfo<StuffedStream> &info) {
                             return testsupport::testName(info.param.name);
                         });

// A program stream not followed to its end (here cut within a packet) is mended nowhere, though
// frames split before the cut; a file of another kind is read no further than its start.
TEST(ProgramStreamSoundTimesLeft, AStreamNotFollowedToItsEndAndOtherFilesStayAsTheyAre)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.mpg"));
    ASSERT_TRUE(author(kStreams[0], path));
    const QByteArray whole = contentOf(path);
    const QByteArray cut = whole.left(whole.size() - 1000);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(cut), cut.size());
    }
    const SoundTimesMend mend = mendProgramStreamSoundTimes(path.toStdString());
    EXPECT_TRUE(mend.programStream);
    EXPECT_EQ(mend.packets, 0);
    EXPECT_EQ(mend.failure, "");
    EXPECT_NE(mend.untouched.find("ends within a packet"), std::string::npos) << mend.untouched;
    EXPECT_NE(soundTimesMendNote(mend, path.toStdString()).find("left as they are"), std::string::npos);
    EXPECT_TRUE(contentOf(path) == cut);

    const QString other = dir.filePath(QStringLiteral("sound.ac3"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(whole.mid(whole.indexOf("\x0b\x77")));
    file.close();
    const SoundTimesMend none = mendProgramStreamSoundTimes(other.toStdString());
    EXPECT_FALSE(none.programStream);
    EXPECT_EQ(none.failure, "");
    EXPECT_EQ(soundTimesMendNote(none, other.toStdString()), "");
}

} // namespace
