// The whole seconds of a trim point: a point stored from whole seconds, as the trim fields store
// it (the seconds over the length, in single precision), gives those seconds back for every point
// of every length, a DVD title's whole seconds or a file's fractional ones; a point between
// seconds keeps the second it lies in; a span runs from one point to the other.
#include "core/model/DNNodeSetting.h"
#include "core/model/DNTrimSeconds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every whole second from 0 to the length's, stored as the trim fields store it, read back; the
// points that do not come back whole, a few of them named.
struct Misses
{
    long count = 0;
    std::string some;

    void check(double length, int seconds, float fraction)
    {
        const int read = DNTrimPointSeconds(length, fraction);
        if (read == seconds)
            return;
        if (++count <= 5) {
            std::ostringstream line;
            line << seconds << " s of " << length << " s reads " << read << "; ";
            some += line.str();
        }
    }
};

TEST(TrimSeconds, EveryWholeSecondOfEveryTitleLengthComesBackWhole)
{
    Misses misses;
    std::vector<int> lengths;
    for (int length = 1; length <= 7200; ++length)
        lengths.push_back(length);
    // Long titles, up to a day.
    for (int length : {10799, 10800, 18000, 35999, 36000, 86399})
        lengths.push_back(length);
    for (int length : lengths)
        for (int s = 0; s <= length; ++s)
            misses.check(length, s, float(s) / float(length));
    EXPECT_EQ(misses.count, 0) << misses.some;
}

TEST(TrimSeconds, EveryWholeSecondOfAFilesFractionalLengthComesBackWhole)
{
    Misses misses;
    // A file's length is its video track's, in single precision, rarely whole.
    for (int whole = 1; whole <= 3600; ++whole)
        for (float part : {0.04f, 0.48f, 0.5f, 0.96f}) {
            const float duration = float(whole) + part;
            for (int s = 0; s <= whole; ++s)
                misses.check(duration, s, float(s) / duration);
            // The trim's end left at the file's end.
            misses.check(duration, whole, 1.0f);
        }
    EXPECT_EQ(misses.count, 0) << misses.some;
}

TEST(TrimSeconds, APointBetweenSecondsKeepsTheSecondItLiesIn)
{
    const struct
    {
        double length;
        float fraction;
        int seconds;
    } points[] = {
        {12.5, 0.2f, 2},       // 2.5 s
        {600.5, 0.1f, 60},     // 60.05 s
        {600.5, 0.6f, 360},    // 360.3 s
        {20, 0.449f, 8},       // 8.98 s: not yet 9
        {36000, 0.5f - 1e-5f, 17999}, // 17999.64 s of a ten-hour title
        {20, 0.0f, 0},
        {20, -0.1f, 0},        // a stored point before the start
        {0, 0.5f, 0},          // an item of unknown length
    };
    for (const auto &p : points)
        EXPECT_EQ(DNTrimPointSeconds(p.length, p.fraction), p.seconds) << p.length << " x " << p.fraction;
}

TEST(TrimSeconds, ASpanRunsFromItsStartToItsEndOrOverTheWholeItem)
{
    DNNodeSetting setting;
    setting.setTrimStartPercent(9.0f / 20.0f);
    setting.setTrimEndPercent(1.0f);
    // Trimming off: the whole item, its length cut to whole seconds.
    EXPECT_EQ(DNTrimmedSpan(20.6, &setting).start, 0);
    EXPECT_EQ(DNTrimmedSpan(20.6, &setting).end, 20);
    EXPECT_EQ(DNTrimmedSpan(20.6, nullptr).seconds(), 20);

    setting.setTrimEnable(true);
    const DNTrimSpan span = DNTrimmedSpan(20, &setting);
    EXPECT_EQ(span.start, 9);
    EXPECT_EQ(span.end, 20);
    EXPECT_EQ(span.seconds(), 11);

    // An end before the start keeps nothing.
    setting.setTrimEndPercent(5.0f / 20.0f);
    EXPECT_EQ(DNTrimmedSpan(20, &setting).seconds(), 0);
}

} // namespace
