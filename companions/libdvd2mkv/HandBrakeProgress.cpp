/*
 * Turns HandBrakeCLI's output, already split into JSON blocks and log lines, into reports on the
 * run. Both ways in share m_scanSteps, so a step counts as new only against what came before, and
 * both can supply the title's length. Once a Progress block shows a state other than SCANNING or
 * WORKDONE, log lines no longer count as scan steps. WORKDONE's error is only stored, for the
 * caller to read once the process has ended.
 */
#include "libdvd2mkv/HandBrakeProgress.h"

#include "enginekit/EngineFigures.h"
#include "libdvd2mkv/BackupChannel.h"
#include "libdvd2mkv/BackupRun.h"

#include <algorithm>

namespace {
// "HH:MM:SS" of HandBrakeCLI's scan summary in seconds; -1 when the text is not one.
int clockSeconds(std::string_view text)
{
    long long parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (text.empty() || text.front() != ':')
                return -1;
            text.remove_prefix(1);
        }
        if (!engineWholeNumber(text, (long long)kMostEngineSeconds, parts[i]))
            return -1;
    }
    // "01:30:05" gives 3600 + 1800 + 5 = 5405.
    return int(engineFigure(double(parts[0]) * 3600 + double(parts[1]) * 60 + double(parts[2]), kMostEngineSeconds));
}
} // namespace

void HandBrakeProgress::scanStep()
{
    m_run.reportScanning();
}

void HandBrakeProgress::lengthIfNotKnown(int titleSeconds)
{
    // A run starting at 600 s in a title of 5400 s lasts 4800 s; a start beyond the title's end
    // gives 0 rather than a negative length.
    m_run.length.setIfNotKnown(std::max(0, titleSeconds - m_run.request.startAt));
}

void HandBrakeProgress::block(const QString &name, const QJsonObject &block)
{
    if (name == QLatin1String("JSON Title Set")) {
        const int title = handBrakeTitleSeconds(block, m_title);
        if (title > 0)
            lengthIfNotKnown(title);
        return;
    }
    if (name != QLatin1String("Progress"))
        return;
    const HandBrakeWorkState w = readHandBrakeProgress(block);
    if (w.state == QLatin1String("SCANNING")) {
        if (m_scanSteps.isNewStep(w))
            scanStep();
        return;
    }
    if (w.state != QLatin1String("WORKDONE"))
        m_scanSteps.encodingBegan();
    if (w.state == QLatin1String("WORKING"))
        dvd2mkv::report(HBJobWorking, w, m_run.length.seconds());
    else if (w.state == QLatin1String("MUXING"))
        dvd2mkv::report(HBJobMuxing, w, m_run.length.seconds());
    else if (w.state == QLatin1String("WORKDONE"))
        m_workDoneError = w.error;
}

// The scan summary on standard error names the title's length: "+ title 2:" then
// "  + duration: 00:00:10".
void HandBrakeProgress::line(std::string_view line)
{
    if (m_scanSteps.isNewLine(line))
        scanStep();
    const size_t t = line.find("+ title ");
    if (t != std::string_view::npos && line.ends_with(":")) {
        m_scannedTitle = leadingWholeNumber(line.substr(t + 8));
        return;
    }
    const size_t d = line.find("+ duration: ");
    const int seconds = d == std::string_view::npos ? -1 : clockSeconds(line.substr(d + 12));
    // The summary may list several titles, so a duration counts only under the heading of the
    // title being read.
    if (seconds >= 0 && m_scannedTitle == m_title)
        lengthIfNotKnown(seconds);
}
