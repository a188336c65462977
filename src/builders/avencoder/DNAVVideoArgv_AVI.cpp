#include "builders/avencoder/DNAVVideoArgv_AVI.h"

#include "builders/avencoder/AVEncoderCodecOptions.h"
#include "builders/avencoder/MPEGFamilySteps.h"
#include "builders/avencoder/frame/AVContainerStep.h"
#include "builders/avencoder/frame/AVFileSteps.h"
#include "profiles/DNProfile.h"

namespace {

// [after B18] The four-character code players choose their decoder by: DivX when the profile
// asks for it, else Xvid.
void stepCodecTag(AVFileBuild &build)
{
    const auto codec = build.profile->videoCodec();
    const bool divx = codec && codec->currentValue().toUpper() == QLatin1String("DIVX");
    AppendArguments(build.argument.get(), {"-tag:v", divx ? "DIVX" : "XVID"});
}

// An AVI file keeps no time for its first picture or its sound: its pictures fill one slot a frame
// from the start, and its sound plays from its first sample. The engine, though, moves every
// stream later by the sound encoder's delay (the first block of MP3 is stamped before zero, and a
// container without negative times gets them all moved), which AVI keeps as an empty first slot:
// every output, and in a join every part, one picture longer than its source. The times are
// written as the encoders give them; the sound's own stamps are not kept anyway. Its sound starts
// where the picture does (stepSoundFromPictureStart), silence before a sound that starts later.
void stepTimesAsEncoded(AVFileBuild &build)
{
    AppendArguments(build.argument.get(), {"-avoid_negative_ts", "disabled"});
}

constexpr AVFileStep AVISteps[] = {
    stepHead,            stepTrimBeforeInput, stepInput,        stepThreads,      stepTrimAfterInput,
    stepSourceFrameRate, stepVideoBitrate,    stepAspect,       stepMPEG4Options, stepFilterGraph,
    stepAudio,           stepSoundFromPictureStart, stepTags,   stepStreamMapping, stepNoSubtitles,
    stepCodecTag,        stepContainer<"avi">, stepTimesAsEncoded, stepChapters,  stepOutput,
};

constexpr AVFileStep AVIJoinSteps[] = {stepCopyJoinedStreams, stepAudio, stepJoinedSoundAtItsTimes, stepTimesAsEncoded};

// MP4 whatever the profile's format and suffix say.
constexpr AVFileStep MP4MP3Steps[] = {
    stepHead,            stepMPEG2InputDecoder, stepTrimBeforeInput, stepInput,        stepThreads,
    stepTrimAfterInput,  stepSourceFrameRate,   stepVideoBitrate,    stepAspect,       stepMPEG4Options,
    stepFilterGraph,     stepAudio,             stepVolume,          stepTags,         stepStreamMapping,
    stepNoSubtitles,     stepContainer<"mp4">,  stepChapters,        stepOutput,
};

constexpr AVFileRecipe AVIRecipe{
    .builderName = "Video_To_AVI_With_AVEncoder",
    .steps = AVISteps,
    .videoCodecWords = AVEncoderMPEG4Codec,
    .vbrRows = {},
    .audioCodec = "libmp3lame",
    .joinSteps = AVIJoinSteps,
};

constexpr AVFileRecipe MP4MP3Recipe{
    "Video_To_MP4_MP3Audio_With_AVEncoder", MP4MP3Steps, AVEncoderMPEG4Codec, {}, "libmp3lame",
};

} // namespace

Argument *Video_To_AVI_With_AVEncoder(NXBasicMediaNode *fileNode, int titleIndex, VideoConvertOptions options)
{
    return BuildAVFileArgument(AVIRecipe, fileNode, titleIndex, options);
}

Argument *Video_To_MP4_MP3Audio_With_AVEncoder(NXBasicMediaNode *fileNode, int titleIndex, VideoConvertOptions options)
{
    return BuildAVFileArgument(MP4MP3Recipe, fileNode, titleIndex, options);
}
