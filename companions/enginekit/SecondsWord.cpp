#include "enginekit/SecondsWord.h"

#include <cstdio>

std::string shortSeconds(double seconds)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", seconds);
    std::string word = text;
    word.erase(word.find_last_not_of('0') + 1);
    if (word.back() == '.')
        word.pop_back();
    return word;
}
