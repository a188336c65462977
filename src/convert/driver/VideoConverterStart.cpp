// The per-item driver: a DVD title (one or two passes, then the cover) or a DVD group title
// (its members into the temporary folder, then one joining pass); file items and file groups
// take the file road (FileConversion.cpp), and so does a slideshow, through the file item of
// its rendered movie.

#include "builders/mencoder/DNMEDVDArgvMerge.h"
#include "convert/driver/ConvertFailureNote.h"
#include "convert/driver/DVDCoverStep.h"
#include "convert/driver/DVDEngineChoice.h"
#include "convert/driver/PassExpectation.h"
#include "convert/driver/VideoConverterInternal.h"
#include "core/log/DNLogger.h"
#include "core/platform/DNTemporaryFolder.h"
#include "dvd/DNDVDGroupTitle.h"
#include "dvd/NXDVDSourceInfo.h"
#include "dvd/file/DNFileGroupNode.h"
#include "dvd/slideshow/DNGraphicsNode.h"
#include "profiles/DNProfile.h"

#include <cstdio>
#include <typeinfo>

namespace {

// Why a profile joins no titles, as the row's Merge switch says it.
ConvertFailureReason titleJoinRefusalReason(TitleJoinRefusal refusal)
{
    switch (refusal) {
    case TitleJoinRefusal::AudioOnly:
        return ConvertFailureReason(ConvertFailureKind::JoinRefusedAudioOnly);
    case TitleJoinRefusal::TitleStreamBackup:
        return ConvertFailureReason(ConvertFailureKind::JoinRefusedTitleStreamBackup);
    case TitleJoinRefusal::MatroskaBackup:
        return ConvertFailureReason(ConvertFailureKind::JoinRefusedMatroskaBackup);
    case TitleJoinRefusal::None:
        break;
    }
    return {};
}

// Under a profile that writes nothing but sound, a title without sound would give the engine
// nothing to write: it is refused, named, before anything runs (in a merge, before any title is
// converted). 0 when every title has sound or the profile writes a picture too.
int refuseSoundlessTitles(DNDVDNode &node, const QList<DNDVDTitlePtr> &titles, const DNProfile &profile)
{
    if (!profileWritesSoundAlone(profile))
        return 0;
    for (const DNDVDTitlePtr &title : titles) {
        if (!title || itemHasChosenSound(&node, title->index()))
            continue;
        const ConvertFailureReason named(ConvertFailureKind::TitleNamed,
                                         {ConvertFailureDetail::number(title->titleNumber())});
        return failConversion("the DVD title has no sound for an audio profile... \n",
                              ConvertFailureReason(ConvertFailureKind::NoSoundForSoundProfile, {named}));
    }
    return 0;
}

// One title of node. finalOutput is false for the members of a merge group, whose files are
// only the joining pass's input. read, when given, is set to what the title's data held.
int convertDVDTitle(DNDVDNode *node, int titleIndex, VideoConvertOptions options, int groupDepth, bool finalOutput,
                    TitleRead *read = nullptr)
{
    const std::shared_ptr<DNProfile> profile = node->profile();
    if (!profile)
        return failConversion("the DVD item has no output profile... \n");
    const DNDVDTitlePtr title = node->titleAt(titleIndex);
    if (!title)
        return failConversion("the DVD item has no title at that index... \n");
    if (node->sourceInfo() && refuseSourceNameNotText(node->sourceInfo()->path()) != 0)
        return ConvertResultFailed;
    if (refuseSoundlessTitles(*node, {title}, *profile) != 0)
        return ConvertResultFailed;

    const int passes = passesForDVDProfile(*profile);
    setJobShape(groupDepth, ConvertJobDVDTitle, passes, passes);
    setConvertEngineKind(passes == 2 ? int(ConvertEngineMEncoder) : engineKindForDVDProfile(*profile));

    int result;
    TitleRead titleRead;
    if (passes == 2) {
        result = convertTwoPasses(node, titleIndex, options, {}, &titleRead);
    } else {
        options.twoPass = 0;
        PassRequest request;
        result = _VideoConverter(node, titleIndex, options, &request);
        titleRead = request.titleRead;
    }
    if (read)
        *read = titleRead;

    if (result == 0 && finalOutput && node->dvdCover() && !convertStopped()) {
        try {
            addCoverToDVDOutput(title->outputName(), node->thumbnail(),
                                passCheckFor(node, titleIndex, ConvertEngineMEncoder, titleRead).media);
        } catch (...) {
            DNRoughLog(QStringLiteral("The cover step failed; the output is kept without a cover."));
        }
    }
    return result;
}

int convertDVDGroup(DNDVDGroupTitle *group, VideoConvertOptions options, int groupDepth)
{
    DNDVDNode *original = group->originalDVDNode();
    const QList<DNDVDTitlePtr> titles = group->titles();
    const std::shared_ptr<DNProfile> profile = group->profile() ? group->profile() : (original ? original->profile() : nullptr);
    if (!original || titles.isEmpty() || !profile)
        return failConversion("the group has no DVD item, no title or no profile... \n");
    if (refuseSoundlessTitles(*original, titles, *profile) != 0)
        return ConvertResultFailed;
    const int passes = passesForDVDProfile(*profile);
    // Parts the joining pass cannot take would be written only to be thrown away.
    if (titles.size() >= 2 && cannotJoinTitles(*profile))
        return failConversion("the profile's titles cannot be joined... \n",
                              ConvertFailureReason(ConvertFailureKind::TitlesCannotBeJoined,
                                                   {titleJoinRefusalReason(titleJoinRefusal(*profile))}));

    // One title, or an image of the whole disc, which holds every title the group names: one pass.
    if (titles.size() < 2 || copiesWholeDisc(*profile)) {
        setJobShape(groupDepth, ConvertJobDVDTitle, passes, passes);
        const int result = convertDVDTitle(original, titles.first()->index(), options, groupDepth + 1, true);
        if (result != 0) {
            std::fputs("Convert Group child failed, so exit merge...\n", stderr);
            return ConvertResultFailed;
        }
        group->setOutputName(titles.first()->outputName());
        return 0;
    }

    setJobShape(groupDepth, ConvertJobGroup, passes, int(titles.size()) * passes + 1,
                passes * expectedOutputSeconds(group, -1));
    PlannedGroupOutput<DNDVDGroupTitle> planned(*group, dvdJoinOutputPath(*group, OptionText(options.outputDirectory)));
    VideoConvertOptions memberOptions = options;
    if (!SetOptionText(memberOptions.outputDirectory, DNTemporaryFolder::path()))
        return failConversion("no temporary folder for the group's parts... \n", ConvertFailureKind::NoTemporaryRoom);
    const JoinedOutputName partsOfTheJoin(group->outputName());

    GroupParts parts;
    // The joined sound ends where the last title's does, and starts where the first title's does.
    TitleRead lastPartRead;
    QHash<int, double> firstSoundStarts;
    for (const DNDVDTitlePtr &title : titles) {
        const std::shared_ptr<DNDVDTitleSetting> setting = title->setting();
        const bool autoExpand = setting ? setting->autoExpandToProfile() : false;
        if (setting)
            setting->setAutoExpandToProfile(true);
        int result;
        {
            const PassRoad road(ConvertFailureReason(ConvertFailureKind::RoadConvertingTitleForJoin,
                                                     {ConvertFailureDetail::number(title->titleNumber())}));
            setConvertEngineKind(ConvertEngineMEncoder);
            result = convertDVDTitle(original, title->index(), memberOptions, groupDepth + 1, false, &lastPartRead);
        }
        if (title == titles.first())
            firstSoundStarts = lastPartRead.soundStartsAfter;
        if (setting)
            setting->setAutoExpandToProfile(autoExpand);
        if (result == 0)
            parts.add(title->outputName());
        if (convertStopped())
            return ConvertResultStopped;
        if (result != 0) {
            std::fputs("Convert Group child failed, so exit merge...\n", stderr);
            DNRoughLog(QStringLiteral("Convert Group child failed, so exit merge..."));
            return ConvertResultFailed;
        }
    }

    // Every joining builder makes an MEncoder vector.
    setConvertEngineKind(ConvertEngineMEncoder);
    const PassRoad road{ConvertFailureReason(ConvertFailureKind::RoadJoiningTitles)};
    PassRequest join;
    lastPartRead.soundStartsAfter = firstSoundStarts;
    join.joinedLastTitle = &lastPartRead;
    return planned.settle(_VideoConverter(group, -1, options, &join));
}

} // namespace

