#include "support/onsets.h"

#include "support/decodedsound.h"
#include "support/ffprobe.h"
#include "support/libavpictures.h"
#include "support/libavsoundpackets.h"
#include "support/process.h"
#include "support/readings.h"
#include "support/tone.h"

#include <QJsonObject>
#include <QTemporaryFile>

#include <cmath>
#include <cstdint>
#include <algorithm>

namespace testsupport {
namespace {

// Sound is read at a rate that holds every pitch the fixtures use, in windows of 20 ms every 5 ms.
constexpr int kRate = 8000;
constexpr int kWindow = kRate / 50;
constexpr int kHop = kRate / 200;
// A window sounds a pitch when this share of its energy lies there, at a level above -40 dBFS.
constexpr double kPitchShare = 0.5;
constexpr double kLeastLevel = 32768.0 * 0.01;
// A 10 ms window of a steady tone is a hole when its level falls below this share of the tone's.
constexpr double kHoleShare = 1.0 / 3;
// Each picture is read as this many pixels square, their mean its colour.
constexpr int kPictureSide = 4;

// What ffmpeg writes of path with arguments after it and input words before it (raw pixels or
// samples); empty on failure.
QByteArray decoded(const QString &path, const QStringList &arguments, const QStringList &inputWords = {})
{
    return readOnce(QStringList{QStringLiteral("ffmpeg")} + inputWords + QStringList{QStringLiteral("-i")} + arguments,
                    path,
                    [&]() -> std::optional<QByteArray> {
                        QTemporaryFile raw;
                        if (!raw.open())
                            return std::nullopt;
                        const ProcessResult decode = runProcess(QStringLiteral("ffmpeg"),
                            QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                        QStringLiteral("-y")}
                                + inputWords + QStringList{QStringLiteral("-i"), path} + arguments
                                + QStringList{raw.fileName()});
                        if (!decode.finished || decode.exitCode != 0)
                            return std::nullopt;
                        return raw.readAll();
                    })
        .value_or(QByteArray());
}

// Every picture of the first video stream shrunk to kPictureSide pixels square in pixelFormat, as
// ffmpeg -map 0:v:0 -fps_mode passthrough -vf scale=...:flags=area -pix_fmt <pixelFormat> -f rawvideo
// writes them: read in this process (its own words in the key), or by ffmpeg where that cannot
// answer exactly (a picture shown turned).
QByteArray scaledPictures(const QString &path, const QString &pixelFormat)
{
    const QString scale = QStringLiteral("scale=%1:%1:flags=area").arg(kPictureSide);
    bool answered = true;
    const std::optional<QByteArray> read =
        readOnce({QStringLiteral("libav"), QStringLiteral("pictures"), scale, pixelFormat}, path, [&]() {
            return scaledPicturesRead(path, kPictureSide, pixelFormat, &answered);
        });
    if (answered)
        return read.value_or(QByteArray());
    return decoded(path, {QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-fps_mode"),
                          QStringLiteral("passthrough"), QStringLiteral("-vf"), scale, QStringLiteral("-pix_fmt"),
                          pixelFormat, QStringLiteral("-f"), QStringLiteral("rawvideo")});
}

// The timestamps of the decoded pictures of the first video stream, in the order they decode.
std::vector<double> pictureTimes(const QString &path)
{
    std::vector<double> times;
    // A frame without a time (a program stream reader gives its last picture none) follows the one
    // before it by as much as that one followed its own, so that each time stays with its frame.
    for (const QJsonValue &frame : decodedFrames(path, QStringLiteral("v"))) {
        bool ok = false;
        const double time = frame.toObject().value(QStringLiteral("best_effort_timestamp_time")).toString().toDouble(&ok);
        if (ok)
            times.push_back(time);
        else if (times.size() >= 2)
            times.push_back(2 * times.back() - times[times.size() - 2]);
    }
    return times;
}

// The sound of the first audio stream as mono samples at kRate, placed as a player places them:
// each at its timestamp on the file's clock from 0 on, silence where the stream has none (before
// a sound that starts late, in a hole between its timestamps). The time of the first sample is 0.
struct Sound
{
    std::vector<int16_t> samples;
    double start = 0;
};

std::optional<Sound> soundOf(const QString &path)
{
    const SoundWords words{.filters = QStringLiteral("aresample=%1:async=1:min_hard_comp=0.005:first_pts=0").arg(kRate),
                           .channels = 1,
                           .ownTimes = true};
    // Read in this process (its own words in the key), or by ffmpeg where that cannot answer
    // exactly (a sound whose kind changes midway).
    bool answered = true;
    const std::optional<QByteArray> read = readOnce(
        QStringList{QStringLiteral("libav"), QStringLiteral("sound")} + inputWordsOf(words) + outputWordsOf(words), path,
        [&]() { return decodedSoundRead(path, words, &answered); });
    const QByteArray bytes = answered ? read.value_or(QByteArray()) : decoded(path, outputWordsOf(words), inputWordsOf(words));
    Sound sound{samplesOf(bytes), 0};
    if (sound.samples.empty())
        return std::nullopt;
    return sound;
}

// The share of a window's energy that lies at pitch (Goertzel's filter), and the window's level
// as the root of its mean square.
struct Window
{
    double share = 0;
    double level = 0;
};

Window windowAt(const std::vector<int16_t> &samples, size_t from, double pitch)
{
    double energy = 0;
    for (size_t i = from; i < from + kWindow; ++i)
        energy += double(samples[i]) * samples[i];
    Window window;
    window.level = std::sqrt(energy / kWindow);
    if (energy > 0)
        window.share = tonePower(samples.data() + from, kWindow, pitch, kRate) / (energy * kWindow / 2);
    return window;
}

double distance(const Rgb &a, const Rgb &b)
{
    const double r = a.red - b.red, g = a.green - b.green, bl = a.blue - b.blue;
    return r * r + g * g + bl * bl;
}

} // namespace

