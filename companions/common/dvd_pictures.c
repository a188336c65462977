#include "dvd_pictures.h"

#include "enginekit/DvdStreamIds.h"

#include <stdlib.h>
#include <string.h>

enum {
    PackBytes = 2048,
    /* An MPEG-2 pack header: 14 bytes, then as many stuffing bytes as its last byte's low bits say. */
    PackHeaderBytes = 14
};

/* A group of pictures as the packs hold it: its first stamped picture's time and place in the
 * group's display order (its temporal reference), and the last place in it. */
typedef struct
{
    int64_t anchorPts;   /* -1: none of its pictures carries a time stamp */
    int anchorPlace;
    int lastPlace;
} PictureGroup;

/* Where a stamped video packet's data begins in the picture data, and its time stamp. */
typedef struct
{
    size_t at;
    int64_t pts;
} PictureStamp;

static int64_t readStamp(const unsigned char *p)
{
    return (int64_t)((p[0] >> 1) & 0x07) << 30 | (int64_t)p[1] << 22 | (int64_t)(p[2] >> 1) << 15 | (int64_t)p[3] << 7
           | (int64_t)(p[4] >> 1);
}

/* The video data of pack appended to pictures (*size bytes so far), each stamped packet's start
 * and time to stamps (*stamped so far). */
static void picturesOfPack(const unsigned char *pack, unsigned char *pictures, size_t *size, PictureStamp *stamps,
                           size_t *stamped)
{
    if (pack[0] || pack[1] || pack[2] != 1 || pack[3] != 0xBA || (pack[4] & 0xC0) != 0x40)
        return;
    size_t at = PackHeaderBytes + (pack[13] & 7);
    while (at + 6 <= PackBytes) {
        const unsigned char *p = pack + at;
        if (p[0] || p[1] || p[2] != 1)
            return;
        const size_t length = (size_t)p[4] << 8 | p[5];
        if (at + 6 + length > PackBytes)
            return;
        /* An MPEG-2 PES header: '10' flags, the flags of what follows, its length. */
        const unsigned char *header = p + 6;
        if (isDvdPictureStream(p[3]) && length >= 3 && (header[0] & 0xC0) == 0x80 && 3u + header[2] <= length) {
            if ((header[1] & 0x80) && header[2] >= 5)
                stamps[(*stamped)++] = (PictureStamp){*size, readStamp(header + 3)};
            memcpy(pictures + *size, header + 3 + header[2], length - 3 - header[2]);
            *size += length - 3 - header[2];
        }
        at += 6 + length;
    }
}

/* The groups of pictures that begin in count packs, in order (*groupCount of them); NULL when
 * there is none or no room. */
static PictureGroup *pictureGroups(const unsigned char *packs, size_t count, size_t *groupCount)
{
    *groupCount = 0;
    /* The picture data as one stream: no more than the packs hold, and a stamp at most a packet,
     * of which a pack holds no more than a sixth of its bytes. */
    unsigned char *pictures = malloc(count * PackBytes + 1);
    PictureStamp *stamps = malloc(sizeof *stamps * (count * (PackBytes / 6) + 1));
    PictureGroup *groups = NULL;
    size_t size = 0, stamped = 0, room = 0;
    for (size_t i = 0; pictures && stamps && i < count; ++i)
        picturesOfPack(packs + i * PackBytes, pictures, &size, stamps, &stamped);
    size_t nextStamp = 0;
    for (size_t i = 0; pictures && stamps && i + 5 < size; ++i) {
        if (pictures[i] || pictures[i + 1] || pictures[i + 2] != 1)
            continue;
        const unsigned char code = pictures[i + 3];
        if (code == 0xB8) { /* a group of pictures begins */
            if (*groupCount == room) {
                room = room ? room * 2 : 16;
                PictureGroup *grown = realloc(groups, sizeof *groups * room);
                if (!grown)
                    break;
                groups = grown;
            }
            groups[(*groupCount)++] = (PictureGroup){-1, 0, -1};
        } else if (code == 0x00 && *groupCount > 0) { /* a picture: its place in display order, then its stamp */
            PictureGroup *group = &groups[*groupCount - 1];
            const int place = (int)pictures[i + 4] << 2 | pictures[i + 5] >> 6;
            /* A packet's time stamp is that of the first picture that begins in it. */
            int64_t stamp = -1;
            while (nextStamp < stamped && stamps[nextStamp].at <= i) {
                if (nextStamp + 1 == stamped || stamps[nextStamp + 1].at > i)
                    stamp = stamps[nextStamp].pts;
                ++nextStamp;
            }
            if (stamp >= 0 && group->anchorPts < 0) {
                group->anchorPts = stamp;
                group->anchorPlace = place;
            }
            if (place > group->lastPlace)
                group->lastPlace = place;
        }
    }
    free(pictures);
    free(stamps);
    if (*groupCount == 0) {
        free(groups);
        return NULL;
    }
    return groups;
}

int64_t dvdPacksPicturesEnd(const unsigned char *packs, size_t count, int64_t pictureTicks)
{
    size_t groupCount = 0;
    PictureGroup *groups = pictureGroups(packs, count, &groupCount);
    int64_t end = -1;
    for (size_t g = 0; g < groupCount; ++g) {
        /* A group none of whose pictures carries a time stamp (an encoder may close a unit with a
         * group of one key picture, which shares its packet with the group before it) follows on
         * from where the group before it ended. */
        if (groups[g].anchorPts >= 0)
            end = groups[g].anchorPts + (int64_t)(groups[g].lastPlace - groups[g].anchorPlace + 1) * pictureTicks;
        else if (end >= 0 && groups[g].lastPlace >= 0)
            end += (int64_t)(groups[g].lastPlace + 1) * pictureTicks;
    }
    free(groups);
    return end;
}

int64_t dvdPacksFirstPictureTime(const unsigned char *packs, size_t count, int64_t pictureTicks)
{
    size_t groupCount = 0;
    PictureGroup *groups = pictureGroups(packs, count, &groupCount);
    const int64_t first =
        groupCount > 0 && groups[0].anchorPts >= 0 ? groups[0].anchorPts - (int64_t)groups[0].anchorPlace * pictureTicks : -1;
    free(groups);
    return first;
}
