#include "builders/avencoder/frame/JoinPartSound.h"

#include "builders/avencoder/frame/AVFileSteps.h"

#include <QRegularExpression>

namespace {

// Endless silence, an input of its own; the vector's own rate and channel words shape it.
const char *const kSilence = "anullsrc=channel_layout=stereo:sample_rate=48000";
// Pads the sound with silence past its end; the output's bounds cut it where the picture ends.
const char *const kPadding = "apad";
// More than a frame at any rate a container that deals out its sound takes.
constexpr double kPastTheLastFrame = 0.1;

// The first word at or after from that is one of options, whose value is not the output path;
// -1 when there is none.
qsizetype optionAt(const QStringList &words, qsizetype from, std::initializer_list<const char *> options)
{
    for (qsizetype i = from; i + 2 < words.size(); ++i)
        for (const char *option : options)
            if (words.at(i) == QLatin1String(option))
                return i;
    return -1;
}

// filter made to start at the picture's start (unless it does already) and padded after its last
// filter, before the label that names its output.
QString spanningThePicture(const QString &filter)
{
    static const QRegularExpression outputLabel(QStringLiteral("(\\[[^\\[\\]]*\\])$"));
    const QRegularExpressionMatch label = outputLabel.match(filter);
    QString filters = label.hasMatch() ? filter.left(label.capturedStart()) : filter;
    if (!filters.startsWith(QLatin1String(kSoundFromPictureStart)))
        filters.prepend(QLatin1String(kSoundFromPictureStart) + QLatin1Char(','));
    return filters + QLatin1Char(',') + QLatin1String(kPadding) + label.captured(1);
}

} // namespace

QStringList withSoundThroughPicture(QStringList words, bool hasSound, double pictureSeconds, bool soundDealtToFrames)
{
    const qsizetype lastInput = words.lastIndexOf(QStringLiteral("-i"));
    if (lastInput < 0 || lastInput + 2 >= words.size())
        return words;
    const qsizetype afterInputs = lastInput + 2;
    QStringList bounds;
    if (hasSound) {
        const qsizetype filter = optionAt(words, afterInputs, {"-filter:a", "-af"});
        if (filter >= 0)
            words[filter + 1] = spanningThePicture(words.at(filter + 1));
        else
            bounds << QStringLiteral("-filter:a")
                   << QLatin1String(kSoundFromPictureStart) + QLatin1Char(',') + QLatin1String(kPadding);
    } else {
        const qsizetype inputs = words.count(QStringLiteral("-i"));
        words.insert(afterInputs, QStringLiteral("-f"));
        words.insert(afterInputs + 1, QStringLiteral("lavfi"));
        words.insert(afterInputs + 2, QStringLiteral("-i"));
        words.insert(afterInputs + 3, QLatin1String(kSilence));
        for (qsizetype i = words.size() - 2; i >= afterInputs + 4; --i)
            if (words.at(i) == QLatin1String("-an"))
                words.removeAt(i);
        // Streams chosen by hand take the silence by hand too; otherwise the engine takes the
        // one sound there is.
        if (optionAt(words, afterInputs + 4, {"-map"}) >= 0)
            bounds << QStringLiteral("-map") << QStringLiteral("%1:a").arg(inputs);
    }
    // A trim bounds the output already; the picture's probed length may be a little off, so the
    // picture's own end bounds it too.
    if (optionAt(words, afterInputs, {"-t"}) < 0)
        bounds << QStringLiteral("-t")
               << QString::number(pictureSeconds + (soundDealtToFrames ? kPastTheLastFrame : 0.0), 'f', 3);
    bounds << QStringLiteral("-shortest");
    for (qsizetype i = 0; i < bounds.size(); ++i)
        words.insert(words.size() - 1, bounds.at(i));
    return words;
}
