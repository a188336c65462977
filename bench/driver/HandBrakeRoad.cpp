/*
 * Runs the same title through HandBrakeCLI with settings taken from a mencoder command, so that
 * its time can be set beside another road's. The x264 option string is first translated into
 * HandBrake's terms, with rate control and profile split off because they have flags of their own.
 * The argument list is then built from that, the audio options, the trim and the frame size. The
 * timed run waits for the program to end, which is what lets the clock count the child's processor
 * time.
 */
#include "driver/HandBrakeRoad.h"

#include "driver/ChildRun.h"
#include "driver/Words.h"

#include "common/RoadClock.h"

#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <utility>

namespace {

// At most one of bitrate and quality is set, since each clears the other when it is read.
struct HandBrakeVideo
{
    QString encopts;
    QString bitrate;
    QString quality;
    QString profile;
};

// For example, frameref=3:nocabac:crf=20:bitrate=900 becomes encopts ref=3:cabac=0 with bitrate
// 900, and the quality of 20 is cleared because bitrate came later.
HandBrakeVideo handBrakeVideoOf(const QString &x264encopts)
{
    static const std::map<QString, QString> renamed = {
        {QStringLiteral("frameref"), QStringLiteral("ref")},
        {QStringLiteral("subq"), QStringLiteral("subme")},
        {QStringLiteral("level_idc"), QStringLiteral("level")},
        {QStringLiteral("keyint_min"), QStringLiteral("min-keyint")},
        {QStringLiteral("vbv_maxrate"), QStringLiteral("vbv-maxrate")},
        {QStringLiteral("vbv_bufsize"), QStringLiteral("vbv-bufsize")},
    };
    HandBrakeVideo video;
    QStringList options;
    for (const QString &item : x264encopts.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QString key = item.section(QLatin1Char('='), 0, 0);
        // Everything after the first equals sign is the value, so one that holds another stays
        // whole. A bare word is a switch turned on, as 1.
        QString value = item.contains(QLatin1Char('=')) ? item.section(QLatin1Char('='), 1) : QStringLiteral("1");
        // Only a bare word is read as a negation; a key that begins with "no" and has a value is
        // left as it is.
        if (!item.contains(QLatin1Char('=')) && key.startsWith(QLatin1String("no"))) {
            key = key.mid(2);
            value = QStringLiteral("0");
        }
        // The lookup comes after the "no" is cut off, so the table needs only the plain names.
        if (const auto it = renamed.find(key); it != renamed.end())
            key = it->second;
        // mencoder takes the last rate-control word.
        if (key == QLatin1String("bitrate")) {
            video.bitrate = value;
            video.quality.clear();
        } else if (key == QLatin1String("crf")) {
            video.quality = value;
            video.bitrate.clear();
        } else if (key == QLatin1String("profile")) {
            video.profile = value;
        } else if (key != QLatin1String("global_header") && key != QLatin1String("sar")) {
            // The remaining options keep their order, and repeated ones are passed on as they
            // came. The sar left out above is covered by the --pixel-aspect flag.
            options << key + QLatin1Char('=') + value;
        }
    }
    video.encopts = options.join(QLatin1Char(':'));
    return video;
}

} // namespace

QStringList handBrakeArguments(const QString &source, const QStringList &vector, int trimSeconds, const QSize &size,
                               const QString &output)
{
    const HandBrakeVideo video = handBrakeVideoOf(valueAfter(vector, QStringLiteral("-x264encopts")));
    QString audioBitrate = QStringLiteral("128");
    // The name must stand at the start or after a colon, so that vbr=4 is not taken for br=4.
    const QRegularExpression br(QStringLiteral("(?:^|:)(?:br|abitrate)=(\\d+)"));
    // The later list wins: a rate in -lavcopts replaces one from -faacopts, and 128 stays when
    // neither has one. From acodec=aac:abitrate=160 it takes 160.
    for (const QString &options : {valueAfter(vector, QStringLiteral("-faacopts")), valueAfter(vector, QStringLiteral("-lavcopts"))})
        if (const QRegularExpressionMatch m = br.match(options); m.hasMatch())
            audioBitrate = m.captured(1);
    const QString rate = valueAfter(vector, QStringLiteral("-srate"));
    QStringList arguments = {QStringLiteral("-i"), source, QStringLiteral("-t"), QStringLiteral("1")};
    if (trimSeconds > 0)
        arguments << QStringLiteral("--start-at") << QStringLiteral("duration:0") << QStringLiteral("--stop-at")
                  << QStringLiteral("duration:%1").arg(trimSeconds);
    arguments << QStringLiteral("-e") << QStringLiteral("x264") << QStringLiteral("-x") << video.encopts;
    // With neither value set no rate flag is passed, and HandBrake uses its own default.
    if (!video.bitrate.isEmpty())
        arguments << QStringLiteral("-b") << video.bitrate;
    else if (!video.quality.isEmpty())
        arguments << QStringLiteral("-q") << video.quality;
    if (!video.profile.isEmpty())
        arguments << QStringLiteral("--encoder-profile") << video.profile;
    // The size is given outright with square pixels and zero crop, so HandBrake's automatic
    // cropping cannot change the frame.
    arguments << QStringLiteral("-w") << QString::number(size.width()) << QStringLiteral("-l")
              << QString::number(size.height()) << QStringLiteral("--custom-anamorphic")
              << QStringLiteral("--pixel-aspect") << QStringLiteral("1:1") << QStringLiteral("--crop")
              << QStringLiteral("0:0:0:0");
    // Each filter is switched off by name, so that a default preset cannot add picture work to the
    // run.
    for (const char *off : {"--no-comb-detect", "--no-deinterlace", "--no-decomb", "--no-detelecine", "--no-hqdn",
                            "--no-nlmeans", "--no-chroma-smooth", "--no-unsharp", "--no-lapsharp", "--no-deblock"})
        arguments << QString::fromLatin1(off);
    // Only a -channels value of exactly 1 gives mono; anything else is mixed to stereo.
    arguments << QStringLiteral("-a") << QStringLiteral("1") << QStringLiteral("-E") << QStringLiteral("av_aac")
              << QStringLiteral("-B") << audioBitrate << QStringLiteral("-6")
              << (valueAfter(vector, QStringLiteral("-channels")) == QLatin1String("1") ? QStringLiteral("mono")
                                                                                          : QStringLiteral("stereo"));
    // The vector's rate is in Hz and HandBrake takes kHz: 48000 becomes 48 and 44100 becomes 44.1.
    if (!rate.isEmpty())
        arguments << QStringLiteral("-R") << QString::number(rate.toDouble() / 1000.0);
    arguments << QStringLiteral("-o") << output;
    return arguments;
}

Outcome throughHandBrake(const QString &source, const QStringList &vector, int trimSeconds, const QSize &size,
                         const QString &folder)
{
    Outcome outcome;
    const QString output = folder + QStringLiteral("/handbrake.mp4");
    const QStringList arguments = handBrakeArguments(source, vector, trimSeconds, size, output);
    const RoadClock clock;
    // On failure the outcome goes back as it was made, without times or an output name; runToEnd
    // has already printed the reason if the program ran and failed.
    if (!runToEnd(QStringLiteral("HandBrakeCLI"), arguments))
        return outcome;
    outcome.seconds = clock.wallSeconds();
    outcome.processor = clock.processorSeconds();
    outcome.output = output;
    return outcome;
}
