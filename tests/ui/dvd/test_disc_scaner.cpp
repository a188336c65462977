// The DVD loading assistant: the chooser's three ways in, the drop entry points, the finished
// item handed to the completion action, and the alerts for what is no DVD.
#include "ui/dvd/NXDiscScanerController.h"

#include "ui/ui_test_support.h"

#include "core/notify/DNNotificationCenter.h"
#include "dvd/DNDVDTExtSubtitle.h"
#include "dvd/cover/NXDVDInfoCapture.h"

#include "support/fixturecopy.h"
#include "support/rawnames.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kTest = QStringLiteral("ui_dvd_disc_scaner");

// A copy of the NTSC disc as folder and image, with a subtitle file for each beside them.
struct DiscCopies
{
    // The copies vanish with this object, so it must outlive whatever still reads them.
    QTemporaryDir dir;
    QString folder;
    QString iso;

    DiscCopies()
    {
        folder = testsupport::copyFixture(QStringLiteral("dvd/ntsc"), dir.path());
        iso = testsupport::copyFixture(QStringLiteral("dvd/ntsc.iso"), dir.path());
        // The name before ".en.srt" is that of both the folder "ntsc" and the image "ntsc.iso", so
        // this one file is the expected subtitle for either source.
        QFile srt(dir.filePath(QStringLiteral("ntsc.en.srt")));
        if (srt.open(QIODevice::WriteOnly))
            srt.write("1\n00:00:01,000 --> 00:00:02,000\nHello\n");
        // A subtitle that matches neither source by name; expectFinishedNode() would notice if it
        // were attached as the last track.
        QFile other(dir.filePath(QStringLiteral("Other.srt")));
        if (other.open(QIODevice::WriteOnly))
            other.write("1\n00:00:01,000 --> 00:00:02,000\nOther\n");
    }
};

// The main window's side: the completion action collects the items, an observer counts the
// load-finished notifications.
struct Receiver
{
    QWidget window;
    QList<DNDVDNodePtr> nodes;
    // Tests wait on this list and not on nodes, because a load in which no source can be read
    // still ends with the notification but delivers no item.
    QList<QVariantMap> finished;
    std::shared_ptr<NXAction> action;
    DNNotificationCenter::ObserverId observer;
    // Called as each item arrives, while the sheet still shows what is being read.
    std::function<void()> onNode;

    Receiver()
    {
        window.resize(700, 450);
        window.setWindowTitle(QStringLiteral("Talvane"));
        window.show();
        action = NXAction::actionWithTarget(&window, [this](const QVariant &first, const QVariant &) {
            // Stored before onNode runs, so the callback already finds the item in the list. A
            // variant holding another type would add a null pointer, which expectFinishedNode()
            // rejects.
            nodes.append(first.value<DNDVDNodePtr>());
            if (onNode)
                onNode();
        });
        observer = DNNotificationCenter::defaultCenter().addObserver(
            QStringLiteral("NXMediaFileLoadFinished o.o"),
            [this](const DNNotification &n) { finished.append(n.userInfo); });
    }
    // The observer's lambda captures this object, so it must be unregistered before the object
    // goes away.
    ~Receiver() { DNNotificationCenter::defaultCenter().removeObserver(observer); }
};

// Looks the open panel up by its object name. The result is null when no such panel exists, so the
// caller checks it before use.
QFileDialog *openPanel(NXDiscScanerController &c, const char *name)
{
    QFileDialog *panel = c.dvdLoadPanel()->findChild<QFileDialog *>(QString::fromLatin1(name));
    return panel;
}

