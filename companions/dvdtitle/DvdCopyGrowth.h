#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// A title's copy written into a file (not a FIFO an engine reads as it comes) says nothing while it
// goes: whoever waits for it looks at the file now and then, to tell how far it is or that it still
// works. Calls grew with the file's size each time it has grown, until the watch goes; its going
// wakes the watch at once, so the step after the copy never waits out a look.
class DvdCopyGrowth
{
public:
    DvdCopyGrowth(const std::string &path, const std::function<void(long long bytes)> &grew);
    ~DvdCopyGrowth();
    DvdCopyGrowth(const DvdCopyGrowth &) = delete;
    DvdCopyGrowth &operator=(const DvdCopyGrowth &) = delete;

private:
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};
