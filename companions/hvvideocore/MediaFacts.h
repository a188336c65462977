#pragma once

#include "enginekit/OutputProblem.h"
#include "hvvideocore/MEncoderTranslation.h"

#include <string>

// What libavformat reads of a file the pass reads or wrote.
struct MediaFacts
{
    bool readable = false;
    OutputProblem problem;      // when not readable
    double seconds = 0;         // the container's length, 0 when unknown
    // Where the first audio stream ends, from the file's start: a sound that starts after the
    // picture (as a disc's may) is measured to its end as the program's check measures it; 0 when
    // unknown. Where it starts the program's check measures.
    double audioSeconds = 0;
    std::string audioCodec;     // the first audio stream's codec, rate and layout, as
    long audioBitRate = 0;      // MEncoderInputFacts gives them
    int audioSampleRate = 0;
    std::string audioLayout;
    int audioSampleBits = 0;
    int audioChannels = 0;
    bool hasVideo = false;
    bool hasAudio = false;
};

MediaFacts readMediaFacts(const std::string &path);

// The facts a join needs of one of its inputs.
MEncoderInputFacts readInputFacts(const std::string &path);

// None when the pass output is what the plan asked for; otherwise why it is not. mencoder exits
// 0 after writing nothing (an unknown option, a full disk, a missing encoder), a file with no
// audio (a wrong stream id) or one cut short: each of those is a failed pass.
OutputProblem checkPassOutput(const MEncoderPlan &plan);
