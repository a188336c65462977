/*
 * Runs the ac3 command: reads the input pack by pack and feeds each pack to DvdAc3FrameCopy, which
 * calls back for a silent frame or to have bytes written to the output. Progress goes to standard
 * output, while failures and the closing counts go to standard error. The result is the exit
 * status: 2 for wrong arguments, 1 for a failed copy, 0 once the output is closed.
 */
#include "Ac3Frames.h"

#include "DvdAc3FrameCopy.h"
#include "DvdPackTimes.h"
#include "DvdSilentAc3Frame.h"
#include "WholeWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Reads a whole pack; false at the input's end (a part of a pack there is no pack).
bool readPack(int fd, unsigned char *pack)
{
    // read may return less than asked for, from a pipe for instance, so the pieces are gathered
    // until the pack is full.
    std::size_t have = 0;
    while (have < std::size_t(kDvdPackBytes)) {
        const ssize_t n = ::read(fd, pack + have, std::size_t(kDvdPackBytes) - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        have += std::size_t(n);
    }
    return true;
}

// The lines have the form of ffmpeg's -progress output: 1.5 seconds become out_time_us=1500000.
// Without the flush they would wait in the buffer when standard output is a pipe.
void tellProgress(double seconds, bool end)
{
    std::printf("out_time_us=%lld\nprogress=%s\n", static_cast<long long>(seconds * 1e6), end ? "end" : "continue");
    std::fflush(stdout);
}

int fail(const std::string &why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
}

} // namespace

int copyAc3Frames(int argc, char **argv)
{
    // How often progress is told: every so many packs (a few seconds of a title).
    constexpr long kPacksATelling = 512;
    if (argc != 8) {
        std::fprintf(stderr, "usage: HVDVDTitleCopy ac3 INPUT STREAM CUT SECONDS OUTPUT FFMPEG\n");
        return 2;
    }
    char *end = nullptr;
    // Base 0 takes 0x80 as well as 128. Text after the number, as in 128x, leaves end short of the
    // terminator and is refused.
    const long substream = std::strtol(argv[3], &end, 0);
    const double cut = std::strtod(argv[4], nullptr), seconds = std::strtod(argv[5], nullptr);
    if (*end != '\0' || substream <= 0 || cut < 0 || seconds < 0) {
        std::fprintf(stderr, "usage: HVDVDTitleCopy ac3 INPUT STREAM CUT SECONDS OUTPUT FFMPEG\n");
        return 2;
    }
    const std::string input = argv[2], output = argv[6], ffmpeg = argv[7];
    const int in = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(input + " cannot be read (" + std::strerror(errno) + ")");
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        // The message is made before the close, which may change errno.
        const std::string why = output + " cannot be written (" + std::strerror(errno) + ")";
        ::close(in);
        return fail(why);
    }
    int writeError = 0;
    DvdAc3FrameCopy frames(
        int(substream), cut, seconds,
        [&ffmpeg](const unsigned char *header, std::string *why) { return dvdSilentAc3Frame(ffmpeg, header, why); },
        [out, &writeError](const unsigned char *data, std::size_t size) {
            const bool written = writeWhole(out, data, size);
            // Kept at once, as later calls may change errno before the failure is told at the end.
            if (!written)
                writeError = errno;
            return written;
        });
    unsigned char pack[kDvdPackBytes];
    long packs = 0;
    bool going = true;
    while (going && readPack(in, pack)) {
        going = frames.feed(pack);
        if (++packs % kPacksATelling == 0)
            tellProgress(frames.secondsWritten(), false);
    }
    ::close(in);
    going = going && frames.finish();
    // The output is closed whether or not the copy went well. An error of the close is recorded
    // only after a good copy, so that it cannot replace the earlier cause.
    const bool closed = ::close(out) == 0;
    if (!closed && going)
        writeError = errno;
    if (!going || !closed) {
        std::string why = frames.why().empty() ? "the sound's file cannot be written" : frames.why();
        // A recorded system error goes before the reason frames gives, since the write callback
        // tells frames only that the write failed, not why.
        if (writeError != 0)
            why = output + " cannot be written (" + std::strerror(writeError) + ")";
        return fail(why);
    }
    tellProgress(frames.secondsWritten(), true);
    std::fprintf(stderr, "%ld of the disc's AC-3 frames copied, %ld silent frames put in, %ld left out\n",
                 frames.framesCopied(), frames.framesSilent(), frames.framesLeftOut());
    return 0;
}
