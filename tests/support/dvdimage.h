#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A DVD image read back by tools of its own (lsdvd, isoinfo), not by the reader that made it.
namespace testsupport {
// The title lengths in seconds lsdvd reads from a disc, folder or image, and its disc title.
struct DiscListing
{
    QString label;
    std::vector<double> lengths;
};
DiscListing listDisc(const QString &source);

// The files of videoTS (a VIDEO_TS folder) that the image's VIDEO_TS folder does not hold byte for
// byte, each with why; empty when every one is there whole.
QStringList videoFilesNotIn(const QString &image, const QString &videoTS);

// Every folder and file of the image's ISO 9660 tree, as paths from its root without the version
// (";1"), in order: "AUDIO_TS", "VIDEO_TS", "VIDEO_TS/VIDEO_TS.BUP", ...
QStringList imageTree(const QString &image);
// The tree an image of the disc whose VIDEO_TS folder is videoTS holds, and nothing else: the
// two folders of a DVD and the files of its VIDEO_TS, as imageTree gives them.
QStringList discTree(const QString &videoTS);
} // namespace testsupport
