#pragma once

#include "convert/driver/ConvertFailureReason.h"

#include <QString>

// Why the conversion under way did not write its output, in the words of the step that failed,
// so that the user reads the reason and not only the log. The first reason noted in a run is
// kept: the innermost step that failed says the most (a group's member, not "the group failed").
//
// The engines' output lines of the current pass are kept too, because an engine that fails
// tells why only there. Every function may be called from any thread.

// Starts a run: no reason, no engine lines, no working names.
void beginConvertFailureNote();
// The engines of a pass write its output under a hidden working name (hiddenPath) that the user
// never sees and that is gone once the pass failed: every reason noted in the run names the file
// by the name it would have had (finalPath) instead, whoever wrote the reason (the output check,
// a companion, an engine's own line).
void noteOutputNames(const QString &hiddenPath, const QString &finalPath);
// While the object lives, the passes that note their output names make the parts of a join, in a
// temporary folder the user never sees: the user knows them by the join's output, joinPath.
class JoinedOutputName
{
public:
    explicit JoinedOutputName(const QString &joinPath);
    ~JoinedOutputName();
    JoinedOutputName(const JoinedOutputName &) = delete;
    JoinedOutputName &operator=(const JoinedOutputName &) = delete;

private:
    QString m_outer;
};
// While the object lives, the passes run on road (a reason of one of the Road... kinds: a group's
// joining pass, or a member's part for it), which a reason that names the program that wrote
// nothing says, so that the user knows which step it was.
class PassRoad
{
public:
    explicit PassRoad(const ConvertFailureReason &road);
    ~PassRoad();
    PassRoad(const PassRoad &) = delete;
    PassRoad &operator=(const PassRoad &) = delete;

private:
    ConvertFailureReason m_outer;
};
// What the output check found of a pass whose program ended without an error (a reason of one of
// the Output... kinds): a missing or empty output is the program's doing, said with its engine,
// its program and the road the pass is on; anything else is an output that is not whole.
ConvertFailureReason outputCheckFailure(const QString &engineName, const QString &program,
                                        const ConvertFailureReason &finding);
void noteConvertFailure(const ConvertFailureReason &reason);
void noteConvertFailure(ConvertFailureKind kind, QList<ConvertFailureDetail> details = {});
// The reason noted in this run; empty when none was.
ConvertFailureReason convertFailureNote();

// One line an engine wrote during the pass.
void noteEngineLine(const QString &line);
// Forgets the lines of an earlier pass.
void beginEnginePass();
// The most telling of the last lines the engine wrote: a backup tool's own last word on why it
// failed, else the last line that names an error (unless it was a library's warning the engine
// went on past and said more of its own after), else the engine's closing "failed with status"
// line; empty when there is none of these.
QString engineFailureReason();
// The stream map with which ffmpeg refused the pass because it found no such stream in its input
// ("0:a:0"); empty when it refused none.
QString missingStreamMapOfPass();
// The temporary folder whose disk a companion found full as its pass failed (its working files,
// which filled it, are gone by now); empty when none said so.
QString fullTemporaryDiskFolder();
// Why the pass of the engine named engineName failed with result: what the output check of the
// engine's companion found, when it logged that (the lines the engine wrote on its way, a cut
// input's complaints among them, then say less); else, where the companion ran two programs at
// once, the words of the one that failed first (the other's failure, and the companion's own
// ending of it, only follow from them); else what a signal that ended one of its processes
// means (a crash, the file-size limit), which the lines after it only follow from; else the
// line that names a problem, naming the program that failed where the lines tell it; else, where
// a closing line gives the program's exit status, that status with the engine's own last line
// beside it; else the result.
ConvertFailureReason engineFailure(const QString &engineName, int result);
