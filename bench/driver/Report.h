#pragma once

#include "driver/AlignedSsim.h"
#include "driver/Outcome.h"

#include <vector>

// The ways a road is run; by disc is the hand run's mencoder reading the title from the disc
// itself, as it did before the title's copy and ffmpeg read it for it; by decoded file is the hand
// run's mencoder reading the pictures the line's ffmpeg decodes, made into a plain file beforehand.
enum class Way { Driver, Hand, HandBrake, Disc, Decoded };
constexpr int kWayCount = 5;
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
