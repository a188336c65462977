// A title whose cells each start their clock again (the cells disc: 6, 7 and 7 s, each part's time
// stamps starting near 0.5 s) is copied on one clock: its pictures' time stamps only go on, its
// sound's go on but for the few milliseconds a part's sound runs past its last picture, the title
// lasts as long as its pictures, and a span that crosses a cell's edge starts at the unit before
// its start and reaches past its end, from the folder and from the image; one that starts at the
// title's end or past it is no copy.
#include "DvdPackTimes.h"
#include "DvdTitleSpan.h"

#include "support/discdamage.h"
#include "support/fixturecopy.h"
#include "support/paths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double kPicture = 0.04;
// Pictures are stored in decoding order: a packet's picture may come up to a few pictures before
// one stored ahead of it.
constexpr double kReorderMost = 0.2;
// A part's sound runs up to 11 ms past its last picture, so the next part's first sound frame
// comes that much before the last one's end.
constexpr double kSoundOverlapMost = 0.05;
// A pack of AC-3 at 192 kb/s holds up to three frames: its packets' stamps step by up to 96 ms.
constexpr double kSoundStepMost = 0.1;

struct Copied
{
    std::vector<double> pictures;   // stamped video packets, in stored order
    std::vector<double> sound;      // AC-3 packets, in stored order
    std::vector<double> lpcm;       // LPCM packets, in stored order
    std::vector<DvdPacket> first;   // the packets of the first pack
    double picturesEnd = -1;        // where the last picture in display order ends
    DvdTitleSpan::CopyEnd end;
};

Copied copyOf(DvdTitleSpan &title, double from, double until, const std::vector<std::vector<unsigned char>> &announce = {})
{
    Copied copied;
    std::string why;
    bool firstPack = true;
    std::vector<unsigned char> bytes;
    const auto write = [&](const unsigned char *data, std::size_t size) {
        bytes.insert(bytes.end(), data, data + size);
        for (std::size_t at = 0; at + kDvdPackBytes <= size; at += kDvdPackBytes) {
            forEachDvdPacket(data + at, [&](const DvdPacket &packet) {
                if (firstPack)
                    copied.first.push_back(packet);
                if (!packet.stamped)
                    return;
                if (packet.streamId == 0xE0)
                    copied.pictures.push_back(packet.pts / kDvdTicksPerSecond);
                else if (packet.streamId == 0xBD && packet.substream == 0x80)
                    copied.sound.push_back(packet.pts / kDvdTicksPerSecond);
                else if (packet.streamId == 0xBD && packet.substream == 0xA0)
                    copied.lpcm.push_back(packet.pts / kDvdTicksPerSecond);
            });
            firstPack = false;
        }
        return true;
    };
    EXPECT_TRUE(title.copy(from, until, announce, write, &copied.end, &why)) << why;
    copied.picturesEnd = double(dvdPicturesEnd(bytes, int64_t(kPicture * kDvdTicksPerSecond))) / kDvdTicksPerSecond;
    return copied;
}

// The most the times step back below the highest before them, and the most they step forward
// past it.
struct Steps
{
    double back = 0;
    double forward = 0;
};

Steps stepsOf(const std::vector<double> &times)
{
    Steps steps;
    double highest = times.empty() ? 0 : times.front();
    for (const double t : times) {
        steps.back = std::max(steps.back, highest - t);
        steps.forward = std::max(steps.forward, t - highest);
        highest = std::max(highest, t);
    }
    return steps;
}

class DvdTitleSpanOfCells : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        std::string why;
        const std::string device = testsupport::fixturePath(QString::fromLatin1(GetParam())).toStdString();
        ASSERT_TRUE(m_title.open(device, 1, {}, &why)) << device << ": " << why;
    }
    DvdTitleSpan m_title;
};

} // namespace

