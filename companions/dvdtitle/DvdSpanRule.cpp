#include "DvdSpanRule.h"

#include <algorithm>

namespace {

constexpr double kWholeSecond = 1.0;
constexpr double kTimeSlack = 0.001;
constexpr double kCopyMargin = 1.0;
// A subtitle stays up for seconds: the sub-picture on screen at the span's start was sent when it
// came up.
constexpr double kSubPictureMargin = 30.0;

// How far before the span's first picture a copied sound's first frame may start, by who writes
// it: any frame of a DVD's sound for ffmpeg (AC-3's 32 ms the longest), a few milliseconds for
// mencoder, which moves it onto the picture's start.
constexpr double kSoundFrameMost = 0.0325;
constexpr double kMEncoderSoundEarlySlack = 0.010;

double soundLeadMost(DvdSoundWriter writer)
{
    return writer == DvdSoundWriter::FFmpeg ? kSoundFrameMost : kMEncoderSoundEarlySlack;
}

} // namespace

DvdSpan dvdSpanOf(double start, double length, double titleSeconds)
{
    DvdSpan span;
    span.start = std::max(0.0, start);
    if (titleSeconds <= 0) {
        span.seconds = std::max(0.0, length);
        return span;
    }
    const double rest = titleSeconds - span.start;
    if (rest <= 0) {
        span.error = "the part to convert starts at the title's end or after it";
        return span;
    }
    const double wanted = length > 0 ? std::min(length, rest) : rest;
    span.seconds = span.start + wanted > titleSeconds - kWholeSecond + kTimeSlack ? 0 : wanted;
    return span;
}

DvdCopyRequest dvdCopyRequestOf(const std::string &device, int title, const DvdSpan &span,
                                const std::vector<int> &subPictureStreams, double cutTime)
{
    DvdCopyRequest request;
    request.device = device;
    request.title = title;
    const bool readsSubPictures = !subPictureStreams.empty();
    request.fromSeconds = std::max(0.0, span.start - (readsSubPictures ? kSubPictureMargin : kCopyMargin));
    request.untilSeconds = span.seconds > 0 ? span.start + span.seconds + kCopyMargin : 0;
    request.announce = subPictureStreams;
    if (span.start > 0 && readsSubPictures)
        request.onScreenAt = cutTime;
    return request;
}

double dvdSoundLead(const DvdTitleFacts &facts, const std::vector<std::size_t> &positions, DvdSoundWriter writer)
{
    const double most = soundLeadMost(writer);
    double lead = 0;
    for (const std::size_t position : positions) {
        if (position >= facts.soundFramesBefore.size() || facts.soundFramesBefore[position] < 0)
            continue;
        const double early = facts.cutTime - facts.soundFramesBefore[position];
        if (early >= 0 && early <= most)
            lead = std::max(lead, early);
    }
    return lead;
}

double dvdSoundSearchSeconds(double fromCopyStart, double spanSeconds)
{
    const double most = kDvdSoundSearchMostSeconds;
    return fromCopyStart + std::min(spanSeconds > 0 ? spanSeconds : most, most) + kDvdSoundSearchSlackSeconds;
}
