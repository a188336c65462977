#pragma once

// What the driver tests share: a fixture disc with a shipped profile, the settings pointed at an
// output folder, a conversion run on a worker thread as the shell runs it, and the facts ffprobe
// reads back.

#include "convert/driver/ConvertFailureReason.h"
#include "convert/driver/DNVideoConverter.h"
#include "convert/driver/PassExpectation.h"
#include "convert/driver/PassSource.h"
#include "convert/engine/OutputReading.h"
#include "core/settings/DNAppSetting.h"
#include "core/settings/DNMainWindowSetting.h"
#include "core/settings/DNSetting.h"
#include "dvd/DNDVDGroupTitle.h"
#include "support/ffprobe.h"
#include "support/process.h"
#include "support/tone.h"

#include "../../builders/mencoder/DVDBuilderTestSupport.h"
#include "../files/files_test_support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace drivertest {

using namespace dvdbuildertest;

inline void useOutputFolder(const QString &folder)
{
    DNSetting::shareSetting().appSetting()->setVideoOutputDirectory(folder);
    DNSetting::shareSetting().mainWindowSetting()->setSafemode(false);
    DNSetting::shareSetting().mainWindowSetting()->setCpuCore(2);
}

// The first seconds of a title, from startSeconds on.
inline void trimTitle(const DNDVDTitlePtr &title, double startSeconds, double seconds)
{
    auto setting = title->setting();
    setting->setTrimEnable(true);
    setting->setTrimStartPercent(float(startSeconds / title->length()));
    setting->setTrimEndPercent(float((startSeconds + seconds) / title->length()));
}

// Counts the state codes the driver forwards.
struct StateLog
{
    std::atomic<int> started{0};
    std::atomic<int> codes{0};
    static int callback(void *context, int code)
    {
        auto *log = static_cast<StateLog *>(context);
        ++log->codes;
        if (code == EncodeStateStarted)
            ++log->started;
        return 0;
    }
};

// Runs DNVideoConverterStart on a thread of its own, as the shell's worker does.
inline std::future<int> startOnWorker(NXBasicMediaNode *node, int titleIndex, StateLog *log)
{
    return std::async(std::launch::async,
                      [=]() { return DNVideoConverterStart(node, titleIndex, StateLog::callback, log); });
}

using testsupport::waitFor;
using testsupport::codecsOf;
using testsupport::durationOf;
using testsupport::firstStream;
using testsupport::formatNameOf;

// Every title of node merged into one file through the driver, as the window's "Merge titles"
// converts them: the joined file's path, or empty (a failure says why).
inline QString convertEveryTitleMerged(const DNDVDNodePtr &node)
{
    for (const DNDVDTitlePtr &title : node->titles())
        title->setIsSelected(true);
    node->setMergeIntoOne(true);
    const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(node);
    if (!group) {
        ADD_FAILURE() << "no group of the titles";
        return {};
    }
    StateLog log;
    if (DNVideoConverterStart(group.get(), -1, StateLog::callback, &log) != 0) {
        ADD_FAILURE() << DNVideoConverterFailureReason().text().toStdString();
        return {};
    }
    return group->outputName();
}

// A table's row converted with a log and an output folder of its own.
template <class Row>
class LoggedConversionTest : public ::testing::TestWithParam<Row>
{
protected:
    void SetUp() override
    {
        logFile = filestest::freshLog(logDir);
        useOutputFolder(out.path());
    }
    // Converts title of node as the shell's Convert does: the output's path; empty, the test failed
    // with the reason and the log's end, where the conversion failed or left no file.
    QString convertTitle(const DNDVDNodePtr &node, const DNDVDTitlePtr &title)
    {
        StateLog log;
        if (DNVideoConverterStart(node.get(), title->index(), StateLog::callback, &log) != 0) {
            ADD_FAILURE() << DNVideoConverterFailureReason().text().toStdString() << "\n"
                          << filestest::readText(logFile).right(6000).toStdString();
            return {};
        }
        const QString output = title->outputName();
        if (!QFileInfo(output).isFile()) {
            ADD_FAILURE() << "no output at " << output.toStdString();
            return {};
        }
        return output;
    }
    QTemporaryDir logDir;
    QTemporaryDir out;
    QString logFile;
};

// The files in folder (hidden ones too), sorted.
inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// What the check after a pass of the title at titleIndex of node (a pass of mencoder) finds of
// output: the disc read before the pass, what the title's readers kept of it by the pass's end,
// and the output measured, as the driver does all three.
inline OutputProblem problemAfterDVDPass(const DNDVDNodePtr &node, int titleIndex, const QString &output)
{
    const PassSource read = checkPassSource(node.get(), titleIndex, ConvertEngineMEncoder);
    EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
    const PassCheck check = passCheckFor(node.get(), titleIndex, ConvertEngineMEncoder, titleReadAfterPass(read));
    return findOutputProblem(readOutputToEnd(QFile::encodeName(output).toStdString()), check.media);
}

} // namespace drivertest
