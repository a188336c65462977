#pragma once

#include "libdvd2mkv/HandBrakeJsonStream.h"

#include <QJsonObject>
#include <QString>

#include <string_view>

struct BackupRun;

// What HandBrakeCLI's output tells of a run reading its title handBrakeTitle, told through the
// companion's channel: each step of its scan, its encoding's and muxing's figures, the title's
// length where none is known yet (the part's from run's start on), and the job's end.
class HandBrakeProgress
{
public:
    HandBrakeProgress(BackupRun &run, int handBrakeTitle) : m_run(run), m_title(handBrakeTitle) {}
    // A step of the scan: HandBrakeCLI opens the disc before it says a word.
    void scanStep();
    // A "--json" block.
    void block(const QString &name, const QJsonObject &block);
    // A plain line of its log.
    void line(std::string_view line);
    // WORKDONE's error: -1 while none came, 0 for success.
    int workDoneError() const { return m_workDoneError; }

private:
    void lengthIfNotKnown(int titleSeconds);

    BackupRun &m_run;
    int m_title;
    HandBrakeScanSteps m_scanSteps;
    int m_scannedTitle = 0;
    int m_workDoneError = -1;
};
