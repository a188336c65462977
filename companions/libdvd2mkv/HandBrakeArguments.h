#pragma once

#include <string>
#include <vector>

// The Matroska backup's vector in the words HandBrakeCLI 1.6 accepts. The builder writes
// "encoder" first and "-E copy:aac", which passes AAC through but drops every AC-3 and DTS
// track; HandBrakeCLI wants a copy mask and a fallback encoder instead. endpos (seconds, 0 for
// the whole title) becomes "--stop-at duration:" unless the vector already bounds the job.
// Standard library only: the Matroska companion builds this file.
struct HandBrakeTranslation
{
    std::vector<std::string> arguments;  // without the program word; "--json" added
    std::vector<std::string> notes;      // "old -> new" per rule that fired
    // The vector's "--default-audio N" (a track number of "-a"), which HandBrakeCLI has no word
    // for and which is taken out: the track shown by default. 0: the list's first, as HandBrakeCLI
    // marks it.
    int defaultAudio = 0;
};

HandBrakeTranslation translateHandBrakeArguments(const std::vector<std::string> &argv, int endpos);

// The words that read the title's copy at copyPath (one program stream, HandBrakeCLI's title 1)
// instead of title -t of the disc -i, for its pictures and subtitles: the sound is taken from the
// copy by ffmpeg (MatroskaTitleTracks.h), so HandBrakeCLI is given none ("-a none"). HandBrakeCLI
// stops reading a program stream where a sound falls silent for a cell (it wrote 320 of a title's
// 450 pictures), and it lists a program stream's tracks in the order of their stream ids, not the
// disc's. The vector names each subtitle track by its number on the disc ("-s 2"): the list
// becomes the same tracks by their places in HandBrakeCLI's list, subtitleOrder giving each disc
// track's sub-picture stream.
std::vector<std::string> handBrakeArgumentsReadingCopy(std::vector<std::string> arguments, const std::string &copyPath,
                                                       const std::vector<int> &subtitleOrder);

// The words with output as the file HandBrakeCLI writes ("-o").
std::vector<std::string> handBrakeArgumentsWritingTo(std::vector<std::string> arguments, const std::string &output);

// The list of disc track numbers discList ("3,1", from 1) as the places of those tracks in a list
// sorted by order (each disc track's id, by track position; equal ids keep the disc's order); a
// number past order is kept as it is, for HandBrakeCLI to refuse.
std::string tracksInStreamOrder(const std::string &discList, const std::vector<int> &order);
