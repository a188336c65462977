// The frame receiver over the real player executable (fws/HVPlayer over mplayer): what the
// start message carries, the frames that arrive, and what is left behind when a player ends.
#include "player/HVPlayerArguments.h"
#include "player/HVPlayerProcess.h"
#include "player/MPlayerFrameReceiver.h"
#include "playerchannel/HVPlayerChannel.h"
#include "playerchannel/MPlayerOSXVOWire.h"

#include "core/platform/DNBundle.h"

#include "support/eventloop.h"
#include "support/packedyuv.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// How long a wait on the player may take: it starts, reads the disc and decodes at the machine's
// pace, which beside other work can be many times its own; a wait that holds returns at once.
constexpr int kPlayerWaitMs = 60000;

// Runs during static initialisation, so the variable is set before any test starts a player. The
// temporary folder is static because it has to last as long as the process that points at it.
const bool logFolderReady = [] {
    static QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    return QDir().mkpath(dataHome.path() + QStringLiteral("/Harnvale/Talvane"));
}();

// One receiver and one player run of the preview's vector.
struct PlayerRun
{
    // Sets the pixel format and makes the connections before launching, so nothing the player
    // sends can arrive ahead of its handler. Signals are handled only while a test spins the event
    // loop.
    explicit PlayerRun(const QStringList &itemParameters, quint32 pixelFormat = MPlayerOSXVOWire::kPixelFormatYUVS)
        : receiver(HVPlayerArguments::previewBufferName())
    {
        testsupport::application();
        receiver.setPixFormat(pixelFormat);
        // Copies the receiver's values at the moment the stream starts, so the tests check what
        // the start message carried and not a later state.
        QObject::connect(&receiver, &MPlayerFrameReceiver::streamWillStart, &context, [this] {
            ++starts;
            startWidth = receiver.imageWidth();
            startHeight = receiver.imageHeight();
            startBytes = receiver.imageBytes();
            startAspect = receiver.imageAspect();
        });
        // Counts frames actually taken, not signals: when takeLatestFrame has nothing to give, the
        // count stays. The frame member holds the latest one taken.
        QObject::connect(&receiver, &MPlayerFrameReceiver::frameArrived, &context, [this] {
            if (receiver.takeLatestFrame(frame))
                ++frames;
        });
        QObject::connect(&receiver, &MPlayerFrameReceiver::streamDidEnd, &context, [this] { ++ends; });
        QObject::connect(&process, &HVPlayerProcess::terminated, &context, [this] { terminated = true; });
        QObject::connect(&process, &HVPlayerProcess::outputLines, &context,
                         [this](const QStringList &l) { lines += l; });
        // The result is kept for each test to assert, since gtest's ASSERT macros cannot be used
        // in a constructor. The receiver's connection name goes into the arguments so that the
        // player can find this receiver.
        launched = process.launch(DNBundle::pathForCompanion(QStringLiteral("HVPlayer")),
                                  HVPlayerArguments::previewArguments(itemParameters, 0.0f, receiver.connectionName()),
                                  workFolder.path(), MPlayerFrameReceiver::channelDirectory());
    }

    // Reads the last frame taken, in that frame's own byte order; valid only once frames is above
    // zero.
    QColor colourAt(int x, int y) const
    {
        return testsupport::packedYUVColourAt(frame.pixels.data(), frame.width, x, y, frame.pixelFormat);
    }

    QObject context;
    QTemporaryDir workFolder;
    MPlayerFrameReceiver receiver;
    HVPlayerProcess process;
    MPlayerFrameReceiver::Frame frame;
    QStringList lines;
    bool launched = false;
    bool terminated = false;
    int starts = 0, frames = 0, ends = 0;
    int startWidth = 0, startHeight = 0, startBytes = 0;
    float startAspect = 0;
};

