// What the rows show of their entries and what their pop-ups and fields change: the DVD source
// row's title lines, merge switch and output name; the title row's track pop-ups, time range and
// edit button; the file row's track labels.
#include "medialist_test_support.h"

#include "convert/registry/ArgvAssemblerRegistry.h"
#include "core/model/file/DNTAudio.h"
#include "core/platform/DNBundle.h"
#include "core/util/DNTimeText.h"
#include "core/model/file/DNTSubtitle.h"
#include "dvd/file/DNFileGroupNode.h"
#include "profiles/DNProfile.h"
#include "ui/controls/DNButton.h"
#include "ui/controls/DNCheckBox.h"
#include "ui/controls/DNImageNamed.h"
#include "ui/controls/NXSwitch.h"
#include "ui/medialist/DNCellWidgets.h"

#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTest>

using namespace medialisttest;

namespace {

// Builds a profile in memory from just the two values the rows react to in these tests, so a case
// can vary the output extension and the profile's ID without loading a profile file.
std::shared_ptr<DNProfile> profileWith(const char *suffix, int globalID)
{
    auto profile = std::make_shared<DNProfile>(QString());
    profile->setFileNameSuffix(QString::fromLatin1(suffix));
    profile->setGlobalID(globalID);
    return profile;
}

// Puts one disc into a fresh list and finds its rows again. The fixture is declared before the
// node, so the list exists when the constructor body runs and is destroyed after this host has
// released its own hold on the disc.
struct RowHost
{
    ListFixture f;
    DNDVDNodePtr dvd;
    // The argument is moved into the member first, so the body must add the member: the parameter
    // is empty by then.
    explicit RowHost(DNDVDNodePtr node) : dvd(std::move(node)) { f.table->addMovieNode(dvd); }
    // The disc is the first node added, so its row is at 0. The cast gives null if that row is of
    // another kind, and callers use the result directly.
    DNDVDRootCell *root() const { return qobject_cast<DNDVDRootCell *>(f.row(0)); }
    // The index is the title's place in the list, counted from 0, not its number on the disc.
    DNDVDTitleCell *title(int i) const { return qobject_cast<DNDVDTitleCell *>(f.row(0, i)); }
};

// The row and, beside it, the tooltip its Merge switch shows.
void saveMergeSwitchToolTip(RowHost &host, const QString &name)
{
    // The tooltip opens as a result of the pointer resting on the switch, so this has to come
    // before the search for its window.
    uitest::restPointerOn(host.root()->mergeSwitch());
    uitest::savePicture(&host.f.window, QStringLiteral("medialist"), name);
    // A tooltip is a top-level window of its own and does not appear in a picture of the list
    // window. Its class is private to Qt, which leaves the class name as the way to recognise it.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits("QTipLabel"))
            uitest::savePicture(window, QStringLiteral("medialist"), name + QStringLiteral("_tooltip"));
    }
    // Dismisses the tip so that it does not stay up into the next case.
    QToolTip::hideText();
}

// Stands in for a user's pick. Setting the index from code does not emit activated, so the signal
// is sent by hand afterwards, when the pop-up already shows the new entry. The position counts
// separators too; a tag must first be turned into a position.
void choose(DNPopUpButton *popUp, int position)
{
    popUp->setCurrentIndex(position);
    Q_EMIT popUp->activated(position);
}

