#include "support/soundendsdisc.h"

#include "support/process.h"

#include <QFile>
#include <QStringList>

namespace testsupport {
namespace {
QString failureOf(const QString &engine, const ProcessResult &result)
{
    const QString said = QString::fromUtf8(result.output).trimmed();
    return engine + QStringLiteral(": ") + (said.isEmpty() ? QStringLiteral("ended with %1").arg(result.exitCode) : said);
}
// How each kind of sound is encoded, and what dvdauthor calls it.
struct SoundRow
{
    CellSound sound;
    QStringList words;
    const char *format;
};

const SoundRow &rowOf(CellSound sound)
{
    static const SoundRow kRows[] = {
        {CellSound::Ac3, {"-c:a", "ac3", "-b:a", "192k", "-ac", "2"}, "ac3"},
        {CellSound::Ac3Target, {"-c:a", "ac3", "-b:a", "448k", "-ac", "2"}, "ac3"},
        {CellSound::Mp2, {"-c:a", "mp2", "-b:a", "192k", "-ac", "2"}, "mp2"},
        {CellSound::Lpcm, {"-c:a", "pcm_s16be", "-ac", "2"}, "pcm"},
        // ffmpeg's DTS encoder is still experimental, hence -strict -2.
        {CellSound::Dts, {"-c:a", "dca", "-strict", "-2", "-b:a", "768k", "-ac", "2"}, "dts"},
    };
    for (const SoundRow &row : kRows)
        if (row.sound == sound)
            return row;
    return kRows[0];
}

// Encodes mpg: seconds of a black picture with a white flash at every whole second, and, where
// soundEnd is above soundStart, a beep beside each flash from soundStart to soundEnd (the sound's
// own time t is the title's t + soundStart); none, not even a silent stream, otherwise. A busy
// picture is grain on the black, which its encoder gives a disc's bytes a second.
QString encodeFlashes(const QString &mpg, double seconds, double soundStart, double soundEnd,
                      CellSound kind = CellSound::Ac3, bool busy = false)
{
    const QString grain = busy ? QStringLiteral("noise=alls=40:allf=t,") : QString();
    QStringList words{"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                      QStringLiteral("color=black:size=720x576:rate=25:duration=%1,%2"
                                     "drawbox=color=white:t=fill:enable='eq(mod(n\\,25)\\,0)'")
                          .arg(seconds)
                          .arg(grain)};
    const bool sound = soundEnd > soundStart;
    if (sound) {
        const QString beep = QStringLiteral("if(lt(mod(t+%1\\,1)\\,0.04)\\,0.5*sin(2*PI*1000*t)\\,0)").arg(soundStart);
        words << "-itsoffset" << QString::number(soundStart) << "-f" << "lavfi" << "-i"
              << QStringLiteral("aevalsrc='%1|%1':channel_layout=stereo:sample_rate=48000:duration=%2")
                     .arg(beep)
                     .arg(soundEnd - soundStart);
    }
    words << "-map" << "0:v";
    if (sound)
        words << "-map" << "1:a";
    words << "-target" << "pal-dvd" << "-aspect" << "16:9" << "-b:v" << "3000k";
    if (sound)
        words << rowOf(kind).words;
    words << mpg;
    const ProcessResult encoded = runProcess(QStringLiteral("ffmpeg"), words);
    return encoded.finished && encoded.exitCode == 0 ? QString() : failureOf(QStringLiteral("ffmpeg"), encoded);
}

QString tableOfTitles(const QString &folder)
{
    const ProcessResult table = runProcess(QStringLiteral("env"), {"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-T"});
    return table.finished && table.exitCode == 0 ? QString() : failureOf(QStringLiteral("dvdauthor"), table);
}
} // namespace

QString authorSoundEndsDisc(const QString &folder, const std::vector<SoundEndsTitle> &titles)
{
    int n = 0;
    for (const SoundEndsTitle &title : titles) {
        const QString mpg = folder + QStringLiteral("/t%1.mpg").arg(++n);
        if (const QString failed = encodeFlashes(mpg, title.seconds, title.soundStart, title.soundEnd); !failed.isEmpty())
            return failed;
        // Each run of -t makes a title set of its own.
        const ProcessResult set = runProcess(QStringLiteral("env"), {"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-t", mpg});
        if (!set.finished || set.exitCode != 0)
            return failureOf(QStringLiteral("dvdauthor"), set);
    }
    return tableOfTitles(folder);
}

