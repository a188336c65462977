// The profile chooser over the shipped catalogue: what it opens on, browsing major and secondary
// categories with the mouse, Done, Cancel, Apply to all and the cards' quality sliders.
#include "ui/profiles/NXProfileChooserController.h"

#include "profile_ui_support.h"
#include "profiles/NXProfileValue.h"
#include "ui/profiles/DNProfileApplyToAll.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using profileui::shippedProfile;

// Clicks through the profile chooser as a user would and checks its lists, cards, footer text and
// buttons against the shipped profiles. Each chooser test has a catalogue over a settings file of
// its own and opens the chooser for discs (kind 1) or video files (kind 2). From there it picks a
// major category, a secondary one where there is a second level, and a card. Going into or out of
// a second level slides the left side, so a test waits for the slide to end before it goes on. The
// chosen profile comes back through the recording delegate, a done action or a notification.
struct RecordingDelegate : NXProfileDelegate
{
    QList<std::shared_ptr<DNProfile>> chosen;
    void medioProfileDidChooseAndExit(const std::shared_ptr<DNProfile> &profile) override { chosen << profile; }
};

class ProfileChooser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(900, 700);
        window.show();
        // The catalogue and the delegate are set before any opening, since the chooser fills its
        // lists from the one and reports to the other.
        chooser.setProfileManager(env.manager.get());
        chooser.setDelegate(&delegate);
    }

    // Opens the chooser in a fixed order: the kind first, so that the right catalogue is shown,
    // then the panel, then the default selection. It returns once nothing moves any more, so a
    // test may click straight away.
    void open(int kind = 1)
    {
        chooser.setProfileType(kind);
        chooser.showProfileChooseListAtWindow(&window);
        chooser.resetDefault();
        settle();
    }

    // Waits for the slides (a quarter second) to end.
    void settle()
    {
        QTRY_VERIFY(chooser.isPushedEnd() && !chooser.navigationBar()->isAnimating());
        // leftContainerX() is where the container is meant to end up and x() is where it is now;
        // the slide is over when the two agree.
        QTRY_COMPARE(chooser.leftContainerView()->x(), chooser.leftContainerX());
    }

    // Group headers are rows without an item, so the item is tested before its ID is asked for.
    // The result is a row of the whole list, headers counted, or -1 if the ID is not there.
    int rowOf(NXCategoryTableController *list, const QString &id)
    {
        for (int row = 0; row < list->rows().size(); ++row) {
            if (list->rows().at(row).item && list->rows().at(row).item->ID() == id)
                return row;
        }
        return -1;
    }

    // The row is scrolled into view and pending events are handled first, because visualRect()
    // depends on the scroll position. The click goes to the viewport, which is the widget that
    // receives a table's mouse events and whose coordinates visualRect() uses.
    void clickRow(NXCategoryTableController *list, int row)
    {
        QTableView *table = list->tableView();
        table->scrollTo(list->index(row, 0));
        QCoreApplication::processEvents();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(list->index(row, 0)).center());
    }

    // The index must be that of an existing card, as at() does not allow any other; callers check
    // the number of cards beforehand.
    void clickCard(int index)
    {
        NXDetailProfileScrollView *cards = chooser.detaileProfileTableController()->tableView();
        cards->scroll2Index(index);
        QCoreApplication::processEvents();
        QTest::mouseClick(cards->dataCells().at(index), Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Reads the labels of the cells and not the data behind them, so the tests compare what is on
    // the screen. With no category chosen the list is empty.
    QStringList cardTitles() const
    {
        QStringList titles;
        for (NXProfilePreviewCell *cell : chooser.detaileProfileTableController()->tableView()->dataCells())
            titles << cell->profileTitle()->text();
        return titles;
    }

    // Declared first because its constructor makes the application, which must exist before any
    // widget does. Being destroyed last, it also keeps the catalogue alive for as long as the
    // chooser.
    profileui::Environment env;
    QWidget window;
    NXProfileChooserController chooser;
    RecordingDelegate delegate;
};

TEST_F(ProfileChooser, OpensOnTheRecentProfilesOrElseTheSecondCategory)
{
    open(1);
    // No recent profile yet: row 2, the first category after the recent list.
    EXPECT_EQ(chooser.majorTableController()->selectedRow(), 2);
    EXPECT_EQ(chooser.detailNavigationBar()->currentTitle(), QStringLiteral("Popular Profiles"));
    // value(0) gives an empty string when there are no cards, so the check fails with a readable
    // message where at(0) would stop the program.
    EXPECT_EQ(cardTitles().value(0), QStringLiteral("Main Title Backup (MPEG-2)"));
    EXPECT_EQ(chooser.detaileProfileTableController()->tableView()->selectedCellIndex(), 0);
    EXPECT_TRUE(chooser.doneButton()->isEnabled());
    EXPECT_EQ(chooser.footbarMessage()->text(), QStringLiteral("Main Title Backup (MPEG-2) Profile Selected"));
    ASSERT_TRUE(chooser.choosePanel()->grab().save(
        profileui::outputDir(QStringLiteral("ui_profiles_profile_chooser")) + QStringLiteral("/chooser_opened.png")));
    chooser.cancelClick();

    // Added in this order, the profiles are expected back newest first: the iPhone 5 card, then
    // the iPad 3 card. The last argument files them under kind 1 only.
    env.manager->addRecentUseProfile(shippedProfile(1, QStringLiteral("iPad3_H264")).get(), 1);
    env.manager->addRecentUseProfile(shippedProfile(1, QStringLiteral("iPhone5_H264")).get(), 1);
    open(1);
    EXPECT_EQ(chooser.majorTableController()->selectedRow(), DNMajorTableViewController::kRecentRow);
    EXPECT_EQ(chooser.detailNavigationBar()->currentTitle(), QStringLiteral("Recently Used Profile"));
    EXPECT_EQ(cardTitles(), (QStringList {shippedProfile(1, QStringLiteral("iPhone5_H264"))->title(),
                                          shippedProfile(1, QStringLiteral("iPad3_H264"))->title()}));
    EXPECT_EQ(chooser.detaileProfileTableController()->tableView()->selectedCellIndex(), 0);

    // Video files have a catalogue of their own, with an empty recent list.
    chooser.cancelClick();
    open(2);
    // Kind 2 falls back to row 2 although kind 1 now has two recent profiles: the recent lists are
    // kept apart.
    EXPECT_EQ(chooser.majorTableController()->selectedRow(), 2);
    EXPECT_EQ(chooser.majorTableController()->rows().at(0).header, QStringLiteral("Frequently Used Profile"));
    EXPECT_FALSE(cardTitles().isEmpty());
    // Every group header stands over at least one category: the file catalogue has no backups.
    const auto &rows = chooser.majorTableController()->rows();
    // A row without an item is a header, and the row after it must exist and have an item. That
    // catches a header followed directly by another as well as one left at the end of the list.
    for (int i = 0; i < rows.size(); ++i)
        if (!rows.at(i).item) {
            EXPECT_TRUE(i + 1 < rows.size() && rows.at(i + 1).item) << rows.at(i).header.toStdString();
        }
    for (const auto &row : rows)
        EXPECT_NE(row.header, QStringLiteral("DVD Backup Profile"));
}

TEST_F(ProfileChooser, BrowsingThreeLevelsAndDoneHandsOverTheChosenProfile)
{
    open(1);
    QVariant actionArgument;
    // The profile is handed over in two ways, to the delegate and as the first argument of this
    // action; the test compares both with the title of the clicked card.
    chooser.setDoneAction(NXAction::actionWithTarget(&window, [&](const QVariant &a, const QVariant &) { actionArgument = a; }));

    clickRow(chooser.majorTableController(), rowOf(chooser.majorTableController(), QStringLiteral("Apple")));
    settle();
    // Apple has a second level, so the whole left side has moved one slide distance to the left.
    // Until a card is chosen there are no cards and Done stays disabled.
    EXPECT_EQ(chooser.leftContainerX(), -NXProfileChooserController::kSlideDistance);
    EXPECT_EQ(chooser.navigationBar()->currentTitle(), QStringLiteral("Apple"));
    EXPECT_EQ(chooser.secondaryTableController()->rows().size(), 5);
    EXPECT_TRUE(cardTitles().isEmpty());
    EXPECT_FALSE(chooser.doneButton()->isEnabled());
    EXPECT_EQ(chooser.footbarMessage()->text(), QStringLiteral("Apple Category, please choose the output profile"));

    // Choosing within the second level fills the cards without another slide, so there is no wait
    // here.
    clickRow(chooser.secondaryTableController(), rowOf(chooser.secondaryTableController(), QStringLiteral("Apple_iPhone")));
    EXPECT_EQ(chooser.detailNavigationBar()->currentTitle(), QStringLiteral("iPhone"));
    ASSERT_GE(cardTitles().size(), 3);
    clickCard(2);
    EXPECT_EQ(chooser.detaileProfileTableController()->tableView()->selectedCellIndex(), 2);
    // Taken before Done is clicked, as everything after it is compared with this title.
    const QString chosenTitle = cardTitles().at(2);
    EXPECT_EQ(chooser.footbarMessage()->text(), chosenTitle + QStringLiteral(" Profile Selected"));
    EXPECT_TRUE(chooser.doneButton()->isEnabled());

    const QString png = profileui::outputDir(QStringLiteral("ui_profiles_profile_chooser")) + QStringLiteral("/chooser_apple_iphone.png");
    ASSERT_TRUE(chooser.choosePanel()->grab().save(png));

    QTest::mouseClick(chooser.doneButton(), Qt::LeftButton);
    ASSERT_EQ(delegate.chosen.size(), 1);
    ASSERT_TRUE(delegate.chosen.first());
    EXPECT_EQ(delegate.chosen.first()->title(), chosenTitle);
    ASSERT_TRUE(actionArgument.canConvert<std::shared_ptr<DNProfile>>());
    EXPECT_EQ(actionArgument.value<std::shared_ptr<DNProfile>>()->title(), chosenTitle);
    EXPECT_FALSE(chooser.choosePanel()->isVisible());
    // The log sits in this test's own folder. The line it must hold is the footer's text, title
    // and all, behind a fixed prefix.
    EXPECT_TRUE(env.log().contains(QStringLiteral("-->profile:") + chosenTitle + QStringLiteral(" Profile Selected")));
}

TEST_F(ProfileChooser, BackButtonAndCancelReturnToTheMajorList)
{
    open(1);
    clickRow(chooser.majorTableController(), rowOf(chooser.majorTableController(), QStringLiteral("Samsung")));
    settle();
    clickRow(chooser.secondaryTableController(), 0);
    ASSERT_FALSE(cardTitles().isEmpty());

    QPushButton *back = chooser.navigationBar()->button();
    // The pointer is tested first, so a missing button fails the check and is never asked whether
    // it is visible.
    ASSERT_TRUE(back && back->isVisible());
    QTest::mouseClick(back, Qt::LeftButton);
    settle();
    EXPECT_EQ(chooser.leftContainerX(), 0);
    EXPECT_TRUE(chooser.secondaryTableController()->rows().isEmpty());
    EXPECT_TRUE(cardTitles().isEmpty());
    // -1 means that no row is selected: going back does not leave Samsung marked in the major
    // list.
    EXPECT_EQ(chooser.majorTableController()->selectedRow(), -1);
    EXPECT_EQ(chooser.navigationBar()->currentTitle(), QStringLiteral("Output Profile Category"));

    // Cancel in the middle of a category: the next opening starts on the major list again.
    clickRow(chooser.majorTableController(), rowOf(chooser.majorTableController(), QStringLiteral("HTC")));
    settle();
    ASSERT_EQ(chooser.leftContainerX(), -NXProfileChooserController::kSlideDistance);
    // Cancel is clicked while the second level is showing, so the opening below has to undo the
    // slide, the title and the selection by itself.
    QTest::mouseClick(chooser.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(chooser.choosePanel()->isVisible());
    EXPECT_TRUE(delegate.chosen.isEmpty());
    open(1);
    EXPECT_EQ(chooser.leftContainerX(), 0);
    EXPECT_EQ(chooser.navigationBar()->currentTitle(), QStringLiteral("Output Profile Category"));
    EXPECT_EQ(chooser.majorTableController()->selectedRow(), 2);
}

// A selection made while the left side is still moving must be dropped. Otherwise the cards of one
// category could stand beside the second level of another.
TEST_F(ProfileChooser, SelectionsDuringASlideAreIgnored)
{
    open(1);
    clickRow(chooser.majorTableController(), rowOf(chooser.majorTableController(), QStringLiteral("Apple")));
    // No settle() before this line on purpose: the test needs the slide to be still running when
    // it selects the next row.
    ASSERT_FALSE(chooser.isPushedEnd());
    chooser.majorTableController()->selectRow(rowOf(chooser.majorTableController(), QStringLiteral("Backup")));
    settle();
    // Five rows are Apple's second level and Backup would have brought four cards, so these two
    // checks show that the second selection left no trace.
    EXPECT_EQ(chooser.secondaryTableController()->rows().size(), 5);
    EXPECT_TRUE(cardTitles().isEmpty());
}

TEST_F(ProfileChooser, ApplyToAllPostsTheSelectedProfileOnly)
{
    QList<std::shared_ptr<DNProfile>> posted;
    int posts = 0;
    // The notification centre is shared and the observer refers to two local variables, so it has
    // to be removed before the test returns.
    const auto id = DNNotificationCenter::defaultCenter().addObserver(
        kDNNotificationApplytoAllProfileSetting, [&](const DNNotification &n) {
            ++posts;
            posted << DNProfileFromNotification(n);
        });
    open(1);
    // Apply to all is shown and hidden together with Cancel, so this makes sure there is a button
    // to click.
    chooser.setCancelButtonHidden(false);
    clickRow(chooser.majorTableController(), rowOf(chooser.majorTableController(), QStringLiteral("Apple")));
    settle();
    QTest::mouseClick(chooser.apply2AllButton(), Qt::LeftButton);
    // A category alone is not enough: with no card selected, the click posts nothing.
    EXPECT_EQ(posts, 0);

    clickRow(chooser.majorTableController(), rowOf(chooser.majorTableController(), QStringLiteral("Backup")));
    QTest::mouseClick(chooser.navigationBar()->button(), Qt::LeftButton);
    settle();
    // The back button has brought the major list into place again. Backup has no second level, so
    // its cards come up at once with the first one already selected.
    clickRow(chooser.majorTableController(), rowOf(chooser.majorTableController(), QStringLiteral("Backup")));
    ASSERT_EQ(chooser.detaileProfileTableController()->tableView()->selectedCellIndex(), 0);
    QTest::mouseClick(chooser.apply2AllButton(), Qt::LeftButton);
    // Stops the test if nothing was posted, because first() must not be called on an empty list.
    ASSERT_EQ(posts, 1);
    ASSERT_TRUE(posted.first());
    EXPECT_EQ(posted.first()->GlobalID(), 1000001);
    // Unlike Done, applying to all leaves the panel open.
    EXPECT_TRUE(chooser.choosePanel()->isVisible());
    DNNotificationCenter::defaultCenter().removeObserver(id);
}

TEST_F(ProfileChooser, QualitySliderSetsThePhaseAndBitrateOfItsProfile)
{
    open(1); // the popular list: card 3 is an H.264 tablet profile with phases 4000/6000/8000
    DNProfilePreviewTableViewController *list = chooser.detaileProfileTableController();
    ASSERT_GE(list->dataSource().size(), 4);
    // A shared pointer to the very profile behind the card, so a change made by the slider can be
    // read from it directly.
    const auto profile = list->dataSource().at(3);
    ASSERT_TRUE(profile->videoQuality() && profile->videoQuality()->videoBitratePhases().size() == 3);
    // Phases count from 0, so 1 is the middle one: 6000 of 4000/6000/8000.
    ASSERT_EQ(profile->qualityPhase(), 1);

    QSlider *slider = list->tableView()->dataCells().at(3)->levelSlider();
    ASSERT_TRUE(slider);
    // Moves the slider the way a key or a click on it does, signals included. The minimum is phase
    // 0, which must bring the bitrate down from 6000 to 4000.
    slider->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(profile->qualityPhase(), 0);
    EXPECT_EQ(profile->videoQuality()->currentValue(), profile->videoQuality()->videoBitratePhases().at(0));
    // Only that profile changed.
    EXPECT_EQ(list->dataSource().at(2)->qualityPhase(), 1);

    // The backup cards have no slider and audio cards no slider either.
    EXPECT_EQ(list->tableView()->dataCells().at(0)->levelSlider(), nullptr);
}

TEST_F(ProfileChooser, AClickBelowTheLastCardChangesNothing)
{
    open(1);
    clickRow(chooser.majorTableController(), rowOf(chooser.majorTableController(), QStringLiteral("Backup")));
    NXDetailProfileScrollView *cards = chooser.detaileProfileTableController()->tableView();
    ASSERT_EQ(cards->dataCells().size(), 4);
    clickCard(1);
    ASSERT_EQ(cards->selectedCellIndex(), 1);
    // Four cards end at 4 * kHeight, so this point is 30 below the last one. The click goes to the
    // widget that holds the cards, since no card is there to take it.
    QTest::mouseClick(cards->widget(), Qt::LeftButton, {}, QPoint(20, 4 * NXProfilePreviewCell::kHeight + 30));
    EXPECT_EQ(cards->selectedCellIndex(), 1);
    EXPECT_TRUE(cards->dataCells().at(1)->isSelected());
}

// Cancel and Apply to all go away together, which leaves Done as the last button on the right, 20
// from the panel's edge. When they return, Done moves left by the width of Apply to all.
TEST_F(ProfileChooser, HidingCancelMovesDoneToTheRightEdge)
{
    open(1);
    const int width = chooser.choosePanel()->width();
    chooser.setCancelButtonHidden(true);
    EXPECT_FALSE(chooser.cancelButton()->isVisible());
    EXPECT_FALSE(chooser.apply2AllButton()->isVisible());
    EXPECT_EQ(chooser.doneButton()->x(), width - chooser.doneButton()->width() - 20);
    chooser.setCancelButtonHidden(false);
    EXPECT_TRUE(chooser.apply2AllButton()->isVisible());
    EXPECT_EQ(chooser.doneButton()->x(),
              width - chooser.doneButton()->width() - chooser.apply2AllButton()->width() - 20);
    // right() is x + width - 1, so buttons that touch still pass and those that overlap by more
    // than a pixel do not.
    EXPECT_LE(chooser.cancelButton()->geometry().right(), chooser.doneButton()->x());
}

// The interface in Japanese before the chooser is made.
struct InJapanese
{
    uitest::InterfaceLanguage language{"ja"};
};

// The order of the bases matters: they are built from left to right, so the language is set before
// the fixture makes the chooser, and it is given back only after the chooser is gone.
class ProfileChooserInJapanese : public InJapanese, public ProfileChooser
{
};

// A card's summary shows each value of the profile's lists as the user reads it elsewhere: the
// disc's own audio ("keep origin") in the interface's language, codec names as they are.
TEST_F(ProfileChooserInJapanese, CardSummariesShowTheValuesInTheInterfaceLanguage)
{
    open(1);
    clickRow(chooser.majorTableController(), rowOf(chooser.majorTableController(), QStringLiteral("Gen_PC")));
    settle();
    const auto &profiles = chooser.detaileProfileTableController()->dataSource();
    // PC AVI with the disc's own audio, or MP3.
    constexpr int kAVICopyAudio = 21001002;
    // The card is looked up by its profile's number, which does not change with the interface
    // language. If it is not found, the index stays -1 and the check below ends the test before it
    // is used.
    int card = -1;
    for (int i = 0; i < profiles.size(); ++i)
        if (profiles.at(i)->GlobalID() == kAVICopyAudio)
            card = i;
    ASSERT_GE(card, 0);
    NXDetailProfileScrollView *cards = chooser.detaileProfileTableController()->tableView();
    // Cards and profiles share their indexes, so the place found among the profiles is also the
    // card's. This makes sure that a card has been made for it.
    ASSERT_LT(card, cards->dataCells().size());
    cards->scroll2Index(card);
    EXPECT_EQ(cards->dataCells().at(card)->otherInfo()->text(),
              QStringLiteral("コーデック：XVID/DIVX+元のまま/MP3、解像度：1280x720"));
    ASSERT_TRUE(chooser.choosePanel()->grab().save(profileui::outputDir(QStringLiteral("ui_profiles_profile_chooser"))
                                                   + QStringLiteral("/chooser_pc_summary_ja.png")));
}

} // namespace

// The recommended mark and every other text of a card stay readable on a selected card's blue.
TEST(ProfileCards, TextsStayReadableSelectedOrNot)
{
    // The application has to exist before the card, which is a widget with no parent and therefore
    // a window of its own.
    profileui::app();
    NXProfilePreviewCell card(nullptr);
    card.setProfileTitle(QStringLiteral("iPad 2 H.264"));
    card.setDescribe(QStringLiteral("H.264 video with AAC audio in MP4, 1024x768"));
    card.setBottomOtherInfomationText(QStringLiteral("1024x768, 1800 kbps"));
    card.setRecommend(true);
    card.show();
    for (bool selected : {false, true}) {
        card.setSelected(selected);
        // Taken again in each pass, after the selection has changed, so the contrast is measured
        // on the card as it is drawn in that state.
        const QImage picture = card.grab().toImage();
        // Goes through the labels the card has instead of naming them, so a label added later is
        // checked as well. Hidden and empty ones are passed over, as they draw nothing that could
        // be measured.
        for (QLabel *label : card.findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            EXPECT_GE(uitest::inkContrast(picture, label->geometry()), 3.0)
                << label->text().toStdString() << (selected ? " on a selected card" : "");
        }
        uitest::savePicture(&card, QStringLiteral("profiles"), selected ? QStringLiteral("card_selected")
                                                                        : QStringLiteral("card"));
    }
}