std::vector<std::optional<double>> colourOnsets(const QString &path, const std::vector<Rgb> &colours)
{
    std::vector<std::optional<double>> onsets(colours.size());
    const std::vector<double> times = pictureTimes(path);
    const QByteArray pixels = scaledPictures(path, QStringLiteral("rgb24"));
    const qsizetype frameBytes = kPictureSide * kPictureSide * 3;
    const size_t frames = std::min(times.size(), size_t(pixels.size() / frameBytes));
    for (size_t f = 0; f < frames; ++f) {
        Rgb mean;
        const auto *bytes = reinterpret_cast<const unsigned char *>(pixels.constData() + f * frameBytes);
        for (int p = 0; p < kPictureSide * kPictureSide; ++p) {
            mean.red += bytes[3 * p];
            mean.green += bytes[3 * p + 1];
            mean.blue += bytes[3 * p + 2];
        }
        mean = {mean.red / (kPictureSide * kPictureSide), mean.green / (kPictureSide * kPictureSide),
                mean.blue / (kPictureSide * kPictureSide)};
        size_t nearest = 0;
        for (size_t c = 1; c < colours.size(); ++c)
            if (distance(mean, colours[c]) < distance(mean, colours[nearest]))
                nearest = c;
        if (!colours.empty() && !onsets[nearest])
            onsets[nearest] = times[f];
    }
    return onsets;
}

std::vector<std::optional<double>> toneOnsets(const QString &path, const std::vector<double> &pitches)
{
    std::vector<std::optional<double>> onsets(pitches.size());
    const std::optional<Sound> sound = soundOf(path);
    if (!sound)
        return onsets;
    for (size_t p = 0; p < pitches.size(); ++p) {
        for (size_t from = 0; from + kWindow <= sound->samples.size(); from += kHop) {
            const Window window = windowAt(sound->samples, from, pitches[p]);
            if (window.share > kPitchShare && window.level > kLeastLevel) {
                onsets[p] = sound->start + (double(from) + kWindow / 2.0) / kRate;
                break;
            }
        }
    }
    return onsets;
}

std::vector<double> pictureTimesOf(const QString &path)
{
    return pictureTimes(path);
}

