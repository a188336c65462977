#include "convert/driver/DVDRowConversions.h"

#include "convert/driver/DVDEngineChoice.h"
#include "dvd/DNDVDGroupTitle.h"

#include <algorithm>

namespace {

// The title a whole-disc backup runs under (its output name and length are kept there): the
// first selected one, else the main title, else the first.
int wholeDiscTitleIndex(const DNDVDNode &dvd, const QList<DNDVDTitlePtr> &titles)
{
    for (int index = 0; index < titles.size(); ++index)
        if (titles.at(index) && titles.at(index)->isSelected())
            return index;
    return dvd.indexOfMainTitle() >= 0 && dvd.indexOfMainTitle() < titles.size() ? dvd.indexOfMainTitle() : 0;
}

DVDRowConversion titleConversion(const DNDVDNodePtr &dvd, const DNDVDTitlePtr &title, int index)
{
    return {title, dvd.get(), index, [title] { return title->outputName(); }};
}

} // namespace

QList<DVDRowConversion> dvdRowConversions(const DNDVDNodePtr &dvd)
{
    if (!dvd)
        return {};
    // One list: titles() hands out a copy each time it is called.
    const QList<DNDVDTitlePtr> titles = dvd->titles();
    // The image holds every title: checked before the merge, which it makes no difference to.
    if (dvd->profile() && copiesWholeDisc(*dvd->profile())) {
        const int index = wholeDiscTitleIndex(*dvd, titles);
        if (index >= titles.size() || !titles.at(index))
            return {};
        return {titleConversion(dvd, titles.at(index), index)};
    }
    const bool anySelected = std::any_of(titles.cbegin(), titles.cend(),
                                         [](const DNDVDTitlePtr &title) { return title && title->isSelected(); });
    if (dvd->mergeIntoOne()) {
        const auto group = anySelected ? DNDVDGroupTitle::dvdGroupTitleWithDVDNode(dvd) : nullptr;
        if (!group)
            return {};
        return {{group, group.get(), -1, [group] { return group->outputName(); }}};
    }
    QList<DVDRowConversion> conversions;
    for (int index = 0; index < titles.size(); ++index)
        if (titles.at(index) && titles.at(index)->isSelected())
            conversions.append(titleConversion(dvd, titles.at(index), index));
    return conversions;
}
