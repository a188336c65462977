/*
 * Builds a disc from one ffmpeg run per cell and one dvdauthor run over the resulting program
 * streams. A sounding cell's run takes the picture, a silent source and a source for each track,
 * and maps them so that track n becomes stream n of its kind; the numbers that had to be filled
 * with silence are remembered and overwritten as padding before dvdauthor sees the file. Errors
 * travel up as text and an empty string means success, so a failing step ends the build.
 */
#include "support/tracksdisc.h"

#include "support/process.h"

#include <QFile>

#include <set>

namespace testsupport {
namespace {
QString failureOf(const QString &engine, const ProcessResult &result)
{
    // Only the tail is kept, where a tool's last words stand; a tool that said nothing is reported
    // by its exit code.
    const QString said = QString::fromUtf8(result.output).trimmed().right(2000);
    return engine + QStringLiteral(": ") + (said.isEmpty() ? QStringLiteral("ended with %1").arg(result.exitCode) : said);
}

struct KindWords
{
    const char *codec;
    const char *format;   // dvdauthor's word
    int firstId;          // of stream 0: the substream byte of private stream 1, or the PES stream id
};

KindWords wordsOf(DiscSoundKind kind)
{
    switch (kind) {
    case DiscSoundKind::Ac3:
        return {"ac3", "ac3", 0x80};
    case DiscSoundKind::MpegAudio:
        return {"mp2", "mp2", 0xc0};
    case DiscSoundKind::Lpcm:
        break;
    }
    return {"pcm_dvd", "pcm", 0xa0};
}

// Makes padding of every packet of the streams of ids in the program stream at path (whole
// 2048-byte packs, as ffmpeg writes for a DVD); false when it cannot be rewritten.
bool padStreams(const QString &path, const std::set<int> &ids)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    // Gives -1 past the end, which matches no start code byte and no id, so a header cut off by
    // the end of the file fails the comparisons.
    const auto at = [&bytes](qsizetype i) { return i < bytes.size() ? int(uchar(bytes[i])) : -1; };
    for (qsizetype pack = 0; pack + 2048 <= bytes.size(); pack += 2048) {
        if (bytes.mid(pack, 4) != QByteArray("\0\0\1\xba", 4))
            continue;
        // A pack header is 14 bytes and the stuffing counted in the low three bits of its last
        // one: 0xf8 there puts the first packet at byte 14, 0xfa at byte 16.
        qsizetype packet = pack + 14 + (at(pack + 13) & 7);
        while (packet + 6 <= pack + 2048 && at(packet) == 0 && at(packet + 1) == 0 && at(packet + 2) == 1) {
            const int streamId = at(packet + 3);
            // Private stream 1 shares one stream id among its sounds, so the substream byte tells
            // them apart; it follows the 9 fixed header bytes and as many more as byte 8 counts:
            // with 5 there, it is byte 14.
            const int id = streamId == 0xbd ? at(packet + 9 + at(packet + 8)) : streamId;
            if (ids.count(id))
                bytes[packet + 3] = char(0xbe);
            // The length counts from after its own two bytes, hence the 6. Padding changes the id
            // byte alone, so the walk steps over a padded packet just as over a kept one.
            packet += 6 + (at(packet + 4) << 8 | at(packet + 5));
        }
    }
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// One cell's program stream: seconds of picture from second from of the title, with the tracks'
// beeps at the title's times, or no sound at all.
QString authorCell(const QString &mpg, const std::vector<DiscSoundTrack> &tracks, double from, double seconds,
                   bool withSound)
{
    QStringList args{"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                     QStringLiteral("testsrc2=size=720x576:rate=25:duration=%1").arg(seconds)};
    QStringList maps{"-map", "0:v"};
    QStringList codecs;
    std::set<int> standIns;
    if (withSound) {
        args << "-f" << "lavfi" << "-i" << QStringLiteral("anullsrc=channel_layout=mono:sample_rate=48000:duration=%1").arg(seconds);
        int outputs = 0;
        int written[3] = {0, 0, 0};
        const auto stream = [&](DiscSoundKind kind, int input, int channels) {
            const KindWords words = wordsOf(kind);
            const QString index = QString::number(outputs++);
            maps << "-map" << QStringLiteral("%1:a").arg(input);
            codecs << "-c:a:" + index << words.codec << "-ac:a:" + index << QString::number(channels);
            if (kind == DiscSoundKind::Lpcm)
                codecs << "-sample_fmt:a:" + index << "s16";
            else
                codecs << "-b:a:" + index << (kind == DiscSoundKind::Ac3 ? "192k" : "128k");
            return words.firstId + written[int(kind)]++;
        };
        for (std::size_t n = 0; n < tracks.size(); ++n) {
            const DiscSoundTrack &track = tracks[n];
            while (written[int(track.kind)] < int(n))
                standIns.insert(stream(track.kind, 1, 1));
            // Its beep at every whole second of the title from beepsFrom on, the cell's t being the
            // title's t - from; a sound that starts late is given its first time there.
            const double late = from == 0 ? track.soundFrom : 0;
            if (late > 0)
                args << "-itsoffset" << QString::number(late);
            // With from 6, no delay and beepsFrom 0.5, the cell's t of 0.5 is the title's 6.5:
            // mod(6, 1) is 0 and a beep starts. The length is cut by the delay, so that sound and
            // picture end together.
            args << "-f" << "lavfi" << "-i"
                 << QStringLiteral("aevalsrc=if(gte(t+%1\\,%2)*lt(mod(t+%1-%2\\,1)\\,0.1)\\,0.5*sin(2*PI*%3*t)\\,0)"
                                   ":sample_rate=48000:duration=%4")
                        .arg(from + late)
                        .arg(track.beepsFrom)
                        .arg(track.pitch)
                        .arg(seconds - late);
            stream(track.kind, int(n) + 2, track.channels);
        }
    }
    args << maps << "-target" << "pal-dvd" << "-aspect" << "16:9" << "-b:v" << "1500k" << codecs
         << (withSound ? QStringList{} : QStringList{"-an"}) << mpg;
    const ProcessResult encoded = runProcess(QStringLiteral("ffmpeg"), args);
    if (!encoded.finished || encoded.exitCode != 0)
        return failureOf(QStringLiteral("ffmpeg"), encoded);
    if (!standIns.empty() && !padStreams(mpg, standIns))
        return QStringLiteral("the stand-in streams of %1 cannot be taken out").arg(mpg);
    return {};
}
} // namespace

const char *discSoundCodec(DiscSoundKind kind)
{
    return wordsOf(kind).codec;
}

QString authorTracksDisc(const QString &folder, const std::vector<DiscSoundTrack> &tracks, double seconds,
                         double silentFrom, double silentTo)
{
    struct Cell
    {
        double from, to;
        bool sound;
    };
    std::vector<Cell> cells;
    // The default 0 and 0 fail this test and give a title of one cell.
    if (silentFrom < silentTo)
        cells = {{0, silentFrom, true}, {silentFrom, silentTo, false}, {silentTo, seconds, true}};
    else
        cells = {{0, seconds, true}};
    QString vobs;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QString mpg = folder + QStringLiteral("/cell%1.mpg").arg(i);
        if (const QString said = authorCell(mpg, tracks, cells[i].from, cells[i].to - cells[i].from, cells[i].sound);
            !said.isEmpty())
            return said;
        vobs += QStringLiteral("<vob file=\"%1\"/>").arg(mpg);
    }
    QString audio;
    for (const DiscSoundTrack &track : tracks)
        audio += QStringLiteral("<audio lang=\"%1\" format=\"%2\" channels=\"%3\"%4/>")
                     .arg(QLatin1String(track.language), QLatin1String(wordsOf(track.kind).format))
                     .arg(track.channels)
                     .arg(track.kind == DiscSoundKind::Lpcm ? QStringLiteral(" quant=\"16bps\"") : QString());
    const QString xml = folder + QStringLiteral("/dvd.xml");
    QFile file(xml);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(xml);
    file.write(QStringLiteral("<dvdauthor><vmgm><fpc>jump title 1;</fpc></vmgm><titleset><titles>"
                              "<video format=\"pal\" aspect=\"16:9\" widescreen=\"nopanscan\"/>%1<pgc>%2</pgc>"
                              "</titles></titleset></dvdauthor>")
                   .arg(audio, vobs)
                   .toUtf8());
    file.close();
    // Through env the variable reaches dvdauthor alone, and the test's own environment stays as it
    // was.
    const ProcessResult authored =
        runProcess(QStringLiteral("env"), {"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-x", xml});
    if (!authored.finished || authored.exitCode != 0)
        return failureOf(QStringLiteral("dvdauthor"), authored);
    return {};
}
} // namespace testsupport
