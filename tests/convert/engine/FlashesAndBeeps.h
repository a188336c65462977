#pragma once

// What the tests that convert the discs that flash and beep (the "beeps" discs and those made
// the same way) check of an output: each flash at its time, counted from the output's first
// picture, and each beep as far from its flash as the disc has it, a sound encoder's constant
// start-up delay aside.

#include "support/onsets.h"
#include "support/paths.h"

#include <QHash>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace flashbeepstest {

constexpr double kBeepHz = 1000;
// A flash may lie this far from the disc's time of its picture.
constexpr double kFlashSlackSeconds = 0.020;
// A beep may lie this much further from its flash, or nearer to it, than the disc has it.
constexpr double kBeepSlackSeconds = 0.015;
// What the measure of a beep's start may read beside it.
constexpr double kMeasureSlackSeconds = 0.0005;
// Half an AC-3 frame (1536 samples at 48 kHz): how near whole frames can place a sound that keeps
// no times of its own.
constexpr double kHalfAc3FrameSeconds = 0.016;
// The step in which a beep's start is found: the measure may read it one step off.
constexpr double kOnsetStepSeconds = 0.005;

// A flash the output must show: at (seconds from its first picture), and the time of the title
// it comes from, for the failure message.
struct ExpectedFlash
{
    double at;
    double titleTime;
    int title;   // from 1
};

// How far the beeps of path lie from their flashes: the median over them (the fixture's beep
// starts a little after its flash, and the measure reads the start of a beep a few milliseconds
// late), and the times of the flashes without a beep (a sound that starts late lacks the first),
// from its first picture. Read on the file's own clock.
struct BeepOffset
{
    double offset = 0;
    std::vector<double> flashesWithoutBeep;
    // How long its beeps sound (the median over them); 0 when none is heard.
    double beepSeconds = 0;
    // Each beep, from its first picture: where the disc's own times place one off the median (a
    // clock that starts again or wraps inside it), an output may too.
    std::vector<testsupport::Beep> beeps;
};

// The median of values (0 when there are none).
inline double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

inline BeepOffset beepOffsetOf(const QString &path)
{
    BeepOffset beeps;
    std::vector<double> offsets;
    const std::vector<double> pictures = testsupport::pictureTimesOf(path);
    const std::vector<testsupport::Beep> heard = testsupport::pitchBeeps(path, kBeepHz);
    for (const testsupport::FlashAndBeep &pair : testsupport::beepsBesideFlashes(path, heard)) {
        if (pair.beep)
            offsets.push_back(*pair.beep - pair.flash);
        else if (!pictures.empty())
            beeps.flashesWithoutBeep.push_back(pair.flash - pictures.front());
    }
    EXPECT_GT(offsets.size(), 3u) << path.toStdString();
    beeps.offset = medianOf(offsets);
    std::vector<double> lengths;
    for (const testsupport::Beep &beep : heard) {
        lengths.push_back(beep.seconds);
        if (!pictures.empty())
            beeps.beeps.push_back({beep.start - pictures.front(), beep.seconds});
    }
    beeps.beepSeconds = medianOf(lengths);
    return beeps;
}

// The title set's first VOB of disc (a folder, or an image beside the same folder).
inline QString titleSetVob(const QString &disc, int titleSet)
{
    QString folder = disc;
    folder.remove(QLatin1String(".iso"));
    return testsupport::fixturePath(folder) + QStringLiteral("/VIDEO_TS/VTS_%1_1.VOB").arg(titleSet, 2, 10, QChar(u'0'));
}

// How far the beeps of a disc's title set lie from their flashes, read once.
inline const BeepOffset &discBeeps(const QString &disc, int titleSet)
{
    static QHash<QString, BeepOffset> known;
    const QString vob = titleSetVob(disc, titleSet);
    if (const auto found = known.constFind(vob); found != known.constEnd())
        return *found;
    return known[vob] = beepOffsetOf(vob);
}

// An MP3 encoder's priming and its decoder's delay at 44.1 kHz: how late an MP3 whose file does
// not tell its delay may sound.
constexpr double kUntoldMp3Delay = 1105.0 / 44100.0;

// How much shorter than on the disc a beep may sound: the measure's step at either end.
constexpr double kBeepHeardSlack = 0.015;
// How much longer: a sound of whole frames kept at their times (the disc's AC-3 copied) may hold
// a hole of up to half a frame inside a beep where the title's clock starts again (the same half
// frame by which such a beep may lie off its place).
constexpr double kBeepHoleSlack = kHalfAc3FrameSeconds + kOnsetStepSeconds;

