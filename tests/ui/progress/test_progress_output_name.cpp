// The progress sheet's title and output names: one too long for the sheet is cut in its middle
// with an ellipsis, its end in view, and shown whole in its tooltip, the sheet keeping its width; a
// line break in it shows as a mark on the name's one line; in English and in Japanese.
#include "ui/progress/NXProgressController.h"

#include "ui/ui_test_support.h"

#include "core/util/DNSystemActions.h"
#include "dvd/file/DNFileNode.h"
#include "ui/controls/DNPlainText.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class OutputName : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        uitest::app();
        // The batch below ends at once: what it would open afterwards is only noted.
        DNSetOpenHandler([](const QString &) { return true; });
        DNSetPowerRequestHandler([](DNPowerRequest) { return true; });
    }
    void TearDown() override
    {
        DNSetOpenHandler({});
        DNSetPowerRequestHandler({});
    }

    uitest::InterfaceLanguage language_{GetParam()};
};

TEST_P(OutputName, NamesAreCutInTheMiddleAndShowTheirLineBreaksAsMarks)
{
    // Longer than a wide screen: the sheet keeps its width whatever the names.
    const QString name = QStringLiteral("two\nlines: 夏休みの思い出, a family holiday on the northern island, "
                                        "day one to day seven, with the long drive home through the mountains "
                                        "and the ferry across the strait at dawn, recorded by grandfather on "
                                        "his old camera in the summer of that year, uncut and unabridged");
    ASSERT_GE(name.size(), 246);
    const QString source = name + QStringLiteral(".mov");
    const QString output = name + QStringLiteral(".mp4");
    auto file = std::make_shared<DNFileNode>();
    file->setPath(QStringLiteral("/media/") + source);
    file->videoTracks().append(std::make_shared<DNTVideo>());
    file->videoTracks().first()->duration = 60;
    file->setOutputName(QStringLiteral("/out/") + output);

    NXProgressController sheet;
    QObject target;
    // The batch runs until the sheet has been looked at.
    std::atomic<bool> looked{false};
    sheet.showWithInWindow(
        nullptr,
        [&looked](QObject *) {
            while (!looked)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        },
        [](QObject *) -> std::optional<QVariantMap> {
            return QVariantMap{{QStringLiteral("EncodeCategory"), 2}, {QStringLiteral("current_percent"), 10}};
        },
        [](QObject *) {}, false, &target);
    const int width = sheet.progressPanel()->width();
    sheet.setConvertingNode(file);
    // Its engine runs: the output is named.
    sheet.converterStateDidChanged(NXProgressController::kEncodeStateStarted);
    if (sheet.updateTimer())
        sheet.updateTimer()->stop();
    sheet.updateInfomation();
    // The sheet lays itself out anew for the names.
    uitest::serve(100);

    struct Case
    {
        const char *what;
        const QLabel *label;
        QString whole;
        const char *ending;
    };
    const Case cases[] = {
        {"title", sheet.currentTitle(), source, "unabridged.mov"},
        {"output", sheet.currentTargetName(), output, "unabridged.mp4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QLabel *label = c.label;
        EXPECT_TRUE(label->text().startsWith(QStringLiteral("two⏎lines"))) << label->text().toStdString();
        EXPECT_TRUE(label->text().contains(QStringLiteral("…")));
        EXPECT_TRUE(label->text().endsWith(QLatin1String(c.ending)));
        EXPECT_TRUE(uitest::showsWholeOrCut(label->text(), DNDisplayName(c.whole))) << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_EQ(label->toolTip(), DNDisplayName(c.whole));
    }
    EXPECT_EQ(sheet.progressPanel()->width(), width) << "the names do not widen the sheet";
    EXPECT_LE(sheet.progressPanel()->width(), 700);
    uitest::savePicture(sheet.progressPanel(), QStringLiteral("ui_progress_output_name"),
                        QStringLiteral("long_name_%1").arg(QString::fromLatin1(*GetParam() ? GetParam() : "en")));
    looked = true;
    uitest::waitFor([&] { return !sheet.isRunning(); });
}

INSTANTIATE_TEST_SUITE_P(Languages, OutputName, ::testing::Values("", "ja"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(*info.param ? info.param : "en");
                         });

} // namespace
