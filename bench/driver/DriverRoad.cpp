/*
 * Converts a title through the conversion driver inside this process and splits the time it took
 * into phases. The title is loaded with its profile and an optional trim, the shared settings are
 * pointed at the output folder, and the driver runs while a log capture stamps each pass. Those
 * stamps then divide the run into time before vectors, planning and the time after the last pass.
 * Finally the output is read once more, timed separately.
 */
#include "driver/DriverRoad.h"

#include "common/RoadClock.h"

#include "convert/driver/DNVideoConverter.h"
#include "convert/engine/OutputReading.h"
#include "core/settings/DNAppSetting.h"
#include "core/settings/DNMainWindowSetting.h"
#include "core/settings/DNSetting.h"
#include "dvd/DNDVDTitle.h"
#include "dvd/NXDVDUtilities.h"
#include "profiles/DNProfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

DNDVDNodePtr loadTitle(const QString &source, const QString &profilePath, int trimSeconds)
{
    QString error;
    DNDVDNodePtr node = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(source), &error);
    if (!node) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(source), qPrintable(error));
        return nullptr;
    }
    node->setProfile(DNProfile::parserFromContentOfFile(profilePath));
    const DNDVDTitlePtr title = node->titleAt(0);
    // The length check also keeps the division below from a zero divisor.
    if (trimSeconds > 0 && title && title->length() > 0) {
        title->setting()->setTrimEnable(true);
        title->setting()->setTrimStartPercent(0.0f);
        // The end is a fraction from 0 to 1, despite the setter's name: 60 of 1200 gives 0.05, and
        // a trim longer than the title is held at 1.
        title->setting()->setTrimEndPercent(std::min(1.0f, float(trimSeconds) / float(title->length())));
    }
    return node;
}

} // namespace

Outcome throughDriver(const QString &source, const QString &profilePath, const RoadSpec &road, const QString &folder,
                      std::vector<PassCommands> *passes)
{
    Outcome outcome;
    DNDVDNodePtr node = loadTitle(source, profilePath, road.trimSeconds);
    if (!node)
        return outcome;
    DNSetting::shareSetting().appSetting()->setVideoOutputDirectory(folder);
    DNSetting::shareSetting().mainWindowSetting()->setSafemode(true);
    DNSetting::shareSetting().mainWindowSetting()->setCpuCore(QThread::idealThreadCount());
    // The capture must exist before the driver starts, as it keeps only lines logged during its
    // life.
    const CompanionLogCapture log;
    const RoadClock clock;
    const double ownBefore = usageSeconds(RUSAGE_SELF);
    const int result = DNVideoConverterStart(node.get(), 0, nullptr, nullptr);
    const qint64 ended = log.elapsed();
    const std::vector<PassCommands> logged = log.passes();
    if (passes)
        *passes = logged;
    if (result != 0) {
        std::fprintf(stderr, "the driver failed with %d\n", result);
        return outcome;
    }
    outcome.seconds = clock.wallSeconds();
    outcome.processor = clock.processorSeconds();
    outcome.own = usageSeconds(RUSAGE_SELF) - ownBefore;
    outcome.output = node->titleAt(0)->outputName();
    // Between passes the driver is on its own too: each pass's wait for its engines is counted
    // from the end of the one before it.
    qint64 previous = 0;
    for (const PassCommands &pass : logged) {
        // A pass lacking a stamp (-1) or with stamps out of order is skipped. As previous then
        // stays put, its time falls to the next counted pass or to afterPass.
        if (pass.vectorAt < 0 || pass.enginesAt < pass.vectorAt || pass.doneAt < pass.enginesAt)
            continue;
        // With stamps of 2, 3 and 10 s, then 11, 11.5 and 20 s, and an end at 21 s, this adds 2 +
        // 1 = 3 s, planning gets 1 + 0.5 = 1.5 s and afterPass is 1 s.
        outcome.beforeVector += (pass.vectorAt - previous) / 1e9;
        outcome.planning += (pass.enginesAt - pass.vectorAt) / 1e9;
        previous = pass.doneAt;
    }
    outcome.afterPass = (ended - previous) / 1e9;
    // The same reading the driver made of the output before it named it.
    QElapsedTimer reading;
    // The run's own clocks were read above, so this second reading is not part of outcome.seconds.
    reading.start();
    if (!readOutputToEnd(QFile::encodeName(outcome.output).toStdString()).readable)
        std::fprintf(stderr, "the driver's output does not read to its end\n");
    outcome.reading = reading.nsecsElapsed() / 1e9;
    return outcome;
}
