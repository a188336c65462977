// A stop asked as the batch moves on to an item (after the batch loop last looked at its stop
// flag, before the driver has marked the item running) ends that item before it does anything,
// and no item after it starts: on every road a batch item takes (a file, a DVD title, a backup of
// titles, an image of the whole disc, a slideshow's movie). The batch is held at that moment by
// the driver's test hook while the user closes the progress sheet, which is Stop at every stage.
#include "convert_run_support.h"

#include "../../slideshow/slideshow_fixture.h"
#include "../slideshow/slideshow_editor_support.h"

#include <QDialog>

#include <condition_variable>
#include <mutex>

namespace {

using namespace convertruntest;

// Holds the first conversion of the batch just before the driver marks it running, until
// released; counts the conversions the batch began.
class HeldStart
{
public:
    HeldStart()
    {
        DNVideoConverterSetBeforeStartHook([this] {
            std::unique_lock lock(mutex_);
            if (++starts_ > 1)
                return;
            reached_ = true;
            changed_.wait(lock, [this] { return released_; });
        });
    }
    ~HeldStart()
    {
        release();
        DNVideoConverterSetBeforeStartHook({});
    }
    bool reached()
    {
        std::lock_guard lock(mutex_);
        return reached_;
    }
    int starts()
    {
        std::lock_guard lock(mutex_);
        return starts_;
    }
    void release()
    {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reached_ = false;
    bool released_ = false;
    int starts_ = 0;
};

struct Road
{
    const char *name;
    // Puts two items of the road in the batch's list (one where the road makes one of a disc).
    void (*add)(Batch &batch);
};

const Road kRoads[] = {
    {"Files",
     [](Batch &batch) {
         ASSERT_TRUE(batch.addFile("fileroad/h264_aac.mp4", "Video_MP4_H264.plist"));
         ASSERT_TRUE(batch.addFile("fileroad/fps50.mp4", "Video_MP4_H264.plist"));
     }},
    {"DVDTitles", [](Batch &batch) { ASSERT_TRUE(batch.addDisc("MacGen_MP4_H264.plist", {0, 2}, 2.0)); }},
    {"TitleBackups", [](Batch &batch) { ASSERT_TRUE(batch.addDisc("DVDBackupMKV.plist", {0, 2}, 0)); }},
    {"WholeDiscImage", [](Batch &batch) { ASSERT_TRUE(batch.addDisc("DVDBackupISO.plist", {1}, 0)); }},
    {"Slideshow",
     [](Batch &batch) {
         const DNGraphicsNodePtr node = slideshowui::dropPhotoFolder(batch.controller, slideshowfixture::photosFolder());
         ASSERT_TRUE(node);
         node->setting()->setInterval(1.0f);
     }},
};

class ConvertStopBetweenItems : public ::testing::TestWithParam<Road>
{
};

TEST_P(ConvertStopBetweenItems, EndsTheItemAboutToStartAndTheBatch)
{
    Batch batch;
    GetParam().add(batch);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    HeldStart held;

    ASSERT_TRUE(batch.run([&] {
        NXProgressController *sheet = batch.controller.progressController;
        ASSERT_TRUE(QTest::qWaitFor([&] { return held.reached(); }, kRunTimeoutMs));
        // The sheet shows the item handed over and waiting; Stop cannot be pressed yet, and
        // closing the sheet is Stop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->currentConvertCount() == 1; }, 30000));
        EXPECT_FALSE(sheet->progressPanel()->close());
        EXPECT_EQ(sheet->stateRemainAboveProgress()->text(), NXProgressController::tr("Stopping..."));
        held.release();
    }));

    NXProgressController *sheet = batch.controller.progressController;
    EXPECT_EQ(held.starts(), 1) << "an item started after the stop";
    EXPECT_FALSE(sheet->startConvertFailed());
    const QStringList left =
        QDir(batch.out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(left, QStringList()) << "the stopped item wrote nothing";
    EXPECT_FALSE(batch.controller.isStopRequested());
    EXPECT_FALSE(batch.controller.isConverting());
}

INSTANTIATE_TEST_SUITE_P(Roads, ConvertStopBetweenItems, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road> &info) { return std::string(info.param.name); });

// Outside a batch a stop while nothing runs is dropped: the next batch converts its items.
TEST(ConvertStopBetweenItems, AStopWithNoBatchLeavesTheNextBatchAlone)
{
    Batch batch;
    const DNFileNodePtr file = batch.addFile("fileroad/h264_aac.mp4", "Video_MP4_H264.plist");
    ASSERT_TRUE(file);
    DNVideoConverterStop();
    ASSERT_TRUE(batch.run());
    EXPECT_FALSE(batch.controller.progressController->startConvertFailed());
    EXPECT_TRUE(QFileInfo(file->outputName()).isFile()) << file->outputName().toStdString();
}

} // namespace
