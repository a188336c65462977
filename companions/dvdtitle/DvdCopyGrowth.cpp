/*
 * Watches a growing file from a thread of its own and reports each new size, until the destructor
 * wakes and joins it.
 */
#include "DvdCopyGrowth.h"

#include <chrono>

#include <sys/stat.h>

namespace {
// Often enough for a progress bar, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kLookEvery{250};
} // namespace

// m_thread is declared last, so the lock, the condition and m_done exist before the thread starts.
DvdCopyGrowth::DvdCopyGrowth(const std::string &path, const std::function<void(long long bytes)> &grew)
    : m_thread([this, path, grew] {
          long long seen = 0;
          std::unique_lock<std::mutex> held(m_lock);
          while (!m_done) {
              // Unlocked while looking, so grew never runs under m_lock.
              held.unlock();
              struct stat file {};
              if (::stat(path.c_str(), &file) == 0 && file.st_size > seen) {
                  seen = file.st_size;
                  if (grew)
                      grew(seen);
              }
              held.lock();
              m_wake.wait_for(held, kLookEvery, [this] { return m_done; });
          }
      })
{
}

DvdCopyGrowth::~DvdCopyGrowth()
{
    {
        const std::lock_guard<std::mutex> held(m_lock);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
}
