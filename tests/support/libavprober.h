#pragma once

#include "support/libavinput.h"

#include <QString>

#include <vector>

// A medium opened in the test's own process as ffprobe opens it before it prints anything, for the
// readings of libavprobe.h and libavpackets.h.
namespace testsupport::libav {
struct Probed {
    Input input;
    // Per stream: whether the stream specifier asked for it, and the decoder ffprobe binds to it
    // (none where no decoder is known for its codec).
    std::vector<bool> selected;
    std::vector<Decoder> decoders;
};

// The file opened as openAsTheToolsDo opens it, then a decoder bound to every stream and opened as
// ffprobe opens it (its stream's time base as the packets' one, no option of its own). Empty where
// ffprobe exits with an error: a file it cannot open, or a decoder that does not open.
Probed openAsFfprobeDoes(const QString &path, const QString &stream);
} // namespace testsupport::libav
