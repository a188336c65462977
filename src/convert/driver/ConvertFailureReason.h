#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

// Why a conversion wrote nothing, as a record rather than a sentence: the kind says which of our
// own texts frames the reason, the details are the facts that text names (a folder, sizes, an
// engine's own words, what the disc check found missing), which read the same in every language.
// So the log and the developer aid read it in English, and the window in the interface's
// language, from one table of texts (translated in ui/, where they are shown).
enum class ConvertFailureKind {
    None,
    Unexplained,            // its one detail is the whole text (a fault of the program's)
    Failed,                 // result
    NoOutputFolder,
    OutputFolderTooLong,
    OutputFolderNameNotText, // the name that is not UTF-8, the folder that holds it
    SourceFileGone,         // path
    SourceNameNotText,      // the name that is not UTF-8, the folder that holds it
    GroupMemberNotMedia,
    NoTemporaryRoom,
    DamagedDisc,            // what the check found missing or damaged (a reason, one of the Disc... kinds)
    DamagedTitleRecords,    // title number, the IFO file whose records of it are damaged
    DamagedDiscRecords,     // the IFO file whose records are damaged
    DamagedTitleRecordsAndFailure, // title number, the IFO file, how the pass then failed (a reason)
    DamagedDiscRecordsAndFailure,  // the IFO file, how the pass then failed (a reason)
    EngineStalled,          // engine, seconds without progress
    DiskFull,               // folder, bytes the output needs, bytes free
    DiskFullPastEstimate,   // folder, bytes free (the output needs more than those)
    EngineFailed,           // engine, its own words
    EngineFailedWithResult, // engine, result
    EngineUnusable,         // engine
    EngineFileSizeLimit,    // engine, the program a signal ended
    EngineCrashed,          // engine, program, signal name
    EngineKilled,           // engine, program
    EngineEndedBySignal,    // engine, program, signal name
    // Where the lines say which of the engine's programs failed (the MEncoder engine runs mencoder
    // and ffmpeg, side by side or one after the other):
    ProgramFailed,              // engine, program, the program's own words
    ProgramFailedWithStatus,    // engine, program, its exit status
    ProgramFailedWithLastLine,  // engine, program, its exit status, its last line (which names no problem)
    // A program that ended without an error having written nothing (its output missing or empty).
    ProgramWroteNothing,        // engine, program, what the output check found (a reason)
    ProgramWroteNothingOnRoad,  // engine, program, its road (a reason, one of the Road... kinds), the finding
    OutputNotWhole,         // what the output check found
    ProfileUnusable,        // profile, its problems
    VectorRefused,
    OutputNameTooLong,      // file name, its bytes, the most file systems take
    OutputPathTooLong,      // path
    SlideshowNotMade,       // the reason (a record of its own)
    SlideshowNotRendered,
    SlideshowHoldsNoVideo,
    TitlesCannotBeJoined,   // why (a reason, one of the JoinRefused... kinds)
    // The ISO backup's refusal before it writes: the folder, megabytes needed, megabytes free.
    ImageNoRoom,
    ImageNoRoomFreeUnknown, // the folder, megabytes needed
    // A pass refused before it copies a title into the temporary folder that cannot hold it: the
    // title number, the folder, megabytes needed, megabytes free.
    TitleCopyNoRoom,
    NoSoundForSoundProfile, // the item (a file's path, a title's name)
    TitleNamed,             // title number: a DVD title as an item of another reason
    TitleCopyNamed,         // title number: the copy of a DVD title, as the program of another reason
    // A DVD title's part whose chosen sound the disc leaves out, which the profile cannot write
    // silence for: the title number, the part's start and end (seconds of the title).
    TitlePartWithoutSound,
    // What an output check found (see OutputProblemKind, whose facts each takes in its order).
    OutputNotWritten,
    OutputEmpty,
    OutputNotMedia,
    OutputReadStops,
    OutputNoStream,
    OutputNoPacket,
    OutputNoVideo,
    OutputNoAudio,
    OutputNoStatistics,
    OutputOutOfMemory,
    OutputShortOfConverted,
    OutputVideoEndsEarly,
    OutputAudioEndsEarly,
    OutputAudioShortOfSource,
    OutputAudioStartsLate,
    OutputVideoJumps,
    OutputAudioJumps,
    OutputStatesTooLong,
    OutputSubtitlesTooLong,
    OutputVideoTooLong,
    OutputAudioTooLong,
    OutputStreamCounts,
    OutputSourceCutShort,
    OutputStopsShort,
    // Phrases other reasons hold. The road of a pass that is not an item's own:
    RoadJoiningTitles,
    RoadJoiningFiles,
    RoadConvertingTitleForJoin,   // title number
    RoadConvertingFileForJoin,    // the member's file name
    // Why a profile joins no titles:
    JoinRefusedAudioOnly,
    JoinRefusedTitleStreamBackup,
    JoinRefusedMatroskaBackup,
    // What the disc check found (see DVDLayoutProblemKind, whose facts each takes in its order).
    DiscUncheckable,
    DiscTitleRecordsDamaged,
    DiscRecordsDamaged,
    DiscInfoAndBackupUnreadable,
    DiscInfoMissingBackupUnreadable,
    DiscInfoUnreadableBackupMissing,
    DiscInfoAndBackupMissing,
    DiscInfoMissing,
    DiscInfoShort,
    DiscInfoUnreadable,
    DiscVobMissing,
    DiscVobsMissing,
    DiscVobShort,
    DiscVobsShort,
    DiscCellsPastHeader,
    DiscTitleShort,
    DiscTitleShortOfVobs,
    DiscNoTitle,
    DiscNoProgramChain,
    DiscNotADVD,
    // What the check of a written disc image found.
    ImageNotISO,             // the image
    ImageUnreadable,         // the image
    ImageShort,              // the image, its bytes, the bytes of its volume
    ImageDVDUnreadable,      // the image, the reader's words
    ImageTitleCount,         // the image, its titles, the source's titles
    ImageDVDNotWhole,        // the image, what the disc check found (a reason)
    Last = ImageDVDNotWhole
};

