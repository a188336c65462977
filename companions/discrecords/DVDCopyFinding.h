#pragma once

/*
 * What a DVD title's copy (the companion HVDVDTitleCopy) finds that the disc's records did not
 * tell: a programme clock that starts again inside a cell. Only a read of every unit of the cell
 * finds one, and a cell is not walked unit by unit on a drive (each unit would be a seek) nor
 * where its first and last units bear out the time its IFO states; the copy reads every pack
 * anyway, takes the restart as a new start and carries on from it, so the title comes out longer
 * than its records said. It tells how long in one line of its log, which the engines hand on as
 * they hand on its other lines; the program measures the output against it, so that the first
 * part of such a title is never taken for the whole.
 *
 * Plain C for the line's words; the C++ side reads the length back out of a line.
 */

#define DVD_COPY_FOUND_LENGTH_WORDS "the title's clock starts again inside a cell: the copy holds the whole title, seconds "

#ifdef __cplusplus
#include <cstdlib>
#include <string>
#include <string_view>

/* The line the copy writes for a title it found to last seconds. */
inline std::string dvdCopyFoundLengthLine(double seconds)
{
    return DVD_COPY_FOUND_LENGTH_WORDS + std::to_string(seconds);
}

/* The title's length a line of the copy tells (the line may carry an engine's prefix); -1 when
 * the line tells none. */
inline double dvdCopyFoundLength(std::string_view line)
{
    const std::string_view words = DVD_COPY_FOUND_LENGTH_WORDS;
    const std::size_t at = line.find(words);
    if (at == std::string_view::npos)
        return -1;
    const std::string number(line.substr(at + words.size()));
    char *end = nullptr;
    const double seconds = std::strtod(number.c_str(), &end);
    return end != number.c_str() && seconds > 0 ? seconds : -1;
}
#endif
