#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <optional>

// Readings ffprobe would print of a file, made in the test's own process with the libraries it
// already loads: a start of ffprobe costs most of a second of processor time on a busy machine,
// and a converted output is read several times. Each answer is exactly what ffprobe gives for the
// same question (the same frames, their times printed as it prints them); where
// ffprobe fails (a file it cannot open), nothing.
namespace testsupport {
// ffprobe -select_streams <stream> -show_entries frame=best_effort_timestamp_time,pkt_duration_time,width,height
// -of json: the "frames" array, the frames the first stream stream matches decodes to, in the
// order they decode (the decoder's flush at the end included). A time the frame has none of is
// left out, as ffprobe's JSON leaves it out.
std::optional<QJsonArray> decodedFramesRead(const QString &path, const QString &stream);
} // namespace testsupport
