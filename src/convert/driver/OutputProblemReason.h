/*
 * Pairs each kind of output finding with the failure kind reported for it, and declares the
 * function that builds the full reason. The table supplies only the failure kind; the details come
 * from the finding's own path, words and figures, in the order its text's facts set. A new finding
 * therefore needs a row here as well as its text.
 */
#pragma once

#include "convert/driver/ConvertFailureReason.h"
#include "enginekit/OutputProblem.h"

// Which reason gives each finding of an output check.
struct OutputProblemKinds
{
    OutputProblemKind problem;
    ConvertFailureKind failure;
};

// Searched by value from the top, so the order of rows is free and the first match wins. A kind
// with no row yields the empty reason, the same as no problem.
inline constexpr OutputProblemKinds kOutputProblemKinds[] = {
    {OutputProblemKind::NotWritten, ConvertFailureKind::OutputNotWritten},
    {OutputProblemKind::Empty, ConvertFailureKind::OutputEmpty},
    {OutputProblemKind::NotMedia, ConvertFailureKind::OutputNotMedia},
    {OutputProblemKind::ReadStops, ConvertFailureKind::OutputReadStops},
    {OutputProblemKind::NoStream, ConvertFailureKind::OutputNoStream},
    {OutputProblemKind::NoPacket, ConvertFailureKind::OutputNoPacket},
    {OutputProblemKind::NoVideo, ConvertFailureKind::OutputNoVideo},
    {OutputProblemKind::NoAudio, ConvertFailureKind::OutputNoAudio},
    {OutputProblemKind::NoStatistics, ConvertFailureKind::OutputNoStatistics},
    {OutputProblemKind::OutOfMemory, ConvertFailureKind::OutputOutOfMemory},
    {OutputProblemKind::ShortOfConverted, ConvertFailureKind::OutputShortOfConverted},
    {OutputProblemKind::VideoEndsEarly, ConvertFailureKind::OutputVideoEndsEarly},
    {OutputProblemKind::AudioEndsEarly, ConvertFailureKind::OutputAudioEndsEarly},
    {OutputProblemKind::AudioShortOfSource, ConvertFailureKind::OutputAudioShortOfSource},
    {OutputProblemKind::AudioStartsLate, ConvertFailureKind::OutputAudioStartsLate},
    {OutputProblemKind::VideoJumps, ConvertFailureKind::OutputVideoJumps},
    {OutputProblemKind::AudioJumps, ConvertFailureKind::OutputAudioJumps},
    {OutputProblemKind::StatesTooLong, ConvertFailureKind::OutputStatesTooLong},
    {OutputProblemKind::SubtitlesTooLong, ConvertFailureKind::OutputSubtitlesTooLong},
    {OutputProblemKind::VideoTooLong, ConvertFailureKind::OutputVideoTooLong},
    {OutputProblemKind::AudioTooLong, ConvertFailureKind::OutputAudioTooLong},
    {OutputProblemKind::StreamCounts, ConvertFailureKind::OutputStreamCounts},
    {OutputProblemKind::SourceCutShort, ConvertFailureKind::OutputSourceCutShort},
    {OutputProblemKind::StopsShort, ConvertFailureKind::OutputStopsShort},
};
// Stops the build when a finding is added before Last without a row: the 24 rows require Last to
// equal 24. Only the count is compared, so each row must name a different finding.
static_assert(std::size(kOutputProblemKinds) == size_t(OutputProblemKind::Last), "a reason for every finding");

// The reason that tells problem, its figures and the file it names given as they are (the file's
// name read from its bytes as the file system holds them); empty for no problem.
ConvertFailureReason outputProblemReason(const OutputProblem &problem);
