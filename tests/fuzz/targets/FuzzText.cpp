// Text the program reads line by line or as a whole: subtitle files and the engines' output.

#include "FuzzTargets.h"

#include "convert/engine/DNMPlayer.h"
#include "enginekit/LineSplitter.h"
#include "enginekit/FFmpegProgress.h"
#include "libdvd2mkv/HandBrakeJsonStream.h"
#include "enginekit/ISOBackupProgress.h"
#include "hvvideocore/MEncoderStatus.h"
#include "core/lang/TextCharset.h"

#include <QString>

#include <string_view>

void fuzzSubtitleReader(const uint8_t *data, size_t size)
{
    const QString path = QString::fromStdString(writeFuzzScratchFile("subtitle.srt", data, size));
    detectTextFileCharset(path);
}

void fuzzStatusLines(const uint8_t *data, size_t size)
{
    // Two bytes choose the parser and the chunk size; an input of exactly two leaves the text
    // empty, so only the finish calls run.
    if (size < 2)
        return;
    // 0 is mencoder, 1 ffmpeg, 2 HandBrake, 3 mplayer's dump lines and 4 the ISO backup; a first
    // byte of 7 gives 7 % 5 = 2, HandBrake.
    const int parser = data[0] % 5;
    // The second byte sets where chunks break, as pipe reads split the engines' output.
    const size_t chunk = size_t(data[1] % 64) + 1;
    const std::string_view text(reinterpret_cast<const char *>(data + 2), size - 2);

    MEncoderOutputReader mencoder;
    // The callback also works out a percentage from each status, so that arithmetic meets the
    // generated numbers too.
    mencoder.onStatus = [](const MEncoderStatus &status) { percentOfPart(status, 10); };
    mencoder.onMessage = [](std::string_view) {};
    FFmpegProgress ffmpeg;
    HandBrakeJsonStream handBrake(
        [](const QString &, const QJsonObject &block) {
            readHandBrakeProgress(block);
            handBrakeTitleSeconds(block, 1);
        },
        [](std::string_view) {});
    OutputLineSplitter lines;
    const auto onLine = [&](std::string_view line) {
        int64_t bytes = 0;
        float percent = 0;
        ISOBackupProgressLine progress;
        switch (parser) {
        case 1: ffmpeg.feedLine(line); break;
        case 2: handBrake.feedLine(line); break;
        case 3: parsePlayerDumpLine(line, bytes, percent); break;
        case 4: parseISOBackupProgress(line, progress); break;
        default: break;
        }
    };
    // substr shortens the last piece to what is left, so the text need not be a multiple of chunk.
    for (size_t at = 0; at < text.size(); at += chunk) {
        const std::string_view piece = text.substr(at, chunk);
        // The mencoder reader is given raw pieces and cuts them itself; the other parsers take
        // whole lines, which the splitter puts together first.
        if (parser == 0)
            mencoder.feed(piece);
        else
            lines.feed(piece, onLine);
    }
    // Both are finished whichever parser was chosen.
    mencoder.finish();
    lines.finish(onLine);
}