// With sound the audio track 0 is chosen by number; without it the player is told to play none.
QStringList fileParameters(const QString &relative, bool sound = true)
{
    QStringList p{testsupport::fixturePath(relative), QStringLiteral("-identify"), QStringLiteral("-slave")};
    p << (sound ? QStringList{QStringLiteral("-aid"), QStringLiteral("0")} : QStringList{QStringLiteral("-nosound")});
    return p;
}

// On Linux a POSIX shared-memory object shows up as a file under /dev/shm, so its presence can be
// tested like a file's. The name is appended without a separator, which relies on its starting
// with a slash.
bool sharedMemoryLeft(const QString &bufferName)
{
    const std::string name = HVPlayerChannel::sharedMemoryName(
        QFile::encodeName(MPlayerFrameReceiver::channelDirectory()).toStdString(), bufferName.toStdString());
    return QFile::exists(QStringLiteral("/dev/shm") + QString::fromStdString(name));
}

// Samples the centre of each 160x120 quarter of a 320x240 picture, such as (80, 60) for the top
// left, well away from the edges where neighbouring colours blend. The ASSERT on the width leaves
// this helper only, not the calling test, but keeps the pixel reads from an empty or smaller
// frame.
void expectQuadrants(const PlayerRun &run)
{
    ASSERT_EQ(run.frame.width, 320);
    EXPECT_TRUE(testsupport::coloursNear(run.colourAt(80, 60), Qt::red)) << run.colourAt(80, 60).name().toStdString();
    EXPECT_TRUE(testsupport::coloursNear(run.colourAt(240, 60), Qt::green)) << run.colourAt(240, 60).name().toStdString();
    EXPECT_TRUE(testsupport::coloursNear(run.colourAt(80, 180), Qt::blue)) << run.colourAt(80, 180).name().toStdString();
    EXPECT_TRUE(testsupport::coloursNear(run.colourAt(240, 180), Qt::white)) << run.colourAt(240, 180).name().toStdString();
}
} // namespace

TEST(FrameReceiver, FileFramesArriveInTheAskedFormatAndTheEndLeavesNothing)
{
    ASSERT_TRUE(logFolderReady);
    PlayerRun run(fileParameters(QStringLiteral("player/quadrants.mp4")));
    ASSERT_TRUE(run.launched);
    // A timeout is not reported here; the checks that follow fail instead.
    testsupport::spinUntil([&] { return run.frames >= 10; }, kPlayerWaitMs);
    EXPECT_EQ(run.starts, 1);
    EXPECT_EQ(run.startWidth, 320);
    EXPECT_EQ(run.startHeight, 240);
    EXPECT_EQ(run.startBytes, 2);
    // The aspect is expected to two decimals: 320 / 240 = 1.3333 would fail against 1.33 under
    // EXPECT_FLOAT_EQ.
    EXPECT_FLOAT_EQ(run.startAspect, 1.33f);
    EXPECT_EQ(run.frame.pixelFormat, MPlayerOSXVOWire::kPixelFormatYUVS);
    expectQuadrants(run);
    // Checked while the player still runs: the name must already be gone during playback, and a
    // mapping stays usable after its name is unlinked.
    EXPECT_FALSE(sharedMemoryLeft(run.receiver.connectionName()));

    // The stop message and the process's end come by two roads, in either order.
    run.process.sendCommand(HVPlayerArguments::quitCommand());
    testsupport::spinUntil([&] { return run.terminated && run.ends == 1; }, kPlayerWaitMs);
    EXPECT_TRUE(run.terminated);
    EXPECT_EQ(run.ends, 1);
    EXPECT_FALSE(run.receiver.isRendering());
    EXPECT_TRUE(run.lines.contains(QStringLiteral("Starting playback...")));
}

