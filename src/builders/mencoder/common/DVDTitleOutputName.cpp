/*
 * Joins the node's output name, the title's suffix (title 3 gives "_T3") and the profile's
 * extension; a node without info or profile passes a null text for that part.
 */
#include "builders/mencoder/common/DVDTitleOutputName.h"

#include "builders/common/OutputPath.h"
#include "dvd/DNDVDNode.h"
#include "profiles/DNProfile.h"

QString dvdTitleOutputSuffix(const DNDVDTitle &title)
{
    return QStringLiteral("_T%1").arg(title.titleNumber());
}

QString dvdTitleOutputFileName(const DNDVDNode &node, const DNDVDTitle &title)
{
    const DNNodeInfoPtr &info = node.nodeInfo();
    const std::shared_ptr<DNProfile> &profile = node.profile();
    return outputFileName(info ? info->outputName() : QString(), dvdTitleOutputSuffix(title),
                          profile ? profile->fileNameSuffix() : QString());
}
