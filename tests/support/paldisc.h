#pragma once

#include <QString>

namespace testsupport {
// Authors folder/VIDEO_TS as a PAL disc whose first play jumps to title 1, of one title set whose
// <titles> element holds titlesXml (its <video>, <audio> and <pgc> elements), with dvdauthor; the
// XML is written into work. Empty when the disc is there; else what went wrong.
QString authorPalDisc(const QString &folder, const QString &work, const QString &titlesXml);
} // namespace testsupport
