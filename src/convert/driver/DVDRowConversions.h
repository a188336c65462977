#pragma once

#include "dvd/DNDVDNode.h"

#include <QList>

#include <functional>

// One conversion a DVD row of a batch asks of the driver: the item the progress sheet names, the
// node and title index the driver is given, and where the output is found once it is written.
struct DVDRowConversion
{
    NXMediaNodePtr shown;
    NXBasicMediaNode *node = nullptr;
    int titleIndex = -1;
    std::function<QString()> outputName;
};

// The conversions of a DVD row, in order. A profile that copies the whole disc makes one image
// of it, whatever titles are selected or merged (under the first selected title, else the main
// title); a merged row with a selected title is one group of its selected titles; otherwise each
// selected title is converted to its own file. The window's batch and the developer aid both run
// these, so that a row takes the same road in both.
QList<DVDRowConversion> dvdRowConversions(const DNDVDNodePtr &dvd);
