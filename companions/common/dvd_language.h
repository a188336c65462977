#ifndef TALVANE_DVD_LANGUAGE_H
#define TALVANE_DVD_LANGUAGE_H

/*
 * A DVD stream's language as its title set's attributes hold it: two letters of ISO 639-1, given
 * in lower case. One rule for the structure reader's record and the title copy's facts.
 */

#include <stddef.h>
#include <stdint.h>
#include <string.h>

/* The code's two letters in lower case into out (size at least 3), or out empty where the code
 * holds no two letters of one case. */
static inline void dvdLanguageText(uint16_t code, char *out, size_t size)
{
    memset(out, 0, size);
    const char first = (char)(code >> 8), second = (char)(code & 0xff);
    if (first >= 'a' && first <= 'z' && second >= 'a' && second <= 'z') {
        out[0] = first;
        out[1] = second;
    } else if (first >= 'A' && first <= 'Z' && second >= 'A' && second <= 'Z') {
        out[0] = (char)(first - 'A' + 'a');
        out[1] = (char)(second - 'A' + 'a');
    }
}

#endif
