/*
 * Makes a disc whose stream clock passes its wrap in the middle of the title, and reads stamps
 * back from program streams. ffmpeg encodes the title in one piece, dvdauthor cuts it into three
 * cells by chapters, and only then is the finished VOB loaded, its clock values shifted by one
 * amount and the file written back. Shifting and reading both rest on one walk over the packs,
 * which hands each packet's place to a callback. A failing step ends the build with its text; an
 * empty string means success.
 */
#include "support/wrappeddisc.h"

#include "support/process.h"

#include <QFile>

namespace testsupport {
namespace {
constexpr qsizetype kPack = 2048;
constexpr int64_t kSecond = 90000;
constexpr double kCellSeconds = 6;
// Where the clock wraps: at this second of the title, inside its silent middle cell.
constexpr int64_t kWrapAtSecond = 9;

QString failureOf(const QString &engine, const ProcessResult &result)
{
    const QString said = QString::fromUtf8(result.output).trimmed();
    return engine + QStringLiteral(": ") + (said.isEmpty() ? QStringLiteral("ended with %1").arg(result.exitCode) : said);
}

unsigned char byteAt(const QByteArray &data, qsizetype at)
{
    return static_cast<unsigned char>(data.at(at));
}

// The 33 bits lie in five bytes as 3, 8, 7, 8 and 7, and the shifts drop the marker bits between
// them. The bytes 21 00 05 bf 21 (hex) read 90000: 2 times 32768, 191 times 128, and 16.
int64_t stampAt(const QByteArray &d, qsizetype at)
{
    return (int64_t((byteAt(d, at) >> 1) & 0x07) << 30) | (int64_t(byteAt(d, at + 1)) << 22)
        | (int64_t(byteAt(d, at + 2) >> 1) << 15) | (int64_t(byteAt(d, at + 3)) << 7) | int64_t(byteAt(d, at + 4) >> 1);
}

void putStamp(QByteArray &d, qsizetype at, int64_t value)
{
    // Brings a sum past the wrap, or a negative one, back into range, which a mask can do as the
    // wrap is a power of two. The first byte's upper four bits are kept below, since they say
    // whether the stamp stands alone or is one of a pair.
    value &= kClockWrapTicks - 1;
    d[at] = char((byteAt(d, at) & 0xf0) | ((value >> 29) & 0x0e) | 0x01);
    d[at + 1] = char((value >> 22) & 0xff);
    d[at + 2] = char(((value >> 14) & 0xfe) | 0x01);
    d[at + 3] = char((value >> 7) & 0xff);
    d[at + 4] = char(((value << 1) & 0xfe) | 0x01);
}

// A pack header's clock reference base (its 9-bit extension kept).
void moveClockReference(QByteArray &d, qsizetype at, int64_t ticks)
{
    const int64_t base = (int64_t((byteAt(d, at) >> 3) & 0x07) << 30) | (int64_t(byteAt(d, at) & 0x03) << 28)
        | (int64_t(byteAt(d, at + 1)) << 20) | (int64_t(byteAt(d, at + 2) >> 3) << 15)
        | (int64_t(byteAt(d, at + 2) & 0x03) << 13) | (int64_t(byteAt(d, at + 3)) << 5) | int64_t(byteAt(d, at + 4) >> 3);
    const int64_t moved = (base + ticks) & (kClockWrapTicks - 1);
    // 0x44 is the header's leading 01 and a marker bit; the last byte keeps its two low bits,
    // which are the top of the extension.
    d[at] = char(0x44 | (((moved >> 30) & 0x07) << 3) | ((moved >> 28) & 0x03));
    d[at + 1] = char((moved >> 20) & 0xff);
    d[at + 2] = char((((moved >> 15) & 0x1f) << 3) | 0x04 | ((moved >> 13) & 0x03));
    d[at + 3] = char((moved >> 5) & 0xff);
    d[at + 4] = char(((moved & 0x1f) << 3) | 0x04 | (byteAt(d, at + 4) & 0x03));
}

// A navigation pack's time: the low 32 bits of the clock (0 stands for none and stays).
void moveNavigationTime(QByteArray &d, qsizetype at, int64_t ticks)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | byteAt(d, at + i);
    if (value == 0)
        return;
    // The cast drops what lies above 32 bits, so the field wraps by itself: 0xffffffff moved by 2
    // becomes 1.
    value = uint32_t(int64_t(value) + ticks);
    for (int i = 0; i < 4; ++i)
        d[at + i] = char(value >> (24 - 8 * i));
}

// Calls see(stream, at) for every PES packet of each pack of d, at its start code.
template <typename See>
void forEachPacket(const QByteArray &d, See &&see)
{
    for (qsizetype pack = 0; pack + kPack <= d.size(); pack += kPack) {
        if (byteAt(d, pack + 3) != 0xBA)
            continue;
        see(0xBA, pack);
        qsizetype at = pack + 14 + (byteAt(d, pack + 13) & 7);
        // Nine bytes must be left in the pack, as the callbacks read the flags at byte 7 and the
        // header length at byte 8.
        while (at + 9 <= pack + kPack && byteAt(d, at) == 0 && byteAt(d, at + 1) == 0 && byteAt(d, at + 2) == 1) {
            see(int(byteAt(d, at + 3)), at);
            at += 6 + (qsizetype(byteAt(d, at + 4)) << 8 | byteAt(d, at + 5));
        }
    }
}

bool carriesStamps(int stream)
{
    // Private stream 1, the MPEG sound streams and the picture streams; navigation and padding
    // packets have no such header, and their bytes must not be taken for flags.
    return stream == 0xBD || (stream >= 0xC0 && stream <= 0xEF);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first stamped picture's time of the program stream d; -1 when it has none.
int64_t firstPictureStamp(const QByteArray &d)
{
    int64_t first = -1;
    forEachPacket(d, [&](int stream, qsizetype at) {
        if (first < 0 && stream == 0xE0 && (byteAt(d, at + 7) & 0x80))
            first = stampAt(d, at + 9);
    });
    return first;
}
} // namespace

bool moveProgramStreamClock(const QString &path, int64_t ticks)
{
    QByteArray d = fileBytes(path);
    if (d.isEmpty())
        return false;
    // In a navigation packet the fields count from after the substream byte at 6, hence the 7:
    // field 12 lies at byte 19 of the packet.
    forEachPacket(d, [&](int stream, qsizetype at) {
        if (stream == 0xBA) {
            moveClockReference(d, at + 4, ticks);
        } else if (stream == 0xBF && byteAt(d, at + 6) == 0) {
            // Presentation control: the unit's start, end and end of sequence.
            for (const int field : {12, 16, 20})
                moveNavigationTime(d, at + 7 + field, ticks);
        } else if (stream == 0xBF && byteAt(d, at + 6) == 1) {
            // Search data: the pack's clock reference, and the VOB's first and last pictures.
            for (const int field : {0, 44, 48})
                moveNavigationTime(d, at + 7 + field, ticks);
        } else if (carriesStamps(stream) && (byteAt(d, at + 6) & 0xC0) == 0x80) {
            // 2 is a presentation stamp alone, in bytes 9 to 13; 3 adds a decoding stamp in bytes
            // 14 to 18. Both move by the same ticks, which keeps their distance.
            const int flags = byteAt(d, at + 7) >> 6;
            if (flags & 2)
                putStamp(d, at + 9, stampAt(d, at + 9) + ticks);
            if (flags == 3)
                putStamp(d, at + 14, stampAt(d, at + 14) + ticks);
        }
    });
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(d) == d.size();
}

namespace {
// The presentation stamps of the packets of the program stream at path that ofStream(d, at) takes,
// in stored order.
template <typename OfStream>
std::vector<int64_t> stampsOf(const QString &path, OfStream &&ofStream)
{
    const QByteArray d = fileBytes(path);
    std::vector<int64_t> stamps;
    forEachPacket(d, [&](int stream, qsizetype at) {
        if (carriesStamps(stream) && (byteAt(d, at + 7) & 0x80) != 0 && ofStream(d, stream, at))
            stamps.push_back(stampAt(d, at + 9));
    });
    return stamps;
}
} // namespace

std::vector<int64_t> soundStampsOf(const QString &path)
{
    return stampsOf(path, [](const QByteArray &d, int stream, qsizetype at) {
        // The payload starts after the further header bytes that byte 8 counts. Its first byte is
        // 0x80 to 0x87 for AC-3, so other sounds and subpictures in private stream 1 are passed
        // over.
        const qsizetype payload = at + 9 + byteAt(d, at + 8);
        return stream == 0xBD && payload < d.size() && byteAt(d, payload) >= 0x80 && byteAt(d, payload) < 0x88;
    });
}

std::vector<int64_t> pictureStampsOf(const QString &path)
{
    return stampsOf(path, [](const QByteArray &, int stream, qsizetype) { return stream == 0xE0; });
}

QString authorWrappedClockDisc(const QString &folder)
{
    const double seconds = 3 * kCellSeconds;
    const QString mpg = folder + QStringLiteral("/title.mpg");
    const QString beep = QStringLiteral("if(lt(mod(t\\,1)\\,0.04)\\,0.5*sin(2*PI*1000*t)\\,0)");
    // White on every 25th frame falls on the beeps at whole seconds. aselect adds two conditions,
    // which serves as an "or", and so drops the sound from kCellSeconds until
    // kWrappedDiscSoundBack.
    const ProcessResult encoded = runProcess(
        QStringLiteral("ffmpeg"),
        {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
         QStringLiteral("color=black:size=720x576:rate=25:duration=%1,"
                        "drawbox=color=white:t=fill:enable='eq(mod(n\\,25)\\,0)'")
             .arg(seconds),
         "-f", "lavfi", "-i",
         QStringLiteral("aevalsrc='%1|%1':channel_layout=stereo:sample_rate=48000:duration=%2").arg(beep).arg(seconds),
         "-map", "0:v", "-map", "1:a", "-af",
         QStringLiteral("aselect='lt(t\\,%1)+gte(t\\,%2)'").arg(kCellSeconds).arg(kWrappedDiscSoundBack), "-target",
         "pal-dvd", "-aspect", "16:9", "-b:v", "3000k", "-c:a", "ac3", "-b:a", "192k", "-ac", "2", mpg});
    if (!encoded.finished || encoded.exitCode != 0)
        return failureOf(QStringLiteral("ffmpeg"), encoded);
    const QString xml = folder + QStringLiteral("/title.xml");
    QFile file(xml);
    if (!file.open(QIODevice::WriteOnly))
        return xml + QStringLiteral(": ") + file.errorString();
    file.write(QStringLiteral("<dvdauthor><titleset><titles><video format=\"pal\" aspect=\"16:9\"/><audio format=\"ac3\"/>"
                              "<pgc><vob file=\"%1\" chapters=\"0,%2,%3\"/></pgc></titles></titleset></dvdauthor>")
                   .arg(mpg.toHtmlEscaped())
                   .arg(kCellSeconds)
                   .arg(2 * kCellSeconds)
                   .toUtf8());
    file.close();
    // The title set first, then -T for the disc's table of contents, which dvdauthor makes from
    // the title sets already in the folder.
    for (const QStringList &words : {QStringList{"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-x", xml},
                                     QStringList{"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-T"}}) {
        const ProcessResult authored = runProcess(QStringLiteral("env"), words);
        if (!authored.finished || authored.exitCode != 0)
            return failureOf(QStringLiteral("dvdauthor"), authored);
    }
    const QString vob = folder + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    const int64_t first = firstPictureStamp(fileBytes(vob));
    if (first < 0)
        return vob + QStringLiteral(": no stamped picture");
    // Whatever stamp the first picture had, it lands 9 times 90000, or 810000, ticks before the
    // wrap; a picture nine seconds later then reads 0.
    if (!moveProgramStreamClock(vob, kClockWrapTicks - first - kWrapAtSecond * kSecond))
        return vob + QStringLiteral(": its times cannot be moved");
    return {};
}
} // namespace testsupport
