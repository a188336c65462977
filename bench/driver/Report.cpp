/*
 * Turns the benchmark's measured runs into printed tables on stdout. Rows go out one by one while
 * the rounds run; the summary comes once a road's rounds are complete and reads the outcomes
 * gathered by way. There, figures of one way are plain medians over its runs, while comparisons
 * between two ways are worked out within a round first and then reduced to a median. That pairing
 * relies on index i being the same round in both ways' lists, so the caller must append one
 * outcome a round to each.
 */
#include "driver/Report.h"

#include "common/Median.h"

#include <cstdio>
#include <functional>
#include <map>

namespace {

// Takes one figure out of each run, so that a single median function serves whichever field the
// lambda picks.
std::vector<double> column(const std::vector<Outcome> &runs, const std::function<double(const Outcome &)> &field)
{
    std::vector<double> values;
    for (const Outcome &run : runs)
        values.push_back(field(run));
    return values;
}

// Round by round, one way's figure against another's (they ran one just after the other, under
// about the same load): the median of those, steadier than a figure of medians.
double pairedMedian(const std::vector<Outcome> &first, const std::vector<Outcome> &second,
                    const std::function<double(const Outcome &, const Outcome &)> &pair)
{
    // With seconds 10, 20, 30 against 10, 10, 20 the ratios are 1, 2 and 1.5, so the result is
    // 1.5, where the medians alone would give 20 / 10 = 2.
    std::vector<double> values;
    // Stops at the shorter list: a round that lacks a partner is left out.
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i)
        values.push_back(pair(first[i], second[i]));
    return median(values);
}

} // namespace

// The names stand in the order of the Way enum, whose value is the index. A way added there needs
// its name at the same place here, or the slot stays null.
const char *wayName(Way way)
{
    static const char *const names[kWayCount] = {"driver", "by hand", "HandBrakeCLI", "mencoder disc",
                                                          "decoded file"};
    return names[int(way)];
}

// The column widths here must match those printRun uses.
void printRunHeader()
{
    std::printf("\n%-12s %-14s %4s %9s %11s %9s %11s %10s\n", "road", "way", "run", "seconds", "processor s",
                "load avg", "2nd step s", "outside s");
}

void printRun(const char *road, Way way, int round, const Outcome &outcome)
{
    // Only the driver's runs fill the parts that outside() adds up, so the other ways show 0.
    std::printf("%-12s %-14s %4d %9.2f %11.2f %9.2f %11.2f %10.3f\n", road, wayName(way), round, outcome.seconds,
                outcome.processor, outcome.load, outcome.secondStep, way == Way::Driver ? outcome.outside() : 0.0);
    // Runs are long, and stdout is buffered when it goes to a file or pipe: flushing shows the row
    // as soon as its run is over.
    std::fflush(stdout);
}