TEST(DVDSourceRow, TitleLinesNameMainAndReadyTitles)
{
    // Lengths are in seconds. The main and selected lists hold places counted from 0, while the
    // expected lines count titles from 1: lengths 3 and 9 with no mark give "2" for the longest
    // title, and selected place 0 gives "1". The switch is on just in the case with two selected
    // titles, since one title or none leaves nothing to join.
    const struct
    {
        const char *what;
        QList<int> lengths;
        QList<int> mains;
        QList<int> selected;
        const char *mainLine;
        const char *readyLine;
        bool switchEnabled;
    } cases[] = {
        {"four main titles show three", {5, 5, 5, 5}, {0, 1, 2, 3}, {}, "Main title detected: 1,2,3",
         "Titles ready to rip: No Title", false},
        {"no marked title: the longest", {3, 9}, {}, {0}, "Main title detected: 2", "Titles ready to rip: 1", false},
        {"no title longer than 0 s", {0, 0}, {}, {0, 1}, "Main title detected: None", "Titles ready to rip: 1,2", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto dvd = makeDVD(c.lengths);
        // The marks are set before the row is made, so the checks below read what the row shows on
        // its first fill, without a refresh.
        for (int i : c.mains)
            dvd->titleAt(i)->setIsMainTitle(true);
        for (int i : c.selected)
            dvd->titleAt(i)->setIsSelected(true);
        RowHost host(dvd);
        EXPECT_EQ(host.root()->mainTitle()->text(), QString::fromLatin1(c.mainLine));
        EXPECT_EQ(host.root()->titlesSelected()->text(), QString::fromLatin1(c.readyLine));
        // The line has a tooltip exactly when some title is selected.
        EXPECT_EQ(host.root()->titlesSelected()->toolTip().isEmpty(), c.selected.isEmpty());
        EXPECT_EQ(host.root()->mergeSwitch()->enable(), c.switchEnabled);
        // No case gives the disc a profile, so the tooltip has to fall back to this wording.
        EXPECT_EQ(host.root()->profileName()->toolTip(), QStringLiteral("Target format: No Profile"));
    }
}

// The whole-disc backup (1000002) takes no title choice and joins nothing: the row shows neither
// the titles line nor the switch, and keeps the flag for another profile. The title stream dump,
// the Matroska backup and the audio-only profiles write each title on its own: their switch is
// off and says why to whoever points at it, in the interface's language. Every other form joins:
// AVI, MPEG program and transport streams too.
TEST(DVDSourceRow, MergeSwitchIsOffForProfilesThatCannotJoin)
{
    // These three texts are also the lookup keys for the translation below. They must match the
    // row's source strings character for character, or the lookup hands back the English text and
    // the Japanese pass fails.
    const char *audioOnly = "Audio-only profiles write each title to a file of its own: titles are not merged.";
    const char *titleStream = "The title stream backup copies each title to a file of its own: titles are not merged.";
    const char *matroska = "The Matroska backup copies each title to a file of its own: titles are not merged.";
    // The defaults describe a joining profile: shown, "mp4" and no reason. An entry with two
    // values therefore expects a visible, working switch. The whole-disc entry expects enabled but
    // not shown, because its controls are hidden while the merge flag is kept.
    const struct
    {
        int globalID;
        bool enabled;
        bool shown = true;
        const char *suffix = "mp4";
        const char *why = "";
    } cases[] = {{2000001, true},
                 {13000001, false, true, "mp3", audioOnly},
                 {1000003, false, true, "vob", titleStream},
                 {1000004, true},
                 {1000005, false, true, "mkv", matroska},
                 {1000002, true, false},
                 {2000001, true, true, "avi"},
                 {1000001, true, true, "mpg"},
                 {2000001, true, true, "m2ts"},
                 {2000001, true, true, "flv"}};
    // The first pass compares tooltips with the source texts, the second with their Japanese
    // translations.
    for (const char *language : {"", "ja"}) {
        // Lives for the whole inner loop, so the rows are built and their tooltips read in the
        // same language.
        uitest::InterfaceLanguage interfaceLanguage(language);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::to_string(c.globalID) + " " + c.suffix + " " + language);
            auto dvd = makeDVD({5, 6});
            // Both titles are selected so that a switch found off is off because of the profile
            // and not for want of a second title.
            dvd->titleAt(0)->setIsSelected(true);
            dvd->titleAt(1)->setIsSelected(true);
            // The flag is set before the profile and the row come in. After both, it must have
            // been cleared for a profile that cannot join and kept for the others, which the check
            // on mergeIntoOne reads back from the disc.
            dvd->setMergeIntoOne(true);
            dvd->setProfile(profileWith(c.suffix, c.globalID));
            RowHost host(dvd);
            EXPECT_EQ(host.root()->mergeSwitch()->enable(), c.enabled);
            EXPECT_EQ(dvd->mergeIntoOne(), c.enabled);
            EXPECT_EQ(host.root()->mergeSwitch()->isHidden(), !c.shown);
            EXPECT_EQ(host.root()->mergeLabel()->isHidden(), !c.shown);
            EXPECT_EQ(host.root()->titlesSelected()->isHidden(), !c.shown);
            EXPECT_EQ(host.root()->openupButton()->isHidden(), !c.shown);
            const QString why = QCoreApplication::translate("DNDVDRootCell", c.why);
            // Proves that a translation exists. Without this check a missing one would pass
            // unnoticed, because the expected text and the tooltip would both fall back to
            // English.
            if (*language && *c.why)
                EXPECT_NE(why, QString::fromLatin1(c.why));
            // A hidden control cannot be pointed at, so tooltips are compared just where the
            // controls are shown. The label must give the same reason as the switch.
            if (c.shown) {
                EXPECT_EQ(uitest::toolTipShownOver(host.root()->mergeSwitch()), why);
                EXPECT_EQ(uitest::toolTipShownOver(host.root()->mergeLabel()), why);
            }
            if (!c.shown && !*language)
                uitest::savePicture(&host.f.window, QStringLiteral("medialist"), QStringLiteral("dvd_row_whole_disc"));
            // One picture per language is enough for this look; the names end in "_en" and "_ja".
            if (c.globalID == 1000003)
                saveMergeSwitchToolTip(host, QStringLiteral("dvd_row_merge_off_%1").arg(QLatin1String(*language ? language : "en")));
        }
    }
}

