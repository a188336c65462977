#pragma once

#include <QString>

#include <vector>

// One engine of a line run by hand: how long it ran from its start and what processor time it
// and its children used.
struct StageFigures
{
    QString name;
    double seconds = 0;
    double processor = 0;
    int status = 0;   // the wait status
};

// One run of one way of a road.
struct Outcome
{
    double seconds = -1;
    double processor = 0;  // processor seconds of the run, its engines included
    double load = -1;      // the machine's load average when it ended
    double own = 0;        // the driver: processor seconds of its own process (the companion's threads in it)
    double secondStep = 0; // by hand: the ffmpeg step after the line, alone (0: none)
    // The driver: from its start to the companion's pass vector (the builder), from the vector to
    // the engines' start (the title's facts, the plan), and from the pass being done (engines
    // ended, output checked) to the driver's end (its check and naming of the output).
    double beforeVector = 0;
    double planning = 0;
    double afterPass = 0;
    double reading = 0;    // the driver's output read to its end, as the driver checks it
    std::vector<StageFigures> stages;   // by hand: each engine of the line, then the step after it
    QString output;

    double outside() const { return beforeVector + planning + afterPass; }
};
