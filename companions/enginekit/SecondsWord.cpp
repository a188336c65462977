/*
 * Prints seconds as decimal text, either trimmed of closing zeros or with six places kept.
 */
#include "enginekit/SecondsWord.h"

#include <algorithm>
#include <cstdio>

std::string decimalWord(double value, int places)
{
    char text[64];
    // At least one decimal keeps a point that halts the trim: 120 becomes "120.0", then "120".
    std::snprintf(text, sizeof text, "%.*f", std::max(places, 1), value);
    std::string word = text;
    word.erase(word.find_last_not_of('0') + 1);
    if (word.back() == '.')
        word.pop_back();
    return word;
}

std::string shortSeconds(double seconds)
{
    return decimalWord(seconds, 6);
}

std::string fullSeconds(double seconds)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", seconds);
    return text;
}