// The common check for an item made from the NTSC disc. An empty subtitle means that no title may
// end with an external subtitle track. A failed ASSERT here leaves this helper but not the test
// that called it.
void expectFinishedNode(const DNDVDNodePtr &node, int sourceType, const QString &subtitle)
{
    ASSERT_TRUE(node);
    EXPECT_EQ(node->sourceInfo()->sourceType(), sourceType);
    EXPECT_EQ(node->sourceInfo()->name(), QStringLiteral("ntsc"));
    ASSERT_EQ(node->titleCount(), 3);
    // Title 2 (10 s) is the longest and nothing marks another one.
    EXPECT_EQ(node->titleSelected(), 1);
    EXPECT_TRUE(node->titleAt(1)->isSelected());
    EXPECT_TRUE(node->titleAt(1)->isMainTitle());
    EXPECT_FALSE(node->titleAt(0)->isSelected());
    for (const DNDVDTitlePtr &title : node->titles()) {
        // The cast gives null for the disc's own tracks, which tells them from an added file.
        // last() needs a non-empty list, so the fixture's titles must each carry at least one
        // subtitle track.
        auto extra = std::dynamic_pointer_cast<DNDVDTExtSubtitle>(title->subtitleTracks().last());
        if (subtitle.isEmpty()) {
            EXPECT_FALSE(extra);
        } else {
            ASSERT_TRUE(extra);
            EXPECT_EQ(extra->path(), subtitle);
        }
    }
}

} // namespace

