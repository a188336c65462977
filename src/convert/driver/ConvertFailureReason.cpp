/*
 * Turns a conversion failure, held as a kind with a list of typed details, into a sentence a user
 * or a log can show. A table gives each kind its English format with numbered places; text()
 * writes each detail out by its type, going down into nested reasons, and fill() sets the results
 * into the format after translation. Wording is put off until text() runs, so one reason can be
 * worded in English or in the user's language. Checks at build time hold the table to the
 * enumeration's order and to the sentences written in other headers.
 */
#include "convert/driver/ConvertFailureReason.h"

#include "convert/driver/DiscProblemReason.h"
#include "convert/driver/OutputProblemReason.h"
#include "enginekit/ImageRoomText.h"

#include "enginekit/WholeName.h"

#include <QtGlobal>

#include <iterator>
#include <string>

namespace {

// Pairs a kind with the format that is both its English wording and the source text by which its
// translation is looked up.
struct KindText
{
    ConvertFailureKind kind;
    // The places %1, %2 and so on count the details of the reason from 1, so the order of the
    // details at the place that notes a failure has to match this text.
    const char *english;
};

// The rows stand in the order of the enumeration because the checks below find a row by using the
// kind's value as the index; a new kind needs its row at the same position. QT_TRANSLATE_NOOP
// yields the literal unchanged and only marks it for the translation tools, which read it from the
// source. That is why a sentence that also exists in another header is spelled out again here
// rather than taken from its constant.
constexpr KindText kTexts[] = {
    {ConvertFailureKind::None, ""},
    {ConvertFailureKind::Unexplained, "%1"},
    {ConvertFailureKind::Failed, QT_TRANSLATE_NOOP("ConvertFailure", "the conversion failed (result %1)")},
    {ConvertFailureKind::NoOutputFolder, QT_TRANSLATE_NOOP("ConvertFailure", "no output folder is set")},
    {ConvertFailureKind::OutputFolderTooLong,
     QT_TRANSLATE_NOOP("ConvertFailure", "the output folder's path is too long for the engines: choose a shorter one")},
    {ConvertFailureKind::OutputFolderNameNotText,
     QT_TRANSLATE_NOOP("ConvertFailure",
                       "the name \"%1\" in %2 is not UTF-8 text, so nothing can be written into the output folder: rename it or choose another output folder")},
    {ConvertFailureKind::SourceFileGone, QT_TRANSLATE_NOOP("ConvertFailure", "the media file %1 does not exist any more")},
    {ConvertFailureKind::SourceNameNotText,
     QT_TRANSLATE_NOOP("ConvertFailure",
                       "the name \"%1\" in %2 is not UTF-8 text, so the source cannot be read: rename it")},
    {ConvertFailureKind::GroupMemberNotMedia,
     QT_TRANSLATE_NOOP("ConvertFailure", "a member of the file group is not a media file")},
    {ConvertFailureKind::NoTemporaryRoom, QT_TRANSLATE_NOOP("ConvertFailure", "no file can be made in the temporary folder")},
    {ConvertFailureKind::DamagedDisc, QT_TRANSLATE_NOOP("ConvertFailure", "the DVD's data is damaged: %1")},
    {ConvertFailureKind::DamagedTitleRecords,
     QT_TRANSLATE_NOOP("ConvertFailure", "the DVD's records of title %1 in %2 are damaged")},
    {ConvertFailureKind::DamagedDiscRecords, QT_TRANSLATE_NOOP("ConvertFailure", "the DVD's records in %1 are damaged")},
    {ConvertFailureKind::DamagedTitleRecordsAndFailure,
     QT_TRANSLATE_NOOP("ConvertFailure", "the DVD's records of title %1 in %2 are damaged, and %3")},
    {ConvertFailureKind::DamagedDiscRecordsAndFailure,
     QT_TRANSLATE_NOOP("ConvertFailure", "the DVD's records in %1 are damaged, and %2")},
    {ConvertFailureKind::EngineStalled,
     QT_TRANSLATE_NOOP("ConvertFailure", "the %1 engine stopped answering (no progress for %2 s) and was ended")},
    {ConvertFailureKind::DiskFull,
     QT_TRANSLATE_NOOP("ConvertFailure",
                       "the disk of %1 ran out of space during the pass: the output needs about %2 and the disk has %3 free")},
    {ConvertFailureKind::DiskFullPastEstimate,
     QT_TRANSLATE_NOOP("ConvertFailure",
                       "the disk of %1 ran out of space during the pass: the output needs more than the %2 the disk has free")},
    {ConvertFailureKind::EngineFailed, QT_TRANSLATE_NOOP("ConvertFailure", "the %1 engine failed: %2")},
    {ConvertFailureKind::EngineFailedWithResult, QT_TRANSLATE_NOOP("ConvertFailure", "the %1 engine failed (result %2)")},
    {ConvertFailureKind::EngineUnusable, QT_TRANSLATE_NOOP("ConvertFailure", "the %1 engine cannot be used")},
    {ConvertFailureKind::EngineFileSizeLimit,
     QT_TRANSLATE_NOOP("ConvertFailure", "the %1 engine stopped: %2 reached the file-size limit (ulimit -f)")},
    {ConvertFailureKind::EngineCrashed, QT_TRANSLATE_NOOP("ConvertFailure", "the %1 engine crashed: %2 ended with %3")},
    {ConvertFailureKind::EngineKilled,
     QT_TRANSLATE_NOOP("ConvertFailure", "the %1 engine was killed: %2 ended with SIGKILL")},
    {ConvertFailureKind::EngineEndedBySignal,
     QT_TRANSLATE_NOOP("ConvertFailure", "the %1 engine was ended by a signal: %2 ended with %3")},
    {ConvertFailureKind::ProgramFailed, QT_TRANSLATE_NOOP("ConvertFailure", "%2 of the %1 engine failed: %3")},
    {ConvertFailureKind::ProgramFailedWithStatus,
     QT_TRANSLATE_NOOP("ConvertFailure", "%2 of the %1 engine failed with status %3")},
    {ConvertFailureKind::ProgramFailedWithLastLine,
     QT_TRANSLATE_NOOP("ConvertFailure", "%2 of the %1 engine failed with status %3; its last line: %4")},
    {ConvertFailureKind::ProgramWroteNothing,
     QT_TRANSLATE_NOOP("ConvertFailure", "%2 of the %1 engine ended without an error but wrote nothing: %3")},
    {ConvertFailureKind::ProgramWroteNothingOnRoad,
     QT_TRANSLATE_NOOP("ConvertFailure", "%2 of the %1 engine, %3, ended without an error but wrote nothing: %4")},
    {ConvertFailureKind::OutputNotWhole, QT_TRANSLATE_NOOP("ConvertFailure", "the output is not whole: %1")},
    {ConvertFailureKind::ProfileUnusable, QT_TRANSLATE_NOOP("ConvertFailure", "the profile %1 cannot be used: %2")},
    {ConvertFailureKind::VectorRefused,
     QT_TRANSLATE_NOOP("ConvertFailure", "the engine cannot take the argument vector the profile makes")},
    {ConvertFailureKind::OutputNameTooLong,
     QT_TRANSLATE_NOOP("ConvertFailure", "the output file name %1 is %2 bytes long; file systems take %3 at most")},
    {ConvertFailureKind::OutputPathTooLong, QT_TRANSLATE_NOOP("ConvertFailure", "the output path %1 is too long for the engines")},
    {ConvertFailureKind::SlideshowNotMade, QT_TRANSLATE_NOOP("ConvertFailure", "the slideshow was not made: %1")},
    {ConvertFailureKind::SlideshowNotRendered, QT_TRANSLATE_NOOP("ConvertFailure", "the image-to-video engine made no movie")},
    {ConvertFailureKind::SlideshowHoldsNoVideo, QT_TRANSLATE_NOOP("ConvertFailure", "the rendered slideshow holds no video")},
    {ConvertFailureKind::TitlesCannotBeJoined, QT_TRANSLATE_NOOP("ConvertFailure", "the selected titles cannot be joined: %1")},
    {ConvertFailureKind::ImageNoRoom,
     QT_TRANSLATE_NOOP("ConvertFailure", "no space for the image on the disk of %1: it needs %2 MB and %3 MB are free")},
    {ConvertFailureKind::ImageNoRoomFreeUnknown,
     QT_TRANSLATE_NOOP("ConvertFailure", "no space for the image on the disk of %1: it needs %2 MB")},
    {ConvertFailureKind::TitleCopyNoRoom,
     QT_TRANSLATE_NOOP("ConvertFailure", "no space for the copy of title %1 on the disk of %2: it needs %3 MB and %4 MB are free")},
    {ConvertFailureKind::NoSoundForSoundProfile,
     QT_TRANSLATE_NOOP("ConvertFailure", "%1 has no sound, and the profile writes nothing but sound")},
    {ConvertFailureKind::TitleNamed, QT_TRANSLATE_NOOP("ConvertFailure", "title %1")},
    {ConvertFailureKind::TitleCopyNamed, QT_TRANSLATE_NOOP("ConvertFailure", "the copy of title %1")},
    {ConvertFailureKind::TitlePartWithoutSound,
     QT_TRANSLATE_NOOP("ConvertFailure", "title %1 has no sound between %2 s and %3 s that the profile can write")},
    // The output checks' sentences, which the companions write in English in their log lines.
    {ConvertFailureKind::OutputNotWritten, QT_TRANSLATE_NOOP("ConvertFailure", "no output was written at %1")},
    {ConvertFailureKind::OutputEmpty, QT_TRANSLATE_NOOP("ConvertFailure", "the output %1 is empty")},
    {ConvertFailureKind::OutputNotMedia, QT_TRANSLATE_NOOP("ConvertFailure", "%1 is not readable media (%2)")},
    {ConvertFailureKind::OutputReadStops, QT_TRANSLATE_NOOP("ConvertFailure", "%1 cannot be read past %2 s (%3)")},
    {ConvertFailureKind::OutputNoStream, QT_TRANSLATE_NOOP("ConvertFailure", "%1 holds no readable stream")},
    {ConvertFailureKind::OutputNoPacket, QT_TRANSLATE_NOOP("ConvertFailure", "%1 holds no video or audio packet")},
    {ConvertFailureKind::OutputNoVideo, QT_TRANSLATE_NOOP("ConvertFailure", "%1 has no video stream")},
    {ConvertFailureKind::OutputNoAudio, QT_TRANSLATE_NOOP("ConvertFailure", "%1 has no audio stream")},
    {ConvertFailureKind::OutputNoStatistics, QT_TRANSLATE_NOOP("ConvertFailure", "the first pass wrote no statistics to %1")},
    {ConvertFailureKind::OutputOutOfMemory, QT_TRANSLATE_NOOP("ConvertFailure", "out of memory reading %1")},
    {ConvertFailureKind::OutputShortOfConverted, QT_TRANSLATE_NOOP("ConvertFailure", "%1 is %2 s long where %3 s were converted")},
    {ConvertFailureKind::OutputVideoEndsEarly, QT_TRANSLATE_NOOP("ConvertFailure", "its video ends at %1 s of the %2 s converted: %3 s are missing")},
    {ConvertFailureKind::OutputAudioEndsEarly, QT_TRANSLATE_NOOP("ConvertFailure", "its audio ends at %1 s of the %2 s converted: %3 s are missing")},
    {ConvertFailureKind::OutputAudioShortOfSource, QT_TRANSLATE_NOOP("ConvertFailure", "its audio ends at %1 s where its source's sound lasts %2 s: %3 s are missing")},
    {ConvertFailureKind::OutputAudioStartsLate, QT_TRANSLATE_NOOP("ConvertFailure", "its audio starts at %1 s where its source's sound starts at %2 s: %3 s are missing")},
    {ConvertFailureKind::OutputVideoJumps, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (its video timestamps jump from %1 s to %2 s)")},
    {ConvertFailureKind::OutputAudioJumps, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (its audio timestamps jump from %1 s to %2 s)")},
    {ConvertFailureKind::OutputStatesTooLong, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (it says it lasts %1 s, the title %2 s)")},
    {ConvertFailureKind::OutputSubtitlesTooLong, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (its subtitles last %1 s, the title %2 s)")},
    {ConvertFailureKind::OutputVideoTooLong, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (its video lasts %1 s, the title %2 s)")},
    {ConvertFailureKind::OutputAudioTooLong, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (its audio lasts %1 s, the title %2 s)")},
    {ConvertFailureKind::OutputStreamCounts, QT_TRANSLATE_NOOP("ConvertFailure", "the output holds %1 video and %2 audio streams where 1 and %3 were asked for")},
    {ConvertFailureKind::OutputSourceCutShort,
     QT_TRANSLATE_NOOP("ConvertFailure", "the output lasts %1 s where %2 s were expected: the source %3 may be cut short")},
    {ConvertFailureKind::OutputStopsShort, QT_TRANSLATE_NOOP("ConvertFailure", "the output stops at %1 s of %2 s")},
    {ConvertFailureKind::RoadJoiningTitles, QT_TRANSLATE_NOOP("ConvertFailure", "joining the titles")},
    {ConvertFailureKind::RoadJoiningFiles, QT_TRANSLATE_NOOP("ConvertFailure", "joining the files")},
    {ConvertFailureKind::RoadConvertingTitleForJoin, QT_TRANSLATE_NOOP("ConvertFailure", "converting title %1 for the join")},
    {ConvertFailureKind::RoadConvertingFileForJoin, QT_TRANSLATE_NOOP("ConvertFailure", "converting %1 for the join")},
    {ConvertFailureKind::JoinRefusedAudioOnly,
     QT_TRANSLATE_NOOP("ConvertFailure", "audio-only profiles write each title to a file of its own")},
    {ConvertFailureKind::JoinRefusedTitleStreamBackup,
     QT_TRANSLATE_NOOP("ConvertFailure", "the title stream backup copies each title to a file of its own")},
    {ConvertFailureKind::JoinRefusedMatroskaBackup,
     QT_TRANSLATE_NOOP("ConvertFailure", "the Matroska backup copies each title to a file of its own")},
    // The disc check's sentences, which the structure reader writes in English for the log.
    {ConvertFailureKind::DiscUncheckable,
     QT_TRANSLATE_NOOP("ConvertFailure", "the disc's structure cannot be checked (%1 cannot be used)")},
    {ConvertFailureKind::DiscTitleRecordsDamaged, QT_TRANSLATE_NOOP("ConvertFailure", "the records of title %1 in %2 are damaged")},
    {ConvertFailureKind::DiscRecordsDamaged, QT_TRANSLATE_NOOP("ConvertFailure", "the records in %1 are damaged")},
    {ConvertFailureKind::DiscInfoAndBackupUnreadable,
     QT_TRANSLATE_NOOP("ConvertFailure", "%1 (%2 bytes) and its backup %3 (%4 bytes) are damaged or cut short: neither reads")},
    {ConvertFailureKind::DiscInfoMissingBackupUnreadable,
     QT_TRANSLATE_NOOP("ConvertFailure", "%1 is missing and its backup %2 (%3 bytes) is damaged or cut short: neither reads")},
    {ConvertFailureKind::DiscInfoUnreadableBackupMissing,
     QT_TRANSLATE_NOOP("ConvertFailure", "%1 (%2 bytes) is damaged or cut short and its backup %3 is missing: neither reads")},
    {ConvertFailureKind::DiscInfoAndBackupMissing, QT_TRANSLATE_NOOP("ConvertFailure", "%1 and its backup %2 are missing")},
    {ConvertFailureKind::DiscInfoMissing, QT_TRANSLATE_NOOP("ConvertFailure", "%1 is missing")},
    {ConvertFailureKind::DiscInfoShort, QT_TRANSLATE_NOOP("ConvertFailure", "%1 holds %2 of the %3 bytes its header gives")},
    {ConvertFailureKind::DiscInfoUnreadable, QT_TRANSLATE_NOOP("ConvertFailure", "%1 cannot be read to its end")},
    {ConvertFailureKind::DiscVobMissing, QT_TRANSLATE_NOOP("ConvertFailure", "%1 is missing or empty")},
    {ConvertFailureKind::DiscVobsMissing, QT_TRANSLATE_NOOP("ConvertFailure", "%1 to %2 are missing or empty")},
    {ConvertFailureKind::DiscVobShort,
     QT_TRANSLATE_NOOP("ConvertFailure", "%1 holds %2 of the %3 sectors its IFO gives: %4 MB are missing")},
    {ConvertFailureKind::DiscVobsShort,
     QT_TRANSLATE_NOOP("ConvertFailure", "%1 to %2 hold %3 of the %4 sectors its IFO gives: %5 MB are missing")},
    {ConvertFailureKind::DiscCellsPastHeader,
     QT_TRANSLATE_NOOP("ConvertFailure", "the cells of %1 reach sector %2, past the %3 sectors its header gives their VOB files")},
    {ConvertFailureKind::DiscTitleShort,
     QT_TRANSLATE_NOOP("ConvertFailure", "title %1 needs %2 sectors of %3, which holds %4: %5 MB of the title are missing")},
    {ConvertFailureKind::DiscTitleShortOfVobs,
     QT_TRANSLATE_NOOP("ConvertFailure", "title %1 needs %2 sectors of %3 to %4, which hold %5: %6 MB of the title are missing")},
    {ConvertFailureKind::DiscNoTitle, QT_TRANSLATE_NOOP("ConvertFailure", "the disc has no title %1")},
    {ConvertFailureKind::DiscNoProgramChain, QT_TRANSLATE_NOOP("ConvertFailure", "title %1 has no program chain in title set %2")},
    {ConvertFailureKind::DiscNotADVD, QT_TRANSLATE_NOOP("ConvertFailure", "the source cannot be opened as a DVD")},
    {ConvertFailureKind::ImageNotISO, QT_TRANSLATE_NOOP("ConvertFailure", "%1 is no ISO image")},
    {ConvertFailureKind::ImageUnreadable, QT_TRANSLATE_NOOP("ConvertFailure", "%1 cannot be read")},
    {ConvertFailureKind::ImageShort, QT_TRANSLATE_NOOP("ConvertFailure", "%1 holds %2 of the %3 bytes of its volume")},
    {ConvertFailureKind::ImageDVDUnreadable, QT_TRANSLATE_NOOP("ConvertFailure", "the DVD in %1 cannot be read: %2")},
    {ConvertFailureKind::ImageTitleCount,
     QT_TRANSLATE_NOOP("ConvertFailure", "the DVD in %1 holds %2 titles where the source has %3")},
    {ConvertFailureKind::ImageDVDNotWhole, QT_TRANSLATE_NOOP("ConvertFailure", "the DVD in %1 is not whole: %2")},
};

// Runs at build time only to prove that row i describes the kind of value i and that the table
// ends where the enumeration does.
constexpr bool textsInOrder()
{
    for (size_t i = 0; i < std::size(kTexts); ++i)
        if (kTexts[i].kind != ConvertFailureKind(i))
            return false;
    // The loop alone would accept a table that lacks its final rows, since it looks only at the
    // rows there are. Last is the highest value and values count from 0, so if Last were 9 the
    // table would need 10 rows.
    return std::size(kTexts) == size_t(ConvertFailureKind::Last) + 1;
}
// Has to hold before the checks below mean anything: they read kTexts[size_t(kind)] and would
// compare the wrong sentences if a row were out of place.
static_assert(textsInOrder(), "a text for every kind, in the kinds' order");

// The output checks' sentences read the same here, where they are marked for translation, as
// where they are written.
constexpr bool outputCheckTextsAgree()
{
    // Wrapping one side in a string_view makes this compare the characters; two plain pointers
    // would be compared by address. Only kinds listed in kOutputProblemKinds are compared, so a
    // new output problem is covered once its pair is in that list.
    for (const OutputProblemKinds &pair : kOutputProblemKinds)
        if (std::string_view(kTexts[size_t(pair.failure)].english) != outputProblemText(pair.problem).english)
            return false;
    return true;
}
// Rewording a sentence in one of the two places stops the build until the other one follows.
static_assert(outputCheckTextsAgree(), "the output checks' sentences as written in enginekit/OutputProblem.h");

// So do the disc check's.
constexpr bool discCheckTextsAgree()
{
    // Here the problem's value is itself the index into kDVDLayoutProblemTexts, so the order of
    // that table matters as well. As this is evaluated at build time, an index past the end of
    // either table is a compile error and not a stray read.
    for (const DiscProblemKinds &pair : kDiscProblemKinds)
        if (std::string_view(kTexts[size_t(pair.failure)].english) != kDVDLayoutProblemTexts[pair.problem].english)
            return false;
    return true;
}
static_assert(discCheckTextsAgree(), "the disc check's sentences as written in discrecords/DVDLayoutReport.h");
// These two sentences have no list of pairs to loop over, so each is compared directly with its
// constant.
static_assert(std::string_view(kTexts[size_t(ConvertFailureKind::ImageNoRoom)].english) == kImageRoomSentence
                  && std::string_view(kTexts[size_t(ConvertFailureKind::ImageNoRoomFreeUnknown)].english)
                      == kImageRoomSentenceFreeUnknown,
              "the ISO backup's refusal as written in enginekit/ImageRoomText.h");

// Puts the details into format in one scan, so that a detail holding "%1" (a path may) stays as
// it is.
QString fill(const QString &format, const QStringList &details)
{
    QString text;
    // Only a first guess that saves early reallocations; the string still grows as longer details
    // go in.
    text.reserve(format.size());
    // Reads format alone and never looks again at what was appended. With the format "the %1
    // engine failed: %2" and the details "a" and "no file %1", the result is "the a engine failed:
    // no file %1"; replacing the places one after another over the growing text could put a detail
    // inside another.
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // The test for i + 1 comes first so that a percent sign at the very end of the format is
        // copied as text instead of reading past the string.
        if (c == QLatin1Char('%') && i + 1 < format.size() && format.at(i + 1).isDigit()) {
            // Takes one digit only, so a format can have the places %1 to %9; "%10" would be read
            // as place 1 followed by a zero.
            const int n = format.at(i + 1).digitValue();
            // A place with no detail to fill it stays in the sentence as written: with two
            // details, "%3" is copied as it is. The same goes for "%0", as places count from 1
            // while the list counts from 0.
            if (n >= 1 && n <= details.size()) {
                text += details.at(n - 1);
                // Steps over the digit, and the loop's own increment then moves past it. Without
                // this the digit would be copied after the detail.
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace

ConvertFailureDetail::ConvertFailureDetail(const QString &text)
    : text(text)
{
}

// The nested reason is held through a pointer because a reason holds a list of details and a
// detail may hold a reason again. It is const, so copies of a detail can share it; whoever wants
// it changed has to build a new one, as replacing() does.
ConvertFailureDetail::ConvertFailureDetail(const ConvertFailureReason &reason)
    : type(Reason), reason(std::make_shared<const ConvertFailureReason>(reason))
{
}

// Keeps the number itself rather than its digits, so that text() can write it by the reader's
// locale: 1234567 becomes "1,234,567" in US English and "1234567" in the C locale.
ConvertFailureDetail ConvertFailureDetail::number(qint64 value)
{
    // The braces matter: with round ones, detail(QString()) would be parsed as the declaration of
    // a function. The empty text is only a start, and the type set next decides which field text()
    // reads.
    ConvertFailureDetail detail{QString()};
    detail.type = Number;
    detail.value = value;
    return detail;
}

// Shares the integer field with number() and differs only in the type, which makes text() choose a
// unit: 1536 is written as "1.50 KiB" in the C locale, not as "1536".
ConvertFailureDetail ConvertFailureDetail::bytes(qint64 value)
{
    ConvertFailureDetail detail = number(value);
    detail.type = Bytes;
    return detail;
}

// Keeps the full value and rounds only when the text is made. The unit is not added here, because
// the formats carry it: seconds(90, 0) gives "90", which a format with "%2 s" turns into "90 s".
ConvertFailureDetail ConvertFailureDetail::seconds(double value, int decimals)
{
    ConvertFailureDetail detail{QString()};
    detail.type = Seconds;
    detail.fraction = value;
    detail.decimals = decimals;
    return detail;
}

ConvertFailureDetail ConvertFailureDetail::decimal(double value, int decimals)
{
    // Fills the same two fields as seconds(), and text() writes both types alike; only the type
    // tells a caller that the value is not a time.
    ConvertFailureDetail detail = seconds(value, decimals);
    detail.type = Decimal;
    return detail;
}

// The first detail fills %1, the second %2. The count is not checked against the kind's format: a
// detail without a place is dropped from the sentence, and a place without a detail stays visible
// in it.
ConvertFailureReason::ConvertFailureReason(ConvertFailureKind kind, QList<ConvertFailureDetail> details)
    : m_kind(kind), m_details(std::move(details))
{
}

// Returns the untranslated format, with its places still open. It searches by kind instead of
// indexing, so a value that has no row ends in the empty string below and not in a read outside
// the table.
const char *ConvertFailureFormat(ConvertFailureKind kind)
{
    for (const KindText &row : kTexts)
        if (row.kind == kind)
            return row.english;
    // Empty rather than null, so that the result can be used as a C string without a check.
    return "";
}

namespace {
// The rule the companions name files by in their lines, so that a name one of them left in its
// words is found here by the same letters.
QString replaceWholeNames(const QString &text, const QString &from, const QString &to)
{
    // The rule works on UTF-8 bytes in a std::string and changes them in place, hence the way
    // there and back around the call.
    std::string bytes = text.toStdString();
    replaceWholeName(bytes, from.toStdString(), to.toStdString());
    return QString::fromStdString(bytes);
}
} // namespace

// Leaves this reason as it is and returns a copy of the same kind with the name replaced in its
// details, at whatever depth they are nested. The format needs no such pass, since file names
// reach a sentence only through its details.
ConvertFailureReason ConvertFailureReason::replacing(const QString &from, const QString &to) const
{
    // With no name to look for there is nothing to replace, and the search is not asked to match
    // an empty string.
    if (from.isEmpty())
        return *this;
    // The loop writes to this copy; m_details belongs to a const object and may share its data
    // with other copies of the reason.
    QList<ConvertFailureDetail> details = m_details;
    for (ConvertFailureDetail &detail : details) {
        // Numbers, sizes and times hold no names and pass through unchanged. A nested reason is
        // const and may be shared, so the recursion builds a new one and only this copy's pointer
        // is moved to it. A path inside an OutputEmpty reason, itself a detail of OutputNotWhole,
        // is reached this way.
        if (detail.type == ConvertFailureDetail::Text)
            detail.text = replaceWholeNames(detail.text, from, to);
        else if (detail.type == ConvertFailureDetail::Reason && detail.reason)
            detail.reason = std::make_shared<const ConvertFailureReason>(detail.reason->replacing(from, to));
    }
    return ConvertFailureReason(m_kind, details);
}

// Gives the same English sentence whatever the user's language and number format are, by passing a
// translation step that merely decodes the literal.
QString ConvertFailureReason::text() const
{
    return text([](const char *english) { return QString::fromUtf8(english); }, QLocale::c());
}

// Words the details first and the sentence around them last. For EngineStalled with the details
// "abc" and seconds(90, 0), the list becomes "abc" and "90", and in English the result is "the abc
// engine stopped answering (no progress for 90 s) and was ended".
QString ConvertFailureReason::text(const Translate &translate, const QLocale &locale) const
{
    // An empty reason gives an empty string without calling translate, so an empty reason nested
    // in another one leaves its place blank.
    if (isEmpty())
        return {};
    // Gets one entry for each detail, in the same order, because fill() finds them by position. A
    // detail that comes out empty must still be added, or the ones after it would slide into the
    // wrong places.
    QStringList details;
    for (const ConvertFailureDetail &detail : m_details) {
        // There is no default branch, so a compiler that warns about unhandled enumerators can
        // point here when a detail type is added. A type without a case would add no entry and
        // shift the details after it.
        switch (detail.type) {
        case ConvertFailureDetail::Text:
            // A text may be a line taken over from elsewhere; spaces or a line end around it would
            // otherwise split or pad the sentence it is set into.
            details << detail.text.trimmed();
            break;
        case ConvertFailureDetail::Number:
            details << locale.toString(detail.value);
            break;
        case ConvertFailureDetail::Bytes:
            details << locale.formattedDataSize(detail.value);
            break;
        case ConvertFailureDetail::Seconds:
        case ConvertFailureDetail::Decimal:
            // The 'f' format keeps large and small values out of exponent notation and gives
            // exactly the asked number of decimals: 3.14159 with 2 decimals is "3.14" in the C
            // locale and "3,14" in German.
            details << locale.toString(detail.fraction, 'f', detail.decimals);
            break;
        case ConvertFailureDetail::Reason:
            // Passing on translate and locale keeps the whole sentence in one language.
            // OutputNotWhole around OutputEmpty for "a.mkv" gives "the output is not whole: the
            // output a.mkv is empty". A detail without a reason still adds an empty entry, to hold
            // its position.
            details << (detail.reason ? detail.reason->text(translate, locale) : QString());
            break;
        }
    }
    // The one kind whose text is its detail has nothing to translate.
    const char *format = ConvertFailureFormat(m_kind);
    // Translation comes before filling because the catalogue knows the format with its open
    // places, not the finished sentence. It also lets a translation put the places in another
    // order, as the English does in "%2 of the %1 engine failed: %3", where the engine is the
    // first detail and the program the second.
    return fill(m_kind == ConvertFailureKind::Unexplained ? QString::fromUtf8(format) : translate(format), details);
}