class ConvertFailureReason;

// One fact a reason names. Numbers and sizes are written in the reader's locale.
struct ConvertFailureDetail
{
    enum Type { Text, Number, Bytes, Seconds, Decimal, Reason };

    ConvertFailureDetail(const QString &text);
    ConvertFailureDetail(const ConvertFailureReason &reason);
    static ConvertFailureDetail number(qint64 value);
    static ConvertFailureDetail bytes(qint64 value);
    // A length in seconds, to a tenth or to as many decimals as given.
    static ConvertFailureDetail seconds(double value, int decimals = 1);
    // Any other figure with a fraction (megabytes to the tenth), to as many decimals as given.
    static ConvertFailureDetail decimal(double value, int decimals);

    Type type = Text;
    QString text;
    qint64 value = 0;
    double fraction = 0;
    int decimals = 1;
    std::shared_ptr<const ConvertFailureReason> reason;
};

class ConvertFailureReason
{
public:
    ConvertFailureReason() = default;
    ConvertFailureReason(ConvertFailureKind kind, QList<ConvertFailureDetail> details = {});

    ConvertFailureKind kind() const { return m_kind; }
    const QList<ConvertFailureDetail> &details() const { return m_details; }
    bool isEmpty() const { return m_kind == ConvertFailureKind::None; }

    // In English, for the log and the developer aid.
    QString text() const;

    // The same reason with every text it quotes (its own and its inner reasons') holding the name
    // or path from as a whole name given as to: a file named by a working name the user never
    // sees, named as the user knows it. Only whole names are replaced: from inside a longer name
    // ("a.mp4" in "data.mp4" or "a.mp4.part") or at the end of a path ("a.mp4" in
    // "/home/u/a.mp4", another file) is left as it is.
    ConvertFailureReason replacing(const QString &from, const QString &to) const;

    // With the framing texts given by translate (the English text of each kind goes in; the
    // texts are marked in the context "ConvertFailure") and numbers in locale.
    using Translate = std::function<QString(const char *english)>;
    QString text(const Translate &translate, const QLocale &locale) const;

private:
    ConvertFailureKind m_kind = ConvertFailureKind::None;
    QList<ConvertFailureDetail> m_details;
};

// The English framing text of kind, with %1, %2... where its details go.
const char *ConvertFailureFormat(ConvertFailureKind kind);
