/*
 * Forks a child for a piece of work and collects what it writes into a growing buffer until end of
 * file, time limit, stop request or error. The parent then closes its end of the pipe, kills the
 * child if the collection was incomplete, and reaps it to learn how it ended. Bytes gathered
 * before a failure stay in the result, so the caller frees it in either case.
 */
#define _GNU_SOURCE
#include "isolated_child.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int isolatedWriteAll(int fd, const void *data, size_t size)
{
    const char *p = data;
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        p += n;
        size -= (size_t)n;
    }
    return 1;
}

/* The monotonic clock keeps the limit independent of changes to the system time. The nanosecond
   part may be negative: from 1.9 s to 2.1 s gives 1000 - 800 = 200. */
static long elapsedMs(const struct timespec *start)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start->tv_sec) * 1000 + (now.tv_nsec - start->tv_nsec) / 1000000;
}

/* How often a child whose work may be called off is asked about: a stop ends it within this. */
enum { StopPollMs = 100 };

/* Everything the child wrote, until it closes the pipe (1), the time is up or the work is called
 * off (0; *stopped set then). */
static int readAll(int fd, int timeoutMs, IsolatedStopped isStopped, void *stopContext, int *stopped, char **data,
                   size_t *size)
{
    size_t capacity = 65536;
    *size = 0;
    *data = malloc(capacity);
    if (!*data)
        return 0;
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        const long elapsed = elapsedMs(&start);
        if (elapsed >= timeoutMs)
            return 0;
        if (isStopped && isStopped(stopContext)) {
            *stopped = 1;
            return 0;
        }
        const long left = timeoutMs - elapsed;
        struct pollfd p = {fd, POLLIN, 0};
        /* With a stop callback, 5000 ms left waits 100 and 40 ms left waits 40; without one, the
           whole remainder is waited at once. */
        const int ready = poll(&p, 1, (int)(isStopped && left > StopPollMs ? StopPollMs : left));
        /* An empty slice is no timeout when a callback is set: the top of the loop decides again. */
        if ((ready < 0 && errno == EINTR) || (ready == 0 && isStopped))
            continue;
        if (ready <= 0)
            return 0;
        /* Growing before the read keeps the requested size above zero, since a zero-byte read
           would look like end of file. */
        if (*size == capacity) {
            char *grown = realloc(*data, capacity * 2);
            if (!grown)
                return 0;
            *data = grown;
            capacity *= 2;
        }
        const ssize_t n = read(fd, *data + *size, capacity - *size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return 0;
        if (n == 0)
            return 1;
        *size += (size_t)n;
    }
}

int isolatedRun(IsolatedWork work, void *argument, int timeoutMs, IsolatedResult *result)
{
    return isolatedRunUntilStopped(work, argument, timeoutMs, NULL, NULL, result);
}

int isolatedRunUntilStopped(IsolatedWork work, void *argument, int timeoutMs, IsolatedStopped stopped,
                            void *stopContext, IsolatedResult *result)
{
    memset(result, 0, sizeof *result);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return 0;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return 0;
    }
    if (pid == 0) {
        close(fds[0]);
        work(fds[1], argument);
        /* _exit skips exit handlers and the flushing of stdio buffers copied from the parent. */
        _exit(0);
    }
    /* While the parent held this writing end, its reads would never see end of file. */
    close(fds[1]);
    result->complete = readAll(fds[0], timeoutMs, stopped, stopContext, &result->stopped, &result->data, &result->size);
    close(fds[0]);
    if (!result->complete)
        kill(pid, SIGKILL); /* our own child, stuck or no longer wanted: a held read ends with it */
    int status = 0;
    pid_t waited;
    do
        waited = waitpid(pid, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != pid) {
        /* How the child ended is unknown: what it wrote counts for nothing. */
        result->complete = 0;
        result->waitError = errno;
        return 1;
    }
    /* A child killed above normally shows SIGKILL here. */
    if (WIFSIGNALED(status))
        result->signal = WTERMSIG(status);
    else if (WIFEXITED(status))
        result->exitStatus = WEXITSTATUS(status);
    return 1;
}

void isolatedResultFree(IsolatedResult *result)
{
    free(result->data);
    result->data = NULL;
    result->size = 0;
}
