// The editor opened from the main window on a title whose three cells (6, 7 and 7 s) each start
// their clock again, on the folder and on the image, with the real player: the clock under the
// previews and the slider show the time in the title from 0, a click on the slider plays from
// that second of the title, and from there the clock runs on across both joins to the title's
// end without going back at a cell; the player's log holds no damaged pictures. And a title whose
// records state less than it holds (its clock starts again inside a cell they do not tell): the
// editor shows the whole title's length.
#include "video_editor_support.h"

#include "../../builders/mencoder/DVDBuilderTestSupport.h"

#include "core/log/DNLogger.h"
#include "dvd/DNDVDNode.h"
#include "player/HVPlayerProcess.h"
#include "ui/editor/player/NXViewRenderControl.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <string>
#include <vector>

using namespace editortest;

namespace {

constexpr double kTitleSeconds = 20;
// Where the click on the slider plays from: in the first cell, before both joins.
constexpr double kSeekSeconds = 5;
// Time for a busy machine to start the player, and to play the title's 15 s from the click on.
constexpr int kStartTimeoutMs = 90000;
constexpr int kRunTimeoutMs = 120000;

// What the window shows, read as a user reads it.
struct Shown
{
    int clock = -1;       // the clock under the previews, in whole seconds
    double slider = 0;    // the play position on the slider, in percent of the title
};

Shown shownOn(const DNVideoEditorController &editor)
{
    const QTime time = QTime::fromString(editor.editPlayTime()->text(), QStringLiteral("hh:mm:ss"));
    return {time.isValid() ? time.msecsSinceStartOfDay() / 1000 : -1, editor.editDurationSlider()->value()};
}

// The clock and the slider, sampled as they change.
struct ClockWatch
{
    explicit ClockWatch(const DNVideoEditorController &editor)
    {
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [this, &editor] { shown.push_back(shownOn(editor)); });
        timer.start();
    }

    // The samples from from on, up to the first that reaches until: where the clock went back,
    // empty when it never did.
    std::string wentBack(std::size_t from, int until) const
    {
        int reached = -1;
        for (std::size_t i = from; i < shown.size() && reached < until; ++i) {
            if (shown[i].clock < reached)
                return std::to_string(shown[i].clock) + " s after " + std::to_string(reached) + " s";
            reached = shown[i].clock;
        }
        return {};
    }

    // Waits until the clock reaches until, or goes back (then fails at once rather than wait).
    bool waitUntilClock(std::size_t from, int until, int timeoutMs)
    {
        return waitFor([&] {
            return !wentBack(from, until).empty()
                || (shown.size() > from && shown.back().clock >= until);
        }, timeoutMs) && wentBack(from, until).empty();
    }

    QTimer timer;
    std::vector<Shown> shown;
};

// The slider clicked where the title's second seconds lies, as a user clicks its track.
void clickSliderAt(NXSegmentSlider *slider, double seconds)
{
    const QRectF track = slider->progressRect();
    const double x = track.x() + seconds / kTitleSeconds * track.width();
    // The track's coordinates count from the slider's bottom.
    const int y = slider->height() - int(track.y() + track.height() / 2);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(int(std::lround(x)), y));
}

