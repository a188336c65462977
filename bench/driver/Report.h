#pragma once

#include "driver/AlignedSsim.h"
#include "driver/Outcome.h"

#include <vector>

// The three ways a road is run.
enum class Way { Driver, Hand, HandBrake };
constexpr int kWayCount = 3;
const char *wayName(Way way);

// What the rounds measured of one road.
struct RoadFigures
{
    std::vector<Outcome> outcomes[kWayCount];   // a run a round, by way
    AlignedSsim ssim[kWayCount];                // of each way's first output
    std::vector<StageFigures> facts;            // the title's facts read alone, a run a round
};

void printRunHeader();
void printRun(const char *road, Way way, int round, const Outcome &outcome);
// The road's medians, the driver's cost beyond its engines, where it goes, and what each engine of
// the hand run cost.
void printRoadSummary(const char *road, const RoadFigures &figures);
