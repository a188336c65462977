// The program loads libav when it first reads a medium, not when it starts. Where what it finds
// under libavformat's name is no libavformat, each reader says so with what it could not read:
// the output check fails its item with the library's name and the loader's words, the slideshow's
// music has no length and its log says why. Never a crash, never an output passed unread.

#include "enginekit/LibAvCalls.h"
#include "support/paths.h"
#include "support/process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const std::string kLibrary = kLibAvLibrary;

// What stands under libavformat's name, and the start of what the loader says of it.
struct Stand
{
    const char *name;
    bool library;      // a real library without libav's calls, or a file that is none
    const char *words;
};

const Stand kStands[] = {
    {"another_library", true, " has no av_malloc"},
    {"not_a_library", false, " cannot be loaded: "},
};

class LibAvUnloaded : public ::testing::TestWithParam<Stand>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const QString stand = folder.filePath(QString::fromStdString(kLibrary));
        if (GetParam().library) {
            ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/lib/x86_64-linux-gnu/libdvdread.so.8"), stand));
        } else {
            QFile file(stand);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a shared object\n");
        }
    }

    // The reader's output, run with the stand-in found first.
    std::string run(const QStringList &arguments)
    {
        const QByteArray before = qgetenv("LD_LIBRARY_PATH");
        qputenv("LD_LIBRARY_PATH", QFile::encodeName(folder.path()));
        const testsupport::ProcessResult result
            = testsupport::runProcess(testsupport::buildDir() + QStringLiteral("/tests-bin/libavless_reader"), arguments);
        if (before.isNull())
            qunsetenv("LD_LIBRARY_PATH");
        else
            qputenv("LD_LIBRARY_PATH", before);
        EXPECT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
        return result.output.trimmed().toStdString();
    }

    QTemporaryDir folder;
};

} // namespace

TEST_P(LibAvUnloaded, TheOutputCheckFailsTheItemWithTheLoadersReason)
{
    const QString output = testsupport::fixturePath(QStringLiteral("media/clip.mp4"));
    const std::string said = run({QStringLiteral("output"), output});
    const std::string start = QFile::encodeName(output).toStdString() + " is not readable media (" + kLibrary + GetParam().words;
    ASSERT_EQ(said.rfind(start, 0), 0u) << said;
    EXPECT_EQ(said.back(), ')') << said;
    if (!GetParam().library) {   // dlerror's own words follow the library's name
        EXPECT_GT(said.size(), start.size() + 1) << said;
    }
}

TEST_P(LibAvUnloaded, TheSlideshowMusicHasNoLengthAndTheLogSaysWhy)
{
    const QString music = testsupport::fixturePath(QStringLiteral("media/audio.mp3"));
    QTemporaryDir log;
    ASSERT_TRUE(log.isValid());
    EXPECT_EQ(run({QStringLiteral("music"), music, log.path()}), "0");
    QFile file(QDir(log.path()).filePath(QStringLiteral("Talvane.log")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    EXPECT_NE(text.find("The length of " + QFile::encodeName(music).toStdString() + " cannot be read: " + kLibrary
                        + GetParam().words),
              std::string::npos)
        << text;
}

INSTANTIATE_TEST_SUITE_P(Stands, LibAvUnloaded, ::testing::ValuesIn(kStands),
                         [](const auto &info) { return std::string(info.param.name); });