TEST(DVDSourceRow, OutputNameTakesTheProfileSuffix)
{
    auto dvd = makeDVD({5});
    dvd->setProfile(profileWith("mp4", 2000001));
    RowHost host(dvd);
    EXPECT_EQ(host.root()->trackNameOutput()->text(), QStringLiteral("MOVIE.mp4"));
    // A name typed without an extension gets the profile's. One that already ends in it is stored
    // as typed, even in capitals: "movie.MP4" does not become "movie.MP4.mp4".
    for (auto [typed, stored] : {std::pair{"movie", "movie.mp4"}, std::pair{"movie.MP4", "movie.MP4"}}) {
        host.root()->trackNameOutput()->setText(QString::fromLatin1(typed));
        // Setting the text from code does not finish an edit, so the handler is called directly.
        host.root()->onDVDOutputNameDidChanged();
        EXPECT_EQ(dvd->nodeInfo()->outputName(), QString::fromLatin1(stored));
    }
    // The stored name is "movie.MP4" at this point. The new profile's extension replaces the old
    // one, giving "movie.mkv" and not "movie.MP4.mkv".
    dvd->setProfile(profileWith("mkv", 2000001));
    host.root()->updateCellContent();
    EXPECT_EQ(host.root()->trackNameOutput()->text(), QStringLiteral("movie.mkv"));
}

// With one title selected, the row shows the name the conversion writes that title's file under:
// the source's name, the title's number on the disc (not its place in the list) and the profile's
// extension, as each road's own builder names it. The source keeps its name, and so does a name
// typed over the title's. A join of that one title is its file; the whole-disc image carries no
// title number.
TEST(DVDSourceRow, OneSelectedTitleShowsTheNameItsFileIsWrittenUnder)
{
    // The last case repeats the first with merging on and expects the same name, as joining one
    // title still yields that title's file.
    const struct
    {
        const char *profile;
        bool merge;
        const char *shown;
    } cases[] = {
        {"MobilePDA_H264.plist", false, "DAMAGED_T3.mp4"},
        {"DVDMainBackup.plist", false, "DAMAGED_T3.mpg"},
        {"DVDBackupMKV.plist", false, "DAMAGED_T3.mkv"},
        {"DVDBackupISO.plist", false, "DAMAGED.iso"},
        {"MobilePDA_H264.plist", true, "DAMAGED_T3.mp4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.profile);
        // The reader left title 2 out: title 3 is second in the list.
        auto dvd = makeDVD({5, 9}, QStringLiteral("DAMAGED"));
        // Place 1 in the list now carries disc number 3, so a row that used the place would show
        // "_T2" and fail.
        dvd->titleAt(1)->setTitleNumber(3);
        dvd->titleAt(1)->setIsSelected(true);
        dvd->setMergeIntoOne(c.merge);
        // Shipped profiles are loaded here instead of ones from profileWith, because the builder
        // is looked up by the assembler name the profile carries.
        const auto profile = DNProfile::parserFromContentOfFile(
            DNBundle::pathForResource(QStringLiteral("profiles/DVD/") + QLatin1String(c.profile)));
        // A failed ASSERT leaves the whole test, not just this case, so nothing after it runs with
        // a null profile.
        ASSERT_TRUE(profile);
        dvd->setProfile(profile);
        RowHost host(dvd);
        DNTextField *field = host.root()->trackNameOutput();
        EXPECT_EQ(field->text(), QLatin1String(c.shown));

        // What the road's builder writes.
        QTemporaryDir out;
        VideoConvertOptions options = MakeVideoConvertOptions();
        ASSERT_TRUE(SetOptionText(options.outputDirectory, out.path()));
        const ArgvAssemblerFunction builder = ArgvAssemblerForName(profile->argvAssembler().toUtf8().constData());
        ASSERT_TRUE(builder);
        // The builder takes the title's place in the list, 1, and not its disc number. ArgumentPtr
        // holds the result for the rest of the case.
        ArgumentPtr argument(builder(dvd.get(), 1, options));
        ASSERT_TRUE(argument);
        // Running the builder stores the output path on the title. Its file part must equal what
        // the row showed before the builder ran, which ties the shown name to the written one.
        EXPECT_EQ(QFileInfo(dvd->titleAt(1)->outputName()).fileName(), field->text());
        // The disc's own name stays without the title number, so "_T3" belongs to what is shown
        // and written and not to what is stored on the source.
        EXPECT_EQ(dvd->nodeInfo()->outputName(), QStringLiteral("DAMAGED.") + profile->fileNameSuffix());
    }

    auto dvd = makeDVD({5, 9}, QStringLiteral("DAMAGED"));
    dvd->titleAt(1)->setTitleNumber(3);
    dvd->titleAt(1)->setIsSelected(true);
    dvd->setProfile(profileWith("mp4", 2000001));
    RowHost host(dvd);
    DNTextField *field = host.root()->trackNameOutput();
    // The number is taken off what is typed before storing and put back for showing. "Film_T3.mp4"
    // and "Film_T3" both store "Film.mp4" and show "Film_T3.mp4"; "Other" stores "Other.mp4" and
    // shows "Other_T3.mp4".
    for (auto [typed, stored] : {std::pair{"Film_T3.mp4", "Film.mp4"}, std::pair{"Film_T3", "Film.mp4"},
                                 std::pair{"Other", "Other.mp4"}}) {
        field->setText(QString::fromLatin1(typed));
        host.root()->onDVDOutputNameDidChanged();
        EXPECT_EQ(dvd->nodeInfo()->outputName(), QString::fromLatin1(stored)) << typed;
        // The expected text is worked out from the stored name: its last extension is dropped,
        // then the number and the extension are added.
        EXPECT_EQ(field->text(), QFileInfo(stored).completeBaseName() + QStringLiteral("_T3.mp4")) << typed;
    }
    // Left as it was, the field changes nothing.
    Q_EMIT field->editingFinished();
    // The field holds "Other_T3.mp4" when the edit ends. Were that taken as a new name, the number
    // would enter the stored name and be added a second time on show.
    EXPECT_EQ(dvd->nodeInfo()->outputName(), QStringLiteral("Other.mp4"));
    EXPECT_EQ(field->text(), QStringLiteral("Other_T3.mp4"));
    uitest::savePicture(&host.f.window, QStringLiteral("medialist"), QStringLiteral("dvd_row_one_title_output"));
}

// The row follows its disc: a cover found after the row was made, the merge flag set elsewhere,
// and the playing state, which hides the play button under the pointer.
TEST(DVDSourceRow, ObservesItsDiscsCoverMergeFlagAndPlayingState)
{
    auto dvd = makeDVD({5, 9});
    // With two titles selected there is something to join, so the merge switch can follow the flag
    // further down.
    for (const DNDVDTitlePtr &title : dvd->titles())
        title->setIsSelected(true);
    RowHost host(dvd);
    DNDVDRootCell *root = host.root();
    DNCellTrackImageView *thumbnail = root->thumbnailView();
    EXPECT_TRUE(thumbnail->isWaitingForImage()) << "a spinner while the cover is looked up";
    EXPECT_FALSE(thumbnail->hasImage());
    uitest::savePicture(&host.f.window, QStringLiteral("medialist"), QStringLiteral("dvd_row_cover_pending"));

    QImage cover(160, 120, QImage::Format_RGB32);
    cover.fill(QColor(200, 40, 40));
    // No refresh is called after this or after the changes below: the row has to notice them by
    // itself.
    dvd->setThumbnail(cover);
    EXPECT_TRUE(thumbnail->hasImage());
    EXPECT_FALSE(thumbnail->isWaitingForImage());
    // The sample lies at half the width, 10 pixels above the bottom edge. The limits are loose
    // around the cover's red of 200 and green of 40, so scaling or light shading does not fail the
    // test.
    const QColor middle = thumbnail->shownImage().pixelColor(thumbnail->width() / 2, thumbnail->height() - 10);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 80);

    dvd->setMergeIntoOne(true);
    EXPECT_TRUE(root->mergeSwitch()->isOn());
    dvd->setMergeIntoOne(false);
    EXPECT_FALSE(root->mergeSwitch()->isOn());

    // Hands the row a screen position inside itself, as if the list had scrolled under a resting
    // pointer. That gives the row its focused look without moving a real pointer.
    root->onDNNotificationScrollWheel(root->mapToGlobal(QPoint(5, 5)));
    // The play button checks below depend on the focused look, so they are pointless if it was not
    // reached.
    ASSERT_TRUE(root->isFocused());
    ASSERT_TRUE(thumbnail->playIcon());
    EXPECT_FALSE(thumbnail->playIcon()->isHidden());
    dvd->setIsPlaying(true);
    EXPECT_TRUE(thumbnail->playIcon()->isHidden());
    dvd->setIsPlaying(false);
    EXPECT_FALSE(thumbnail->playIcon()->isHidden());
    uitest::savePicture(&host.f.window, QStringLiteral("medialist"), QStringLiteral("dvd_row_cover_arrived"));
}

