/*
 * Joins the converted members of a file group into one output by way of a concat list in the
 * temporary folder. writeConcatList checks the group, writes the list and sums the members'
 * seconds; both public joins start with it and stop on a null path, whose reason is already
 * logged. Video_Concat_With_AVEncoder copies the streams as they are, while
 * JoinAVFileGroupEncoding runs the recipe's join steps. finishJoin then adds the tags, the output
 * and the total length.
 */
#include "builders/avencoder/DNAVVideoArgvPublic.h"

#include "builders/avencoder/frame/AVFileSteps.h"
#include "builders/common/ArgumentLog.h"
#include "core/platform/DNTemporaryFolder.h"
#include "dvd/file/DNFileGroupNode.h"

#include <QSaveFile>

namespace {

void logNoJoin(const QString &why)
{
    argumentLogLine(QStringLiteral("Video_Concat_With_AVEncoder: %1, no vector made").arg(why));
}

DNTVideoPtr selectedVideo(const DNFileNode &member)
{
    // Without a setting the first video track counts as selected. An index out of range gives
    // null, and writeConcatList then leaves the member out.
    const int index = member.setting() ? member.setting()->videoIndex() : 0;
    return index >= 0 && index < member.videoTracks().size() ? member.videoTracks().at(index) : nullptr;
}

bool writeList(const QString &path, const QString &list)
{
    // QSaveFile puts the file in place only at commit, so a failed open or write leaves no
    // half-written list at path.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(list.toUtf8()) >= 0 && file.commit();
}

} // namespace

QString concatListLine(const QString &path)
{
    // Inside the format's single quotes everything is plain except the quote itself, which
    // closes the quoted part, stands escaped, and opens the next one.
    QString quoted = path;
    // A path of it's.mp4 gives the line file 'it'\''s.mp4'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QStringLiteral("file '%1'\n").arg(quoted);
}

namespace {

// The list of the group's converted members and their whole length, written to the temporary
// folder; the list's path is null (after a log line) when there is none.
struct ConcatList
{
    QString path;
    int total = 0;
};

ConcatList writeConcatList(NXBasicMediaNode *node)
{
    auto *group = dynamic_cast<DNFileGroupNode *>(node);
    if (!group || group->className() != QLatin1String("DNFileGroupNode")) {
        logNoJoin(QStringLiteral("the item is not a file group"));
        return {};
    }
    int total = 0;
    QString list;
    for (const NXMediaNodePtr &child : group->children()) {
        const auto member = std::dynamic_pointer_cast<DNFileNode>(child);
        if (!member || !member->isExactlyFileNode()) {
            logNoJoin(QStringLiteral("a member of the group is not a media file"));
            return {};
        }
        const DNTVideoPtr video = selectedVideo(*member);
        // This test comes before the one for a converted file, so a member without video neither
        // fails the join nor adds its seconds to the total.
        if (!video)
            continue;
        if (member->outputName().isEmpty()) {
            logNoJoin(QStringLiteral("%1 has not been converted").arg(member->path()));
            return {};
        }
        total = addJoinPartSeconds(total, *member);
        list += concatListLine(member->outputName());
    }
    const QString listPath = DNTemporaryFolder::uniqueFilePath(QStringLiteral("qvfl"));
    if (listPath.isEmpty() || !writeList(listPath, list)) {
        argumentLogLine(QStringLiteral("can not write concat file list to temp directory!"));
        return {};
    }
    return {listPath, total};
}

void appendConcatInput(Argument *argument, const QString &listPath)
{
    // "-f" "concat" describes the input and has to stand before "-i"; behind it, the words would
    // name the output's format.
    AppendArguments(argument, {"encoder", "-d", "-y", "-f", "concat", "-i"});
    AppendArgument(argument, listPath);
}

Argument *finishJoin(ArgumentPtr argument, DNFileNode &group, const VideoConvertOptions &options, int total)
{
    appendTagArguments(argument.get(), group.nodeInfo().get());
    appendOutputArgument(argument.get(), group, options);
    argument->endpos = total;
    // Ownership passes to the caller here; until then ArgumentPtr frees the vector on an early
    // return.
    return argument.release();
}

} // namespace

Argument *Video_Concat_With_AVEncoder(NXBasicMediaNode *node, int, VideoConvertOptions options)
{
    const ConcatList list = writeConcatList(node);
    if (list.path.isNull())
        return nullptr;
    ArgumentPtr argument(CreateArgument());
    if (!argument)
        return nullptr;
    appendConcatInput(argument.get(), list.path);
    AppendArguments(argument.get(), {"-c", "copy"});
    // A path that is not null means writeConcatList accepted node as a file group, which is what
    // lets the cast be dereferenced untested.
    return finishJoin(std::move(argument), *dynamic_cast<DNFileNode *>(node), options, list.total);
}

namespace {
constexpr AVFileStep kCopyJoinSteps[] = {stepCopyJoinedStreams, stepAudio, stepJoinedSoundAtItsTimes};
} // namespace

const std::span<const AVFileStep> CopyJoinSteps = kCopyJoinSteps;

Argument *JoinAVFileGroupEncoding(const AVFileRecipe &recipe, NXBasicMediaNode *node, int titleIndex,
                                  const VideoConvertOptions &options)
{
    const ConcatList list = writeConcatList(node);
    if (list.path.isNull())
        return nullptr;
    // The build is filled by hand for a join, and build.video is not assigned here, so a join step
    // must not count on it.
    AVFileBuild build;
    build.recipe = &recipe;
    build.item = dynamic_cast<DNFileNode *>(node);
    build.titleIndex = titleIndex;
    build.options = options;
    build.setting = build.item->setting();
    build.profile = build.item->profile();
    build.argument.reset(CreateArgument());
    if (!build.profile || !build.argument) {
        logNoJoin(QStringLiteral("the group has no profile"));
        return nullptr;
    }
    appendConcatInput(build.argument.get(), list.path);
    // A recipe without joinSteps gets the copying list. The first step that leaves failed set ends
    // the join, and the vector is freed with build.
    for (const AVFileStep step : recipe.joinSteps.empty() ? CopyJoinSteps : recipe.joinSteps) {
        step(build);
        if (build.failed)
            return nullptr;
    }
    return finishJoin(std::move(build.argument), *build.item, options, list.total);
}
