/*
 * Strict readers of single argument words: the whole word must fit, or nothing is returned.
 */
#include "ArgumentWords.h"

#include <cmath>
#include <cstdlib>

std::optional<int> titleOfDvdInput(const std::string &word)
{
    for (const char *prefix : {"dvd://", "dvdnav://"}) {
        const std::string given = prefix;
        if (word.rfind(given, 0) != 0)
            continue;
        const std::string number = word.substr(given.size());
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 3)
            return std::nullopt;
        return std::atoi(number.c_str());
    }
    return std::nullopt;
}

std::optional<double> plainSeconds(const std::string &word)
{
    char *end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // Negated so that NaN, which strtod accepts, fails the comparison too; "inf" needs isfinite.
    if (end == word.c_str() || *end != '\0' || !(value >= 0) || !std::isfinite(value))
        return std::nullopt;
    return value;
}
