#pragma once

#include <optional>
#include <string>
#include <string_view>

// The ISO backup's refusal to start an image on a disk without room for it, as the backup tool
// writes it ("no space for the image on the disk of FOLDER: it needs 9.9 MB and 4.0 MB are free")
// and as the program reads it back, to give it in the user's language with the same figures.
// The sentences, the folder and the megabytes needed and free (to the tenth) where %1, %2, %3 stand.
inline constexpr std::string_view kImageRoomSentence =
    "no space for the image on the disk of %1: it needs %2 MB and %3 MB are free";
// Where the free room could not be read.
inline constexpr std::string_view kImageRoomSentenceFreeUnknown = "no space for the image on the disk of %1: it needs %2 MB";

struct ImageRoomShortage
{
    std::string folder;
    double neededMegabytes = 0;
    double freeMegabytes = -1;   // -1: the free room could not be read
};

std::string imageRoomSentence(const ImageRoomShortage &shortage);
// The shortage such a sentence tells; nothing for any other text.
std::optional<ImageRoomShortage> parseImageRoomSentence(std::string_view sentence);
