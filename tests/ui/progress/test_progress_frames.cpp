// What each frame of the progress sheet shows, as the screen gets it: one item's count, names and
// figures together, never the next item's count beside the item before's names or percent, never
// a bar beside another percent; a slideshow after a slideshow shows nothing of the one before on
// its photo face.
#include "progress_sheet_support.h"
#include "sheet_frames.h"

#include "dvd/slideshow/DNGraphicsNode.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>


namespace {

using namespace progresstest;
using sheetframes::Frame;
using sheetframes::ShownFrames;

const QString kTest = QStringLiteral("ui_progress_frames");

QString savedPicture(const QImage &picture, const QString &name)
{
    const QString dir = testsupport::buildDir() + QStringLiteral("/test-output/") + kTest;
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    return path;
}

QString countText(int item, int of)
{
    return NXProgressController::tr("%1 / %2 Converting").arg(item).arg(of);
}

// Two titles: the first converts to 100 %, polled at 40 % and at its end; the second is handed
// over, waits for its engine, starts, and is polled at 30 %. Every frame shows one item.
TEST(ProgressFrames, EachFrameShowsOneItem)
{
    SheetOnWindow on;
    Batch &batch = on.batch;
    NXProgressController &sheet = on.sheet;
    qint64 clock = 4000000;
    sheet.setClock([&] { return clock; });
    auto disc = makeDisc({600, 300});
    batch.items = {disc->titleAt(0), disc->titleAt(1)};
    batch.holdStarts = true;
    sheet.showWithInWindow(&on.window, batch.converter(), batch.updater(), batch.interrupter(), false, &on.window);
    sheet.updateTimer()->stop();
    ShownFrames shown(sheet);
    shown.keep = [](const Frame &frame) { return frame.count == countText(2, 2); };

    batch.letStart();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    for (const int percent : {40, 100}) {
        clock += 30;
        batch.progress = progressInfo(percent, 25, percent * 6, percent * 150);
        sheet.updateInfomation();
        uitest::serve(20);
    }
    batch.release();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stateRemain()->text() == countText(2, 2); }));
    uitest::serve(20);
    batch.letStart();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    uitest::serve(20);
    clock += 30;
    batch.progress = progressInfo(30, 25, 90, 2250);
    sheet.updateInfomation();
    uitest::serve(20);
    ASSERT_FALSE(shown.kept.isNull()) << shown.all();
    savedPicture(shown.kept, QStringLiteral("second_item_first_frame"));
    batch.release();
    ASSERT_TRUE(uitest::waitFor([&] { return !sheet.isRunning(); }));

    SCOPED_TRACE(shown.all());
    bool secondSeen = false, ninetySeen = false;
    for (const Frame &frame : shown.frames) {
        SCOPED_TRACE(frame.text());
        if (frame.percent.isEmpty())
            continue; // the sheet not drawn yet
        // The bar and its percent are one figure.
        EXPECT_EQ(frame.percent, QStringLiteral("%1 % ").arg(frame.bar));
        for (int item : {1, 2}) {
            if (frame.count != countText(item, 2))
                continue;
            EXPECT_EQ(frame.title, QStringLiteral("MOVIE(%1)").arg(item));
            EXPECT_TRUE(frame.target == QStringLiteral("MOVIE_T%1.mp4").arg(item)
                        || frame.target == NXProgressController::tr("fetching..."));
            EXPECT_EQ(frame.duration, item == 1 ? QStringLiteral("00:10:00") : QStringLiteral("00:05:00"));
        }
        if (frame.count == countText(2, 2)) {
            secondSeen = true;
            // Until its own first figures: nothing done, nothing known.
            if (frame.bar != QStringLiteral("30")) {
                EXPECT_EQ(frame.percent, QStringLiteral("0 % "));
                EXPECT_EQ(frame.remaining, QStringLiteral("--:--:--"));
                EXPECT_EQ(frame.fps, QStringLiteral("--"));
            } else {
                ninetySeen = frame.converted == QStringLiteral("00:01:30");
            }
        }
    }
    EXPECT_TRUE(secondSeen);
    EXPECT_TRUE(ninetySeen);
}