TEST_P(DvdTitleSpanOfCells, TheWholeTitleIsOnOneClock)
{
    EXPECT_NEAR(m_title.startTime(), 0.54, 0.001);
    EXPECT_NEAR(m_title.seconds(), 20.0, 0.001);
    const Copied copied = copyOf(m_title, m_title.startTime(), 0);
    EXPECT_TRUE(copied.end.toTitleEnd);
    ASSERT_FALSE(copied.pictures.empty());
    ASSERT_FALSE(copied.sound.empty());
    EXPECT_NEAR(*std::min_element(copied.pictures.begin(), copied.pictures.end()), m_title.startTime(), 0.001);
    EXPECT_NEAR(copied.picturesEnd, m_title.timeOfSecond(20.0), 0.001);
    EXPECT_LT(stepsOf(copied.pictures).back, kReorderMost);
    // A unit's packets are a group of pictures: no gap between cells longer than within one.
    EXPECT_LT(stepsOf(copied.pictures).forward, 0.6);
    EXPECT_LT(stepsOf(copied.sound).back, kSoundOverlapMost);
    EXPECT_LT(stepsOf(copied.sound).forward, kSoundStepMost);
    // The sound ends with the pictures (its last pack holds a few frames).
    EXPECT_NEAR(copied.sound.back(), m_title.timeOfSecond(20.0), 0.15);
}

TEST_P(DvdTitleSpanOfCells, ASpanAcrossACellsEdgeHoldsItWholeAndStartsWithTheAnnouncement)
{
    for (const auto &[from, until] : {std::pair{5.5, 7.5}, std::pair{4.0, 14.0}, std::pair{14.0, 0.0}}) {
        SCOPED_TRACE(std::to_string(from) + " - " + std::to_string(until));
        const double start = m_title.timeOfSecond(from);
        const double end = until > 0 ? m_title.timeOfSecond(until) : 0;
        const Copied copied = copyOf(m_title, start, end, {dvdSubPictureAnnouncement(1, start)});
        ASSERT_FALSE(copied.pictures.empty());
        EXPECT_EQ(copied.end.toTitleEnd, until <= 0);
        const double first = *std::min_element(copied.pictures.begin(), copied.pictures.end());
        // From the group of pictures the start lies in (a unit lasts half a second here).
        EXPECT_LE(first, start + 0.001);
        EXPECT_GT(first, start - 0.6);
        if (end > 0) {
            EXPECT_GE(copied.picturesEnd, end);
            EXPECT_LT(copied.picturesEnd, end + 0.7);
        } else {
            EXPECT_NEAR(copied.picturesEnd, m_title.timeOfSecond(20.0), 0.001);
        }
        EXPECT_LT(stepsOf(copied.pictures).back, kReorderMost);
        EXPECT_LT(stepsOf(copied.sound).back, kSoundOverlapMost);
        ASSERT_FALSE(copied.first.empty());
        EXPECT_EQ(copied.first.front().streamId, 0xBD);
        EXPECT_EQ(copied.first.front().substream, 0x21);
        EXPECT_NEAR(copied.first.front().pts / kDvdTicksPerSecond, start, 0.0001);
    }
}

// A span that starts at the title's end or past it holds nothing of the title: its copy writes
// nothing and fails, saying where the span and the title end, where it used to hand on the last
// unit as a copy done to the title's end.
TEST_P(DvdTitleSpanOfCells, ASpanFromTheTitlesEndOnIsNoCopy)
{
    for (const double from : {20.0, 20.5, 60.0}) {
        SCOPED_TRACE(from);
        std::size_t written = 0;
        const auto write = [&written](const unsigned char *, std::size_t size) {
            written += size;
            return true;
        };
        DvdTitleSpan::CopyEnd end;
        std::string why;
        EXPECT_FALSE(m_title.copy(m_title.timeOfSecond(from), 0, {}, write, &end, &why));
        EXPECT_EQ(written, 0u);
        EXPECT_FALSE(end.toTitleEnd);
        EXPECT_NE(why.find("past the title's end (20 s)"), std::string::npos) << why;
    }
    // The last picture's start still copies.
    EXPECT_FALSE(copyOf(m_title, m_title.timeOfSecond(19.96), 0).pictures.empty());
}