// Each beep of output beside a flash heard as long as the disc's beeps are (or as long as the
// disc's own beep at that time, where its times place that one otherwise), save one the output's
// first or last moment may cut.
inline void expectBeepsHeardWhole(const std::vector<testsupport::Beep> &heard, const std::vector<double> &pictures,
                                  const std::vector<testsupport::FlashAndBeep> &pairs,
                                  const std::vector<ExpectedFlash> &expected,
                                  const std::function<const BeepOffset &(const ExpectedFlash &)> &discOf)
{
    for (size_t i = 0; i < pairs.size() && i < expected.size(); ++i) {
        if (!pairs[i].beep)
            continue;
        const BeepOffset &disc = discOf(expected[i]);
        const double length = disc.beepSeconds;
        const double at = pairs[i].flash - pictures.front();
        if (length <= 0 || at < length || pairs[i].flash + 2 * length > pictures.back())
            continue;
        const auto beep = std::find_if(heard.begin(), heard.end(),
                                       [&](const testsupport::Beep &b) { return std::abs(b.start - *pairs[i].beep) < 1e-6; });
        ASSERT_NE(beep, heard.end()) << "the beep beside the flash at " << at << " s";
        constexpr double kReach = 0.1;
        const auto there = std::find_if(disc.beeps.begin(), disc.beeps.end(), [&](const testsupport::Beep &b) {
            return std::abs(b.start - disc.offset - expected[i].titleTime) < kReach;
        });
        const auto whole = [&](double discSeconds) {
            return beep->seconds >= discSeconds - kBeepHeardSlack && beep->seconds <= discSeconds + kBeepHoleSlack;
        };
        EXPECT_TRUE((there != disc.beeps.end() && whole(there->seconds)) || whole(length))
            << "the beep beside the flash at " << at << " s sounds " << beep->seconds << " s, the disc's "
            << (there != disc.beeps.end() ? there->seconds : length) << " s";
    }
}

// Every flash of output where expected puts it, and beside each a beep as far from it as
// discOf(flash) has it; a flash without a beep only where the disc has none. A sound whose
// encoder's delay the file does not tell may come up to untoldDelay later; without untoldDelay, as
// far as its codec's encoder delays it (an MP3 up to LAME's delay; a copied or other sound not at
// all). Given placeSlack, the beeps as a whole (the median of how far each lies from its place)
// lie within it of their place, on the encoder's delay the file tells.
inline void expectFlashesAndBeeps(const QString &output, const std::vector<ExpectedFlash> &expected,
                                  const std::function<const BeepOffset &(const ExpectedFlash &)> &discOf,
                                  std::optional<double> untoldDelay = {}, std::optional<double> placeSlack = {})
{
    const std::vector<double> pictures = testsupport::pictureTimesOf(output);
    ASSERT_GE(pictures.size(), 2u);
    const std::vector<testsupport::Beep> heard = testsupport::pitchBeeps(output, kBeepHz);
    const std::vector<testsupport::FlashAndBeep> pairs = testsupport::beepsBesideFlashes(output, heard);
    QString shown;
    for (const testsupport::FlashAndBeep &pair : pairs)
        shown += QString::number(pair.flash - pictures.front(), 'f', 3) + (pair.beep ? QStringLiteral(" ") : QStringLiteral("(silent) "));
    ASSERT_EQ(pairs.size(), expected.size()) << "flashes in the output: " << shown.toStdString();
    const std::optional<double> encoderDelay = testsupport::soundEncoderDelay(output);
    const double delayUpTo =
        encoderDelay ? *encoderDelay : untoldDelay.value_or(testsupport::soundEncoderDelayRange(output).most);
    const double delayFrom = encoderDelay ? *encoderDelay : 0.0;
    std::vector<double> offPlace;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const double at = pairs[i].flash - pictures.front();
        EXPECT_NEAR(at, expected[i].at, kFlashSlackSeconds) << "flash " << i << " of " << shown.toStdString();
        const BeepOffset &disc = discOf(expected[i]);
        if (!pairs[i].beep) {
            const bool silentOnDisc = std::any_of(disc.flashesWithoutBeep.begin(), disc.flashesWithoutBeep.end(),
                                                  [&](double t) { return std::abs(t - expected[i].titleTime) < 0.1; });
            EXPECT_TRUE(silentOnDisc) << "no beep beside the flash at " << at << " s";
            continue;
        }
        const double offset = *pairs[i].beep - pairs[i].flash;
        offPlace.push_back(offset - disc.offset - delayFrom);
        EXPECT_GE(offset, disc.offset + delayFrom - kBeepSlackSeconds - kMeasureSlackSeconds)
            << "flash at " << at << " s, beep " << offset << " s after it";
        EXPECT_LE(offset, disc.offset + delayUpTo + kBeepSlackSeconds + kMeasureSlackSeconds)
            << "flash at " << at << " s, beep " << offset << " s after it";
    }
    if (placeSlack && !offPlace.empty()) {
        EXPECT_NEAR(medianOf(offPlace), 0.0, *placeSlack + kMeasureSlackSeconds)
            << "the beeps as a whole lie this far from their place; flashes: " << shown.toStdString();
    }
    expectBeepsHeardWhole(heard, pictures, pairs, expected, discOf);
}

} // namespace flashbeepstest
