#pragma once

#include <sys/types.h>

// What is left of a process group that was sent SIGKILL. The signal is only queued: until each
// member has been given a moment of a busy processor it still runs, holds its files and writes
// to its outputs. Whoever ends a group waits here, so that what ends a run (a stop, a stall, the
// run's own end) returns only once nothing of the group runs.
//
// Plain POSIX and the standard library only: the companions build it too.

// Whether a process of group still runs. Zombies, ended and only not yet collected by their
// parent (the group's leader, while its starter has not waited for it), run nothing and are not
// counted. False when the system's process table cannot be read.
bool groupHasRunningMember(pid_t group);

// Waits until no process of group runs, at most limitMilliseconds; false when one still runs
// then. Call it while the group's leader is not yet collected, or while a member is known to be
// left: then the group's id is not another's.
bool waitForGroupToEnd(pid_t group, int limitMilliseconds);

// How long a group sent SIGKILL is waited for: its members end as soon as they are given a
// processor, which a machine with every core busy still does many times within this.
constexpr int kGroupEndMilliseconds = 5000;
