// The application's own controls: image buttons with hover and press actions, the held-down
// menu button, the stretched image views, the flat slider, the scroller, the picture progress
// bar, the switch, the coloured-title button and the busy indicator.
#include "ui/controls/DNButton.h"
#include "ui/controls/DNImageNamed.h"
#include "ui/controls/DNLinkButton.h"
#include "ui/controls/DNMenuButton.h"
#include "ui/controls/DNProgressIndicator.h"
#include "ui/controls/DNStretchImageView.h"
#include "ui/controls/NXButton.h"
#include "ui/controls/NXProgressBar.h"
#include "ui/controls/NXScroller.h"
#include "ui/controls/NXSlider.h"
#include "ui/controls/NXSwitch.h"
#include "ui/ui_test_support.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using uitest::app;

// The size matters only where a test checks layout. Each call makes a separate pixmap with its own
// cacheKey, which is how the tests below tell one picture from another.
QPixmap filled(QColor colour, QSize size = QSize(20, 20))
{
    // A new QPixmap holds undefined pixels, so the fill has to come before any use.
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// Sends the hover event straight to the widget, so the real pointer is not involved and the widget
// need not be shown. sendEvent returns after the handler has run, so the caller can check the
// result on the next line.
void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &event);
}

// The counterpart of enter(). A leave event carries no position, so a plain QEvent of that type is
// enough.
void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// Copies of a QPixmap share their cacheKey, so equal keys mean that the button hands back the very
// picture it was given, not just one that looks like it.
TEST(DNButton, HoverSwapsToTheHighlightImageOnlyWhenThereIsOne)
{
    app();
    const QPixmap normal = filled(Qt::red);
    const QPixmap highlight = filled(Qt::blue);
    DNButton plain;
    plain.setNormalImage(normal);
    // With no highlight image set, hovering must keep the normal picture and not fall back to an
    // empty one.
    enter(&plain);
    EXPECT_EQ(plain.currentImage().cacheKey(), normal.cacheKey());

    DNButton hover;
    hover.setNormalImage(normal);
    hover.setHighlightImage(highlight);
    enter(&hover);
    EXPECT_EQ(hover.currentImage().cacheKey(), highlight.cacheKey());
    leave(&hover);
    EXPECT_EQ(hover.currentImage().cacheKey(), normal.cacheKey());

    // A text button stays a text button under the pointer.
    DNButton text(QStringLiteral("Convert"));
    // This button has a highlight image but no normal one. Swapping to the highlight here would
    // turn a text button into a picture button, so currentImage() has to stay null.
    text.setHighlightImage(highlight);
    enter(&text);
    EXPECT_TRUE(text.currentImage().isNull());
}

TEST(DNButton, MouseDownActionComesAtThePressAndTheClickAtTheRelease)
{
    app();
    DNButton button(QStringLiteral("B"));
    button.resize(60, 24);
    QStringList events;
    // The action and the clicked signal write into one list, so the list records their order as
    // well as their number.
    button.setMouseDownAction([&](DNButton *sender) {
        EXPECT_EQ(sender, &button);
        events << QStringLiteral("down");
    });
    QObject::connect(&button, &QPushButton::clicked, [&] { events << QStringLiteral("click"); });
    // Press and release are sent separately so that the list can be checked between them: "down"
    // must already be there while "click" is not.
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(events, QStringList{QStringLiteral("down")});
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(events, (QStringList{QStringLiteral("down"), QStringLiteral("click")}));
}

