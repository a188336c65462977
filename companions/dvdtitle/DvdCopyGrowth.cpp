#include "DvdCopyGrowth.h"

#include <chrono>

#include <sys/stat.h>

namespace {
// Often enough for a progress bar, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kLookEvery{250};
} // namespace

DvdCopyGrowth::DvdCopyGrowth(const std::string &path, const std::function<void(long long bytes)> &grew)
    : m_thread([this, path, grew] {
          long long seen = 0;
          while (!m_done) {
              struct stat file {};
              if (::stat(path.c_str(), &file) == 0 && file.st_size > seen) {
                  seen = file.st_size;
                  if (grew)
                      grew(seen);
              }
              std::this_thread::sleep_for(kLookEvery);
          }
      })
{
}

DvdCopyGrowth::~DvdCopyGrowth()
{
    m_done = true;
    m_thread.join();
}
