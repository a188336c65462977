// A DVD row under the disc image profile, its Merge switch on (the row hides the switch but keeps
// the flag for another profile): the batch makes one image of the whole disc, whatever titles
// are selected, none included, as it does for a row that does not merge.

#include "DriverTestSupport.h"

#include "convert/driver/DVDRowConversions.h"

#include <QTemporaryDir>

using namespace drivertest;

TEST(DVDRowConversions, AMergedRowUnderTheDiscImageIsOneImageOfTheDisc)
{
    const struct
    {
        const char *selection;
        QList<int> selected;
    } cases[] = {
        {"no title selected", {}},
        {"titles 1 and 3 selected", {0, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selection);
        QTemporaryDir out;
        useOutputFolder(out.path());
        DNDVDNodePtr node = loadDisc(QStringLiteral("dvd/pal"), QStringLiteral("DVDBackupISO.plist"));
        ASSERT_TRUE(node);
        for (const DNDVDTitlePtr &title : node->titles())
            title->setIsSelected(c.selected.contains(title->index()));
        node->setMergeIntoOne(true);

        const QList<DVDRowConversion> conversions = dvdRowConversions(node);
        ASSERT_EQ(conversions.size(), 1);
        const DVDRowConversion &backup = conversions.first();
        ASSERT_EQ(DNVideoConverterStart(backup.node, backup.titleIndex, nullptr, nullptr), 0)
            << DNVideoConverterFailureReason().text().toStdString();
        const QString image = backup.outputName();
        EXPECT_TRUE(image.endsWith(QLatin1String(".iso"))) << image.toStdString();
        EXPECT_EQ(filesIn(out.path()), QStringList{QFileInfo(image).fileName()});
        QString error;
        const DNDVDNodePtr copy = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(image), &error);
        ASSERT_TRUE(copy) << error.toStdString();
        EXPECT_EQ(copy->titleCount(), node->titleCount());
    }
}
