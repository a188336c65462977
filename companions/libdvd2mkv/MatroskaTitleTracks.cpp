#include "libdvd2mkv/MatroskaTitleTracks.h"

#include "enginekit/SecondsWord.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string matroskaLanguageCode(const std::string &twoLetters, const std::string &jsonDirectory)
{
    if (twoLetters.size() != 2)
        return {};
    QFile file(QString::fromStdString(jsonDirectory + "/iso_639-2.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString code = QString::fromStdString(twoLetters);
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("639-2")).toArray();
    for (const QJsonValue &row : rows) {
        const QJsonObject language = row.toObject();
        if (language.value(QStringLiteral("alpha_2")).toString() != code)
            continue;
        const QString bibliographic = language.value(QStringLiteral("bibliographic")).toString();
        return bibliographic.isEmpty() ? language.value(QStringLiteral("alpha_3")).toString().toStdString()
                                       : bibliographic.toStdString();
    }
    return {};
}

namespace {

// An AC-3 frame, 1536 samples at 48 kHz: the longest of a DVD's sound frames that are copied
// (MPEG audio's are 24 ms).
constexpr double kLongestCopiedFrame = 0.032;

// How far into the copy ffmpeg reads for each stream's layout: a DVD's title at its highest rate
// for some minutes.
constexpr const char *kCopyProbeBytes = "400000000";
constexpr const char *kCopyProbeMicroseconds = "600000000";

// The copy runs on one clock (every cell on it), so no jump in its times is one to mend: ffmpeg
// takes a stream whose first packet is dated more than 10 s before the packets read before it for
// a clock that jumped, and moves every time of the copy by that much. The silence the copy puts
// before a late sound is dated from the copy's first picture and packed beside the sound's first
// packet: a seek into the silence met it 30 s after the pictures read, and the part's sound came
// after its end, its track all silence. Seconds, beyond any title's length.
constexpr const char *kCopyClockJumpSeconds = "1000000";

std::string milliseconds(double seconds)
{
    return std::to_string(std::llround(seconds * 1000));
}

// The copy's -itsoffset (seconds) for a clock offset of wanted seconds after a seek to seek
// (0: none). ffmpeg takes a program stream's offset that is exactly minus the file's start for
// one it made itself, and moves it to where the streams it maps from the file start: with the
// copy's first picture at HandBrakeCLI's first, a sound that starts after the picture came at the
// picture's start (a sound 0.5 s late, every beep 0.5 s early). A microsecond off that value, the
// offset is the one given. The copy puts silence before a late AC-3 or MPEG audio sound, not
// before LPCM: an LPCM title whose first cell has no sound needs it (its beeps came 6 s early).
std::string copyOffset(const MatroskaRemux &remux, double wanted, double seek)
{
    long long offset = std::llround(wanted * 1e6);
    if (remux.copyStartKnown && offset - std::llround(seek * 1e6) == -remux.copyStartMicroseconds)
        ++offset;
    return fullSeconds(double(offset) / 1e6);
}
// An encoded sound's silence where the copy has none of it: from the part's first picture (0 on
// the clock the filter sees), in every gap, and after its end to the picture's (the part's length
// cuts it, or the whole title's pictures' length; without either, padding would never end).
std::string silenceFilling(const MatroskaRemux &remux)
{
    const std::string filter = "aresample=async=1:first_pts=0";
    if (remux.seconds > 0)
        return filter + ",apad";
    return remux.pictureSeconds > 0 ? filter + ",apad=whole_dur=" + fullSeconds(remux.pictureSeconds) : filter;
}

} // namespace

std::string ffmetadataChapters(const std::vector<double> &chapterStarts, double from, double seconds,
                               double titleSeconds)
{
    const double until = seconds > 0 ? from + seconds : titleSeconds;
    std::string text;
    for (std::size_t i = 0; i < chapterStarts.size(); ++i) {
        const double start = std::max(chapterStarts[i], from);
        const double end = std::min(i + 1 < chapterStarts.size() ? chapterStarts[i + 1] : until, until);
        if (end <= start)
            continue;
        text += "[CHAPTER]\nTIMEBASE=1/1000\nSTART=" + milliseconds(start - from) + "\nEND=" + milliseconds(end - from)
            + "\ntitle=Chapter " + std::to_string(i + 1) + "\n";
    }
    return text.empty() ? text : ";FFMETADATA1\n" + text;
}

std::vector<int> trackPositions(const std::string &list)
{
    std::vector<int> positions;
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t comma = list.find(',', at);
        const std::string word = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        positions.push_back(std::atoi(word.c_str()));
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    return positions;
}

std::string ifoPaletteWords(const std::string &ifoPath)
{
    QFile file(QString::fromStdString(ifoPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray ifo = file.readAll();
    const auto byteAt = [&ifo](qsizetype at) { return at < ifo.size() ? int(uchar(ifo[at])) : -1; };
    const auto word = [&byteAt](qsizetype at) {
        long long value = 0;
        for (int i = 0; i < 4; ++i) {
            const int byte = byteAt(at + i);
            if (byte < 0)
                return -1LL;
            value = value << 8 | byte;
        }
        return value;
    };
    if (!ifo.startsWith("DVDVIDEO-VTS"))
        return {};
    // The program chains at the sector the word at 0xCC gives; the first one's offset after their
    // 8-byte head and its category; its colours at 0xA4, each 0, Y, Cr, Cb.
    const long long chains = word(0xCC) * 2048;
    const long long first = chains >= 0 ? word(chains + 0xC) : -1;
    if (first < 0 || byteAt(chains + first + 0xA4 + 63) < 0)
        return {};
    const qsizetype colours = qsizetype(chains + first + 0xA4);
    std::string words;
    for (int i = 0; i < 16; ++i) {
        // ITU-R 601 studio range to full range.
        const double y = (byteAt(colours + 4 * i + 1) - 16) * 255.0 / 219.0;
        const double cr = (byteAt(colours + 4 * i + 2) - 128) * 255.0 / 224.0;
        const double cb = (byteAt(colours + 4 * i + 3) - 128) * 255.0 / 224.0;
        const auto channel = [](double value) { return int(std::lround(std::clamp(value, 0.0, 255.0))); };
        char colour[8];
        std::snprintf(colour, sizeof colour, "%02x%02x%02x", channel(y + 1.402 * cr),
                      channel(y - 0.34414 * cb - 0.71414 * cr), channel(y + 1.772 * cb));
        words += (i ? ", " : "") + std::string(colour);
    }
    return words;
}

std::vector<std::string> matroskaRemuxArguments(const MatroskaRemux &remux)
{
    const bool sound =
        std::any_of(remux.sounds.begin(), remux.sounds.end(), [](const auto &sound) { return sound.copyId >= 0; });
    std::vector<std::string> args{"-nostdin", "-v", "error", "-y"};
    if (sound)
        args.insert(args.end(), {"-dts_delta_threshold", kCopyClockJumpSeconds});
    const bool recolour =
        !remux.subtitleLanguages.empty() && !remux.titleSetInfo.empty() && !remux.paletteWords.empty();
    if (recolour)
        args.insert(args.end(), {"-ifo_palette", remux.titleSetInfo});
    if (remux.partFrom > 0)
        args.insert(args.end(), {"-itsoffset", fullSeconds(kLongestCopiedFrame)});
    args.insert(args.end(), {"-i", remux.handBrakeFile});
    int inputs = 1;
    const int chapters = remux.chaptersFile.empty() ? -1 : inputs++;
    if (chapters >= 0)
        args.insert(args.end(), {"-f", "ffmetadata", "-i", remux.chaptersFile});
    const int copy = sound ? inputs++ : -1;
    if (sound) {
        // Its times as they stand: HandBrakeCLI's first picture is the copy's picture at copyFrom
        // (-seek_timestamp: the copy's own times, not counted from its first).
        args.insert(args.end(), {"-seek_timestamp", "1"});
        if (remux.partFrom > 0) {
            // ffmpeg's seek lands early in a program stream; the frames copied that start before
            // the frame the part's start falls in are left out below (a beep at the part's first
            // picture kept whole, not a frame late). ffmpeg leaves out whatever would come before
            // the output's start: HandBrakeCLI's file comes that frame later, and the output is
            // dated that frame earlier again.
            const double seek = remux.copyFrom - kLongestCopiedFrame;
            args.insert(args.end(),
                        {"-ss", fullSeconds(seek), "-itsoffset", copyOffset(remux, remux.pictureStart, seek)});
        } else {
            // The whole of it, the frame the first picture falls in too.
            args.insert(args.end(), {"-itsoffset", copyOffset(remux, remux.pictureStart - remux.copyFrom, 0)});
        }
        // A sound whose first packet lies far into the copy (a first cell without sound: its
        // silence goes in beside that packet) is read that far before ffmpeg knows its rate.
        args.insert(args.end(), {"-probesize", kCopyProbeBytes, "-analyzeduration", kCopyProbeMicroseconds, "-i",
                                 remux.titleCopy});
    }
    args.insert(args.end(),
                {"-map", "0:v", "-map_metadata", "0", "-map_chapters", std::to_string(chapters >= 0 ? chapters : 0)});
    std::vector<std::string> codecs{"-c", "copy"};
    int taken = 0;
    for (const MatroskaRemux::Sound &track : remux.sounds) {
        if (track.copyId < 0)
            continue;
        const std::string index = std::to_string(taken++);
        args.insert(args.end(), {"-map", std::to_string(copy) + ":i:" + std::to_string(track.copyId)});
        if (track.encode)
            codecs.insert(codecs.end(), {"-c:a:" + index, "aac", "-b:a:" + index, "160k", "-filter:a:" + index,
                                         silenceFilling(remux)});
        else if (remux.partFrom > 0)
            codecs.insert(codecs.end(), {"-copypriorss:a:" + index, "0"});
        const std::string code = matroskaLanguageCode(track.language);
        if (!code.empty())
            codecs.insert(codecs.end(), {"-metadata:s:a:" + index, "language=" + code});
        if (!track.disposition.empty())
            codecs.insert(codecs.end(), {"-disposition:a:" + index, track.disposition});
    }
    args.insert(args.end(), {"-map", "0:s?"});
    if (recolour)
        codecs.insert(codecs.end(), {"-c:s", "dvdsub", "-palette", remux.paletteWords});
    for (std::size_t i = 0; i < remux.subtitleLanguages.size(); ++i) {
        const std::string code = matroskaLanguageCode(remux.subtitleLanguages[i]);
        if (!code.empty())
            codecs.insert(codecs.end(), {"-metadata:s:s:" + std::to_string(i), "language=" + code});
    }
    for (std::size_t i = 0; i < remux.subtitleDispositions.size(); ++i)
        if (!remux.subtitleDispositions[i].empty())
            codecs.insert(codecs.end(), {"-disposition:s:" + std::to_string(i), remux.subtitleDispositions[i]});
    args.insert(args.end(), codecs.begin(), codecs.end());
    // The part's length, counted from 0 on the clock of ffmpeg's inputs, where a part's pictures
    // come a frame late: its last picture, where it starts less than that frame before the part's
    // end (NTSC: 9 s end 24 ms after the 270th picture starts), was left out.
    if (remux.seconds > 0)
        args.insert(args.end(), {"-t", fullSeconds(remux.seconds + (remux.partFrom > 0 ? kLongestCopiedFrame : 0))});
    // The part's first picture at 0, the sound of the frame it falls in a little before it.
    if (remux.partFrom > 0)
        args.insert(args.end(), {"-output_ts_offset", fullSeconds(-kLongestCopiedFrame), "-avoid_negative_ts", "disabled"});
    args.insert(args.end(), {"-f", "matroska", remux.output});
    return args;
}
