/*
 * Turns the vector of one backup into a BackupRequest and reports the scanning state for a running
 * one. The words are translated for HandBrakeCLI first, and the fields are then read from the
 * translated words, so a length that came only as endpos reaches stopAt just as one written in the
 * vector does.
 */
#include "libdvd2mkv/BackupRun.h"

#include "enginekit/EngineFigures.h"
#include "libdvd2mkv/BackupChannel.h"
#include "libdvd2mkv/HandBrakeArguments.h"

#include <algorithm>

namespace {
std::string joined(const std::vector<std::string> &words)
{
    std::string text;
    for (const std::string &w : words)
        text += (text.empty() ? "" : " ") + w;
    return text;
}

// The first occurrence of option counts. An option that is missing or is the last word gives an
// empty string, which the number and list readers below turn into 0.
std::string valueAfter(const std::vector<std::string> &a, const std::string &option)
{
    const auto it = std::find(a.begin(), a.end(), option);
    return it != a.end() && it + 1 != a.end() ? *(it + 1) : std::string();
}

// For "duration:90" the nine characters of the prefix are cut and 90 is returned; any other form
// counts as no trim.
int durationValue(const std::string &value)
{
    // "duration:S" is the only trim form the builder writes.
    return value.starts_with("duration:") ? leadingWholeNumber(std::string_view(value).substr(9)) : 0;
}

// Counts commas, so "1,2" gives 2; the empty list needs its own case, or it would count as one
// track.
int listLength(const std::string &list)
{
    return list.empty() ? 0 : int(std::count(list.begin(), list.end(), ',')) + 1;
}
} // namespace

int leadingWholeNumber(std::string_view text)
{
    long long value = 0;
    return engineWholeNumber(text, (long long)kMostEngineSeconds, value) ? int(value) : 0;
}

BackupRequest readBackupRequest(int argc, char *argv[], int endpos)
{
    std::vector<std::string> words;
    for (int i = 0; i < argc; ++i)
        words.emplace_back(argv[i] ? argv[i] : "");
    HandBrakeTranslation t = translateHandBrakeArguments(words, endpos);
    dvd2mkv::logLine("backup vector: " + joined(words));
    for (const std::string &note : t.notes)
        dvd2mkv::logLine("backup vector translated: " + note);

    BackupRequest request;
    // The notes are logged before this move, and the fields below are read from request.arguments,
    // since t.arguments no longer holds the words.
    request.arguments = std::move(t.arguments);
    request.defaultAudio = t.defaultAudio;
    const std::vector<std::string> &a = request.arguments;
    request.output = valueAfter(a, "-o");
    request.device = valueAfter(a, "-i");
    request.titleIndex = leadingWholeNumber(valueAfter(a, "-t"));
    request.startAt = durationValue(valueAfter(a, "--start-at"));
    request.stopAt = durationValue(valueAfter(a, "--stop-at"));
    request.audio = valueAfter(a, "-a");
    request.audioTracks = listLength(request.audio);
    request.subtitles = valueAfter(a, "-s");
    return request;
}

void BackupRun::reportScanning() const
{
    dvd2mkv::report(HBJobScanning, HandBrakeWorkState(), length.seconds());
}
