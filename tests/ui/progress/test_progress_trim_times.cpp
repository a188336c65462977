// What the progress sheet shows of a trimmed item: the trim's own whole seconds as its start, end
// and duration (the seconds the title's row and the editor show and the engine is asked to cut),
// for every whole start and end of every length, stored as the trim fields store them; and read
// from the sheet as the user sees it, in English and Japanese, for PAL and NTSC titles.
#include "ui/progress/NXProgressController.h"
#include "ui/progress/NXProgressItemTimes.h"
#include "progress_sheet_support.h"

#include "ui/ui_test_support.h"

#include "convert/driver/PassExpectation.h"
#include "core/util/DNTimeText.h"
#include "dvd/DNDVDNode.h"
#include "dvd/file/DNFileNode.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace progresstest;

struct Trim
{
    double length;
    int start;
    int end;
};

std::ostream &operator<<(std::ostream &out, const Trim &trim)
{
    return out << trim.start << "-" << trim.end << " s of " << trim.length << " s";
}

// What the sheet must show of a trim.
::testing::AssertionResult showsTheTrim(const NXProgressItemTimes &times, const Trim &trim)
{
    const QString start = DNTimeStringFromSeconds(trim.start), end = DNTimeStringFromSeconds(trim.end),
                  duration = DNTimeStringFromSeconds(trim.end - trim.start);
    if (times.startTime == start && times.endTime == end && times.duration == duration)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << trim << " shows " << times.startTime.value_or(QString()).toStdString()
                                         << " to " << times.endTime.value_or(QString()).toStdString() << ", "
                                         << times.duration.value_or(QString()).toStdString() << " long";
}

// Every pair of points of a short item, every point of a long one as its start and as its end.
std::vector<Trim> everyTrim(const std::vector<double> &shortLengths, const std::vector<double> &longLengths)
{
    std::vector<Trim> trims;
    for (double length : shortLengths)
        for (int start = 0; start < int(length); ++start)
            for (int end = start + 1; end <= int(length); ++end)
                trims.push_back({length, start, end});
    for (double length : longLengths)
        for (int point = 0; point < int(length); ++point) {
            trims.push_back({length, point, int(length)});
            trims.push_back({length, 0, point + 1});
        }
    return trims;
}

// The trims stored through the editor, as the user sets them; the sheet's times and the length
// the conversion is expected to give.
TEST(ProgressTrimTimes, EveryWholeStartAndEndOfEveryLengthShowsItsOwnSeconds)
{
    std::vector<double> shortTitles;
    for (int length = 1; length <= 40; ++length)
        shortTitles.push_back(length);
    int misses = 0;
    const auto check = [&](const NXBasicMediaNode *node, const NXBasicMediaNode *item, const Trim &trim) {
        const ::testing::AssertionResult shown = showsTheTrim(NXProgressTimesForNode(node), trim);
        const double expected = expectedOutputSeconds(item, 0);
        if ((!shown || expected != trim.end - trim.start) && ++misses <= 5)
            ADD_FAILURE() << shown.message() << "; the conversion is expected to last " << expected << " s";
    };

    auto disc = makeDisc({1});
    const DNDVDTitlePtr title = disc->titleAt(0);
    disc->setEnableTrimming(true);
    for (const Trim &trim : everyTrim(shortTitles, {599, 600, 601, 3599, 3600, 7200, 10800})) {
        title->setLength(int(trim.length));
        disc->setTrimStartTime(quint32(trim.start));
        disc->setTrimEndTime(quint32(trim.end));
        check(title.get(), disc.get(), trim);
    }

    // A file's length is its video track's, rarely whole.
    for (const Trim &trim : everyTrim({20.48, 39.96}, {600.04, 3599.5})) {
        auto file = makeFile(QStringLiteral("/media/clip.mp4"), float(trim.length));
        file->setEnableTrimming(true);
        file->setTrimStartTime(quint32(trim.start));
        file->setTrimEndTime(quint32(trim.end));
        check(file.get(), file.get(), trim);
    }
    EXPECT_EQ(misses, 0);
}

struct Look
{
    const char *name;
    const char *language; // "" for English
    float fps;            // the disc's standard: PAL or NTSC
};

class ProgressSheetTrims : public ::testing::TestWithParam<Look>
{
};

// Titles of a disc, each trimmed as the trim fields store it, converted one after the other: as
// each comes, the sheet shows its trim.
TEST_P(ProgressSheetTrims, ShowTheTrimsOwnWholeSeconds)
{
    const Look &look = GetParam();
    const uitest::InterfaceLanguage language(look.language);
    const Trim trims[] = {{20, 9, 20},  {20, 7, 20},     {20, 13, 20},      {20, 14, 20},          {20, 18, 20},
                          {20, 19, 20}, {20, 0, 7},      {20, 0, 13},       {20, 0, 19},           {20, 7, 13},
                          {600, 60, 360}, {3600, 1234, 2345}, {7200, 4321, 7199}, {36000, 17999, 36000}};
    QList<int> lengths;
    for (const Trim &trim : trims)
        lengths << int(trim.length);
    SheetOnWindow on;
    auto disc = makeDisc(lengths);
    for (int i = 0; i < lengths.size(); ++i) {
        const DNDVDTitlePtr title = disc->titleAt(i);
        title->setFps(look.fps);
        title->setFrames(float(trims[i].length) * look.fps);
        const auto setting = title->setting();
        setting->setTrimEnable(true);
        setting->setTrimStartPercent(float(trims[i].start) / float(trims[i].length));
        setting->setTrimEndPercent(float(trims[i].end) / float(trims[i].length));
        on.batch.items.append(title);
    }
    on.sheet.showWithInWindow(&on.window, on.batch.converter(), on.batch.updater(), on.batch.interrupter(), false,
                              &on.window);
    for (int i = 0; i < lengths.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(trims[i]));
        // The item's names and times come with its turn, before any poll.
        ASSERT_TRUE(uitest::waitFor([&] {
            return on.sheet.currentTitle()->text() == QStringLiteral("MOVIE(%1)").arg(i + 1) && on.batch.started > i;
        }));
        EXPECT_EQ(on.sheet.startTimeLabel()->text(), DNTimeStringFromSeconds(trims[i].start));
        EXPECT_EQ(on.sheet.endTimeLabel()->text(), DNTimeStringFromSeconds(trims[i].end));
        EXPECT_EQ(on.sheet.medioDuration()->text(), DNTimeStringFromSeconds(trims[i].end - trims[i].start));
        if (i == 0) {
            uitest::serve(50);
            uitest::savePicture(on.sheet.progressPanel(), QStringLiteral("ui_progress_trim_times"),
                                QStringLiteral("trim_9_20_%1").arg(QLatin1String(look.name)));
        }
        on.batch.release();
    }
    ASSERT_TRUE(uitest::waitFor([&] { return !on.after.ended.isEmpty(); }));
}

INSTANTIATE_TEST_SUITE_P(Looks, ProgressSheetTrims,
                         ::testing::Values(Look{"EnglishPAL", "", 25.0f}, Look{"EnglishNTSC", "", 29.97f},
                                           Look{"JapanesePAL", "ja", 25.0f}, Look{"JapaneseNTSC", "ja", 29.97f}),
                         [](const ::testing::TestParamInfo<Look> &info) { return std::string(info.param.name); });

} // namespace
