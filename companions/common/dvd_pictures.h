#pragma once
/*
 * Where the pictures of a stretch of a DVD title's packs begin and end, read from the video
 * stream itself. A unit's navigation pack states a start and an end that count its sound as well:
 * a disc authored from segments whose sound runs on past their pictures ends each cell's last
 * unit with its sound, and a player (and a copy, which puts each cell after the last picture of
 * the one before) shows the pictures only. Every reader of a title's length counts its cells by
 * their pictures here, so that the length, the copy and the check of an output agree.
 *
 * Plain C, no libdvdread: the copy's own pack reader (dvdtitle/DvdPackTimes.h) reads them here too.
 */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Where the pictures in count whole packs (2048 bytes each, in order: one unit of a title, say)
 * end: after the last of them in display order, one picture's time (pictureTicks, 90 kHz) after
 * it. A stamped picture gives its group of pictures its time; the pictures after it in the group,
 * which MPEG-2 need not stamp, take theirs from their place in the group's display order (their
 * temporal reference). -1 when no group there has a stamped picture. */
int64_t dvdPacksPicturesEnd(const unsigned char *packs, size_t count, int64_t pictureTicks);

/* The time of the first picture the packs show in display order: the first group of pictures'
 * stamped picture's time, less a picture's time for each picture its group shows before it. -1
 * when that group has no stamped picture. */
int64_t dvdPacksFirstPictureTime(const unsigned char *packs, size_t count, int64_t pictureTicks);

#ifdef __cplusplus
}
#endif