std::vector<double> whitePictureTimes(const QString &path)
{
    // A white picture's mean luma is near 235; the black ones with grey words stay far below this.
    constexpr int kWhiteLuma = 180;
    std::vector<double> white;
    const std::vector<double> times = pictureTimes(path);
    const QByteArray luma = scaledPictures(path, QStringLiteral("gray"));
    const qsizetype frameBytes = kPictureSide * kPictureSide;
    const size_t frames = std::min(times.size(), size_t(luma.size() / frameBytes));
    for (size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (qsizetype p = 0; p < frameBytes; ++p)
            sum += static_cast<unsigned char>(luma[f * frameBytes + p]);
        if (sum / frameBytes >= kWhiteLuma)
            white.push_back(times[f]);
    }
    return white;
}

namespace {
// The first sample of each window of sound where it starts to sound pitch after a silence.
std::vector<size_t> pitchStartWindows(const Sound &sound, double pitch)
{
    std::vector<size_t> starts;
    bool sounding = false;
    for (size_t from = 0; from + kWindow <= sound.samples.size(); from += kHop) {
        const Window window = windowAt(sound.samples, from, pitch);
        const bool now = window.share > kPitchShare && window.level > kLeastLevel;
        if (now && !sounding)
            starts.push_back(from);
        // Silent again once a whole window holds nothing of it.
        if (window.level <= kLeastLevel)
            sounding = false;
        else if (now)
            sounding = true;
    }
    return starts;
}

double windowMiddle(const Sound &sound, size_t from)
{
    return sound.start + (double(from) + kWindow / 2.0) / kRate;
}
} // namespace

std::vector<double> pitchStarts(const QString &path, double pitch)
{
    std::vector<double> starts;
    const std::optional<Sound> sound = soundOf(path);
    if (!sound)
        return starts;
    for (const size_t from : pitchStartWindows(*sound, pitch))
        starts.push_back(windowMiddle(*sound, from));
    return starts;
}

