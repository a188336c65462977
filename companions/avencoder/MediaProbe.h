#pragma once

#include <string>
#include <vector>

// What libavformat reads of a media file. Shared by the encoder and Matroska companions, which
// both check their outputs with it before they report success.
struct MediaProbeResult
{
    std::string formatName;
    double durationSeconds = 0;   // 0 when unknown
    long long bitRate = 0;
    int videoStreams = 0;
    int audioStreams = 0;
    int subtitleStreams = 0;
    int width = 0;
    int height = 0;
    double videoStartSeconds = 0;   // where the first video stream's first picture lies; 0 when unknown
    // Where its earliest stream starts, in libavformat's microseconds, as ffmpeg reads the file.
    bool startKnown = false;
    long long startMicroseconds = 0;
    // Each subtitle stream's flags (libavformat's AV_DISPOSITION_*), in the file's order.
    std::vector<int> subtitleDispositions;
};

// Opens path and reads its streams; false with why set when libavformat cannot read it.
bool probeMedia(const std::string &path, MediaProbeResult &result, std::string &why);

// Where the data of path's pictures and sound ends, in seconds from its start: the end of the
// last packet read (none is decoded), read from a little before the time from + seconds, or from
// the start where it cannot seek; 0 when nothing reads. A source cut short (a copy or a download
// that stopped) ends before the length its header states.
double readMediaDataEnd(const std::string &path, double from, double seconds);

// The source a pass read and the part of it converted: from its second from on, as long as the
// output was to last.
struct MediaSource
{
    std::string path;   // empty: several inputs, or none read from a file
    double from = 0;
};

// True when path is media a player can open: it exists, is not empty, libavformat reads at least
// one stream, and, when expectedSeconds is above 0 and the file tells its length, the length falls
// short of it by no more than the tolerance a stream's timing allows. why says what was wrong; an
// output that falls short blames source only where reading source again finds its data ending
// before the part converted does.
bool outputIsCompleteMedia(const std::string &path, double expectedSeconds, std::string &why,
                           const MediaSource &source = {});
