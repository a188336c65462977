#include "enginekit/GroupEnd.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The state and the group of process pid, read from /proc/<pid>/stat: "pid (name) S ppid pgrp ...".
// The name may hold spaces and parentheses: the fields start after its last ')'. False when the
// process is gone or its record cannot be read.
bool readStateAndGroup(const char *pid, char &state, long &group)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[512];
    ssize_t got;
    do
        got = ::read(fd, text, sizeof text - 1);
    while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got <= 0)
        return false;
    text[got] = '\0';
    const char *close = std::strrchr(text, ')');
    if (!close || close[1] != ' ' || !close[2])
        return false;
    state = close[2];
    char *rest = nullptr;
    std::strtol(close + 3, &rest, 10);   // the parent's id
    if (!rest || rest == close + 3)
        return false;
    const char *groupText = rest;
    group = std::strtol(groupText, &rest, 10);
    return rest != groupText;
}

} // namespace

bool groupHasRunningMember(pid_t group)
{
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(proc)) {
        if (!std::isdigit(static_cast<unsigned char>(entry->d_name[0])))
            continue;
        char state = 0;
        long memberOf = 0;
        if (readStateAndGroup(entry->d_name, state, memberOf) && memberOf == long(group) && state != 'Z'
            && state != 'X') {
            found = true;
            break;
        }
    }
    ::closedir(proc);
    return found;
}

bool waitForGroupToEnd(pid_t group, int limitMilliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
    while (groupHasRunningMember(group)) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
