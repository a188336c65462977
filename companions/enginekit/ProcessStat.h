#pragma once

#include <string>
#include <vector>

// What /proc/<pid>/stat and /proc/<pid>/io tell of a process, for the program and the companions. Plain POSIX and
// the standard library only.

// The fields after the process's name (its state first, its start time the twentieth); empty
// when the process is gone or its record cannot be read. The name may hold blanks and
// parentheses: the fields start after its last ')'.
std::vector<std::string> processStatFields(long long pid);

// The processor time process pid has had, its threads' and the children's it has waited for
// together, in clock ticks; -1 when it cannot be read. It grows while the process works, however
// little of the processor a busy machine gives it, and stands still while it waits.
long long processorTicks(long long pid);

// The bytes process pid has read, from files, pipes and devices, its threads' and the children's
// it has waited for together; -1 when it cannot be read. It grows while a reader gets data,
// however slowly a drive gives it, and stands still while a read hangs.
long long processBytesRead(long long pid);
