/*
 * Turns stop signals into bytes in a pipe: install makes the pipe and must run first, onSignal
 * writes each signal's number, and take reads them back outside the handler.
 */
#include "StopSignals.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int signal)
{
    // The interrupted code may still need errno, which write can change.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

namespace StopSignals {

void install()
{
    // Non-blocking, so a full pipe cannot stall the handler and take's loop ends once it is empty.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaction(s, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // The program that started the player may die without ending it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

int descriptor()
{
    return signalPipe[0];
}

int take()
{
    int last = 0;
    unsigned char drained[16];
    ssize_t n;
    while ((n = read(signalPipe[0], drained, sizeof drained)) > 0)
        last = drained[n - 1];
    return last;
}

} // namespace StopSignals
