#pragma once

#include <QString>

class DNDVDNode;
class DNDVDTitle;

// The name of a title's own output: what the single-title builders write it under and what the
// DVD row shows, so that the two cannot tell different names.

// The suffix before the extension: "_T" and the title's number on the disc.
QString dvdTitleOutputSuffix(const DNDVDTitle &title);

// The file name in the output folder when nothing there is in its way: the node's output name,
// the title's suffix and the profile's extension.
QString dvdTitleOutputFileName(const DNDVDNode &node, const DNDVDTitle &title);
