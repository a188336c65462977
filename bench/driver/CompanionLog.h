#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <mutex>
#include <vector>

// The engine commands of one pass as the MEncoder companion logs them, each with its program
// word first; an empty one did not run.
struct PassCommands
{
    QStringList vector;    // the builder's vector the pass was given
    QStringList copy;      // "the title's copy: " (HVDVDTitleCopy copy ...)
    QStringList reader;    // "ffmpeg, reading the title's copy: "
    QStringList mencoder;  // "mencoder: "
    QStringList beside;    // "ffmpeg, reading beside it: "
    QStringList after;     // "ffmpeg: ", after the line has ended
    // When the companion logged the pass's lines, in nanoseconds from the capture's start: the
    // vector, the first engine, the pass done (-1: not logged).
    qint64 vectorAt = -1;
    qint64 enginesAt = -1;
    qint64 doneAt = -1;
};

// Listens to the program's log from its making to its end and keeps each pass's commands.
class CompanionLogCapture
{
public:
    CompanionLogCapture();
    ~CompanionLogCapture();
    CompanionLogCapture(const CompanionLogCapture &) = delete;
    CompanionLogCapture &operator=(const CompanionLogCapture &) = delete;

    qint64 elapsed() const { return m_clock.nsecsElapsed(); }
    std::vector<PassCommands> passes() const;

private:
    void take(const QString &line);

    QElapsedTimer m_clock;
    mutable std::mutex m_lock;
    std::vector<PassCommands> m_passes;
    quint64 m_listener = 0;
};
