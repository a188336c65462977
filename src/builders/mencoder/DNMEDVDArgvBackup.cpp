/*
 * Builds the word vectors for two outputs of a DVD title that are not re-encoded. Both functions
 * open a DVDTitleBuild, let shared steps and literal words fill its argument in order, and return
 * the result of finishTitleBuild, or nullptr when a step fails. The stream dump refuses a group,
 * while the copying backup passes one on to its joining builder.
 */
#include "builders/mencoder/DNMEDVDArgvBackup.h"

#include "builders/mencoder/DNMEDVDArgvMerge.h"
#include "builders/mencoder/common/DVDBuilderHelpers.h"
#include "builders/mencoder/common/DVDTitleOutputName.h"
#include "builders/mencoder/steps/DVDTitleSteps.h"
#include "core/log/DNLogger.h"

namespace {

constexpr const char *FullBackupName = "DVD_To_DVD_FullBackup_MPEG2_With_MEncoder";
constexpr const char *MainBackupName = "DVD_To_DVD_MainBackup_MPEG2_With_MEncoder";

// The output path of the title, named as every single-title output is, stored as the title's
// output name.
QString titleOutputPath(DVDTitleBuild &build)
{
    build.outputPath =
        uniqueOutputPath(OptionText(build.options.outputDirectory), dvdTitleOutputFileName(*build.node, *build.title));
    // The title must carry the same path as the vector, where the returned string follows
    // "-dumpfile".
    build.title->setOutputName(build.outputPath);
    return build.outputPath;
}

} // namespace

Argument *DVD_To_DVD_FullBackup_MPEG2_With_MEncoder(NXBasicMediaNode *node, int titleIndex, VideoConvertOptions options)
{
    if (isDVDGroupSource(node)) {
        DNRoughLog(QStringLiteral("%@"), QStringLiteral("%1: a title stream dump cannot join titles, no vector made")
                                             .arg(QLatin1String(FullBackupName)));
        return nullptr;
    }
    DVDTitleBuild build;
    if (!openTitleBuild(build, node, titleIndex, options, FullBackupName))
        return nullptr;

    // The player takes no program word: the input comes first.
    writeInput(build);
    writeDevice(build);
    writeStart(build);
    AppendArgument(build.argument.get(), "-dumpstream");
    AppendArgument(build.argument.get(), "-dumpfile");
    AppendArgument(build.argument.get(), titleOutputPath(build));
    writeEnd(build);
    const bool trimmed = build.setting->trimEnable() && build.title->length() > 0;
    // A trimmed title keeps the length already in the build. Overwriting it would scale the dump's
    // percentage to the whole title: 50% of a 600-second span cut from 5400 seconds would read as
    // 2700 seconds, not 300.
    if (!trimmed)
        build.expectedLength = build.title->length();
    return finishTitleBuild(build);
}

Argument *DVD_To_DVD_MainBackup_MPEG2_With_MEncoder(NXBasicMediaNode *node, int titleIndex, VideoConvertOptions options)
{
    // The joining builder ignores its index argument, so -1 is only a filler.
    if (isDVDGroupSource(node))
        return Group_DVDTitle_To_MainBackupMPEG2_With_MEncoder(node, -1, options);
    DVDTitleBuild build;
    if (!openTitleBuild(build, node, titleIndex, options, MainBackupName))
        return nullptr;
    if (!lookUpAudioTrack(build, MainBackupName))
        return nullptr;

    writeEncoderWord(build);
    writeInput(build);
    writeDevice(build);
    writeStart(build);
    AppendArguments(build.argument.get(), {"-ovc", "copy", "-oac", "copy", "-of", "mpeg", "-mpegopts", "format=dvd:tsaf"});
    if (!writeAudioStream(build, MainBackupName))
        return nullptr;
    writeOutput(build, false);
    writeEnd(build);
    return finishTitleBuild(build);
}