// A program stream dates a packet by the first frame that starts in it and the frames after it by
// their lengths: laid end to end from the stamped frame before it, each stamped frame of a copy
// across both cells' edges lies at most half a frame from its stamp. A last frame of a part that
// runs into the next part's sound by less than half of itself (8 ms into the third part) stays,
// where taking it out left a hole (24 ms) that the frames after it closed, the next part's first
// beep that much early; one that runs in by half (16 ms into the second) leaves as much either way.
TEST_P(DvdTitleSpanOfCells, ASoundLaidEndToEndLiesWithinHalfAFrameOfEachStamp)
{
    constexpr std::size_t kFrameBytes = 768;   // AC-3 at 192 kb/s, 48 kHz
    constexpr double kFrameSeconds = 0.032;
    constexpr double kTickSlack = 2 / kDvdTicksPerSecond;
    m_title.setSoundSeam(DvdSoundSeam::EndToEnd);
    std::size_t bytes = 0;
    std::size_t stampedAt = 0;   // where the stamped frame before starts, in the stream's bytes
    double stampedTime = -1;
    double mostOff = 0;
    double mostOffAt = 0;
    const auto write = [&](const unsigned char *data, std::size_t size) {
        for (std::size_t at = 0; at + kDvdPackBytes <= size; at += kDvdPackBytes) {
            forEachDvdPacket(data + at, [&](const DvdPacket &packet) {
                // A private stream's sound packet: its id, its frames' count, where its first frame
                // starts (from 1, after these four bytes).
                if (packet.streamId != 0xBD || packet.substream != 0x80 || packet.payloadSize < 4)
                    return;
                const std::size_t pointer = std::size_t(packet.payload[2]) << 8 | packet.payload[3];
                if (packet.stamped && pointer > 0) {
                    const std::size_t frameAt = bytes + pointer - 1;
                    const double stamp = double(packet.pts) / kDvdTicksPerSecond;
                    const double laid = stampedTime < 0 ? stamp
                        : stampedTime + double(frameAt - stampedAt) / kFrameBytes * kFrameSeconds;
                    if (std::abs(laid - stamp) > mostOff) {
                        mostOff = std::abs(laid - stamp);
                        mostOffAt = stamp;
                    }
                    stampedAt = frameAt;
                    stampedTime = stamp;
                }
                bytes += packet.payloadSize - 4;
            });
        }
        return true;
    };
    DvdTitleSpan::CopyEnd end;
    std::string why;
    ASSERT_TRUE(m_title.copy(m_title.timeOfSecond(4), m_title.timeOfSecond(15), {}, write, &end, &why)) << why;
    ASSERT_GE(stampedTime, 0);
    EXPECT_LE(mostOff, kFrameSeconds / 2 + kTickSlack) << "the frame stamped " << mostOffAt << " s";
}

INSTANTIATE_TEST_SUITE_P(Discs, DvdTitleSpanOfCells, ::testing::Values("cells/pal", "cells/pal.iso"),
                         [](const auto &info) { return std::string(info.param).find(".iso") != std::string::npos ? "image" : "folder"; });

// A span starts with the first picture the title shows from its second on: an NTSC picture seldom
// lies on a whole second (ffmpeg's cut from the second itself handed the picture before the next
// one on twice where the gap came to half a picture), nor does a PAL one on every half second.
TEST(DvdTitleSpanStart, IsThePictureShownFromTheSecondOn)
{
    struct Case
    {
        const char *disc;
        double second;
        double picture;   // its time from the title's start
    };
    const Case cases[] = {
        {"beeps/ntsc", 0, 0}, {"beeps/ntsc", 3, 90 * 1.001 / 30}, {"beeps/ntsc.iso", 17, 510 * 1.001 / 30},
        {"cells/pal", 6.5, 6.52}, {"cells/pal.iso", 13, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.disc) + " " + std::to_string(c.second));
        DvdTitleSpan title;
        std::string why;
        ASSERT_TRUE(title.open(testsupport::fixturePath(QString::fromLatin1(c.disc)).toStdString(), 1, {}, &why)) << why;
        const double start = title.firstPictureFrom(title.timeOfSecond(c.second));
        EXPECT_NEAR(start - title.startTime(), c.picture, 1e-6);
        // On the pictures' own pace: every picture the disc stamps lies whole pictures from it.
        const Copied copied = copyOf(title, start, start + 1);
        ASSERT_FALSE(copied.pictures.empty());
        for (const double t : copied.pictures) {
            const double pictures = (t - start) / title.pictureSeconds();
            EXPECT_NEAR(pictures, std::round(pictures), 1e-3) << t;
        }
    }
}