QString logText()
{
    QFile file(DNLogger::shareRoughLog().roughLogFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The editor opened from the main window on a title of dvd, the only one selected, as a user opens
// it: its row clicked, then Edit; null when no editor shows.
DNVideoEditorController *editTitle(Batch &batch, const DNDVDNodePtr &dvd, const DNDVDTitlePtr &title)
{
    for (const DNDVDTitlePtr &each : dvd->titles())
        each->setIsSelected(each == title);
    batch.controller.actionForDVDScaner(dvd);
    clickRow(batch.controller, title);
    QTest::mouseClick(batch.controller.editButton, Qt::LeftButton);
    return shownEditor(batch.controller);
}

class EditorTitleClock : public ::testing::TestWithParam<const char *>
{
};

} // namespace

TEST_P(EditorTitleClock, TheClockShowsTheTimeInTheTitleAcrossEveryCellToItsEnd)
{
    const QString disc = QString::fromLatin1(GetParam());
    QTemporaryDir logs;
    DNLogger::shareRoughLog().redirect(logs.path());
    Batch batch;
    const DNDVDNodePtr dvd = dvdbuildertest::loadDisc(disc, QStringLiteral("MacGen_MP4_H264.plist"));
    ASSERT_TRUE(dvd);
    ASSERT_EQ(dvd->titles().size(), 1);
    const DNDVDTitlePtr title = dvd->titleAt(0);
    ASSERT_NEAR(title->length(), kTitleSeconds, 0.5);
    DNVideoEditorController *editor = editTitle(batch, dvd, title);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(playing(*editor));
    ClockWatch watch(*editor);

    // From 0, on the title's own clock.
    ASSERT_TRUE(watch.waitUntilClock(0, 2, kStartTimeoutMs))
        << "clock " << editor->editPlayTime()->text().toStdString() << ", " << watch.wentBack(0, 2);
    EXPECT_LE(watch.shown.front().clock, 1);
    const HVPlayerProcess *player = editor->renderControl()->playerProcess();
    ASSERT_TRUE(player);
    const qint64 pid = player->processId();

    // A click on the slider: the clock shows that second of the title and runs on from it across
    // the joins at 6 and 13 s to the title's end, the slider with it.
    clickSliderAt(editor->editDurationSlider(), kSeekSeconds);
    const std::size_t clicked = watch.shown.size();
    ASSERT_TRUE(waitFor([&] {
        const int clock = watch.shown.back().clock;
        return clock >= kSeekSeconds - 1 && clock <= kSeekSeconds + 2;
    }, kStartTimeoutMs)) << "clock " << editor->editPlayTime()->text().toStdString() << " after the click";
    ASSERT_TRUE(watch.waitUntilClock(clicked, int(kTitleSeconds) - 1, kRunTimeoutMs))
        << "clock " << editor->editPlayTime()->text().toStdString() << ", went back: "
        << watch.wentBack(clicked, int(kTitleSeconds) - 1);
    EXPECT_GE(watch.shown.back().slider, 90.0);
    EXPECT_LE(watch.shown.back().slider, 101.0);
    saveEditorPicture(*editor, QStringLiteral("title_clock_") + QString(disc).replace(QLatin1Char('/'), QLatin1Char('_'))
                                   .replace(QLatin1Char('.'), QLatin1Char('_')));
    ASSERT_TRUE(editor->renderControl()->playerProcess());
    EXPECT_EQ(editor->renderControl()->playerProcess()->processId(), pid) << "the player was started again";

    const QString log = logText();
    EXPECT_FALSE(log.contains(QStringLiteral("damaged"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("end mismatch"))) << log.toStdString();
    EXPECT_TRUE(pressDone(*editor));
}

INSTANTIATE_TEST_SUITE_P(FolderAndImage, EditorTitleClock, ::testing::Values("cells/pal", "cells/pal.iso"));

// The LPCM disc of "restarts", title 2: two programmes of 3 s in one cell whose records state 3 s,
// which its cell's first and last units bear out. The item has the title's 6 s from its loading
// (the walk of every unit finds them), and the editor gives them: the length under the trim, and
// the clock and slider running past 3 s on that length.
TEST(EditorTitleClockOfUntoldRestart, ShowsTheWholeTitlesLength)
{
    constexpr double kWholeSeconds = 6;
    constexpr int kPastTheRecords = 4;
    QTemporaryDir logs;
    DNLogger::shareRoughLog().redirect(logs.path());
    Batch batch;
    const DNDVDNodePtr dvd = dvdbuildertest::loadDisc(QStringLiteral("restarts/lpcm"), QStringLiteral("MacGen_MP4_H264.plist"));
    ASSERT_TRUE(dvd);
    ASSERT_EQ(dvd->titles().size(), 2);
    const DNDVDTitlePtr title = dvd->titleAt(1);
    ASSERT_EQ(title->length(), 6);   // as its data hold it, not as the records state it
    DNVideoEditorController *editor = editTitle(batch, dvd, title);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(playing(*editor));
    ClockWatch watch(*editor);

    ASSERT_TRUE(watch.waitUntilClock(0, kPastTheRecords, kStartTimeoutMs))
        << "clock " << editor->editPlayTime()->text().toStdString() << ", " << watch.wentBack(0, kPastTheRecords);
    EXPECT_EQ(editor->gernalTimeTrimDuration()->text().toStdString(), "00:00:06");
    shelltest::saveWindowPicture(editor->gernalTimeTrimDuration()->window(), QStringLiteral("ui_editor"),
                                 QStringLiteral("editor_untold_restart"));
    // The slider at the clock's second of the whole title (the clock shows whole seconds; a sample
    // may lag it by its interval).
    const Shown shown = watch.shown.back();
    EXPECT_GE(shown.slider, (shown.clock - 0.5) / kWholeSeconds * 100);
    EXPECT_LE(shown.slider, (shown.clock + 1.5) / kWholeSeconds * 100);
    EXPECT_TRUE(pressDone(*editor));
}
