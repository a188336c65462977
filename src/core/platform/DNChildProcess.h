#pragma once

#include <QString>
#include <QStringList>

#include <csignal>

#include <sys/types.h>

class QProcess;

// The programs this one starts through Qt (the player, the disc-identifier tool, the metadata tool,
// the capture-device listing, the mail and open helpers, the relauncher) get standard input,
// output and error and no other descriptor of this process. Qt 6.4 hands on every descriptor not
// marked close-on-exec, so also those this program was itself started with: a file or a pipe end
// kept open in a player or a helper for its whole life.

// Makes process hand its program only the standard descriptors, and start it in a process group
// of its own that dies with the thread starting it (as the engines do): what it starts in turn
// is ended with it by DNEndChildGroup. Set before it is started.
void DNKeepOnlyStandardDescriptors(QProcess &process);

// Sends sig (SIGKILL unless said) to the process group of process, started as above, while it
// runs; to the process alone when it has no group of its own.
void DNEndChildGroup(QProcess &process, int sig = SIGKILL);

// The same for a child of this program, by its id, while it is not yet collected.
void DNSignalChildGroup(pid_t child, int sig);

// Kills the process group of process, started as above, and returns once nothing of it runs:
// process collected and the rest of its group ended (a few seconds at most each, as a process
// in an uninterruptible wait may take longer; a SIGKILL alone is only queued).
void DNKillChildGroup(QProcess &process);

// Waits for process to finish for as long as it works: true once it has, false once it has taken
// no processor time for idleMilliseconds (waiting on a server that does not answer) or never ran.
// A busy machine may give a helper that works little of the processor, and keep it from
// finishing for much longer than it takes on a quiet one.
bool DNWaitWhileWorking(QProcess &process, int idleMilliseconds);

// Waits until nothing of the group of child, a child of this program that was sent SIGKILL, runs
// any more (a few seconds at most): while it was not yet collected, or while a process of its
// group is known to be left, the group's id is not another's. False when one still runs then.
bool DNWaitForChildGroupEnd(pid_t child);

// Starts program (looked up in PATH without a "/") with arguments, detached: in a session of its
// own, never waited for, outliving this program, with this program's standard descriptors and no
// other. False, with why set to the reason, when it cannot be started.
bool DNStartDetached(const QString &program, const QStringList &arguments, QString *why = nullptr);