namespace {

// How far a copy's sound runs into the sound after it (seconds): for each AC-3 packet, where the
// first frame starting in it is stamped against where the frames before it end (1536 samples at
// 48 kHz each, as many as each packet says start in it).
double soundOverlapOf(DvdTitleSpan &title)
{
    constexpr int64_t kFrameTicks = 2880;
    double most = 0;
    int64_t framesEnd = -1;
    std::string why;
    DvdTitleSpan::CopyEnd end;
    EXPECT_TRUE(title.copy(title.startTime(), 0, {},
                           [&](const unsigned char *data, std::size_t size) {
                               for (std::size_t at = 0; at + kDvdPackBytes <= size; at += kDvdPackBytes)
                                   forEachDvdPacket(data + at, [&](const DvdPacket &packet) {
                                       if (packet.substream != 0x80 || packet.payloadSize < 2)
                                           return;
                                       if (packet.stamped && framesEnd >= 0)
                                           most = std::max(most, double(framesEnd - packet.pts) / kDvdTicksPerSecond);
                                       if (packet.stamped)
                                           framesEnd = packet.pts;
                                       framesEnd += packet.payload[1] * kFrameTicks;
                                   });
                               return true;
                           },
                           &end, &why))
        << why;
    return most;
}

struct RestartRow
{
    const char *disc;
    int title;
    double seconds;   // how long its pictures last
    // Restarts inside a cell that the copy finds as it reads, where the title's opening did not
    // walk the cell's units.
    int restartsFoundByTheCopy = 0;
};

std::ostream &operator<<(std::ostream &out, const RestartRow &row)
{
    return out << row.disc << " title " << row.title << " of " << row.seconds << " s";
}

class DvdTitleSpanOfRestarts : public ::testing::TestWithParam<RestartRow>
{
};

} // namespace