std::vector<Beep> pitchBeeps(const QString &path, double pitch)
{
    std::vector<Beep> beeps;
    const std::optional<Sound> sound = soundOf(path);
    if (!sound)
        return beeps;
    const std::vector<int16_t> &samples = sound->samples;
    for (const size_t from : pitchStartWindows(*sound, pitch)) {
        // The window that first sounds it may hold the beep's first sample anywhere in it.
        const size_t until = std::min(samples.size(), from + kWindow + kRate / 10);
        int peak = 0;
        for (size_t i = from; i < until; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        size_t first = until, last = from;
        for (size_t i = from; i < until; ++i) {
            if (4 * std::abs(int(samples[i])) > peak) {
                first = std::min(first, i);
                last = i;
            }
        }
        beeps.push_back({windowMiddle(*sound, from), first < until ? double(last - first + 1) / kRate : 0.0});
    }
    return beeps;
}

namespace {
std::vector<FlashAndBeep> beepStartsBesideFlashes(const QString &path, const std::vector<double> &beeps, double reach)
{
    std::vector<FlashAndBeep> pairs;
    for (const double flash : whitePictureTimes(path)) {
        FlashAndBeep pair{flash, std::nullopt};
        for (const double beep : beeps)
            if (std::abs(beep - flash) <= reach && (!pair.beep || std::abs(beep - flash) < std::abs(*pair.beep - flash)))
                pair.beep = beep;
        pairs.push_back(pair);
    }
    return pairs;
}
} // namespace

std::vector<FlashAndBeep> beepsBesideFlashes(const QString &path, double pitch, double reach)
{
    return beepStartsBesideFlashes(path, pitchStarts(path, pitch), reach);
}

std::vector<FlashAndBeep> beepsBesideFlashes(const QString &path, const std::vector<Beep> &beeps, double reach)
{
    std::vector<double> starts;
    for (const Beep &beep : beeps)
        starts.push_back(beep.start);
    return beepStartsBesideFlashes(path, starts, reach);
}

std::optional<double> soundEncoderDelay(const QString &path)
{
    const QJsonObject probe = ffprobe(path);
    const QJsonObject sound = firstStream(probe, QStringLiteral("audio"));
    const QString codec = sound.value(QStringLiteral("codec_name")).toString();
    const double rate = sound.value(QStringLiteral("sample_rate")).toString().toDouble();
    if (codec.startsWith(QLatin1String("pcm_")))
        return 0.0;
    if (codec != QLatin1String("mp3") || rate <= 0)
        return std::nullopt;
    // LAME writes its name into the spare bits of its frames (and into its tag, where it writes one).
    const std::optional<QByteArray> frames = soundPacketsRead(path, QStringLiteral("a:0"), QStringLiteral("2"));
    if (!frames || !frames->contains("LAME"))
        return std::nullopt;
    constexpr int kLamePriming = 576;
    constexpr int kLayer3FilterDelay = 529;
    if (const std::optional<quint32> skip = firstSoundPacketSkip(path))
        return std::max(0, kLamePriming + kLayer3FilterDelay - int(*skip)) / rate;
    // AVI gives sound no time stamps of its own, nor does an MP3 file: its first sample is the
    // stream's start. Elsewhere a writer may have dated the first packet early by the delay.
    const QStringList untimed{QStringLiteral("avi"), QStringLiteral("mp3")};
    if (!untimed.contains(formatNameOf(probe)))
        return std::nullopt;
    return (kLamePriming + kLayer3FilterDelay) / rate;
}

EncoderDelayRange soundEncoderDelayRange(const QString &path)
{
    if (const std::optional<double> told = soundEncoderDelay(path))
        return {*told, *told};
    constexpr double kLameDelay = 1105.0 / 44100.0;
    const QJsonObject probe = ffprobe(path);
    const QString codec = codecsOf(probe, QStringLiteral("audio")).value(0);
    if (codec == QLatin1String("mp3"))
        return {0, kLameDelay};
    // RealMedia gives sound no time before its first sample: an AC-3 encoder's first block (256
    // samples, ffmpeg's) is heard there.
    constexpr double kAc3Delay = 256.0 / 44100.0;
    if (codec == QLatin1String("ac3") && formatNameOf(probe) == QLatin1String("rm"))
        return {0, kAc3Delay};
    return {0, 0};
}

std::optional<double> soundEndOf(const QString &path)
{
    const std::optional<Sound> sound = soundOf(path);
    if (!sound)
        return std::nullopt;
    return sound->start + double(sound->samples.size()) / kRate;
}

std::optional<double> firstSoundHole(const QString &path, double from, double to)
{
    const std::optional<Sound> sound = soundOf(path);
    if (!sound)
        return from;
    constexpr size_t window = kRate / 100;
    std::vector<double> levels;
    const auto first = size_t(std::max(0.0, from * kRate));
    for (size_t at = first; double(at + window) <= to * kRate; at += window) {
        if (at + window > sound->samples.size()) {
            levels.push_back(0);
            continue;
        }
        double energy = 0;
        for (size_t i = at; i < at + window; ++i)
            energy += double(sound->samples[i]) * sound->samples[i];
        levels.push_back(std::sqrt(energy / window));
    }
    if (levels.empty())
        return std::nullopt;
    std::vector<double> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] < median * kHoleShare)
            return double(first + i * window) / kRate;
    return std::nullopt;
}

std::optional<double> soundLevelDb(const QString &path, double from, double to)
{
    const std::optional<Sound> sound = soundOf(path);
    if (!sound)
        return std::nullopt;
    const auto first = size_t(std::max(0.0, (from - sound->start) * kRate));
    const auto last = std::min(sound->samples.size(), size_t(std::max(0.0, (to - sound->start) * kRate)));
    if (first >= last)
        return std::nullopt;
    double energy = 0;
    for (size_t i = first; i < last; ++i)
        energy += double(sound->samples[i]) * sound->samples[i];
    const double rms = std::sqrt(energy / double(last - first)) / 32768.0;
    return rms > 0 ? 20 * std::log10(rms) : -200.0;
}

} // namespace testsupport