TEST(FrameReceiver, TwoVuyFramesArePackedCbFirst)
{
    PlayerRun run(fileParameters(QStringLiteral("player/quadrants_2vuy.mov"), false), MPlayerOSXVOWire::kPixelFormat2VUY);
    ASSERT_TRUE(run.launched);
    testsupport::spinUntil([&] { return run.frames >= 3; }, kPlayerWaitMs);
    // This picture is 160 wide, so the quarter centres are at half the coordinates: (40, 30) is
    // the top left and (120, 90) the bottom right. The ASSERT also stops the test before pixels
    // are read from a frame that never came.
    ASSERT_EQ(run.frame.width, 160);
    EXPECT_EQ(run.frame.pixelFormat, MPlayerOSXVOWire::kPixelFormat2VUY);
    EXPECT_TRUE(testsupport::coloursNear(run.colourAt(40, 30), Qt::red));
    EXPECT_TRUE(testsupport::coloursNear(run.colourAt(120, 90), Qt::white));
    // No quit is sent, so this waits for the film to reach its own end and for the stop to come
    // with it.
    testsupport::spinUntil([&] { return run.terminated && run.ends == 1; }, kPlayerWaitMs);
    EXPECT_EQ(run.ends, 1);
}

// A DVD title through dvdnav: the stream's size and its display aspect from the disc.
TEST(FrameReceiver, DVDTitleStartCarriesSizeAndAspect)
{
    // Both discs are 720 wide, and neither aspect follows from the pixels: 720 / 576 = 1.25 and
    // 720 / 480 = 1.5, against 1.78 and 1.33. A receiver that divided width by height would fail
    // here.
    const struct
    {
        const char *disc;
        int height;
        float aspect;
    } discs[] = {{"dvd/pal.iso", 576, 1.78f}, {"dvd/ntsc", 480, 1.33f}};
    for (const auto &disc : discs) {
        SCOPED_TRACE(disc.disc);
        // Built inside the loop, so each disc has its own receiver, player and counters.
        PlayerRun run({QStringLiteral("dvdnav://3"), QStringLiteral("-dvd-device"),
                 testsupport::fixturePath(QString::fromLatin1(disc.disc)), QStringLiteral("-identify"),
                 QStringLiteral("-slave"), QStringLiteral("-nosub"), QStringLiteral("-vf"), QStringLiteral("yadif=0")});
        ASSERT_TRUE(run.launched);
        testsupport::spinUntil([&] { return run.frames >= 5; }, kPlayerWaitMs);
        EXPECT_EQ(run.startWidth, 720);
        EXPECT_EQ(run.startHeight, disc.height);
        EXPECT_FLOAT_EQ(run.startAspect, disc.aspect);
        EXPECT_GE(run.frames, 5);
        run.process.sendCommand(HVPlayerArguments::quitCommand());
        // Waits for the process to end, so that the next disc's player starts after this one has
        // gone.
        testsupport::spinUntil([&] { return run.terminated; }, kPlayerWaitMs);
    }
}