// Takes each source through the whole chooser: open the tab, browse, accept, press OK, then check
// the item that arrives. The VIDEO_TS case must end like the folder case, with the path field, the
// name "ntsc" and the subtitle all taken from the folder above it.
TEST(DiscScaner, ChooserLoadsFolderVideoTSAndImage)
{
    uitest::app();
    DiscCopies disc;
    ASSERT_FALSE(disc.folder.isEmpty());
    ASSERT_FALSE(disc.iso.isEmpty());
    const QString subtitle = disc.dir.filePath(QStringLiteral("ntsc.en.srt"));

    struct Case
    {
        const char *what;
        int tab;
        QString chosen;
        QString shown; // what the path field shows
        int sourceType;
    };
    const Case cases[] = {
        {"DVD folder", NXDiscScanerController::TabDVDFolder, disc.folder, disc.folder, NXDVDSourceInfo::SourceFolder},
        {"its VIDEO_TS folder", NXDiscScanerController::TabDVDFolder, disc.folder + QStringLiteral("/VIDEO_TS"),
         disc.folder, NXDVDSourceInfo::SourceFolder},
        {"ISO image", NXDiscScanerController::TabISO, disc.iso, disc.iso, NXDVDSourceInfo::SourceImage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // New objects for each case start with empty lists. The receiver is declared first so that
        // it is destroyed last, after the controller that was given its window and action.
        Receiver receiver;
        NXDiscScanerController scaner;
        if (c.tab == NXDiscScanerController::TabISO)
            scaner.loadISOFilePanel(&receiver.window, receiver.action);
        else
            scaner.loadDVDFolderPanel(&receiver.window, receiver.action);
        ASSERT_TRUE(scaner.dvdLoadPanel()->isVisible());
        EXPECT_EQ(scaner.tabView()->currentIndex(), c.tab);
        EXPECT_FALSE(scaner.okbutton()->isEnabled());

        // Browse, pick in the open panel, accept.
        const bool iso = c.tab == NXDiscScanerController::TabISO;
        QTest::mouseClick(scaner.dvdLoadPanel()->findChild<QPushButton *>(iso ? "browseISOFile" : "browseDVDFolder"),
                          Qt::LeftButton);
        QFileDialog *panel = openPanel(scaner, iso ? "browseISOPanel" : "browseDVDFolderPanel");
        ASSERT_TRUE(panel);
        // The panel is moved to the parent folder first, so that the source itself is an entry
        // that selectFile() can select, also when it is a folder.
        panel->setDirectory(QFileInfo(c.chosen).absolutePath());
        panel->selectFile(c.chosen);
        if (c.tab == NXDiscScanerController::TabDVDFolder && c.chosen == disc.folder)
            uitest::savePicture(panel, kTest, QStringLiteral("chooser_folder_browse"));
        // QFileDialog's accept() is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(panel, "accept");
        EXPECT_EQ((iso ? scaner.isoPathFeild() : scaner.dvdFolderPathFeild())->text(), c.shown);
        EXPECT_TRUE(scaner.okbutton()->isEnabled());
        if (iso)
            uitest::savePicture(scaner.dvdLoadPanel(), kTest, QStringLiteral("chooser_iso"));
        else if (c.chosen == disc.folder)
            uitest::savePicture(scaner.dvdLoadPanel(), kTest, QStringLiteral("chooser_folder"));

        // The sheet says what it reads for as long as it reads it, which may be shorter than a
        // look at the window takes: it is read when the item arrives.
        QString readingText;
        bool sheetShown = false;
        // Must be set before OK is clicked, as the item may arrive soon after. It refers to the
        // locals above, which live until the end of this case.
        receiver.onNode = [&] {
            sheetShown = scaner.progressPanel()->isVisible();
            readingText = scaner.analysisTextLebal()->text();
            if (iso)
                uitest::savePicture(scaner.progressPanel(), kTest, QStringLiteral("loading_progress"));
        };
        QTest::mouseClick(scaner.okbutton(), Qt::LeftButton);
        // OK closes the chooser and empties both stored paths, while the load goes on with the
        // source it was given.
        EXPECT_FALSE(scaner.dvdLoadPanel()->isVisible());
        EXPECT_TRUE(scaner.dvdFolderPath().isEmpty());
        EXPECT_TRUE(scaner.isoFilePath().isEmpty());
        // Waits for the end of the load and not just for the item, because the checks below need
        // the sheet hidden and its text back to the starting words.
        ASSERT_TRUE(uitest::waitFor([&] { return !receiver.finished.isEmpty(); }));
        EXPECT_TRUE(sheetShown);
        if (iso)
            EXPECT_EQ(readingText, QStringLiteral("Analyzing ntsc.iso, Please wait..."));
        ASSERT_EQ(receiver.nodes.size(), 1);
        expectFinishedNode(receiver.nodes.first(), c.sourceType, subtitle);
        EXPECT_FALSE(scaner.progressPanel()->isVisible());
        EXPECT_EQ(scaner.analysisTextLebal()->text(), QStringLiteral("Loading DVD ..."));
        EXPECT_EQ(receiver.finished.first().value(QStringLiteral("keyMediaLoadType_")).toInt(), 2);
    }
    // A cover capture may still be reading the copies, so it has to finish before disc deletes
    // them.
    NXDVDInfoCapture::DVDInfoCapture().waitForDone();
}

TEST(DiscScaner, DroppedFoldersAndImagesLoadBehindOneSheet)
{
    uitest::app();
    DiscCopies disc;
    QTemporaryDir pal;
    const QString palIso = testsupport::copyFixture(QStringLiteral("dvd/pal.iso"), pal.path());
    ASSERT_FALSE(palIso.isEmpty());

    Receiver receiver;
    NXDiscScanerController scaner;
    // The same disc is dropped twice, once as its folder and once as its VIDEO_TS. The two are not
    // merged: two items come, both named "ntsc" and both with the same playback path.
    scaner.loadDVDFoldersProgressWithoutOpenPanel(&receiver.window,
                                                  {disc.folder, disc.folder + QStringLiteral("/VIDEO_TS")},
                                                  receiver.action);
    EXPECT_TRUE(scaner.progressPanel()->isVisible());
    ASSERT_TRUE(uitest::waitFor([&] { return !receiver.finished.isEmpty(); }));
    ASSERT_EQ(receiver.nodes.size(), 2);
    for (const auto &node : receiver.nodes) {
        expectFinishedNode(node, NXDVDSourceInfo::SourceFolder, disc.dir.filePath(QStringLiteral("ntsc.en.srt")));
        EXPECT_EQ(node->sourceInfo()->playbackPath(), disc.folder + QStringLiteral("/VIDEO_TS"));
    }

    receiver.nodes.clear();
    // The receiver is used again. With the first load's entry left in, the next wait would return
    // at once.
    receiver.finished.clear();
    // The third source is a folder given to the entry point for images. It is expected back as a
    // folder source, so the kind follows from the source and not from the method called. The items
    // are checked by index, which also fixes that they arrive in the order of the list.
    scaner.loadISOsProgressWithoutOpenPanel(&receiver.window, {disc.iso, palIso, disc.folder}, receiver.action);
    ASSERT_TRUE(uitest::waitFor([&] { return !receiver.finished.isEmpty(); }));
    // Events are served for a while longer, so that a second notification, if one came late, would
    // show up in the count below.
    uitest::serve(800);
    EXPECT_EQ(receiver.finished.size(), 1);
    ASSERT_EQ(receiver.nodes.size(), 3);
    expectFinishedNode(receiver.nodes[0], NXDVDSourceInfo::SourceImage, disc.dir.filePath(QStringLiteral("ntsc.en.srt")));
    EXPECT_EQ(receiver.nodes[1]->sourceInfo()->name(), QStringLiteral("pal"));
    EXPECT_EQ(receiver.nodes[1]->titleSelected(), 1);
    EXPECT_EQ(receiver.nodes[2]->sourceInfo()->sourceType(), NXDVDSourceInfo::SourceFolder);
    NXDVDInfoCapture::DVDInfoCapture().waitForDone();
}

TEST(DiscScaner, WhatIsNoDVDGetsTheReadFailedAlert)
{
    uitest::app();
    QTemporaryDir tmp;
    // An empty folder, so it has no VIDEO_TS to be found.
    QDir(tmp.path()).mkpath(QStringLiteral("Holiday"));
    QFile bad(tmp.filePath(QStringLiteral("broken.iso")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // 64 x 1024 = 65536 equal bytes: the file has an image's extension and some size, but no disc
    // structure.
    bad.write(QByteArray(64 * 1024, 'x'));
    bad.close();

    // A folder without VIDEO_TS chosen in the folder tab.
    {
        Receiver receiver;
        NXDiscScanerController scaner;
        scaner.loadDVDFolderPanel(&receiver.window, receiver.action);
        // Calls the handler for the panel's end directly, with 1 as the accepted result, so no
        // file dialog has to be opened.
        scaner.browseDVDFolderPanelDidEnd(1, tmp.filePath(QStringLiteral("Holiday")));
        QMessageBox *alert = scaner.lastAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->icon(), QMessageBox::Critical);
        EXPECT_EQ(alert->text(), QStringLiteral("Read DVD Structure Failed!"));
        EXPECT_EQ(alert->informativeText(), QStringLiteral("Please check the input DVD and try again."));
        ASSERT_EQ(alert->buttons().size(), 1);
        EXPECT_EQ(alert->buttons().first()->text(), QStringLiteral("OK"));
        // A refused choice leaves nothing behind: the path stays empty and OK stays off.
        EXPECT_TRUE(scaner.dvdFolderPath().isEmpty());
        EXPECT_FALSE(scaner.okbutton()->isEnabled());
        uitest::savePicture(alert, kTest, QStringLiteral("read_failed_alert"));
        // Dismissed here so that it cannot be among the visible boxes counted further down.
        alert->accept();
        scaner.cancelChoose();
        EXPECT_FALSE(scaner.dvdLoadPanel()->isVisible());
    }

    // Dropped sources that cannot be read: one alert each, the sheet closes, the load still ends.
    Receiver receiver;
    NXDiscScanerController scaner;
    scaner.loadISOsProgressWithoutOpenPanel(&receiver.window, {tmp.filePath(QStringLiteral("broken.iso")),
                                                               tmp.filePath(QStringLiteral("Holiday"))},
                                            receiver.action);
    ASSERT_TRUE(uitest::waitFor([&] { return !receiver.finished.isEmpty(); }));
    // No item arrives, yet the wait above ended: the notification marks the end of the load and
    // not its success.
    EXPECT_TRUE(receiver.nodes.isEmpty());
    EXPECT_FALSE(scaner.progressPanel()->isVisible());
    int alerts = 0;
    // lastAlert() gives a single box, but two are expected here. They have no parent, so a search
    // among the receiver window's children would not find them either; the application's top-level
    // windows are scanned instead.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
            EXPECT_EQ(box->text(), QStringLiteral("Read DVD Structure Failed!"));
            EXPECT_EQ(box->parentWidget(), nullptr);
            box->accept();
            ++alerts;
        }
    }
    // One for the broken image and one for the folder without VIDEO_TS: a source that fails does
    // not stop the next from being tried.
    EXPECT_EQ(alerts, 2);
}

