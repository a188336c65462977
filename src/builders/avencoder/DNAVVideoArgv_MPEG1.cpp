/*
 * Builds the ffmpeg words for an MPEG-1 file from constant tables. The entry function hands one
 * recipe to BuildAVFileArgument, and the steps that recipe lists append their words to the build's
 * argument. To change the output, edit a table; the order of the step list matters.
 */
#include "builders/avencoder/DNAVVideoArgv_MPEG1.h"

#include "builders/avencoder/MPEGFamilySteps.h"
#include "builders/avencoder/frame/AVFileSteps.h"

namespace {

// The encoder takes 8-bit 4:2:0 pictures only, so the frame's pixel-format step stands.
constexpr AVFileStep MPEG1Steps[] = {
    stepHead,         stepTrimBeforeInput, stepInput,        stepTrimAfterInput, stepMPEGStandardFrameRate,
    stepVideoBitrate, stepAspect,          stepVideoCodec,   stepMPEGVideoTuning, stepRateControl,
    stepFilterGraph,  stepAudio,           stepVolume,       stepTags,           stepStreamMapping,
    stepNoSubtitles,  stepPixelFormat,     stepChapters,     stepOutput,
};

constexpr AVOptionWord MPEG1CodecWords[] = {{"-c:v", "mpeg1video"}};

// Filled by position: the false is squarePixels, written out because joinSteps comes after it.
constexpr AVFileRecipe MPEG1Recipe{
    "Video_To_MPEG1_With_AVEncoder", MPEG1Steps, MPEG1CodecWords, MPEGVideoQualityRows, "mp2", false,
    ProgramStreamJoinSteps,
};

} // namespace

Argument *Video_To_MPEG1_With_AVEncoder(NXBasicMediaNode *fileNode, int titleIndex, VideoConvertOptions options)
{
    return BuildAVFileArgument(MPEG1Recipe, fileNode, titleIndex, options);
}