// A player killed outright sends no stop: the receiver ends the stream when the connection
// goes, and nothing of the run stays in the shared-memory folder or the channel folder.
TEST(FrameReceiver, KilledPlayerEndsTheStream)
{
    PlayerRun run(fileParameters(QStringLiteral("player/quadrants.mp4")));
    ASSERT_TRUE(run.launched);
    // Frames must be flowing before the kill, or there would be no stream whose end could be seen.
    testsupport::spinUntil([&] { return run.frames >= 3; }, kPlayerWaitMs);
    ::kill(pid_t(run.process.processId()), SIGKILL);
    testsupport::spinUntil([&] { return run.terminated && run.ends == 1; }, kPlayerWaitMs);
    EXPECT_EQ(run.ends, 1);
    // SIGKILL gives the player no chance to tidy up after itself, so the receiver is asked to do
    // it before the folders are checked.
    run.receiver.removeLeftovers();
    EXPECT_FALSE(sharedMemoryLeft(run.receiver.connectionName()));
    // QDir::System is needed for sockets to be listed at all; without it a stray one would go
    // unnoticed.
    const QStringList left = QDir(MPlayerFrameReceiver::channelDirectory()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    // The one entry allowed is the one named after the connection, as the receiver is still alive.
    EXPECT_EQ(left, QStringList({run.receiver.connectionName()}));
}

// A player that announces a bigger frame than the shared object holds gets no stream: the
// receiver answers "0" and survives the render that follows (reading past the object's end
// would end the program).
TEST(FrameReceiver, AFrameBiggerThanTheBufferIsRefused)
{
    testsupport::application();
    // The test plays the player's part itself: it creates the shared object, connects to the
    // receiver's socket and sends the messages by hand, which lets it announce a size the object
    // does not have.
    const QString bufferName = QStringLiteral("short-buffer-test");
    MPlayerFrameReceiver receiver(bufferName);
    int starts = 0;
    QObject context;
    QObject::connect(&receiver, &MPlayerFrameReceiver::streamWillStart, &context, [&] { ++starts; });
    const std::string directory = QFile::encodeName(MPlayerFrameReceiver::channelDirectory()).toStdString();
    const std::string shmName = HVPlayerChannel::sharedMemoryName(directory, bufferName.toStdString());
    const int object = ::shm_open(shmName.c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(object, 0);
    // One 4096-byte object against the 320 * 240 * 2 = 153600 bytes announced below.
    ASSERT_EQ(::ftruncate(object, 4096), 0);

    const int player = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = HVPlayerChannel::socketPath(directory, bufferName.toStdString());
    // The address was zeroed and the copy stops one byte short, so the path stays terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    // Succeeds before the event loop runs, because the kernel queues the connection on a listening
    // socket; the receiver therefore has to exist by now.
    ASSERT_EQ(::connect(player, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    // Sends one message and waits for one reply line. The receiver answers from this same thread's
    // event loop, so a blocking read would wait for ever; the loop is spun and the socket polled
    // instead. A timeout gives an empty string.
    const auto ask = [&](const MPlayerOSXVOWire::Message &message) {
        const std::string line = MPlayerOSXVOWire::format(message);
        EXPECT_EQ(::write(player, line.data(), line.size()), ssize_t(line.size()));
        MPlayerOSXVOWire::LineReader reader;
        std::optional<std::string> reply;
        testsupport::spinUntil([&] {
            char bytes[256];
            const ssize_t n = ::recv(player, bytes, sizeof bytes, MSG_DONTWAIT);
            if (n > 0)
                reader.append(bytes, std::size_t(n));
            // The line reader outlives each poll, so a reply that arrives in parts is still put
            // together.
            reply = reader.nextLine();
            return reply.has_value();
        });
        return reply.value_or(std::string());
    };
    MPlayerOSXVOWire::Message start;
    start.method = MPlayerOSXVOWire::Method::Start;
    start.width = 320;
    start.height = 240;
    start.bytesPerPixel = 2;
    // In hundredths: 133 stands for 1.33.
    start.aspect = 133;
    std::uint32_t format = 0;
    EXPECT_FALSE(MPlayerOSXVOWire::parseStartReply(ask(start), format));
    MPlayerOSXVOWire::Message render;
    render.method = MPlayerOSXVOWire::Method::Render;
    // The render is still answered after the refused start, which shows that the receiver is alive
    // and the connection open.
    EXPECT_EQ(ask(render), std::string(MPlayerOSXVOWire::kRenderReply));
    EXPECT_EQ(starts, 0);

    // The same frame in an object big enough is mapped.
    ASSERT_EQ(::ftruncate(object, 320 * 240 * 2), 0);
    // Uses the same connection, so a refusal must not spoil a later start. 153600 bytes is exactly
    // enough, which also checks that the limit is not one too strict.
    EXPECT_TRUE(MPlayerOSXVOWire::parseStartReply(ask(start), format));
    // The signal may come after the reply has been read, so it is waited for.
    testsupport::spinUntil([&] { return starts == 1; }, kPlayerWaitMs);
    EXPECT_EQ(starts, 1);
    ::close(player);
    ::close(object);
    ::shm_unlink(shmName.c_str());
}
