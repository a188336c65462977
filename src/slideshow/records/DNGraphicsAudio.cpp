/*
 * Reads the length of an audio file through libav: opens the container, looks for an audio stream
 * and closes it again.
 */
#include "slideshow/records/DNGraphicsAudio.h"

#include "core/log/DNLogger.h"
#include "enginekit/LibAvCalls.h"

#include <QFile>

qint32 DNGraphicsAudio::approximateDurationOfAudioFile(const QString &path)
{
    if (path.isEmpty())
        return 0;
    std::string unloaded;
    const LibAvCalls *av = libAv(&unloaded);
    if (!av) {
        // Unknown, as for a file that cannot be read; the log keeps why, since a length shows no reason.
        DNRoughLog(QStringLiteral("The length of %@ cannot be read: %@"), path, QString::fromStdString(unloaded));
        return 0;
    }
    // On failure avformat_open_input frees the context itself, so the early return has nothing to
    // close.
    AVFormatContext *context = nullptr;
    if (av->avformat_open_input(&context, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return 0;
    qint32 seconds = 0;
    bool hasAudio = false;
    if (av->avformat_find_stream_info(context, nullptr) >= 0) {
        for (unsigned i = 0; i < context->nb_streams; ++i)
            hasAudio = hasAudio || context->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
        // duration is in microseconds, so 185900000 gives 185; an unknown length is a negative
        // value and leaves 0.
        if (hasAudio && context->duration > 0)
            seconds = static_cast<qint32>(context->duration / AV_TIME_BASE);
    }
    av->avformat_close_input(&context);
    return seconds;
}
