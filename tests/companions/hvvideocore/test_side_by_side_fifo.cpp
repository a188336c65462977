// The pass that runs mencoder and ffmpeg side by side holds their FIFO open on both sides while
// they run, and opens one side itself for a moment to let an engine waiting in its open() go. An
// engine that another thread starts meanwhile (another pass's, a player's) must not inherit a
// side: holding the writing side would keep ffmpeg from ever reading the end of mencoder's stream.
#include "enginekit/EngineProcess.h"
#include "enginekit/FifoRelease.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FifoSide : public ::testing::TestWithParam<int>
{
};

TEST_P(FifoSide, IsNotInheritedByAChildStartedWhileItIsOpen)
{
    const int side = GetParam();
    QTemporaryDir folder;
    const std::string fifo = folder.filePath(QStringLiteral("stream.fifo")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writing side opens without waiting only while a reader is there.
    const int reader = side == O_WRONLY ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    const int opened = openFifoSide(fifo, side);
    ASSERT_GE(opened, 0);

    EngineProcess child;
    ASSERT_TRUE(child.start("/bin/sh", {"sh", "-c", "ls -l /proc/$$/fd"}));
    std::string listing;
    EXPECT_EQ(child.wait([&](std::string_view chunk) { listing.append(chunk); }, {}), 0);
    ::close(opened);
    if (reader >= 0)
        ::close(reader);

    // The child's own output pipe is there; the FIFO is not.
    EXPECT_NE(listing.find("pipe:"), std::string::npos) << listing;
    EXPECT_EQ(listing.find(fifo), std::string::npos) << listing;
}

INSTANTIATE_TEST_SUITE_P(EverySide, FifoSide, ::testing::Values(O_RDONLY, O_WRONLY, O_RDWR),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == O_RDONLY ? "Reading" : info.param == O_WRONLY ? "Writing" : "Both");
                         });

} // namespace

namespace {

// mencoder may write all it has and end before ffmpeg has come to open the FIFO: what it wrote
// waits there for ffmpeg, which then reads it and the end of the stream.
TEST(FifoHold, KeepsWhatTheWriterWroteForAReaderStillToCome)
{
    QTemporaryDir folder;
    const std::string fifo = folder.filePath(QStringLiteral("stream.fifo")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoHold hold(fifo);
    ASSERT_TRUE(hold.isHeld());
    // The writer opens without waiting: the pass holds the reading side.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "stream", 6), 6);
    ::close(writer);
    hold.endWriting();

    const int reader = openFifoSide(fifo, O_RDONLY);
    ASSERT_GE(reader, 0);
    char buffer[16] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 6);
    EXPECT_EQ(std::string(buffer, 6), "stream");
    // No writer is left: the end of the stream.
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 0);
    ::close(reader);
}

// ffmpeg hands mencoder a DVD title's pictures raw, 622,080 bytes each at PAL size: the FIFO the
// pass holds takes one whole while its reader is still busy with the one before, so that neither
// engine waits on the other for every few kilobytes of it.
TEST(FifoHold, TakesAWholeRawPictureWithNoReaderReading)
{
    constexpr long kPictureBytes = 720 * 576 * 3 / 2;
    std::ifstream limitFile("/proc/sys/fs/pipe-max-size");
    long limit = 0;
    if (!(limitFile >> limit) || limit < kPictureBytes)
        GTEST_SKIP() << "this system lets no pipe hold a picture (pipe-max-size " << limit << ")";
    QTemporaryDir folder;
    const std::string fifo = folder.filePath(QStringLiteral("pictures.fifo")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoHold hold(fifo);
    ASSERT_TRUE(hold.isHeld());
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const std::vector<char> picture(kPictureBytes, '\x10');
    long written = 0;
    while (written < kPictureBytes) {
        const ssize_t n = ::write(writer, picture.data() + written, std::size_t(kPictureBytes - written));
        if (n <= 0)
            break;
        written += n;
    }
    ::close(writer);
    EXPECT_EQ(written, kPictureBytes) << "the FIFO took only " << written << " bytes before its writer would wait";
}

} // namespace