// A long title under the picture takes two lines, split where the longer line is shortest; a
// title that fits, or has no blank to break at, keeps one line; the size hint holds every line.
TEST(DNButton, LongTitleUnderThePictureWrapsOntoTwoBalancedLines)
{
    app();
    const QFontMetrics metrics(QApplication::font());
    // Four equal words can break after the first, second or third blank. The outer breaks leave a
    // line of three words and the middle one leaves two lines of two, so the middle one is
    // expected. The last title is wider than the limit but has no blank, so it stays whole.
    const struct
    {
        const char *title;
        QStringList lines;
    } cases[] = {
        {"Add Video", {"Add Video"}},
        {"Screen Recorder", {"Screen", "Recorder"}},
        {"word word word word", {"word word", "word word"}},
        {"Bildschirmaufnahmeeinstellungen", {"Bildschirmaufnahmeeinstellungen"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        DNButton button(QString::fromUtf8(c.title));
        button.setNormalImage(filled(Qt::red, QSize(32, 30)));
        // The limit is measured in the application font instead of being a fixed number of pixels,
        // so the first title fits exactly whatever font the machine uses.
        button.setTitleWrapWidth(metrics.horizontalAdvance(QStringLiteral("Add Video")));
        EXPECT_EQ(button.titleLines(), c.lines);
        int widest = 0;
        for (const QString &line : c.lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        // The width is the larger of the picture's 32 and the widest line plus 8. The height is
        // the picture's 30, one font height for each line, and 2 more. For "Screen Recorder" that
        // makes 30 + 2 * height + 2.
        EXPECT_EQ(button.sizeHint(), QSize(qMax(32, widest + 8), 30 + int(c.lines.size()) * metrics.height() + 2));
    }
    // Without a wrap width nothing wraps.
    DNButton plain(QStringLiteral("Screen Recorder"));
    EXPECT_EQ(plain.titleLines(), QStringList{QStringLiteral("Screen Recorder")});
}

TEST(DNMenuButton, ShortClickActsAndHeldPressShowsTheMenuInstead)
{
    app();
    QWidget window;
    window.resize(200, 100);
    auto *button = new DNMenuButton(QStringLiteral("Load"), &window);
    button->setGeometry(10, 10, 80, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMenu menu;
    menu.addAction(QStringLiteral("DVD Disc"));
    int actions = 0;
    button->setAction([&](DNMenuButton *) { ++actions; });
    // Passing null afterwards does not clear the menu: popMenu() still returns the one set before.
    button->setMenu(&menu);
    button->setMenu(nullptr);
    EXPECT_EQ(button->popMenu(), &menu);

    // mouseClick sends the release right after the press, so the press is too short to bring up
    // the menu and only the action runs.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(button->isMenuDisplayed());

    QTest::mousePress(button, Qt::LeftButton);
    // The wait keeps the event loop running while the button is held, which is what lets the menu
    // appear. It returns as soon as the menu is visible; the 60000 ms are only an upper limit for
    // slow machines.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 60000));
    EXPECT_TRUE(button->isMenuDisplayed());
    QTest::mouseRelease(button, Qt::LeftButton);
    // The release that ends a held press must not run the action as well, so the count stays at
    // the 1 from the short click.
    EXPECT_EQ(actions, 1);
    menu.hide();
}

TEST(DNMenuButton, StartsWithAPlaceholderMenu)
{
    app();
    DNMenuButton button;
    // The menu is there straight after construction, before any setMenu(), so popMenu() can be
    // used without one having been set.
    ASSERT_TRUE(button.popMenu());
    EXPECT_EQ(button.popMenu()->title(), QStringLiteral("Menu"));
    QStringList titles;
    for (QAction *action : button.popMenu()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Menu 1"), QStringLiteral("Menu 2")}));
}

TEST(StretchImageViews, TileAndThreePartGeometry)
{
    QList<double> xs;
    // Tiles 30 wide start at 0, 30, 60 and 90. The fourth is needed although only 10 of the 100
    // are left, since three would cover just 90.
    for (const QRectF &r : DNStretchImageView::tileRects(100, QSizeF(30, 12)))
        xs << r.x();
    EXPECT_EQ(xs, (QList<double>{0, 30, 60, 90}));
    // A default QSizeF is invalid, with negative sides, so there is no width to step by and the
    // result must be an empty list.
    EXPECT_TRUE(DNStretchImageView::tileRects(100, QSizeF()).isEmpty());

    // The first size is the area to fill and the second is the picture's. The ends stay 60 wide in
    // source and target, so they are not distorted; only the middle stretches, from 200 - 120 = 80
    // to 300 - 120 = 180.
    const auto parts = DNMidStretchImageView::parts(QSizeF(300, 40), QSizeF(200, 40));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].source, QRectF(0, 0, 60, 40));
    EXPECT_EQ(parts[0].target, QRectF(0, 0, 60, 40));
    EXPECT_EQ(parts[1].source, QRectF(60, 0, 80, 40));
    EXPECT_EQ(parts[1].target, QRectF(60, 0, 180, 40));
    EXPECT_EQ(parts[2].source, QRectF(140, 0, 60, 40));
    EXPECT_EQ(parts[2].target, QRectF(240, 0, 60, 40));
}

// The fill is the value's share of the 200 pixel width, held between 10 and 190, where 10 is half
// the height of 20. So 3 would give 6 and is raised to 10, and 99 would give 198 and is lowered to
// 190.
TEST(NXSlider, FillKeepsHalfTheHeightFromEitherEnd)
{
    app();
    NXSlider slider(QRect(0, 0, 200, 20));
    const struct
    {
        double value;
        double fill;
    } cases[] = {{50, 100}, {0, 10}, {100, 190}, {3, 10}, {99, 190}};
    for (const auto &c : cases) {
        slider.setValue(c.value);
        EXPECT_DOUBLE_EQ(slider.fillWidth(), c.fill) << c.value;
    }
    // The fitted size is 100 by 15 although the slider was built as 200 by 20; the top left corner
    // stays where it was.
    slider.sizeToFit();
    EXPECT_EQ(slider.geometry(), QRect(0, 0, 100, 15));
}

TEST(NXSlider, DragReportsEveryTenthMoveAndReleaseGivesTheFinalValue)
{
    app();
    NXSlider slider(QRect(0, 0, 200, 20));
    slider.setValue(50);
    int reports = 0;
    slider.setAction([&](NXSlider *) { ++reports; });

    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_TRUE(slider.isTrackingMouse());
    // Of the 25 moves, the 10th and the 20th report, which makes 2. The last five add no report,
    // yet the value follows them: x = 125 of 200 is 62.5.
    for (int x = 1; x <= 25; ++x)
        QTest::mouseMove(&slider, QPoint(100 + x, 10));
    EXPECT_EQ(reports, 2);
    // The drag value is reported while tracking, and setting a value then does not show.
    EXPECT_DOUBLE_EQ(slider.doubleValue(), 62.5);
    // The release reports once whatever the move count is. Its position lies beyond the right
    // edge, 400 of 200, so the value is held at 100.
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(400, 10));
    EXPECT_EQ(reports, 3);
    EXPECT_FALSE(slider.isTrackingMouse());
    EXPECT_DOUBLE_EQ(slider.doubleValue(), 100.0);

    // The same at the other end: a release left of the slider gives 0 and not a negative value.
    // This is the fourth report.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(-30, 10));
    EXPECT_DOUBLE_EQ(slider.doubleValue(), 0.0);

    // Without the disabled state the release at 150 would give 75 and a fifth report, so both
    // numbers must stay as they were.
    slider.setEnabled(false);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_DOUBLE_EQ(slider.doubleValue(), 0.0);
    EXPECT_EQ(reports, 4);
}

TEST(NXScroller, DrawsNoKnobWhileTheContentFits)
{
    app();
    NXScroller scroller;
    scroller.resize(12, 200);
    // An empty range means that there is nothing to scroll, however large the page is.
    scroller.setRange(0, 0);
    scroller.setPageStep(200);
    EXPECT_FALSE(scroller.drawsKnob());
    // The range is the part of the content outside the page, so the knob's share is page / (range
    // + page) = 200 / (200 + 200) = 0.5.
    scroller.setRange(0, 200);
    EXPECT_TRUE(scroller.drawsKnob());
    EXPECT_DOUBLE_EQ(scroller.knobProportion(), 0.5);
    EXPECT_FALSE(scroller.knobRect().isEmpty());
}

TEST(NXProgressBar, FillAndLabelFollowTheValue)
{
    app();
    NXProgressBar bar;
    bar.resize(202, 16);
    // At 0.05 the fill is 10 of 200 pixels, less than the 30 the label takes up, and the label's
    // rectangle is null.
    bar.setDoubleValue(0.05);
    EXPECT_TRUE(bar.percentNoticeRect().isNull());
    bar.setDoubleValue(0.5);
    // The inner width is 200 of the bar's 202, so half is 100. The label is 30 wide and its right
    // edge is at 100, so it moves along with the fill.
    EXPECT_DOUBLE_EQ(bar.innerProgressRect().width(), 100.0);
    EXPECT_DOUBLE_EQ(bar.percentNoticeRect().left(), 70.0);
    EXPECT_DOUBLE_EQ(bar.percentNoticeRect().right(), 100.0);
    EXPECT_EQ(bar.percentText(), QStringLiteral(" 50%"));
    // Values above 1 are held at 1, so the fill cannot run past the inner width of 200.
    bar.setDoubleValue(1.7);
    EXPECT_DOUBLE_EQ(bar.doubleValue(), 1.0);
    EXPECT_DOUBLE_EQ(bar.innerProgressRect().width(), 200.0);
    bar.setIntValue(0);
    EXPECT_DOUBLE_EQ(bar.doubleValue(), 1.0);
}

TEST(NXSwitch, ImageSwitchIgnoresClicksUntilEnabled)
{
    app();
    // The last argument picks the kind: 0 gives the switch drawn with images, 1 the one with a
    // text field.
    NXSwitch image(QRect(0, 0, 52, 20), 0);
    int flips = 0;
    image.setAction([&](NXSwitch *) { ++flips; });
    EXPECT_FALSE(image.currentImage().isNull());
    const qint64 disabledPicture = image.currentImage().cacheKey();
    QTest::mouseClick(&image, Qt::LeftButton);
    EXPECT_FALSE(image.isOn());
    EXPECT_EQ(flips, 0);
    // setEnable() is the switch's own state and it starts off. Turning it on changes the picture
    // too, so the two states can be told apart.
    image.setEnable(true);
    EXPECT_NE(image.currentImage().cacheKey(), disabledPicture);
    QTest::mouseClick(&image, Qt::LeftButton);
    EXPECT_TRUE(image.isOn());
    EXPECT_EQ(flips, 1);

    NXSwitch text(QRect(0, 0, 60, 20), 1);
    ASSERT_TRUE(text.textField());
    EXPECT_EQ(text.textField()->text(), QStringLiteral("Off"));
    // Setting the state from code updates the label even before setEnable(true).
    text.setOn(true);
    EXPECT_EQ(text.textField()->text(), QStringLiteral("On"));
    text.setEnable(true);
    // The text switch was on before this click and is still on after it: clicking does not flip
    // this kind.
    QTest::mouseClick(&text, Qt::LeftButton);
    EXPECT_TRUE(text.isOn());
}

// A picture button that does nothing is drawn grey, its picture and its title alike, whether the
// title stands under the picture, in it, or over it in a colour of its own ("Download Now"): a
// coloured picture or word still looks like a control to press.
TEST(DNButton, DrawsGreyWhileDisabled)
{
    app();
    const QPixmap pill = DNImageNamed(QStringLiteral("yt_download_now_nor.png"));
    ASSERT_FALSE(pill.isNull());
    const struct
    {
        const char *name;
        // Each case holds a function that builds its button, since widgets cannot be copied and
        // every button should start out fresh inside the loop.
        std::function<std::unique_ptr<DNButton>()> make;
    } cases[] = {
        {"title under the picture", [] { return std::make_unique<DNButton>(QStringLiteral("Clear All")); }},
        {"title in the picture",
         [&pill] {
             auto button = std::make_unique<DNButton>(QStringLiteral("Set Tag"));
             // The title's rectangle spans the whole picture. It is given in device-independent
             // size so that it also fits on screens with a higher pixel ratio.
             button->setTitleInImage({QRectF(QPointF(0, 0), pill.deviceIndependentSize()), QColor(Qt::red), {}, {}});
             return button;
         }},
        {"coloured title over the picture",
         [] {
             auto button = std::make_unique<NXButton>(QStringLiteral("Download Now"));
             button->setColorCompanets(QStringLiteral("1.0x0.0x0.0x1.0"));
             // The colour string has to be set before this call, because this is where the title
             // takes on its colour.
             button->awakeFromNib();
             return std::unique_ptr<DNButton>(std::move(button));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<DNButton> button = c.make();
        button->setNormalImage(pill);
        // The size hint depends on the picture, so the resize must follow setNormalImage().
        button->resize(button->sizeHint());
        // This check gives the next one its meaning: had there been no coloured pixels while
        // enabled, finding none while disabled would prove nothing.
        EXPECT_GT(uitest::colouredPixels(button->grab().toImage()), 0) << "the picture is coloured while enabled";
        button->setEnabled(false);
        EXPECT_EQ(uitest::colouredPixels(button->grab().toImage()), 0);
        const QString name = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'));
        uitest::savePicture(button.get(), QStringLiteral("ui_controls"), QStringLiteral("disabled_") + name);
    }
}

TEST(NXButton, OnlyAFourPartColourTakesOverTheTitle)
{
    app();
    NXButton red(QStringLiteral("Convert"));
    red.setColorCompanets(QStringLiteral("1.0x0.0x0.0x1.0"));
    red.awakeFromNib();
    // The button's own text is emptied so that the title is not drawn twice; customTitle() carries
    // it from then on, and setTitle() changes it there.
    EXPECT_TRUE(red.text().isEmpty());
    EXPECT_EQ(red.customTitle(), QStringLiteral("Convert"));
    EXPECT_EQ(red.titleColor(), QColor(Qt::red));
    red.setTitle(QStringLiteral("Stop"));
    EXPECT_EQ(red.customTitle(), QStringLiteral("Stop"));

    NXButton three(QStringLiteral("Convert"));
    three.setColorCompanets(QStringLiteral("1.0x0.0x0.0"));
    three.awakeFromNib();
    // Three parts are not enough for a colour, so the plain text stays, but the title still counts
    // as prepared. That is why the valid colour set next has no effect: only the first
    // awakeFromNib() decides.
    EXPECT_TRUE(three.isTitlePrepared());
    EXPECT_EQ(three.text(), QStringLiteral("Convert"));
    three.setColorCompanets(QStringLiteral("1.0x0.0x0.0x1.0"));
    three.awakeFromNib();
    EXPECT_EQ(three.text(), QStringLiteral("Convert"));
}

TEST(DNProgressIndicator, FaintGroupRunsThroughElevenStartsAndStopResetsIt)
{
    app();
    // The arguments are the spoke and the spoke where the faint group starts. Opacity begins at
    // 0.3 and grows by 0.1 a spoke up to 0.7: spoke 7 is four after 3, so 0.3 + 0.4. Spokes
    // outside the group, such as 8 and 2, stay at 0.7.
    EXPECT_DOUBLE_EQ(DNProgressIndicator::spokeAlpha(3, 3), 0.3);
    EXPECT_DOUBLE_EQ(DNProgressIndicator::spokeAlpha(7, 3), 0.7);
    EXPECT_DOUBLE_EQ(DNProgressIndicator::spokeAlpha(8, 3), 0.7);
    EXPECT_DOUBLE_EQ(DNProgressIndicator::spokeAlpha(2, 3), 0.7);
    EXPECT_DOUBLE_EQ(DNProgressIndicator::spokeAlpha(11, 10), 0.4);

    DNProgressIndicator indicator;
    indicator.resize(32, 32);
    EXPECT_EQ(indicator.flag(), 3);
    // Each grab() paints the widget once, and each painting moves the group's start on by one. One
    // grab plus the ten in the loop make eleven, which leads back to 3.
    indicator.grab();
    EXPECT_EQ(indicator.flag(), 4);
    for (int frame = 1; frame < 11; ++frame)
        indicator.grab();
    EXPECT_EQ(indicator.flag(), 3);
    // Moves the start away from 3 first; otherwise the reset by stopAnimation() could not be seen.
    indicator.grab();
    indicator.stopAnimation();
    EXPECT_EQ(indicator.flag(), 3);
}

TEST(DNLinkButton, EveryTitleIsShownAsALink)
{
    app();
    DNLinkButton link(QStringLiteral("Check manually"));
    // The link look and the size must hold for a title set later, not just for the one given at
    // construction.
    link.setTitle(QStringLiteral("Download the update"));
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link.size(), link.sizeHint());
    EXPECT_GT(link.width(), QFontMetrics(link.font()).horizontalAdvance(QStringLiteral("Download")));
}

} // namespace