// A DVD folder or image whose name is not UTF-8 text, read as an open panel or a drop reads it
// (U+FFFD for its bytes), is refused for its name, with the name to rename, in the chooser and
// when it is loaded; the reader is never given the other name that reading makes.
TEST(DiscScaner, ASourceNamedNotTextIsRefusedForItsName)
{
    uitest::app();
    testsupport::RawNameFolder tmp;
    const QString folder = testsupport::copyFixture(QStringLiteral("dvd/ntsc"), tmp.path());
    const QString iso = testsupport::copyFixture(QStringLiteral("dvd/ntsc.iso"), tmp.path());
    // The copies are made under plain names and renamed afterwards, because a QString path cannot
    // carry these bytes. 0xFF and 0xFE never occur in UTF-8, so neither name can be read as text.
    ASSERT_TRUE(testsupport::renameToRaw(folder, tmp.bytesOf("Film\xff")));
    ASSERT_TRUE(testsupport::renameToRaw(iso, tmp.bytesOf("Film\xfe.iso")));
    // The path as a dialog or a drop would hand it over, with U+FFFD for the bad byte. It differs
    // from the name on disk, so opening it as it stands would not find the copy.
    const QString lossyFolder = testsupport::lossyReading(tmp.bytesOf("Film\xff"));
    const QString lossyImage = testsupport::lossyReading(tmp.bytesOf("Film\xfe.iso"));
    // Builds the expected reason from the name to change, with its bad byte written as an escape,
    // and the source as the user sees it. For "Film\xff" and "VIDEO_TS" it begins: VIDEO_TS: the
    // name "Film\xff" in the temporary folder's path. The three values are filled in together, so
    // a percent sign in one of them is not taken for a placeholder.
    const auto line = [&](const char *name, const char *shown) {
        return QStringLiteral("%1: the name \"%2\" in %3 is not UTF-8 text, so the source cannot be read: rename it")
            .arg(QString::fromUtf8(shown), QString::fromLatin1(name), tmp.path());
    };

    // Chosen in the chooser's open panels: refused by the panel itself, nothing taken.
    const struct
    {
        const char *panel;
        // The pointers to members let both tabs run through the same steps: open starts the
        // chooser on its tab, chosen reports the panel's result.
        void (NXDiscScanerController::*open)(QWidget *, std::shared_ptr<NXAction>);
        void (NXDiscScanerController::*chosen)(int, const QString &);
        // For the folder this is the VIDEO_TS inside it. That name is plain text, but the folder
        // above it is not, so the reason has to quote the parent's name as the one to change.
        QString path;
        QString reason;
    } panels[] = {
        {"folder", &NXDiscScanerController::loadDVDFolderPanel, &NXDiscScanerController::browseDVDFolderPanelDidEnd,
         lossyFolder + QStringLiteral("/VIDEO_TS"), line("Film\\xff", "VIDEO_TS")},
        {"image", &NXDiscScanerController::loadISOFilePanel, &NXDiscScanerController::browseISOPanelDidEnd, lossyImage,
         line("Film\\xfe.iso", "Film\uFFFD.iso")},
    };
    for (const auto &p : panels) {
        SCOPED_TRACE(p.panel);
        Receiver receiver;
        NXDiscScanerController scaner;
        (scaner.*p.open)(&receiver.window, receiver.action);
        (scaner.*p.chosen)(1, p.path);
        QMessageBox *alert = scaner.lastAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->text(), QStringLiteral("Read DVD Structure Failed!"));
        EXPECT_EQ(alert->informativeText(), p.reason);
        EXPECT_FALSE(scaner.okbutton()->isEnabled());
        uitest::savePicture(alert, kTest, QStringLiteral("source_named_not_text_alert_%1").arg(QLatin1String(p.panel)));
        alert->accept();
        scaner.cancelChoose();
    }

    // Dropped (or handed over on the command line): one alert each with its reason.
    Receiver receiver;
    NXDiscScanerController scaner;
    scaner.loadISOsProgressWithoutOpenPanel(&receiver.window, {lossyImage, lossyFolder}, receiver.action);
    // Refused sources also end in the notification, so the wait does not run out.
    ASSERT_TRUE(uitest::waitFor([&] { return !receiver.finished.isEmpty(); }));
    EXPECT_TRUE(receiver.nodes.isEmpty());
    QStringList reasons;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
            reasons << box->informativeText();
            box->accept();
        }
    }
    reasons.sort();
    EXPECT_EQ(reasons, (QStringList{line("Film\\xfe.iso", "Film\uFFFD.iso"), line("Film\\xff", "Film\uFFFD")}));
}

