#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Readings of media that do not change while a test runs (what ffprobe prints of a file, the raw
// samples or pixels ffmpeg decodes it to), kept so that each is made once: starting ffprobe or
// ffmpeg costs a fifth of a second of processor time (each loads two hundred libraries), and the
// checks of one output ask the same question several times. Readings of the authored media are
// kept on disk beside them, for every test that reads the same disc.
namespace testsupport {
// What read gives for the words of a reading of source, made once per source as it stands (its
// size, change time and inode: a file written again is read again). read answers nothing where
// the tool failed, and a failure is not kept. A source that is no regular file (a pipe, an
// address) is read each time.
std::optional<QByteArray> readOnce(const QStringList &words, const QString &source,
                                   const std::function<std::optional<QByteArray>()> &read);
} // namespace testsupport