// A batch of two slideshows: the first renders to its last frame and converts; when the second is
// handed over its photo face shows nothing of the first (no frames, no photo) from its first
// frame on.
TEST(ProgressFrames, ASlideshowAfterASlideshowShowsNothingOfIt)
{
    SheetOnWindow on;
    Batch &batch = on.batch;
    NXProgressController &sheet = on.sheet;
    const QString photos = testsupport::fixturePath(QStringLiteral("slideshow/photos"));
    auto first = DNGraphicsNode::graphicsNodeWithDir(photos);
    auto second = DNGraphicsNode::graphicsNodeWithDir(testsupport::fixturePath(QStringLiteral("photos/orientations")));
    ASSERT_TRUE(first && second);
    batch.items = {first, second};
    batch.holdStarts = true;
    sheet.showWithInWindow(&on.window, batch.converter(), batch.updater(), batch.interrupter(), true, &on.window);
    sheet.updateTimer()->stop();
    ShownFrames shown(sheet);
    // The photo face shows no count: the second is known by its name above the face.
    const auto ofTheSecond = [](const Frame &frame) { return frame.title == QStringLiteral("orientations"); };
    shown.keep = ofTheSecond;

    // The first slideshow's image engine at its last frame, with the photo it encoded last.
    batch.letStart();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    for (const int frame : {200, 375}) {
        batch.progress = QVariantMap{{QStringLiteral("EncodeCategory"), 0},
                                     {QStringLiteral("currentFrame"), frame},
                                     {QStringLiteral("totalFrames"), 375},
                                     {QStringLiteral("currentImage"), photos + QStringLiteral("/p0%1.jpg").arg(frame / 100)}};
        sheet.updateInfomation();
        uitest::serve(20);
    }
    ASSERT_EQ(sheet.encodeFrameLabel()->text(), NXProgressController::tr("%1 / %2 Frame Finished").arg(375).arg(375));
    batch.release();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stateRemain()->text() == countText(2, 2); }));
    uitest::serve(20);
    ASSERT_FALSE(shown.kept.isNull()) << shown.all();
    savedPicture(shown.kept, QStringLiteral("second_slideshow_first_frame"));
    // Its own first photo.
    batch.letStart();
    ASSERT_TRUE(uitest::waitFor([&] { return sheet.stopButton()->isEnabled(); }));
    batch.progress = QVariantMap{{QStringLiteral("EncodeCategory"), 0},
                                 {QStringLiteral("currentFrame"), 10},
                                 {QStringLiteral("totalFrames"), 250},
                                 {QStringLiteral("currentImage"), testsupport::fixturePath(QStringLiteral("photos/orientations/o1.jpg"))}};
    sheet.updateInfomation();
    uitest::serve(20);
    batch.release();
    ASSERT_TRUE(uitest::waitFor([&] { return !sheet.isRunning(); }));

    // Until its engine's first figures, nothing; then its own.
    SCOPED_TRACE(shown.all());
    const QString ownFirst = NXProgressController::tr("%1 / %2 Frame Finished").arg(10).arg(250);
    bool nothingSeen = false, ownSeen = false;
    for (const Frame &frame : shown.frames) {
        if (!ofTheSecond(frame) || !frame.photoFace)
            continue;
        SCOPED_TRACE(frame.text());
        if (frame.photoFrames == ownFirst) {
            ownSeen = true;
            EXPECT_EQ(frame.photoBar, QStringLiteral("4"));
            continue;
        }
        nothingSeen = true;
        EXPECT_FALSE(ownSeen) << "nothing shown after its own figures";
        EXPECT_EQ(frame.photoFrames,
                  NXProgressController::tr("%1 / %2 Frame Finished").arg(QStringLiteral("--"), QStringLiteral("--")));
        EXPECT_EQ(frame.photoBar, QStringLiteral("0"));
        EXPECT_EQ(frame.photo, QStringLiteral("no"));
    }
    EXPECT_TRUE(nothingSeen);
    EXPECT_TRUE(ownSeen);
}

} // namespace
