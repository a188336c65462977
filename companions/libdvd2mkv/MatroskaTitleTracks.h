#pragma once

#include <string>
#include <vector>

// What HandBrakeCLI loses of a DVD title when it reads the title's copy (one continuous program
// stream, see companions/dvdtitle/DvdTitleSpan.h) instead of the disc: the chapters and the
// languages of the tracks. The backup puts them back with ffmpeg, copying every stream of
// HandBrakeCLI's Matroska file unchanged.

// The Matroska code (ISO 639-2, the bibliographic form where there is one: "fre") of a DVD's
// two-letter language code ("fr"), from the iso-codes data in jsonDirectory; empty when it has
// none.
std::string matroskaLanguageCode(const std::string &twoLetters,
                                 const std::string &jsonDirectory = "/usr/share/iso-codes/json");

// The chapters of the part of a title from second from for seconds (0: to its end at
// titleSeconds), as ffmpeg's metadata file: chapter starts are seconds of the title, in order.
// Each chapter that overlaps the part is kept, cut to it, named "Chapter N" by its number in the
// title; empty text when the part has none.
std::string ffmetadataChapters(const std::vector<double> &chapterStarts, double from, double seconds,
                               double titleSeconds);

// The positions (from 1) of a list such as "1,3"; nothing for an empty list.
std::vector<int> trackPositions(const std::string &list);

// The sub-pictures' sixteen colours of the title set's information file at ifoPath, as ffmpeg's
// subtitle encoder takes them ("ffffff, 000000, ..."): those ffmpeg's -ifo_palette reads (the
// title set's first program chain's), in its conversion to RGB. Empty when the file holds none.
std::string ifoPaletteWords(const std::string &ifoPath);

// What ffmpeg makes the backup of: HandBrakeCLI's file, its streams copied, with the chapters
// and each track's language put back. HandBrakeCLI reads DVD LPCM (of the disc or of the copy) late
// by 30 to 60 ms and drifting; a track of LPCM is encoded by ffmpeg from the title's copy instead,
// as AAC, as HandBrakeCLI encodes a sound it cannot copy.
struct MatroskaRemux
{
    struct Sound
    {
        std::string language;   // two letters, empty: none
        int lpcmId = -1;        // ffmpeg's id of the copy's LPCM stream; -1: HandBrakeCLI's track
    };
    std::string handBrakeFile;
    std::string chaptersFile;   // empty: none
    std::string titleCopy;      // the copy, read for LPCM tracks
    double copyFrom = 0;        // where HandBrakeCLI's first picture lies on the copy's clock
    double seconds = 0;         // the part's length, 0: to the copy's end
    // Where HandBrakeCLI's first picture lies in its file: HandBrakeCLI starts the picture later by
    // the delay of the AAC it encodes, and an LPCM track's sound starts there too.
    double pictureStart = 0;
    std::vector<Sound> sounds;  // in HandBrakeCLI's order
    std::vector<std::string> subtitleLanguages;
    // HandBrakeCLI's subtitles of a program stream carry its own colours: they are drawn again in
    // the title set's (its information file, and those colours as ifoPaletteWords gives them).
    std::string titleSetInfo;
    std::string paletteWords;
    std::string output;
};

// ffmpeg's words after its program word.
std::vector<std::string> matroskaRemuxArguments(const MatroskaRemux &remux);
