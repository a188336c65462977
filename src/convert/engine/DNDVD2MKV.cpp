/*
 * Loads the Matroska backup library at run time, runs one blocking job in it and keeps the figures
 * it reports for other threads to read. A load creates the shared state, the info callback fills
 * it during the job, the query functions read it and answer 0 without it, and the unload frees it.
 * stateLock guards that state and is released before the library's functions or the receiver are
 * called, since either may come back into code here that takes it.
 */
#include "convert/engine/DNDVD2MKV.h"

#include "enginekit/DVD2MKVLibrary.h"
#include "enginekit/EngineFigures.h"
#include "core/log/DNLogger.h"
#include "core/platform/DNBundle.h"

#include <QFile>

#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>

namespace {
struct DVD2MKVState
{
    void *handle = nullptr;
    // Taken from the first report outside the scan that gives a non-zero length, then kept for the
    // pass: 1 h 30 min 5 s is 3600 + 1800 + 5 = 5405.
    int totalSeconds = 0;
    EngineStateCallback callback = nullptr;
    void *context = nullptr;
    bool startedSent = false;
    float percent = 0;
    float speed = 0;
    int scanSteps = 0;
};

std::mutex stateLock;
DVD2MKVState *state = nullptr;

void reportError(const char *what)
{
    std::printf("Error: %s\n", what ? what : "unknown");
    std::fflush(stdout);
    DNRoughLog("Matroska backup library: %s", what ? what : "unknown");
}

// Looks a function up under the lock but returns it to be called without the lock: appMain blocks
// for the whole job, and the info callback and the queries need the lock meanwhile. Returns null
// without a log line when no library is loaded.
void *symbol(const char *name)
{
    std::lock_guard<std::mutex> lock(stateLock);
    if (!state || !state->handle)
        return nullptr;
    void *s = ::dlsym(state->handle, name);
    if (!s)
        reportError(::dlerror());
    return s;
}
} // namespace

void DVD2MKV_InfoCallback(int jobState, int, float progress, float rate, float, int, int, int, int hours,
                          int minutes, int seconds)
{
    EngineStateCallback callback = nullptr;
    void *context = nullptr;
    {
        std::lock_guard<std::mutex> lock(stateLock);
        if (!state)
            return;
        // The library reports from the moment its engine has started: the pass runs from then on,
        // though it scans the disc for a while before it writes.
        if (!state->startedSent) {
            // Marked and copied under one lock, so reports arriving together still give a single
            // start per load.
            state->startedSent = true;
            callback = state->callback;
            context = state->context;
        }
        if (jobState == HBJobScanning) {
            // A step of the scan before the encoding: a sign that the engine works, and no more
            // (its share is the scan's, not the output's).
            ++state->scanSteps;
        } else {
            // The library's figures within what they can mean: they become ints for the progress.
            if (state->totalSeconds == 0)
                state->totalSeconds = int(engineFigure(double(hours) * 3600 + double(minutes) * 60 + double(seconds),
                                                       kMostEngineSeconds));
            // A share that is not a number leaves the last percent standing; 0.25 is stored as 25.
            if (!std::isnan(progress))
                state->percent = float(engineFigure(double(progress) * 100.0, 100));
            state->speed = float(engineFigure(rate, kMostEngineSpeed));
        }
    }
    // Outside the lock: the receiver may ask for progress at once.
    if (callback)
        callback(context, EncodeStateStarted);
}

// A call while the library is still loaded replaces the callback, zeroes the figures and reuses
// the handle. After a failure the state remains without a handle, so start and stop return -1 and
// DVD2MKV_Unload still frees it.
int DVD2MKV_Load(EngineStateCallback callback, void *context)
{
    std::unique_lock<std::mutex> lock(stateLock);
    if (!state)
        state = new DVD2MKVState;
    state->callback = callback;
    state->context = context;
    state->startedSent = false;
    state->percent = 0;
    state->speed = 0;
    state->totalSeconds = 0;
    state->scanSteps = 0;
    if (state->handle)
        return 0;
    const QString path = DNBundle::pathForCompanion(QStringLiteral("libdvd2mkv.so"));
    void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_LAZY);
    if (!handle) {
        reportError(::dlerror());
        return -1;
    }
    auto setCallback = reinterpret_cast<HBSetInfoCallbackFunction>(::dlsym(handle, "HBSetInfoCallbackFunc"));
    if (!setCallback) {
        reportError(::dlerror());
        ::dlclose(handle);
        return -1;
    }
    state->handle = handle;
    lock.unlock();
    setCallback(&DVD2MKV_InfoCallback);
    return 0;
}

void DVD2MKV_SetLogCallback(EngineLogCallback log)
{
    HBSetLogCallbackFunction setLog = nullptr;
    {
        std::lock_guard<std::mutex> lock(stateLock);
        if (state && state->handle)
            setLog = reinterpret_cast<HBSetLogCallbackFunction>(::dlsym(state->handle, "HBSetLogCallbackFunc"));
    }
    if (setLog)
        setLog(log);
}

int DVD2MKV_Start(int argc, char *argv[], int endpos)
{
    auto appMain = reinterpret_cast<HBAppMainFunction>(symbol("appMain"));
    if (!appMain)
        return -1;
    return appMain(argc, argv, endpos);
}

// A result of 0 means that the request was passed on, not that the job has ended.
int DVD2MKV_Stop()
{
    auto stop = reinterpret_cast<HBStopJobFunction>(symbol("HBStopJob"));
    if (!stop)
        return -1;
    stop();
    return 0;
}

int DVD2MKV_Unload()
{
    HBSetInfoCallbackFunction setCallback = nullptr;
    {
        std::lock_guard<std::mutex> lock(stateLock);
        if (!state)
            return -1;
        if (state->handle)
            setCallback = reinterpret_cast<HBSetInfoCallbackFunction>(::dlsym(state->handle, "HBSetInfoCallbackFunc"));
    }
    // The library is told to drop both hooks while it is still mapped. DVD2MKV_SetLogCallback
    // takes stateLock itself, so these calls sit between the two locked sections.
    if (setCallback)
        setCallback(nullptr);
    DVD2MKV_SetLogCallback(nullptr);
    std::lock_guard<std::mutex> lock(stateLock);
    if (state->handle)
        ::dlclose(state->handle);
    delete state;
    state = nullptr;
    return 0;
}

int DVD2MKV_Progress()
{
    std::lock_guard<std::mutex> lock(stateLock);
    return state ? int(state->percent) : 0;
}

int DVD2MKV_FPS()
{
    std::lock_guard<std::mutex> lock(stateLock);
    return state && state->speed > 0 ? int(state->speed) : 0;
}

// Estimated from the share done of the whole length: 7200 s at 25 percent gives 1800. It stays 0
// until a length is known.
int DVD2MKV_Time()
{
    std::lock_guard<std::mutex> lock(stateLock);
    return state ? int(float(state->totalSeconds) * state->percent / 100.0f) : 0;
}

int DVD2MKV_ScanSteps()
{
    std::lock_guard<std::mutex> lock(stateLock);
    return state ? state->scanSteps : 0;
}
