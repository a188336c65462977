#include "core/model/DNTrimSeconds.h"

#include "core/model/DNBaseEditSetting.h"

#include <cmath>

int DNTrimPointSeconds(double length, float fraction)
{
    const double seconds = length * double(fraction);
    if (!(seconds > 0))
        return 0;
    // A single-precision fraction is off by at most a part in 2^24 of itself, which the length
    // multiplies: a millionth of the length covers it with room to spare (36 ms of a ten-hour
    // title), and the millisecond covers short items. A point set between seconds keeps the
    // second it lies in.
    const double slack = 0.001 + length * 1e-6;
    return int(std::floor(seconds + slack));
}

DNTrimSpan DNTrimmedSpan(double length, const DNBaseEditSetting *setting)
{
    if (!setting || !setting->trimEnable())
        return {0, length > 0 ? int(std::trunc(length)) : 0};
    return {DNTrimPointSeconds(length, setting->trimStartPercent()), DNTrimPointSeconds(length, setting->trimEndPercent())};
}
