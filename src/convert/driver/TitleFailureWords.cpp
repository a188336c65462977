#include "convert/driver/TitleFailureWords.h"

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

namespace {

// The program of our own that copies a DVD title for the engines.
constexpr QLatin1String kTitleCopyProgram("HVDVDTitleCopy");

// Whether an ffmpeg stream map picks sound: by its type ("0:a", "1:a:0") or by a DVD stream id
// of sound ("0:i:0x88", "0:#0x80"): AC-3, DTS and LPCM in the private stream, MPEG audio in
// streams 0x1c0 to 0x1df. The disc's subtitles (0x20 to 0x3f) and its picture are no sound.
bool mapsSound(const QString &map)
{
    static const QRegularExpression byType(QStringLiteral(R"(^\d+:a(:\d+)?$)"));
    static const QRegularExpression byId(QStringLiteral(R"(^\d+:(i:|#)(0x[0-9a-fA-F]+|\d+)$)"));
    if (byType.match(map).hasMatch())
        return true;
    const QRegularExpressionMatch id = byId.match(map);
    if (!id.hasMatch())
        return false;
    bool number = false;
    const int stream = id.captured(2).toInt(&number, 0);
    return number && ((stream >= 0x80 && stream <= 0xbf) || (stream >= 0x1c0 && stream <= 0x1df));
}

bool isOneOf(ConvertFailureKind kind, std::initializer_list<ConvertFailureKind> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The reasons in which an engine's failure, or an output without sound, follows from a part the
// disc holds no sound in (not a signal, a stall, a full disk or a damaged disc).
bool followsFromMissingSound(const ConvertFailureReason &reason)
{
    using K = ConvertFailureKind;
    if (reason.kind() == K::OutputNotWhole && !reason.details().isEmpty() && reason.details().first().reason)
        return isOneOf(reason.details().first().reason->kind(), {K::OutputNoAudio, K::OutputNoStream, K::OutputNoPacket});
    return isOneOf(reason.kind(), {K::EngineFailed, K::EngineFailedWithResult, K::ProgramFailed, K::ProgramFailedWithStatus,
                                   K::ProgramFailedWithLastLine, K::ProgramWroteNothing, K::ProgramWroteNothingOnRoad});
}

// The reasons whose second detail is the program that failed or wrote nothing.
bool namesAProgram(ConvertFailureKind kind)
{
    using K = ConvertFailureKind;
    return isOneOf(kind, {K::ProgramFailed, K::ProgramFailedWithStatus, K::ProgramFailedWithLastLine,
                          K::ProgramWroteNothing, K::ProgramWroteNothingOnRoad, K::EngineFileSizeLimit, K::EngineCrashed,
                          K::EngineKilled, K::EngineEndedBySignal});
}

// Each of those kinds names the program after the engine.
constexpr qsizetype kProgramDetail = 1;

} // namespace

ConvertFailureReason inTheTitlesWords(const ConvertFailureReason &reason, const TitlePart &part, const QString &missingMap)
{
    if (part.number <= 0 || reason.isEmpty())
        return reason;
    if ((mapsSound(missingMap) || part.withoutSound) && followsFromMissingSound(reason))
        return ConvertFailureReason(ConvertFailureKind::TitlePartWithoutSound,
                                    {ConvertFailureDetail::number(part.number), ConvertFailureDetail::seconds(part.from),
                                     ConvertFailureDetail::seconds(part.to)});
    if (!namesAProgram(reason.kind()) || reason.details().size() <= kProgramDetail
        || reason.details().at(kProgramDetail).type != ConvertFailureDetail::Text
        || reason.details().at(kProgramDetail).text != kTitleCopyProgram)
        return reason;
    QList<ConvertFailureDetail> details = reason.details();
    details[kProgramDetail] = ConvertFailureReason(ConvertFailureKind::TitleCopyNamed,
                                                   {ConvertFailureDetail::number(part.number)});
    return ConvertFailureReason(reason.kind(), details);
}
