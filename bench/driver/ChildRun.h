#pragma once

#include "driver/Outcome.h"

#include <QString>
#include <QStringList>

// Runs program to its end with its output in a file; failures print the file's end.
bool runToEnd(const QString &program, const QStringList &arguments, QString *output = nullptr);

// An engine started apart from Qt, so that its own processor time is read as it ends (wait4):
// its standard output and error go to logFile, its input is /dev/null.
class SpawnedChild
{
public:
    // words[0] is the program's name as it sees it (argv[0]).
    bool start(const QString &name, const QString &program, const QStringList &words, const QString &logFile);
    // Waits for its end; its figures are kept.
    void wait();
    const StageFigures &figures() const { return m_figures; }
    bool succeeded() const;
    // The last lines it wrote, for a failure.
    QString lastWords() const;

private:
    int m_pid = -1;
    QString m_logFile;
    StageFigures m_figures;
    double m_startNanoseconds = 0;
};