int _VideoConverter_Start(NXBasicMediaNode *node, int titleIndex, ConvertState *state, VideoConvertOptions options,
                          int groupDepth)
{
    if (!node)
        return failConversion("no item to convert... \n");
    setConvertEngineKind(ConvertEngineMEncoder);
    if (typeid(*node) == typeid(DNDVDGroupTitle))
        return convertDVDGroup(static_cast<DNDVDGroupTitle *>(node), options, groupDepth);
    if (typeid(*node) == typeid(DNDVDNode))
        return convertDVDTitle(static_cast<DNDVDNode *>(node), titleIndex, options, groupDepth, groupDepth == 0);
    if (typeid(*node) == typeid(DNFileGroupNode))
        return convertFileGroup(static_cast<DNFileGroupNode *>(node), titleIndex, state, options, groupDepth);
    if (typeid(*node) == typeid(DNFileNode))
        return convertFileItem(static_cast<DNFileNode *>(node), titleIndex, options, groupDepth);
    if (typeid(*node) == typeid(DNGraphicsNode)) {
        // The movie rendered of the slideshow stands in for it; none rendered, nothing to convert.
        const std::shared_ptr<DNFileNode> rendered = static_cast<DNGraphicsNode *>(node)->fileNode();
        if (!rendered)
            return failConversion("the slideshow has no rendered movie to convert... \n");
        return convertFileItem(rendered.get(), titleIndex, options, groupDepth);
    }
    return failConversion("not implement(check the type of input node), return... \n");
}