TEST(DiscScaner, DiscTabListsMountedDiscsAndLoadsTheChosenOne)
{
    uitest::app();
    DiscCopies disc;
    QTemporaryDir fake;
    // A small tree in the shape of /sys/class/block with one drive, sr0. Together with a mount
    // table of its own it replaces the machine's real drives, so the result does not depend on the
    // computer running the test.
    const QString sys = fake.filePath(QStringLiteral("sys/class/block"));
    QDir().mkpath(sys + QStringLiteral("/sr0/device"));
    QFile type(sys + QStringLiteral("/sr0/device/type"));
    ASSERT_TRUE(type.open(QIODevice::WriteOnly));
    type.write("5\n");
    // Closed at once so that the content is on disk before the controller reads it.
    type.close();
    const QString mountinfo = fake.filePath(QStringLiteral("mountinfo"));
    const QString emptyMounts = fake.filePath(QStringLiteral("empty"));
    // Opening for writing creates the file, and the temporary object closes it again. With this
    // table the drive exists but nothing is mounted from it.
    QFile(emptyMounts).open(QIODevice::WriteOnly);
    QFile table(mountinfo);
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    // One line in the format of Linux's mountinfo. The copied folder stands in the mount point's
    // field; after the dash come the file system type and the device, and that device is what
    // devicePath() must return at the end.
    table.write(QStringLiteral("41 22 11:0 / %1 ro - udf /dev/sr0 ro\n").arg(disc.folder).toUtf8());
    table.close();

    // No disc: the pop-up says so and OK stays off.
    {
        Receiver receiver;
        NXDiscScanerController scaner;
        // The roots must be set before the panel is shown, because showing it starts the search.
        scaner.setDiscSearchRoots(sys, emptyMounts);
        scaner.showScanerPanel(&receiver.window, receiver.action);
        // The message is itself an entry of the list, so a count of 1 does not mean that a disc
        // was found; isReadHaveDVD() and the OK button tell the two cases apart.
        ASSERT_TRUE(uitest::waitFor([&] { return scaner.chooseList()->count() == 1; }));
        EXPECT_EQ(scaner.chooseList()->itemText(0), QStringLiteral("No Disc Found"));
        EXPECT_FALSE(scaner.isReadHaveDVD());
        EXPECT_FALSE(scaner.okbutton()->isEnabled());
        scaner.cancelChoose();
    }

    Receiver receiver;
    NXDiscScanerController scaner;
    scaner.setDiscSearchRoots(sys, mountinfo);
    scaner.showScanerPanel(&receiver.window, receiver.action);
    EXPECT_EQ(scaner.tabView()->currentIndex(), NXDiscScanerController::TabDisc);
    // Waits for the button and not for the count, which would be 1 without a disc as well.
    ASSERT_TRUE(uitest::waitFor([&] { return scaner.okbutton()->isEnabled(); }));
    ASSERT_EQ(scaner.chooseList()->count(), 1);
    EXPECT_EQ(scaner.chooseList()->itemText(0), QStringLiteral("ntsc"));
    uitest::savePicture(scaner.dvdLoadPanel(), kTest, QStringLiteral("chooser_disc"));

    QTest::mouseClick(scaner.okbutton(), Qt::LeftButton);
    ASSERT_TRUE(uitest::waitFor([&] { return !receiver.finished.isEmpty(); }));
    ASSERT_EQ(receiver.nodes.size(), 1);
    // A disc gets no subtitle file, though one lies beside its mount point.
    expectFinishedNode(receiver.nodes.first(), NXDVDSourceInfo::SourceDisc, QString());
    EXPECT_EQ(receiver.nodes.first()->sourceInfo()->devicePath(), QStringLiteral("/dev/sr0"));
    // As in the other loading tests, the copied disc must stay in place until the cover capture
    // has finished.
    NXDVDInfoCapture::DVDInfoCapture().waitForDone();
}