// The profile control's two buttons look like one split button: the frames show under the
// pointer, and holding one button shows the other in the matching pressed frame.
TEST(RowWidgets, ProfileControlHoverAndPressedLooks)
{
    // Qt needs its application object before any widget is made, and this test uses no list
    // fixture, so it asks for the application itself.
    uitest::app();
    QWidget window;
    window.resize(120, 80);
    auto *control = new DNCellProfileImageView(QRect(10, 10, 80, 60), &window);
    control->updateDisplayImage(QStringLiteral("profile_apple_ipad"));
    window.show();
    DNButton *left = control->leftButton();
    DNButton *right = control->rightButton();
    // A point of the frame that no icon covers tells which frame a button shows.
    auto framed = [](DNButton *button, const char *frame) {
        const QImage shown = button->currentImage().toImage();
        const QImage picture = DNImageNamed(QString::fromLatin1(frame)).toImage();
        return !shown.isNull() && shown.size() == picture.size()
               && shown.pixelColor(2, picture.height() / 2) == picture.pixelColor(2, picture.height() / 2);
    };
    // At rest no frame is drawn, so here the whole picture can be compared.
    EXPECT_EQ(left->currentImage().toImage(), DNImageNamed(QStringLiteral("profile_apple_ipad_nor.png")).toImage());
    EXPECT_EQ(right->currentImage().toImage(), DNImageNamed(QStringLiteral("setting_icon_nor.png")).toImage());

    control->setHoverLook(true);
    EXPECT_TRUE(framed(left, "left_frame_state1.png"));
    EXPECT_TRUE(framed(right, "right_frame_state1.png"));
    uitest::savePicture(&window, QStringLiteral("medialist"), QStringLiteral("profile_control_hover"));

    int chosen = 0;
    // Counts the signal, so that a click reporting twice fails just as one that does not report at
    // all.
    QObject::connect(control, &DNCellProfileImageView::changeCurProfileClicked, [&chosen] { ++chosen; });
    // Press and release are sent separately so that the held look can be examined in between.
    QTest::mousePress(left, Qt::LeftButton);
    EXPECT_TRUE(framed(left, "left_frame_state2.png"));
    EXPECT_TRUE(framed(right, "right_frame_state2.png"));
    uitest::savePicture(&window, QStringLiteral("medialist"), QStringLiteral("profile_control_left_pressed"));
    QTest::mouseRelease(left, Qt::LeftButton);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(framed(left, "left_frame_state1.png")) << "back to the hover look after the click";

    // The right button has a pressed frame of its own: holding it puts both halves in state 3,
    // where holding the left one puts both in state 2.
    QTest::mousePress(right, Qt::LeftButton);
    EXPECT_TRUE(framed(right, "right_frame_state3.png"));
    EXPECT_TRUE(framed(left, "left_frame_state3.png"));
    uitest::savePicture(&window, QStringLiteral("medialist"), QStringLiteral("profile_control_right_pressed"));
    // Released before the hover look is taken away, so the last check sees the change from hover
    // to rest and not a button still held down.
    QTest::mouseRelease(right, Qt::LeftButton);

    control->setHoverLook(false);
    EXPECT_EQ(left->currentImage().toImage(), DNImageNamed(QStringLiteral("profile_apple_ipad_nor.png")).toImage());
}