void printRoadSummary(const char *road, const RoadFigures &figures)
{
    const std::vector<Outcome> &driver = figures.outcomes[int(Way::Driver)];
    const std::vector<Outcome> &hand = figures.outcomes[int(Way::Hand)];
    const std::vector<Outcome> &handBrake = figures.outcomes[int(Way::HandBrake)];
    const std::vector<Outcome> &disc = figures.outcomes[int(Way::Disc)];
    std::printf("\n%s: medians of %zu rounds (ratios: the median of each round's ratio)\n"
                "%-14s %9s %11s %9s %9s %12s %9s %8s %13s\n",
                road, driver.size(), "way", "seconds", "processor s", "load avg", "vs hand", "vs HandBrake",
                "vs disc", "SSIM", "extra frames");
    // A ratio below 1 means this row's way was faster, and a way against itself gives 1.000. The
    // SSIM and extra frames come from the way's first output, not from a median.
    for (int way = 0; way < kWayCount; ++way) {
        const std::vector<Outcome> &runs = figures.outcomes[way];
        std::printf("%-14s %9.2f %11.2f %9.2f %9.3f %12.3f %9.3f %8.4f %7d..%-5d\n", wayName(Way(way)),
                    median(column(runs, [](const Outcome &o) { return o.seconds; })),
                    median(column(runs, [](const Outcome &o) { return o.processor; })),
                    median(column(runs, [](const Outcome &o) { return o.load; })),
                    pairedMedian(runs, hand, [](const Outcome &a, const Outcome &b) { return a.seconds / b.seconds; }),
                    pairedMedian(runs, handBrake, [](const Outcome &a, const Outcome &b) { return a.seconds / b.seconds; }),
                    pairedMedian(runs, disc, [](const Outcome &a, const Outcome &b) { return a.seconds / b.seconds; }),
                    figures.ssim[way].ssim, figures.ssim[way].fewestExtra, figures.ssim[way].mostExtra);
    }
    // Positive when the first way took longer.
    const auto wallLess = [](const Outcome &a, const Outcome &b) { return a.seconds - b.seconds; };
    const auto processorLess = [](const Outcome &a, const Outcome &b) { return a.processor - b.processor; };
    std::printf("beyond its engines (driver less by hand, round by round): %+.2f s wall, %+.2f processor s\n",
                pairedMedian(driver, hand, wallLess), pairedMedian(driver, hand, processorLess));
    std::printf("the driver's own process (the companion's threads in it): %.2f processor s\n",
                median(column(driver, [](const Outcome &o) { return o.own; })));
    std::printf("by hand less HandBrakeCLI: %+.2f s wall, %+.2f processor s; SSIM driver - HandBrakeCLI: %+.4f\n",
                pairedMedian(hand, handBrake, wallLess), pairedMedian(hand, handBrake, processorLess),
                figures.ssim[int(Way::Driver)].ssim - figures.ssim[int(Way::HandBrake)].ssim);
    // The total is the median of each run's own sum, so the three parts shown need not add up to
    // it: runs of (1, 0, 0), (0, 1, 0) and (0, 0, 1) give a total of 1 beside three zeros.
    std::printf("the driver outside its engines: %.3f s = before the pass vector %.3f + the pass planned (the "
                "title's facts read) %.3f + after the pass %.3f; its output read to its end %.3f\n",
                median(column(driver, [](const Outcome &o) { return o.outside(); })),
                median(column(driver, [](const Outcome &o) { return o.beforeVector; })),
                median(column(driver, [](const Outcome &o) { return o.planning; })),
                median(column(driver, [](const Outcome &o) { return o.afterPass; })),
                median(column(driver, [](const Outcome &o) { return o.reading; })));
    std::vector<double> factsWall, factsProcessor;
    for (const StageFigures &facts : figures.facts) {
        factsWall.push_back(facts.seconds);
        factsProcessor.push_back(facts.processor);
    }
    std::printf("the title's facts read alone (HVDVDTitleCopy facts): %.3f s, %.3f processor s\n", median(factsWall),
                median(factsProcessor));
    // Each engine of the hand run, in the order the line has them.
    std::vector<QString> order;
    // The map sorts by name, so order keeps the sequence in which the engines first appeared.
    std::map<QString, std::pair<std::vector<double>, std::vector<double>>> stages;
    for (const Outcome &run : hand) {
        for (const StageFigures &stage : run.stages) {
            // Must come before the lines below, whose operator[] inserts the name. A run of
            // several passes holds an engine once a pass, and each counts as a sample of its own.
            if (!stages.count(stage.name))
                order.push_back(stage.name);
            stages[stage.name].first.push_back(stage.seconds);
            stages[stage.name].second.push_back(stage.processor);
        }
    }
    std::printf("by hand, engine by engine (seconds from its start to its end, processor s):\n");
    for (const QString &name : order)
        std::printf("  %-16s %9.2f %11.2f\n", qPrintable(name), median(stages[name].first), median(stages[name].second));
}
