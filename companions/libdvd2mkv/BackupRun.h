#pragma once

#include "libdvd2mkv/PassFolder.h"

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

// What the backup's vector asks for, in HandBrakeCLI's words (HandBrakeArguments.h).
struct BackupRequest
{
    std::vector<std::string> arguments;
    int defaultAudio = 0;          // the "--default-audio" taken out of them
    std::string output;            // "-o"
    std::string device;            // "-i": the disc
    int titleIndex = 0;            // "-t"
    // The part ("--start-at"/"--stop-at" seconds): from startAt for stopAt seconds, 0: all.
    int startAt = 0;
    int stopAt = 0;
    std::string audio;             // "-a": the disc's sound tracks taken, "1,2"
    int audioTracks = 0;           // how many it lists
    std::string subtitles;         // "-s"

    bool whole() const { return startAt == 0 && stopAt == 0; }
};

// A whole number of seconds (or a title number) at the start of text; 0 when there is none or it
// lies beyond any length.
int leadingWholeNumber(std::string_view text);

// The request of appMain's vector (argc words of argv) and endpos (seconds, 0: the whole title),
// told in the log as given and as translated.
BackupRequest readBackupRequest(int argc, char *argv[], int endpos);

// The length of what the pass writes, told with its progress: the part's where it is trimmed;
// else HandBrakeCLI's scan tells it where none is known yet, and the title's reading, which may
// come meanwhile on another thread, is never written over.
class BackupLength
{
public:
    explicit BackupLength(int seconds) : m_seconds(seconds) {}
    int seconds() const { return m_seconds.load(); }
    void set(int seconds) { m_seconds = seconds; }
    void setIfNotKnown(int seconds)
    {
        int none = 0;
        m_seconds.compare_exchange_strong(none, seconds);
    }

private:
    std::atomic<int> m_seconds;
};

// The state one backup's steps share.
struct BackupRun
{
    BackupRun(const BackupRequest &asked, const PassFolder &passFolder)
        : request(asked), folder(passFolder), length(asked.stopAt > 0 ? asked.stopAt : 0)
    {
    }
    const BackupRequest &request;
    const PassFolder &folder;
    BackupLength length;

    // A step of the work before the encoding, told as such: a long scan or reading writes nothing
    // and moves no figure of the encoding, and would look like an engine that stopped answering.
    void reportScanning() const;
    // The words for the title's copy as the user knows it, in an engine's lines.
    std::string titleWords() const { return "title " + std::to_string(request.titleIndex) + " of the DVD"; }
};
