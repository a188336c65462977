// Wherever the interface names a title it gives the title's number on the disc. The two-title-set
// disc with its title 1 left out lists titles 2 and 3 at places 0 and 1, so a name made from a
// title's place in the list shows there as the wrong number: in the source row's title lines,
// the title rows, the information window, and the progress sheet's names of a title and of a
// merged group.
#include "medialist/medialist_test_support.h"

#include "support/discdamage.h"

#include "dvd/DNDVDGroupTitle.h"
#include "dvd/NXDVDUtilities.h"
#include "ui/info/NXFloatInfoWindowController.h"
#include "ui/progress/NXProgressItemTimes.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <string>

using namespace medialisttest;

namespace {

const QString kPictures = QStringLiteral("ui_titles_left_out");

// What one part of the interface names of the disc, whose two titles are both chosen.
struct Case
{
    const char *name;
    QStringList (*shown)(const DNDVDNodePtr &dvd);
    QStringList expected;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

QStringList sourceRow(const DNDVDNodePtr &dvd)
{
    ListFixture list;
    list.table->addMovieNode(dvd);
    const auto *row = qobject_cast<DNDVDRootCell *>(list.row(0));
    if (!row)
        return {};
    return {row->mainTitle()->text(), row->titlesSelected()->text(), row->titlesSelected()->toolTip()};
}

QStringList titleRows(const DNDVDNodePtr &dvd)
{
    ListFixture list;
    list.table->addMovieNode(dvd);
    QStringList names;
    for (int i = 0; i < dvd->titleCount(); ++i)
        if (const auto *row = qobject_cast<DNDVDTitleCell *>(list.row(0, i)))
            names << row->titleName()->text();
    uitest::savePicture(&list.window, kPictures, QStringLiteral("rows"));
    return names;
}

// The window's outline: its headings, and the main title it names.
QStringList informationWindow(const DNDVDNodePtr &dvd)
{
    NXFloatInfoWindowController &window = NXFloatInfoWindowController::shareInstance();
    window.showWindowWithNode(dvd);
    QStringList lines;
    const QTreeWidget *outline = window.outline_view();
    for (int i = 0; i < outline->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *heading = outline->topLevelItem(i);
        lines << heading->text(0);
        for (int j = 0; j < heading->childCount(); ++j)
            if (heading->child(j)->text(0) == QLatin1String("MainTitle"))
                lines << QStringLiteral("MainTitle=") + heading->child(j)->text(1);
    }
    uitest::savePicture(&window, kPictures, QStringLiteral("information_window"));
    window.hiddenTheWindow();
    return lines;
}

// The sheet's names of the second title converting alone, and of the two merged into one.
QStringList progressSheet(const DNDVDNodePtr &dvd)
{
    const auto alone = NXProgressNamesForNode(dvd->titleAt(1).get()).currentTitle;
    dvd->setMergeIntoOne(true);
    const auto group = DNDVDGroupTitle::dvdGroupTitleWithDVDNode(dvd);
    const auto merged = group ? NXProgressNamesForNode(group.get()).currentTitle : std::nullopt;
    return {alone.value_or(QString()), merged.value_or(QString())};
}

const Case cases[] = {
    {"SourceRow", sourceRow, {"Main title detected: 2", "Titles ready to rip: 2,3", "Titles ready to rip: 2,3"}},
    {"TitleRows", titleRows, {"title 2", "title 3"}},
    {"InformationWindow", informationWindow, {"General", "MainTitle=2", "Title 2", "Title 3"}},
    {"ProgressSheet", progressSheet, {"pal(3)", "pal(2,3)"}},
};

class TitleOneLeftOut : public ::testing::TestWithParam<Case>
{
};

TEST_P(TitleOneLeftOut, TitlesAreNamedByTheirNumbersOnTheDisc)
{
    uitest::app();
    QTemporaryDir work;
    const QString disc = testsupport::copyTitleSetsDiscLeavingOut(1, work.path());
    ASSERT_FALSE(disc.isEmpty());
    QString error;
    const DNDVDNodePtr dvd = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(disc), &error);
    ASSERT_TRUE(dvd) << error.toStdString();
    ASSERT_EQ(dvd->titleCount(), 2);
    for (const DNDVDTitlePtr &title : dvd->titles())
        title->setIsSelected(true);
    const QString separator = QStringLiteral(" | ");
    EXPECT_EQ(GetParam().shown(dvd).join(separator).toStdString(), GetParam().expected.join(separator).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Places, TitleOneLeftOut, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
