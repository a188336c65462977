#pragma once

#include "driver/CompanionLog.h"
#include "driver/Outcome.h"

#include <QString>

#include <vector>

// A road of the bench: the title converted whole, or its first trimSeconds (0: whole).
struct RoadSpec
{
    const char *name;
    int trimSeconds;
};

// The title converted through the conversion driver into folder; the companion's commands of each
// pass are given back, as it logged them.
Outcome throughDriver(const QString &source, const QString &profilePath, const RoadSpec &road, const QString &folder,
                      std::vector<PassCommands> *passes = nullptr);