// Titles of the "restarts" disc: twelve cells of 1 and 2 s each on a clock of its own, two
// programmes in one cell whose clock starts again at 10 s, a clock that jumps 0.49 s ahead inside
// a cell (a picture held there: no new start), and an angle block; and of its LPCM disc, two
// programmes of 3 s in one cell whose clock starts again at 3 s, the first programme's sound
// running on 30 ms past its last picture. The LPCM disc's title 2 states 3 s, which its cell's
// first and last units bear out: it opens as a title of 3 s (as a drive opens any title), and its
// copy finds the restart as it reads. Each is copied on one clock that only goes on, as long as
// its pictures, with no sound running into the sound after it (LPCM cut exactly: no packet of it
// steps back).
TEST_P(DvdTitleSpanOfRestarts, EveryStretchOfTheClockFollowsTheOneBefore)
{
    const RestartRow &row = GetParam();
    DvdTitleSpan title;
    std::string why;
    ASSERT_TRUE(title.open(testsupport::fixturePath(QString::fromLatin1(row.disc)).toStdString(), row.title, {}, &why)) << why;
    const Copied copied = copyOf(title, title.startTime(), 0);
    EXPECT_TRUE(copied.end.toTitleEnd);
    EXPECT_EQ(title.restartsFound(), row.restartsFoundByTheCopy);
    EXPECT_NEAR(title.seconds(), row.seconds, 0.001);
    EXPECT_NEAR(copied.picturesEnd, title.timeOfSecond(row.seconds), 0.001);
    EXPECT_LT(stepsOf(copied.pictures).back, kReorderMost);
    EXPECT_LT(stepsOf(copied.sound).back, kSoundStepMost);
    EXPECT_LE(stepsOf(copied.lpcm).back, 0.0);
    // Less than the few milliseconds an engine places sound by.
    EXPECT_LE(soundOverlapOf(title), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Titles, DvdTitleSpanOfRestarts,
                         ::testing::Values(RestartRow{"restarts/pal", 1, 18}, RestartRow{"restarts/pal", 2, 20},
                                           RestartRow{"restarts/pal", 3, 20.49}, RestartRow{"restarts/pal", 4, 15},
                                           RestartRow{"restarts/lpcm", 1, 6}, RestartRow{"restarts/lpcm", 2, 6, 1}),
                         [](const auto &info) {
                             return std::string(info.param.disc).substr(9) + "_title" + std::to_string(info.param.title);
                         });

namespace {

struct SpanRow
{
    const char *disc;
    int title;
    double from;    // seconds of the title
    double until;
};

std::ostream &operator<<(std::ostream &out, const SpanRow &row)
{
    return out << row.disc << " title " << row.title << " " << row.from << "-" << row.until << " s";
}

class DvdTitleSpanAcrossRestarts : public ::testing::TestWithParam<SpanRow>
{
};

} // namespace

// A span across the restart inside a cell, or wholly after it, starts at the unit before its start
// and reaches past its end, on the one clock: restarts/pal's title 2 (walked when it opens) across
// its restart at 10 s, and the LPCM disc's title 2, whose records do not tell its restart at 3 s,
// after it and across it.
TEST_P(DvdTitleSpanAcrossRestarts, HoldsTheSpanWholeOnTheTitlesTime)
{
    const SpanRow &row = GetParam();
    DvdTitleSpan title;
    std::string why;
    ASSERT_TRUE(title.open(testsupport::fixturePath(QString::fromLatin1(row.disc)).toStdString(), row.title, {}, &why)) << why;
    const double start = title.timeOfSecond(row.from), end = title.timeOfSecond(row.until);
    const Copied copied = copyOf(title, start, end);
    ASSERT_FALSE(copied.pictures.empty());
    const double first = *std::min_element(copied.pictures.begin(), copied.pictures.end());
    EXPECT_LE(first, start + 0.001);
    EXPECT_GT(first, start - 0.7);
    EXPECT_GE(copied.picturesEnd, end);
    EXPECT_LT(copied.picturesEnd, end + 0.7);
    EXPECT_LT(stepsOf(copied.pictures).back, kReorderMost);
}

INSTANTIATE_TEST_SUITE_P(Spans, DvdTitleSpanAcrossRestarts,
                         ::testing::Values(SpanRow{"restarts/pal.iso", 2, 8, 14}, SpanRow{"restarts/lpcm", 2, 4, 5},
                                           SpanRow{"restarts/lpcm", 2, 2, 5}),
                         [](const auto &info) {
                             const SpanRow &row = info.param;
                             std::string name = std::string(row.disc).substr(9) + "_title" + std::to_string(row.title) + "_"
                                 + std::to_string(int(row.from * 10)) + "_" + std::to_string(int(row.until * 10));
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

namespace {

constexpr int64_t kPalPictureTicks = 3600;
// A navigation pack's presentation data: its substream byte, and its unit's start, end and
// sequence end (90 kHz).
constexpr int kUnitSubstreamAt = 0x2c;
constexpr int kUnitTimesAt = 0x2d + 12;

unsigned char *packAt(QByteArray &vob, uint32_t sector)
{
    return reinterpret_cast<unsigned char *>(vob.data()) + qint64(sector) * kDvdPackBytes;
}

// The units of the title set's VOB in the order they lie, in stretches of one clock.
std::vector<std::vector<DVDUnit>> stretchesOf(QByteArray &vob)
{
    std::vector<std::vector<DVDUnit>> stretches;
    for (uint32_t sector = 0; qint64(sector + 1) * kDvdPackBytes <= vob.size(); ++sector) {
        DVDUnit unit;
        if (!dvdUnitOfPack(packAt(vob, sector), sector, &unit))
            continue;
        if (stretches.empty() || dvdClockStartsAgain(stretches.back().back().end, unit.start, kPalPictureTicks))
            stretches.emplace_back();
        stretches.back().push_back(unit);
    }
    return stretches;
}

// Moves the packets' time stamps and the units' times of packs from..until (not included) by
// ticks, as the disc's set moves a programme's clock to start it again.
void moveClock(QByteArray &vob, uint32_t from, uint32_t until, int64_t ticks)
{
    for (uint32_t sector = from; sector < until; ++sector) {
        unsigned char *pack = packAt(vob, sector);
        placeDvdPackTimes(pack, ticks, 0, (int64_t(1) << 33) - 1);
        DVDUnit unit;
        for (int at = kUnitTimesAt; dvdUnitOfPack(pack, sector, &unit) && at <= kUnitTimesAt + 8; at += 4) {
            const uint32_t time = uint32_t(pack[at]) << 24 | uint32_t(pack[at + 1]) << 16 | uint32_t(pack[at + 2]) << 8 | pack[at + 3];
            const uint32_t moved = time ? uint32_t(int64_t(time) + ticks) : 0;
            for (int b = 0; b < 4; ++b)
                pack[at + b] = static_cast<unsigned char>(moved >> (24 - 8 * b));
        }
    }
}

} // namespace

// A cell whose chain of units breaks (a damaged navigation pack) is read on past the break by one
// rule, whether the title's opening walks the cell or its copy finds its restarts as it reads: the
// unit after a restart is the next one that can be read, so a restart whose next unit lost its
// navigation pack is a restart, and the walk sees every unit after a break, not the cell's last
// alone. A copy of the LPCM disc, whose two titles play one file: the fifth unit of each title's
// first programme lost its navigation pack; the second programme's clock starts again once more
// at its fourth unit (2.18 s of its own clock, moved back to 0.54), and the unit after that one lost
// its navigation pack. Title 2 states 1.4 s, which its first and last units bear out, so that its
// opening walks nothing and its copy finds both restarts; title 1 (6 s stated) is walked when it
// opens. Both last their 6 s of pictures, and the walk of every unit that the title's facts make
// finds the same three stretches in each. The walk once took the cell's last unit for the unit
// after a break (title 1 came to 1.4 s), and the copy took a restart whose next unit it could not
// read for damage (title 2 came to 4.4 s).
TEST(DvdTitleSpanBrokenChain, TheOpeningsWalkAndTheCopyFindTheSameRestarts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString disc = testsupport::copyFixture(QStringLiteral("restarts/lpcm"), dir.path());
    ASSERT_FALSE(disc.isEmpty());
    QFile file(disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray vob = file.readAll();
    const std::vector<std::vector<DVDUnit>> stretches = stretchesOf(vob);
    // Each title's two programmes, of six units each.
    ASSERT_EQ(stretches.size(), 4u);
    for (std::size_t stretch = 0; stretch < stretches.size(); ++stretch) {
        const std::vector<DVDUnit> &units = stretches[stretch];
        ASSERT_EQ(units.size(), 6u);
        if (stretch % 2 == 1) {
            const uint32_t until = stretch + 1 < stretches.size() ? stretches[stretch + 1].front().sector : uint32_t(vob.size() / kDvdPackBytes);
            moveClock(vob, units[3].sector, until, int64_t(units.front().start) - int64_t(units[3].start));
        }
        packAt(vob, units[4].sector)[kUnitSubstreamAt] = 0xFF;
    }
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(vob), vob.size());
    file.close();
    ASSERT_TRUE(testsupport::editTitleSetInfo(disc, [](QByteArray &ifo) {
        // Title 2's program chain (from the sector the word at 0xCC gives) and its cell (from the
        // offset at 0xE8) state 1.4 s at 4: BCD, the frame byte with the rate (25 a second).
        const qint64 chains = qint64(testsupport::ifoWord32(ifo, 0xCC)) * kDvdPackBytes;
        const qint64 chain = chains + testsupport::ifoWord32(ifo, chains + 8 + 8 + 4);
        const qint64 cell = chain + testsupport::ifoWord16(ifo, chain + 0xE8);
        for (const qint64 at : {chain + 4, cell + 4})
            ifo.replace(at, 4, QByteArray::fromHex("00000150"));
    }));

    for (const int titleNumber : {1, 2}) {
        SCOPED_TRACE("title " + std::to_string(titleNumber));
        DvdTitleSpan title;
        std::string why;
        ASSERT_TRUE(title.open(disc.toStdString(), titleNumber, {}, &why)) << why;
        const Copied copied = copyOf(title, title.startTime(), 0);
        EXPECT_TRUE(copied.end.toTitleEnd);
        EXPECT_EQ(title.restartsFound(), titleNumber == 1 ? 0 : 2);
        EXPECT_NEAR(title.seconds(), 6.0, 0.001);
        EXPECT_NEAR(copied.picturesEnd, title.timeOfSecond(6.0), 0.001);
        // The walk of every unit, as the title's facts read the cell, finds the same stretches
        // (their units' times count the sound that runs on 30 ms past the first programme).
        const cell_playback_t &cell = title.chain().pgc->cell_playback[0];
        dvd_file_t *vobs = DVDOpenFile(title.disc(), title.chain().titleSet, DVD_READ_TITLE_VOBS);
        ASSERT_TRUE(vobs);
        DVDClockRuns runs;
        ASSERT_TRUE(dvdCellClockRuns(vobs, cell.first_sector, cell.last_vobu_start_sector, dvdTimeSeconds(cell.playback_time),
                                     DVDWalkEvery, kPalPictureTicks, &runs));
        DVDCloseFile(vobs);
        double walked = 0;
        for (int r = 0; r < runs.count; ++r)
            walked += (double(runs.runs[r].end) - double(runs.runs[r].start)) / kDvdTicksPerSecond;
        EXPECT_EQ(runs.count, 3);
        dvdClockRunsFree(&runs);
        EXPECT_NEAR(walked, 6.0, 0.05);
    }
}

namespace {

// A reading of one cell (the LPCM disc's title 2) as one run from the cell's first unit to its last,
// walked or not, as a reading that found no restart in it holds it (a drive's opening does not
// walk it). Its own copy of the cell and run.
struct OneRunReading
{
    OneRunReading(const DVDTitleReading &read, bool walked)
        : run(read.cells[0].runs[0])
        , cell(read.cells[0])
        , reading(read)
    {
        const DVDReadingRun &last = read.cells[0].runs[read.cells[0].runCount - 1];
        run.lastUnitSector = last.lastUnitSector;
        run.end = last.end;
        run.walked = walked ? 1 : 0;
        cell.runs = &run;
        cell.runCount = 1;
        reading.cells = &cell;
        reading.cellCount = 1;
    }
    DVDReadingRun run;
    DVDReadingCell cell;
    DVDTitleReading reading;
};

} // namespace

// A title opens from the reading it is given and reads of the disc only what that left unread: the
// LPCM disc's title 2 (two programmes of 3 s in one cell, the clock starting again at 3 s, records
// stating 3 s). Opened from a reading that walked its cell and found one run, the title is that run,
// and its copy seeks no restart; opened from one that did not walk it (as a drive's opening reads
// it), its copy finds the restart and gives the reading back with the cell's two runs on the disc's
// own times, each read whole, as a walk of every unit finds them, and the title 6 s long.
TEST(DvdTitleSpanFromAReading, ReadsOnlyWhatTheReadingLeftAndGivesBackWhatItFound)
{
    const std::string device = testsupport::fixturePath(QStringLiteral("restarts/lpcm")).toStdString();
    std::string why;
    DvdTitleSpan walkedEvery;
    DvdTitleSpan::Reading every;
    every.fileWalk = DVDWalkEvery;
    ASSERT_TRUE(walkedEvery.open(device, 2, {}, &why, every)) << why;
    DVDTitleReading walk = walkedEvery.reading();
    ASSERT_EQ(walk.cellCount, 1);
    ASSERT_EQ(walk.cells[0].runCount, 2);
    EXPECT_NEAR(walk.seconds, 6.0, 0.05);

    for (const bool walked : {true, false}) {
        SCOPED_TRACE(walked ? "walked" : "not walked");
        const OneRunReading given(walk, walked);
        DvdTitleSpan title;
        DvdTitleSpan::Reading from;
        from.given = &given.reading;
        ASSERT_TRUE(title.open(device, 2, {}, &why, from)) << why;
        const Copied copied = copyOf(title, title.startTime(), 0);
        EXPECT_TRUE(copied.end.toTitleEnd);
        EXPECT_EQ(title.restartsFound(), walked ? 0 : 1);
        EXPECT_NEAR(title.seconds(), walked ? 3.0 : 6.0, 0.05);
        DVDTitleReading found = title.reading();
        ASSERT_EQ(found.cellCount, 1);
        if (walked) {
            EXPECT_EQ(found.cells[0].runCount, 1);
        } else {
            ASSERT_EQ(found.cells[0].runCount, 2);
            for (int r = 0; r < 2; ++r) {
                const DVDReadingRun &run = found.cells[0].runs[r], &walkedRun = walk.cells[0].runs[r];
                EXPECT_EQ(run.firstSector, walkedRun.firstSector) << r;
                EXPECT_EQ(run.lastUnitSector, walkedRun.lastUnitSector) << r;
                EXPECT_EQ(run.start, walkedRun.start) << r;
                EXPECT_EQ(run.end, walkedRun.end) << r;
                EXPECT_TRUE(run.walked) << r;
            }
            EXPECT_NEAR(found.seconds, 6.0, 0.05);
        }
        dvdTitleReadingFree(&found);
    }
    dvdTitleReadingFree(&walk);
}
