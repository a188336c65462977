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

// What ffmpeg makes the backup of: HandBrakeCLI's file (its pictures and subtitles, copied), with
// the chapters and each track's language put back and each track's flags, and every sound track
// taken from the title's copy in the vector's order, on the copy's own clock: the copy holds the
// disc's sound as the disc times it (a cell without sound, a sound that starts after the picture),
// and HandBrakeCLI stops reading a program stream where a sound falls silent for a cell. A sound
// HandBrakeCLI would pass through (AC-3, DTS, MPEG audio) is copied unchanged. HandBrakeCLI reads
// DVD LPCM (of the disc or of the copy) late by 30 to 60 ms and drifting; it is encoded by ffmpeg,
// as AAC, as HandBrakeCLI encodes a sound it cannot pass through, with silence wherever the copy
// has none of it while pictures show (the copy puts silent frames into a copied sound's gaps and
// at its ends itself).
struct MatroskaRemux
{
    struct Sound
    {
        std::string language;   // two letters, empty: none
        int copyId = -1;        // ffmpeg's id of the track's stream in the copy
        bool encode = false;    // LPCM: encoded to AAC; otherwise copied
        // Its flags as ffmpeg's -disposition takes them ("default", "0" for none); empty: as
        // ffmpeg gives them.
        std::string disposition;
    };
    std::string handBrakeFile;
    std::string chaptersFile;   // empty: none
    std::string titleCopy;      // the copy, read for the sound
    double copyFrom = 0;        // where HandBrakeCLI's first picture lies on the copy's clock
    double partFrom = 0;        // where the part starts in the title, 0: at its start
    double seconds = 0;         // the part's length, 0: to the copy's end
    // Where HandBrakeCLI's first picture lies in its file: the sound's times count from there.
    double pictureStart = 0;
    // How long HandBrakeCLI's file lasts: an encoded sound of the whole title is as long. 0: unknown.
    double pictureSeconds = 0;
    // Where the copy's earliest stream starts as ffmpeg reads it (microseconds), when known.
    bool copyStartKnown = false;
    long long copyStartMicroseconds = 0;
    std::vector<Sound> sounds;  // in the vector's order
    std::vector<std::string> subtitleLanguages;
    // Each subtitle track's flags in HandBrakeCLI's file, as Sound::disposition.
    std::vector<std::string> subtitleDispositions;
    // HandBrakeCLI's subtitles of a program stream carry its own colours: they are drawn again in
    // the title set's (its information file, and those colours as ifoPaletteWords gives them).
    std::string titleSetInfo;
    std::string paletteWords;
    std::string output;
};

// ffmpeg's words after its program word.
std::vector<std::string> matroskaRemuxArguments(const MatroskaRemux &remux);
