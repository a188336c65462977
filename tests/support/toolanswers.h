#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The tools' own answers, asked each time, for the tests that prove a reading made in the test's
// process gives exactly what the tool gives.
namespace testsupport {
// What ffprobe -v quiet <words> path writes on its standard output; nothing where it exits with an
// error.
std::optional<QByteArray> ffprobeSays(const QStringList &words, const QString &path);

// Paths in dir that no tool opens: a file that is not there, and one of plain text.
QStringList unopenablePaths(const QString &dir);
} // namespace testsupport
