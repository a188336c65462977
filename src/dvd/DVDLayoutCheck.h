#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What a DVD source holds now against what its IFO files say, read by the structure-reader
// companion in a process of its own (a damaged disc may crash the reader).
struct DVDSourceLayout
{
    // Empty when everything the check looked at is there; otherwise what is missing or damaged,
    // in English (for the log).
    QString problem;
    // The same as the check's kind (DVDLayoutProblemKind; 0 when whole) and its facts, each type
    // in the order the kind's sentence names them, for the reason a user reads in their language.
    int problemKind = 0;
    QStringList problemFiles;
    QList<qint64> problemNumbers;
    double problemMegabytes = 0;
    // When the problem is the IFO's own records (they place data past what any DVD holds): the
    // IFO's name, "VTS_01_0.IFO"; otherwise empty. Their figures are then nothing to report.
    QString damagedRecords;
    // Records damaged in a way a reader may get past (the disc still counts as whole): an IFO
    // whose backup holds other records, or a figure players skip placed past any DVD. The IFO's
    // name; otherwise empty. An engine that fails on the disc may have followed them.
    QString suspectRecords;
    // One title: its playing time as its program chain states it, and as its cells' own data
    // span it; -1 when unknown.
    double ifoSeconds = -1;
    double dataSeconds = -1;
    // One title: by sound stream id (DNDVDTAudio::audioID), how long before the end of its last
    // picture the stream's last sound packet starts, in seconds (0: it sounds to the end). A
    // stream whose end was not found is not named.
    QHash<int, double> soundEndsBefore;
    // By the same ids, how long after the title's first picture the stream's first sound packet
    // starts (0: with the picture). A stream whose start was not found is not named.
    QHash<int, double> soundStartsAfter;
};

// titleNumber 0 checks the whole disc (every IFO and backup file, every title set's VOB files),
// n > 0 what title n plays. source is what the engines are given: a folder, an image or a device.
// libraryPath replaces the companion's bundle path (tests). stopped, when given, is asked several
// times a second while the check reads: once it says so, the reading process is ended at once (a
// read of a stalled drive holds up no stop) and the layout's problem says the check was stopped.
DVDSourceLayout checkDVDSourceLayout(const QString &source, int titleNumber, const QString &libraryPath = QString(),
                                     const std::function<bool()> &stopped = {});
