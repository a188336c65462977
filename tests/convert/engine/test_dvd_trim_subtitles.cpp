// A trimmed DVD title shows in each picture the subtitle the whole title shows at the same moment
// of the title: a subtitle chosen in the editor that is already on screen when the trim starts is
// drawn from the trim's first picture on, and a title that turns its subtitle on by itself shows it
// in a trim as it does whole, on the roads that decode the title (ffmpeg drawing the sub-picture
// onto the title's pictures it hands mencoder), from a folder and from an image. The whole title,
// and a trim, show each line from the picture it comes up on to the last one before it goes.

#include "SubtitleBand.h"
#include "TitleRun.h"

#include <QTemporaryDir>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace dvdbuildertest;
using namespace enginerunstest;

namespace {

constexpr int kWhole = -1;
constexpr int kDiscsOwn = -1;
// A band with more white pixels than this shows a subtitle's letters (the test picture's own
// bottom band has next to none).
constexpr int kLitPixels = 100;
// Samples lie this far inside the trim's end, off the last picture a trim may round away.
constexpr double kEndSlack = 0.25;
// A PAL picture.
constexpr double kPicture = 0.04;

struct Trim
{
    int start;
    int end;
};

struct Shown
{
    double from;
    double until;
};

struct SubtitleRow
{
    const char *disc;      // below the fixtures folder
    int title;             // 1 on
    const char *profile;
    int subtitle;          // the track chosen in the editor, kDiscsOwn: none
    std::vector<Trim> trims;
    // Where the disc shows the subtitle, seconds of the title to its tick (spumux ends a line a few
    // milliseconds after the second it was given).
    std::vector<Shown> shown;
};

std::ostream &operator<<(std::ostream &out, const SubtitleRow &row)
{
    return out << row.disc << " title " << row.title << " " << row.profile;
}

// subtitles: title 1 (12 s) shows "Across" 2-9 s on its track 0; title 2 (10 s) turns its track
// on by itself, "Hallo Welt" 1-4 s and "Zweite Zeile" 6-9 s. Trims that start while a line is on
// screen (3-10 and 3-7 of title 1, 2-5 and 7-10 of title 2), the line going within the trim, and
// one before it comes up (0-5).
const SubtitleRow kRows[] = {
    {"subtitles/pal", 1, "PCGen_AVI_MP3_Audio.plist", 0, {{3, 10}}, {{2, 8.997}}},
    {"subtitles/pal.iso", 1, "iPhone5_H264.plist", 0, {{3, 7}}, {{2, 8.997}}},
    {"subtitles/pal.iso", 2, "PCGen_AVI_MP3_Audio.plist", kDiscsOwn, {{0, 5}, {2, 5}, {7, 10}}, {{1, 4.003}, {6, 9.003}}},
    {"subtitles/pal", 2, "iPhone5_H264.plist", kDiscsOwn, {{0, 5}, {2, 5}, {7, 10}}, {{1, 4.003}, {6, 9.003}}},
};

bool shownAt(const std::vector<Shown> &lines, double seconds)
{
    for (const Shown &s : lines)
        if (seconds >= s.from && seconds < s.until)
            return true;
    return false;
}

// The moments of the title sampled in a trim: its first picture, then every half second from a
// quarter on (a quarter of a second from every line's coming and going, all at whole seconds).
std::vector<double> samplesOf(const Trim &trim)
{
    std::vector<double> samples{double(trim.start)};
    for (double t = trim.start + 0.25; t < trim.end - kEndSlack + 1e-6; t += 0.5)
        samples.push_back(t);
    return samples;
}

class DVDTrimSubtitles : public ::testing::TestWithParam<SubtitleRow>
{
};

} // namespace

TEST_P(DVDTrimSubtitles, ATrimShowsTheSubtitleTheWholeTitleShowsAtTheSameMoment)
{
    const SubtitleRow &row = GetParam();
    DNDVDNodePtr node = loadDisc(QString::fromLatin1(row.disc), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    const int index = row.title - 1;
    QTemporaryDir whole;
    runTitle(node, index, kWhole, 0, whole.path(), row.subtitle);
    if (HasFatalFailure())
        return;
    const QString wholeTitle = node->titleAt(index)->outputName();

    // Each line from the picture it comes up on to the last picture before it goes: the pictures
    // around the whole seconds it was given, the disc's (the title's times) and those of a trim
    // from start, where they lie in it. '#' where a picture shows letters, '.' where it does not.
    const auto edgesOf = [&row](const QString &path, double start, double end, bool fromDisc) {
        std::string edges;
        for (const Shown &line : row.shown) {
            const double from = std::round(line.from), until = std::round(line.until);
            for (const double at : {from - kPicture, from, until - kPicture, until}) {
                if (at < start - 1e-6 || at > end - kEndSlack)
                    continue;
                const int picture = int(std::lround((at - start) / kPicture));
                edges += fromDisc ? (shownAt(row.shown, at) ? '#' : '.')
                                  : (whitePixels(bottomBandOfPicture(path, picture)) > kLitPixels ? '#' : '.');
            }
        }
        return edges;
    };
    const double titleEnd = node->titleAt(index)->length();
    EXPECT_EQ(edgesOf(wholeTitle, 0, titleEnd, false), edgesOf(QString(), 0, titleEnd, true))
        << "the pictures before, at, before the end of and at the end of each line";

    for (const Trim &trim : row.trims) {
        SCOPED_TRACE("trim " + std::to_string(trim.start) + "-" + std::to_string(trim.end));
        QTemporaryDir out;
        runTitle(node, index, trim.start, trim.end, out.path(), row.subtitle);
        if (HasFatalFailure())
            return;
        const QString trimmed = node->titleAt(index)->outputName();
        // At each moment sampled, '#' where a band shows letters, '.' where it does not.
        std::string disc, wholeShows, trimShows, counts;
        for (const double at : samplesOf(trim)) {
            const int wholeLetters = whitePixels(bottomBandAt(wholeTitle, at));
            const int trimLetters = whitePixels(bottomBandAt(trimmed, at - trim.start));
            disc += shownAt(row.shown, at) ? '#' : '.';
            wholeShows += wholeLetters > kLitPixels ? '#' : '.';
            trimShows += trimLetters > kLitPixels ? '#' : '.';
            counts += " " + QString::number(at, 'f', 2).toStdString() + ":" + std::to_string(wholeLetters) + "/"
                + std::to_string(trimLetters);
            // Drawn in the same colours as the whole title draws it.
            if (wholeLetters > kLitPixels && trimLetters > kLitPixels) {
                EXPECT_NEAR(trimLetters, wholeLetters, wholeLetters / 4) << "at " << at << " s of the title";
            }
        }
        // The whole title shows what the disc shows, and the trim what the whole title shows.
        EXPECT_EQ(wholeShows, disc) << "seconds of the title: white pixels whole/trim" << counts;
        EXPECT_EQ(trimShows, wholeShows) << "seconds of the title: white pixels whole/trim" << counts;
        // A line comes and goes on the same pictures as in the whole title.
        EXPECT_EQ(edgesOf(trimmed, trim.start, trim.end, false), edgesOf(QString(), trim.start, trim.end, true))
            << "the pictures around each line's start and end within the trim";
    }
}

const auto rowName = [](const auto &info) {
    const SubtitleRow &row = info.param;
    std::string name = std::string(row.disc) + "_" + std::to_string(row.title) + "_" + row.profile;
    name.erase(name.find(".plist"), 6);
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
};
INSTANTIATE_TEST_SUITE_P(Table, DVDTrimSubtitles, ::testing::ValuesIn(kRows), rowName);