// The title row's check box draws the row's own pictures for its two states.
TEST(DVDTitleRow, CheckBoxShowsItsPictures)
{
    auto dvd = makeDVD({5, 9});
    dvd->titleAt(1)->setIsSelected(true);
    RowHost host(dvd);
    const QImage unchecked = DNImageNamed(QStringLiteral("title_cell_uncheck.png")).toImage();
    const QImage checked = DNImageNamed(QStringLiteral("title_cell_check.png")).toImage();
    // A picture that failed to load would be null and make the pixel comparison below meaningless.
    ASSERT_FALSE(unchecked.isNull());
    ASSERT_FALSE(checked.isNull());
    for (int i = 0; i < 2; ++i) {
        DNCheckBox *box = host.title(i)->check();
        ASSERT_TRUE(box->drawsPictures());
        const QImage shown = box->grab().toImage();
        const QImage &picture = i == 1 ? checked : unchecked;
        const QPoint middle(picture.width() / 2, picture.height() / 2);
        // The picture is expected in the centre of the box, so its middle is shifted by half the
        // spare room on each axis: a picture 14 wide in a box 20 wide starts at 3.
        const QPoint offset((shown.width() - picture.width()) / 2, (shown.height() - picture.height()) / 2);
        // The comparison leaves transparency out, since the grabbed box is already painted on a
        // background.
        EXPECT_EQ(shown.pixelColor(middle + offset).rgb(), picture.pixelColor(middle).rgb()) << "title " << i + 1;
    }
    // A real click on the unchecked box has to reach the title itself and not just change the
    // drawing.
    QTest::mouseClick(host.title(0)->check(), Qt::LeftButton);
    EXPECT_TRUE(dvd->titleAt(0)->isSelected());
    uitest::savePicture(&host.f.window, QStringLiteral("medialist"), QStringLiteral("title_rows_checked"));
}

TEST(DVDTitleRow, PopUpsListTracksAndTheExtraChoices)
{
    // Two identical tracks on purpose: both must be listed, because an entry's position is what
    // selects the track.
    auto title = makeTitle(0, 60, {{"ac3", "English", 2}, {"ac3", "English", 2}}, {QStringLiteral("English")});
    auto bare = makeTitle(1, 30, {}, {});
    auto fileOnly = makeTitle(2, 30, {{"lpcm", "", 2}}, {});
    fileOnly->subtitleTracks() << DNDVDTExtSubtitle::dvdExtraSubtitleWithFile(QStringLiteral("/x/Movie.en.srt"));
    auto dvd = DNDVDNode::dvdNodeWithData({title, bare, fileOnly}, NXDVDSourceInfo::sourceInfoWithPath(QStringLiteral("/d/M")));
    // The node is put together by hand here, so its media type has to be set as well, before the
    // row is made.
    dvd->setMediaType(NXMediaTypeDVD);
    RowHost host(dvd);

    EXPECT_EQ(host.title(0)->audioTracks()->itemTitles(),
              (QStringList{QStringLiteral("ac3 [English] 2ch"), QStringLiteral("ac3 [English] 2ch")}));
    // The separator is an entry of its own and takes a position, so the extra choices are better
    // found by tag than by counting.
    EXPECT_EQ(host.title(0)->subtitleTracks()->itemTitles(),
              (QStringList{QStringLiteral("Track1 [English]"), QStringLiteral("-"), QStringLiteral("Forced Subtitle"),
                           QStringLiteral("Load Subtitle..."), QStringLiteral("Disabled Subtitle")}));
    EXPECT_EQ(host.title(1)->audioTracks()->itemTitles(), QStringList{QStringLiteral("No Audio")});
    EXPECT_EQ(host.title(1)->subtitleTracks()->itemTitles(),
              (QStringList{QStringLiteral("No Subtitle"), QStringLiteral("Load Subtitle...")}));
    // A title whose only subtitle is a file of the user's offers no forced subtitles.
    EXPECT_EQ(host.title(2)->audioTracks()->itemTitles(), QStringList{QStringLiteral("lpcm [] 2ch")});
    // A position of -1 means the pop-up has no entry with that tag.
    EXPECT_EQ(host.title(2)->subtitleTracks()->positionOfTag(DNDVDTitleCell::TagForced), -1);
    EXPECT_EQ(host.title(0)->titleResolution()->text(), QStringLiteral("720x480(4:3)"));
    EXPECT_EQ(host.title(0)->titleName()->text(), QStringLiteral("title 1"));

    // "No Audio" changes nothing.
    bare->setting()->setAudioIndex(0);
    choose(host.title(1)->audioTracks(), 0);
    EXPECT_EQ(bare->setting()->audioIndex(), 0);
}

