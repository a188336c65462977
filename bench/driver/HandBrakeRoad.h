#pragma once

#include "driver/Outcome.h"

#include <QSize>
#include <QString>
#include <QStringList>

// HandBrakeCLI given the builder vector's x264 options, the driver output's frame size and the
// vector's audio bitrate, rate and channels (no filter, no crop), the title from its start to
// trimSeconds (--start-at/--stop-at; 0: whole), its output in folder.
Outcome throughHandBrake(const QString &source, const QStringList &vector, int trimSeconds, const QSize &size,
                         const QString &folder);
// Its words after the program's.
QStringList handBrakeArguments(const QString &source, const QStringList &vector, int trimSeconds, const QSize &size,
                               const QString &output);
