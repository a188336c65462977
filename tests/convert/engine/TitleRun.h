#pragma once

// A DVD title run by its profile's builder on the engine that builder's road takes, trimmed or
// whole, with or without a disc subtitle drawn: what the tests that run titles of the fixture discs
// through the real engines share.

#include "convert/engine/DNMPlayer.h"
#include "convert/registry/ArgvAssemblerRegistry.h"

#include "../../builders/mencoder/DVDBuilderTestSupport.h"
#include "EngineRunTestSupport.h"

namespace enginerunstest {

// The title stream backup is the player's dump; every other road runs on the MEncoder bridge.
inline int runOnEngine(Argument *argument, const DNProfile &profile)
{
    if (profile.argvAssembler() != QLatin1String("DVD_To_DVDFullBackup_MPEG_With_MEncoder"))
        return runOnMEncoder(argument);
    engineLines().clear();
    MPlayerDump_SetLogCallback(keepEngineLine);
    return MPlayerDump_Start(argument->argc, argument->argv, argument->endpos);
}

// Runs the builder of the profile's row on title index of node, trimmed to start..end (a start
// below 0: the whole title), drawing the subtitle track of that place into the picture (-1: none
// chosen, which leaves the one the disc turns on itself), deinterlaced when asked.
inline void runTitle(const DNDVDNodePtr &node, int index, int start, int end, const QString &folder, int subtitle = -1,
                     bool deinterlace = false)
{
    const DNDVDTitlePtr title = node->titleAt(index);
    auto setting = title->setting();
    setting->setTrimEnable(start >= 0);
    setting->setTrimStartPercent(float(start) / float(title->length()));
    setting->setTrimEndPercent(float(end) / float(title->length()));
    setting->setAudioIndex(0);
    setting->setSubtitleEnable(subtitle >= 0);
    setting->setSubtitleIndex(subtitle);
    const QByteArray row = node->profile()->argvAssembler().toUtf8();
    const ArgvAssemblerFunction builder = ArgvAssemblerForName(row.constData());
    ASSERT_NE(builder, nullptr) << row.constData();
    VideoConvertOptions options = dvdbuildertest::passOptions(folder);
    options.deinterlace = deinterlace ? 1 : 0;
    ArgumentPtr argument(builder(node.get(), index, options));
    ASSERT_TRUE(argument);
    ASSERT_EQ(runOnEngine(argument.get(), *node->profile()), 0)
        << ArgumentText(argument.get()).toStdString() << "\n" << engineLines().join(u'\n').right(4000).toStdString();
}

} // namespace enginerunstest
