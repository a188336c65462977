#pragma once

#include <QString>

#include <functional>

// A disc a test program authors for itself, shared by every process of that program as built:
// ctest runs each case of a program as a process of its own, and authoring a disc costs half a
// minute of ffmpeg and dvdauthor. The first process that asks authors it, under a lock, in a
// folder of its own that is renamed into place only when whole; the others wait for it and take
// the finished disc. A failed authoring is not kept (the next process tries again). Discs of an
// earlier build of the same program go when a disc of the new build is authored. A test that
// writes into its disc must not take it from here.
namespace testsupport {
struct SharedDisc
{
    QString path; // the disc's folder; empty where it could not be made
    QString said; // what went wrong; empty when nothing did
};

using DiscAuthor = std::function<QString(const QString &folder)>;

// The disc name (unique within this program) author makes, kept beside the test media of the
// build (<fixtures>/.own-discs/<program>/<program's size and change time>/<name>).
SharedDisc sharedDisc(const QString &name, const DiscAuthor &author);

// The same in programFolder, for the build version of the program: what sharedDisc does.
SharedDisc sharedDiscIn(const QString &programFolder, const QString &version, const QString &name,
                        const DiscAuthor &author);
} // namespace testsupport
