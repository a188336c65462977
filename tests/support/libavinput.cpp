/*
 * Opens a medium in two steps: openFound opens the container and finds its streams' facts, then
 * keepStreams marks the wanted streams and discards the others. openAsTheToolsDo runs both and
 * gives an empty Input when either fails.
 */
#include "support/libavinput.h"

#include <QFile>

extern "C" {
#include <libavutil/dict.h>
}

namespace testsupport::libav {
Input openFound(const QString &path)
{
    AVFormatContext *opened = nullptr;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "scan_all_pmts", "1", AV_DICT_DONT_OVERWRITE);
    const int status = avformat_open_input(&opened, QFile::encodeName(path).constData(), nullptr, &options);
    // The open leaves the options it did not use in the dictionary, so it is freed whether the
    // open succeeded or not.
    av_dict_free(&options);
    if (status < 0)
        return {};
    // Owned from here on, so the early return below closes the file.
    Input input(opened);
    if (avformat_find_stream_info(input.get(), nullptr) < 0)
        return {};
    return input;
}

bool keepStreams(AVFormatContext &input, const QString &stream, std::vector<bool> *selected)
{
    const QByteArray specifier = stream.toUtf8();
    selected->assign(input.nb_streams, false);
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        // No specifier: every stream, as a tool asked no -select_streams reads them all.
        const int match = stream.isEmpty() ? 1 : avformat_match_stream_specifier(&input, input.streams[i], specifier.constData());
        // A negative match means the specifier cannot be parsed; 0 means it is sound but names
        // another stream.
        if (match < 0)
            return false;
        (*selected)[i] = match > 0;
        if (!(*selected)[i])
            input.streams[i]->discard = AVDISCARD_ALL;
    }
    return true;
}

Input openAsTheToolsDo(const QString &path, const QString &stream, std::vector<bool> *selected)
{
    Input input = openFound(path);
    if (!input || !keepStreams(*input, stream, selected))
        return {};
    return input;
}
} // namespace testsupport::libav