TEST(DVDTitleRow, ChoicesSetTheTitleSetting)
{
    // The languages differ so that the two audio entries can be told apart; the second one is
    // chosen below.
    auto title = makeTitle(0, 60, {{"ac3", "English", 2}, {"ac3", "Francais", 2}}, {QStringLiteral("English")});
    auto dvd = DNDVDNode::dvdNodeWithData({title}, NXDVDSourceInfo::sourceInfoWithPath(QStringLiteral("/d/M")));
    dvd->setMediaType(NXMediaTypeDVD);
    RowHost host(dvd);
    DNDVDTitleCell *row = host.title(0);
    auto s = title->setting();

    choose(row->audioTracks(), 1);
    EXPECT_EQ(s->audioIndex(), 1);

    // A small tag is the track's own index. Forced and disabled both store index -1 and differ in
    // the two flags. The order matters: the disabled case follows the forced one, so it also
    // proves that the forced flag is cleared again.
    const struct
    {
        int tag;
        int subtitleIndex;
        bool enabled;
        bool forced;
    } cases[] = {
        {0, 0, true, false},
        {DNDVDTitleCell::TagForced, -1, true, true},
        {DNDVDTitleCell::TagDisabled, -1, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        // Tags are turned into positions because the separator shifts the entries after it.
        choose(row->subtitleTracks(), row->subtitleTracks()->positionOfTag(c.tag));
        EXPECT_EQ(s->subtitleIndex(), c.subtitleIndex);
        EXPECT_EQ(s->subtitleEnable(), c.enabled);
        EXPECT_EQ(s->forceSubOnly(), c.forced);
    }
    // Loading a subtitle file is the main window's business.
    choose(row->subtitleTracks(), row->subtitleTracks()->positionOfTag(DNDVDTitleCell::TagLoad));
    // The fixture's delegate records the request as text, so the test sees that the row passed it
    // on without any dialog opening.
    EXPECT_EQ(host.f.delegate.requests, QStringList{QStringLiteral("subtitle 0,0")});

    // The shown choice follows the setting.
    s->setSubtitleIndex(-1);
    s->setForceSubOnly(true);
    row->updateCellContent();
    EXPECT_EQ(row->subtitleTracks()->selectedTag(), int(DNDVDTitleCell::TagForced));
    s->setForceSubOnly(false);
    row->updateCellContent();
    EXPECT_EQ(row->subtitleTracks()->selectedTag(), int(DNDVDTitleCell::TagDisabled));
}

TEST(DVDTitleRow, TimeRangeAndEditButtonShowTheEdits)
{
    auto title = makeTitle(0, 100);
    auto dvd = DNDVDNode::dvdNodeWithData({title}, NXDVDSourceInfo::sourceInfoWithPath(QStringLiteral("/d/M")));
    dvd->setMediaType(NXMediaTypeDVD);
    RowHost host(dvd);
    DNDVDTitleCell *row = host.title(0);
    EXPECT_EQ(row->titleDuration()->text(), DNTrimRangeString(0, 100, 100));
    // 191 is the red part of the colour that marks a trimmed time, as the count below shows, so
    // its absence means that neither end is marked.
    EXPECT_FALSE(row->titleDuration()->text().contains(QStringLiteral("191")));
    EXPECT_FALSE(row->editShowsActive());

    title->setting()->setTrimEnable(true);
    // Trim ends are fractions of the length. Of 100 s, 0.1 is 10 s and 0.9 is 90 s, shown as
    // 00:00:10 and 00:01:30.
    title->setting()->setTrimStartPercent(0.1f);
    title->setting()->setTrimEndPercent(0.9f);
    row->updateCellContent();
    const QString range = row->titleDuration()->text();
    EXPECT_TRUE(range.contains(QStringLiteral("00:00:10")));
    EXPECT_TRUE(range.contains(QStringLiteral("00:01:30")));
    // Both ends were moved, so the colour must occur once for each.
    EXPECT_EQ(range.count(QStringLiteral("rgba(191,0,0,0.5)")), 2);
    EXPECT_TRUE(row->editShowsActive());

    // With trimming off again, the raised volume alone must keep the edit button in its active
    // look.
    title->setting()->setTrimEnable(false);
    title->setting()->setVolume(120);
    row->updateCellContent();
    EXPECT_TRUE(row->editShowsActive());
}

// The time range shows the trim's own whole seconds, stored as the trim fields store them (the
// seconds over the length): those the editor reads and the engine is asked to cut.
TEST(DVDTitleRow, TimeRangeShowsTheTrimsWholeSeconds)
{
    // All values are whole seconds. A fraction may not come back as the same second: 7 of 20 is
    // stored as a float slightly below 0.35, and 20 times that, worked out in double and cut off,
    // gives 6. The long lengths check that the fraction is still fine enough to find the exact
    // second.
    const struct
    {
        int length, start, end;
    } trims[] = {{20, 9, 20},  {20, 7, 20},  {20, 13, 20}, {20, 14, 20},    {20, 18, 20},          {20, 19, 20},
                 {20, 0, 7},   {20, 0, 13},  {20, 0, 19},  {600, 60, 360},  {7200, 4321, 7199},    {36000, 17999, 36000}};
    QList<int> lengths;
    for (const auto &trim : trims)
        lengths << trim.length;
    auto dvd = makeDVD(lengths);
    for (int i = 0; i < lengths.size(); ++i) {
        const auto setting = dvd->titleAt(i)->setting();
        setting->setTrimEnable(true);
        // The division is done in float, since a more exact fraction would hide the rounding under
        // test.
        setting->setTrimStartPercent(float(trims[i].start) / float(trims[i].length));
        setting->setTrimEndPercent(float(trims[i].end) / float(trims[i].length));
    }
    RowHost host(dvd);
    for (int i = 0; i < lengths.size(); ++i) {
        ASSERT_TRUE(host.title(i));
        // The label holds rich text with coloured times, so it is reduced to plain text before
        // comparing.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(host.title(i)->titleDuration()->text()).toPlainText(),
                  DNTimeStringFromSeconds(trims[i].start) + QStringLiteral(" - ") + DNTimeStringFromSeconds(trims[i].end))
            << trims[i].start << "-" << trims[i].end << " s of " << trims[i].length << " s";
    }

    // A file's length is rarely whole: 9 s to its end of 20.48 s is 9 s to 20 s.
    ListFixture f;
    auto file = makeFile(QStringLiteral("/m/clip.mkv"));
    file->videoTracks().first()->duration = 20.48f;
    file->setEnableTrimming(true);
    // A file takes its trim ends in seconds, where a title's setting takes fractions.
    file->setTrimStartTime(9);
    file->setTrimEndTime(20);
    f.table->addMovieNode(file);
    auto *row = qobject_cast<DNRootCell *>(f.row(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(QTextDocumentFragment::fromHtml(row->durationOutput()->text()).toPlainText(),
              QStringLiteral("00:00:09 - 00:00:20"));
}

TEST(DVDTitleRow, BackupProfilesLockTheirPopUps)
{
    // Of these backups, just 1000004 leaves the audio choice open, and none leaves subtitles open.
    // The last entry is an ordinary profile, there to show that the pop-ups are not locked for
    // everyone.
    const struct
    {
        int globalID;
        bool audio;
        bool subtitle;
    } cases[] = {{1000003, false, false}, {1000004, true, false}, {1000005, false, false}, {2000004, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.globalID);
        auto dvd = makeDVD({5});
        dvd->setProfile(profileWith("mpg", c.globalID));
        RowHost host(dvd);
        EXPECT_EQ(host.title(0)->audioTracks()->isEnabled(), c.audio);
        EXPECT_EQ(host.title(0)->subtitleTracks()->isEnabled(), c.subtitle);
    }
}

TEST(FileRow, AudioAndSubtitleLabels)
{
    ListFixture f;
    auto file = makeFile(QStringLiteral("/m/clip.mkv"));
    // The bracket holds the language if there is one, else the track's ID; with no language and an
    // ID of -1 it is left out altogether.
    const struct
    {
        const char *language;
        int aid;
    } audio[] = {{"eng", 128}, {"", 128}, {"", -1}};
    for (const auto &a : audio) {
        auto track = std::make_shared<DNTAudio>();
        track->language = QString::fromLatin1(a.language);
        track->aid = a.aid;
        track->channel = 6;
        track->codec = QStringLiteral("AC-3");
        file->audioTracks() << track;
    }
    // Starts with no subtitle chosen, so that the change to index 0 further down is the work of
    // adding the file.
    file->setting()->setSubtitleIndex(-1);
    f.table->addMovieNode(file);
    auto *row = qobject_cast<DNRootCell *>(f.row(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->audioTracks()->itemTitles(),
              (QStringList{QStringLiteral("[eng] 6ch AC-3"), QStringLiteral("[128] 6ch AC-3"), QStringLiteral("6ch AC-3")}));
    EXPECT_EQ(row->subtitleTracks()->itemTitles(), (QStringList{QStringLiteral("No Subtitle"), QStringLiteral("Load Subtitle...")}));
    EXPECT_EQ(row->trackNameOriginal()->text(), QStringLiteral("clip.mkv"));

    // Adding a file lists it under its name without the last extension, chooses it and turns
    // subtitles on, all in one call.
    row->addExtSubtitlePath(QStringLiteral("/x/Movie.en.srt"));
    EXPECT_EQ(row->subtitleTracks()->itemText(0), QStringLiteral("Track1 [Movie.en]"));
    EXPECT_EQ(file->setting()->subtitleIndex(), 0);
    EXPECT_TRUE(file->setting()->subtitleEnable());
    // Tags differ between the row kinds: the first entry here has 101, while the title row finds
    // its first track under 0.
    EXPECT_EQ(row->subtitleTracks()->selectedTag(), 101);
    // Cancel changes nothing but refreshes.
    row->addExtSubtitlePath(QString());
    EXPECT_EQ(file->subtitleTracks().size(), 1);

    auto silent = makeFile(QStringLiteral("/m/silent.mp4"));
    f.table->addMovieNode(silent);
    auto *silentRow = qobject_cast<DNRootCell *>(f.row(1));
    EXPECT_EQ(silentRow->audioTracks()->itemTitles(), QStringList{QStringLiteral("No Audio")});
    silent->setting()->setAudioIndex(0);
    // As in the title row, the placeholder entry must leave the stored index alone.
    choose(silentRow->audioTracks(), 0);
    EXPECT_EQ(silent->setting()->audioIndex(), 0);
    uitest::savePicture(&f.window, QStringLiteral("medialist"), QStringLiteral("file_rows"));
}

// Files joined into a group take the member-row style the moment the group is made.
TEST(FileRow, GroupMembersTakeTheMemberStyle)
{
    ListFixture f;
    auto first = makeFile(QStringLiteral("/m/first.mp4"));
    auto second = makeFile(QStringLiteral("/m/second.mp4"));
    f.table->addMovieNode(first);
    f.table->addMovieNode(second);
    auto *firstRow = qobject_cast<DNRootCell *>(f.row(0));
    ASSERT_TRUE(firstRow);
    // Records the ordinary style first, so the checks after grouping prove a change and not a
    // state that was there from the start.
    ASSERT_EQ(firstRow->type(), 0);
    ASSERT_FALSE(firstRow->profileName()->isHidden());
    // Nothing is added to the list or refreshed after this: making the group is enough to restyle
    // the rows. The local keeps hold of the group while they are checked.
    const auto group = DNFileGroupNode::fileGroupNodeWithNodes({first, second});
    for (const auto &member : {first, second}) {
        // Looks the row up by its node, so the check does not depend on where the row stands in
        // the list.
        auto *row = qobject_cast<DNRootCell *>(DNCell::cellOfNode(member.get()));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->type(), 1);
        EXPECT_TRUE(row->profileName()->isHidden()) << "a member shows no profile of its own";
    }
}

// Every text of every row stays readable whatever the row's state: selected or not, under the
// pointer or not, a main title's own background, trimmed times in red.
TEST(RowLooks, TextsStayReadableInEveryState)
{
    // The two titles share out the hard cases: the first has the main title's background, the
    // second is selected and shows trimmed times in red.
    auto dvd = makeDVD({100, 9});
    dvd->titleAt(0)->setIsMainTitle(true);
    dvd->titleAt(1)->setIsSelected(true);
    auto trimmed = dvd->titleAt(1)->setting();
    trimmed->setTrimEnable(true);
    trimmed->setTrimStartPercent(0.1f);
    trimmed->setTrimEndPercent(0.9f);
    RowHost host(dvd);
    auto file = makeFile(QStringLiteral("/m/holiday.mp4"));
    host.f.table->addMovieNode(file);
    // One row of each kind, plus the second title. With two states and two focus values, that
    // makes 16 pictures to measure.
    QList<DNCell *> rows{host.root(), host.title(0), host.title(1), DNCell::cellOfNode(file.get())};
    for (int state : {DNCell::StateUnselected, DNCell::StateSelected}) {
        for (bool focused : {false, true}) {
            for (DNCell *row : rows) {
                // State and focus are set on the row directly, so combinations that a pointer or a
                // click would not easily produce are covered too.
                row->setState(state);
                row->setIsFocused(focused);
                const QImage picture = row->grab().toImage();
                for (QLabel *label : row->findChildren<QLabel *>()) {
                    // Leaves out labels with no text to read: hidden ones, empty ones and those
                    // that show a picture. Visibility is asked relative to the row, so a row
                    // scrolled out of view is still measured.
                    if (!label->isVisibleTo(row) || label->text().isEmpty() || !label->pixmap().isNull())
                        continue;
                    // A label may sit inside another widget of the row, so its corner is mapped
                    // into the row's coordinates, which are those of the picture.
                    const QRect area(label->mapTo(row, QPoint(0, 0)), label->size());
                    EXPECT_GE(uitest::inkContrast(picture, area), 3.0)
                        << row->metaObject()->className() << " " << label->objectName().toStdString() << " \""
                        << label->text().left(40).toStdString() << "\" state " << state << " focused " << focused;
                }
            }
            // Taken after the loop over the rows, when all four have the same state; inside it the
            // picture would mix old and new looks.
            uitest::savePicture(&host.f.window, QStringLiteral("medialist"),
                                QStringLiteral("rows_state%1%2").arg(state).arg(focused ? "_focused" : ""));
        }
    }
}

} // namespace