namespace {
// One title set of cells, each segment made apart into folder/cN.mpg (n counts every title's cells).
QString authorCellsTitle(const QString &folder, const std::vector<SoundCell> &cells, CellSound sound, int &n,
                         bool busy = false)
{
    QString vobs;
    for (const SoundCell &cell : cells) {
        const QString mpg = folder + QStringLiteral("/c%1.mpg").arg(++n);
        if (const QString failed = encodeFlashes(mpg, cell.seconds, cell.soundStart, cell.soundSeconds, sound, busy);
            !failed.isEmpty())
            return failed;
        vobs += QStringLiteral("<vob file=\"%1\"/>").arg(mpg.toHtmlEscaped());
    }
    // One program chain of the segments, each a cell; each run makes a title set of its own.
    const QString xml = folder + QStringLiteral("/t%1.xml").arg(n);
    QFile file(xml);
    if (!file.open(QIODevice::WriteOnly))
        return xml + QStringLiteral(": ") + file.errorString();
    file.write(QStringLiteral("<dvdauthor><titleset><titles><video format=\"pal\" aspect=\"16:9\"/>"
                              "<audio format=\"%1\"/><pgc>%2</pgc></titles></titleset></dvdauthor>")
                   .arg(QLatin1String(rowOf(sound).format), vobs)
                   .toUtf8());
    file.close();
    const ProcessResult set = runProcess(QStringLiteral("env"), {"VIDEO_FORMAT=PAL", "dvdauthor", "-o", folder, "-x", xml});
    return set.finished && set.exitCode == 0 ? QString() : failureOf(QStringLiteral("dvdauthor"), set);
}
} // namespace

QString authorSilentCellsDisc(const QString &folder, double cellSeconds, const std::vector<SilentCellsTitle> &titles)
{
    int n = 0;
    for (const SilentCellsTitle &title : titles) {
        std::vector<SoundCell> cells;
        for (const bool sounded : title.cells)
            cells.push_back({cellSeconds, sounded ? cellSeconds : 0});
        if (const QString failed = authorCellsTitle(folder, cells, title.sound, n); !failed.isEmpty())
            return failed;
    }
    return tableOfTitles(folder);
}

QString authorSoundCellsDisc(const QString &folder, const std::vector<SoundCellsTitle> &titles)
{
    int n = 0;
    for (const SoundCellsTitle &title : titles)
        if (const QString failed = authorCellsTitle(folder, title.cells, title.sound, n, title.busyPicture); !failed.isEmpty())
            return failed;
    return tableOfTitles(folder);
}

QString authorSilentCellsDisc(const QString &folder, const std::vector<std::vector<SilentCellsCell>> &titles)
{
    std::vector<SoundCellsTitle> each;
    for (const std::vector<SilentCellsCell> &cells : titles) {
        each.push_back({{}, CellSound::Ac3});
        for (const SilentCellsCell &cell : cells)
            each.back().cells.push_back({cell.seconds, cell.sounded ? cell.seconds : 0});
    }
    return authorSoundCellsDisc(folder, each);
}

QString authorSilentCellsDisc(const QString &folder, double cellSeconds, const std::vector<std::vector<bool>> &titles)
{
    std::vector<SilentCellsTitle> each;
    for (const std::vector<bool> &cells : titles)
        each.push_back({cells, CellSound::Ac3});
    return authorSilentCellsDisc(folder, cellSeconds, each);
}

bool lastSoundPacketStamped(const QString &mpg)
{
    QFile file(mpg);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const auto byte = [&data](qsizetype at) { return static_cast<unsigned char>(data.at(at)); };
    bool seen = false, stamped = false;
    // Each 2048-byte pack: its header (stuffing after its 14 bytes), then PES packets; a sound
    // packet is an MPEG audio one (0xC0..) or one of private stream 1 whose substream is a
    // sound's (0x80..), its MPEG-2 header's flags telling a time stamp.
    constexpr qsizetype kPack = 2048;
    for (qsizetype pack = 0; pack + kPack <= data.size(); pack += kPack) {
        if (byte(pack + 3) != 0xBA)
            continue;
        qsizetype at = pack + 14 + (byte(pack + 13) & 7);
        while (at + 9 <= pack + kPack && byte(at) == 0 && byte(at + 1) == 0 && byte(at + 2) == 1) {
            const int stream = byte(at + 3);
            const qsizetype length = byte(at + 4) << 8 | byte(at + 5);
            const qsizetype payload = at + 9 + byte(at + 8);
            const bool sound = (stream >= 0xC0 && stream < 0xC8)
                || (stream == 0xBD && payload < pack + kPack && byte(payload) >= 0x80 && byte(payload) < 0xB0);
            if (sound) {
                seen = true;
                stamped = (byte(at + 7) & 0x80) != 0;
            }
            at += 6 + length;
        }
    }
    return seen && stamped;
}
} // namespace testsupport
