#include "convert/driver/ConvertFailureReason.h"

#include "convert/driver/OutputProblemReason.h"

#include <QtGlobal>

#include <iterator>

namespace {

struct KindText
{
    ConvertFailureKind kind;
    const char *english;
};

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
    {ConvertFailureKind::TitlesCannotBeJoined, QT_TRANSLATE_NOOP("ConvertFailure", "the selected titles cannot be joined")},
    {ConvertFailureKind::NoSoundForSoundProfile,
     QT_TRANSLATE_NOOP("ConvertFailure", "%1 has no sound, and the profile writes nothing but sound")},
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
    {ConvertFailureKind::OutputVideoJumps, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (its video timestamps jump from %1 s to %2 s)")},
    {ConvertFailureKind::OutputAudioJumps, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (its audio timestamps jump from %1 s to %2 s)")},
    {ConvertFailureKind::OutputStatesTooLong, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (it says it lasts %1 s, the title %2 s)")},
    {ConvertFailureKind::OutputSubtitlesTooLong, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (its subtitles last %1 s, the title %2 s)")},
    {ConvertFailureKind::OutputVideoTooLong, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (its video lasts %1 s, the title %2 s)")},
    {ConvertFailureKind::OutputAudioTooLong, QT_TRANSLATE_NOOP("ConvertFailure", "the output is longer than its title: the disc's data is damaged (its audio lasts %1 s, the title %2 s)")},
    {ConvertFailureKind::OutputStreamCounts, QT_TRANSLATE_NOOP("ConvertFailure", "the output holds %1 video and %2 audio streams where 1 and %3 were asked for")},
    {ConvertFailureKind::OutputSourceCutShort,
     QT_TRANSLATE_NOOP("ConvertFailure", "the output lasts %1 s where %2 s were expected: the source may be cut short")},
    {ConvertFailureKind::OutputStopsShort, QT_TRANSLATE_NOOP("ConvertFailure", "the output stops at %1 s of %2 s")},
};

constexpr bool textsInOrder()
{
    for (size_t i = 0; i < std::size(kTexts); ++i)
        if (kTexts[i].kind != ConvertFailureKind(i))
            return false;
    return std::size(kTexts) == size_t(ConvertFailureKind::Last) + 1;
}
static_assert(textsInOrder(), "a text for every kind, in the kinds' order");

// The output checks' sentences read the same here, where they are marked for translation, as
// where they are written.
constexpr bool outputCheckTextsAgree()
{
    for (const OutputProblemKinds &pair : kOutputProblemKinds)
        if (std::string_view(kTexts[size_t(pair.failure)].english) != outputProblemText(pair.problem).english)
            return false;
    return true;
}
static_assert(outputCheckTextsAgree(), "the output checks' sentences as written in enginekit/OutputProblem.h");

// Puts the details into format in one scan, so that a detail holding "%1" (a path may) stays as
// it is.
QString fill(const QString &format, const QStringList &details)
{
    QString text;
    text.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('%') && i + 1 < format.size() && format.at(i + 1).isDigit()) {
            const int n = format.at(i + 1).digitValue();
            if (n >= 1 && n <= details.size()) {
                text += details.at(n - 1);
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

ConvertFailureDetail::ConvertFailureDetail(const ConvertFailureReason &reason)
    : type(Reason), reason(std::make_shared<const ConvertFailureReason>(reason))
{
}

ConvertFailureDetail ConvertFailureDetail::number(qint64 value)
{
    ConvertFailureDetail detail{QString()};
    detail.type = Number;
    detail.value = value;
    return detail;
}

ConvertFailureDetail ConvertFailureDetail::bytes(qint64 value)
{
    ConvertFailureDetail detail = number(value);
    detail.type = Bytes;
    return detail;
}

ConvertFailureDetail ConvertFailureDetail::seconds(double value, int decimals)
{
    ConvertFailureDetail detail{QString()};
    detail.type = Seconds;
    detail.fraction = value;
    detail.decimals = decimals;
    return detail;
}

ConvertFailureReason::ConvertFailureReason(ConvertFailureKind kind, QList<ConvertFailureDetail> details)
    : m_kind(kind), m_details(std::move(details))
{
}

const char *ConvertFailureFormat(ConvertFailureKind kind)
{
    for (const KindText &row : kTexts)
        if (row.kind == kind)
            return row.english;
    return "";
}

namespace {
// A character that continues a file name around it: a name quoted in a sentence stands between
// blanks, quotes, brackets or punctuation, never beside one of these.
bool continuesName(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_') || c == QLatin1Char('-')
        || c == QLatin1Char('~') || c == QLatin1Char('+');
}

// Where text holds name at at, as a whole name: not the end of a longer name or of a path (a
// name after "/" is a file of that folder, not the one meant), not the start of a longer one (a
// dot followed by more of a name, as in "a.mp4.part", continues it; a full stop does not).
bool standsWhole(const QString &text, qsizetype at, qsizetype length)
{
    if (at > 0) {
        const QChar before = text.at(at - 1);
        if (continuesName(before) || before == QLatin1Char('.') || before == QLatin1Char('/'))
            return false;
    }
    const qsizetype end = at + length;
    if (end < text.size()) {
        const QChar after = text.at(end);
        if (continuesName(after) || after == QLatin1Char('/'))
            return false;
        if (after == QLatin1Char('.') && end + 1 < text.size() && continuesName(text.at(end + 1)))
            return false;
    }
    return true;
}

QString replaceWholeNames(const QString &text, const QString &from, const QString &to)
{
    QString result;
    qsizetype done = 0;
    for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from, at + 1)) {
        if (at < done || !standsWhole(text, at, from.size()))
            continue;
        result += QStringView(text).mid(done, at - done);
        result += to;
        done = at + from.size();
    }
    if (done == 0)
        return text;
    result += QStringView(text).mid(done);
    return result;
}
} // namespace

ConvertFailureReason ConvertFailureReason::replacing(const QString &from, const QString &to) const
{
    if (from.isEmpty())
        return *this;
    QList<ConvertFailureDetail> details = m_details;
    for (ConvertFailureDetail &detail : details) {
        if (detail.type == ConvertFailureDetail::Text)
            detail.text = replaceWholeNames(detail.text, from, to);
        else if (detail.type == ConvertFailureDetail::Reason && detail.reason)
            detail.reason = std::make_shared<const ConvertFailureReason>(detail.reason->replacing(from, to));
    }
    return ConvertFailureReason(m_kind, details);
}

QString ConvertFailureReason::text() const
{
    return text([](const char *english) { return QString::fromUtf8(english); }, QLocale::c());
}

QString ConvertFailureReason::text(const Translate &translate, const QLocale &locale) const
{
    if (isEmpty())
        return {};
    QStringList details;
    for (const ConvertFailureDetail &detail : m_details) {
        switch (detail.type) {
        case ConvertFailureDetail::Text:
            details << detail.text.trimmed();
            break;
        case ConvertFailureDetail::Number:
            details << locale.toString(detail.value);
            break;
        case ConvertFailureDetail::Bytes:
            details << locale.formattedDataSize(detail.value);
            break;
        case ConvertFailureDetail::Seconds:
            details << locale.toString(detail.fraction, 'f', detail.decimals);
            break;
        case ConvertFailureDetail::Reason:
            details << (detail.reason ? detail.reason->text(translate, locale) : QString());
            break;
        }
    }
    // The one kind whose text is its detail has nothing to translate.
    const char *format = ConvertFailureFormat(m_kind);
    return fill(m_kind == ConvertFailureKind::Unexplained ? QString::fromUtf8(format) : translate(format), details);
}
