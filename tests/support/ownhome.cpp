#include "support/ownhome.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {
namespace {

constexpr const char *kSuiteHome = "TALVANE_TEST_HOME";

QByteArray &ownFolder()
{
    static QByteArray folder;
    return folder;
}

pid_t &owner()
{
    static pid_t pid = 0;
    return pid;
}

void removeOwnFolder()
{
    // A forked child that exits through exit() runs this too: only the program that made it.
    if (::getpid() != owner() || ownFolder().isEmpty())
        return;
    // Without Qt, whose own statics may be gone by now; what cannot go stays in the build's test home.
    std::error_code error;
    std::filesystem::remove_all(ownFolder().constData(), error);
}

} // namespace

bool takeOwnTestHome()
{
    const QByteArray suiteHome = qgetenv(kSuiteHome);
    if (suiteHome.isEmpty())
        return true;
    // Taken once: the processes this program starts, itself run again among them, live in its
    // folder.
    ::unsetenv(kSuiteHome);
    QDir().mkpath(QFile::decodeName(suiteHome));
    QByteArray folder = suiteHome + "/run.XXXXXX";
    if (!::mkdtemp(folder.data())) {
        std::fprintf(stderr, "cannot make a test home in %s: %s\n", suiteHome.constData(), std::strerror(errno));
        return false;
    }
    ownFolder() = folder;
    owner() = ::getpid();
    // Made before the hook is registered, so they are still alive when it runs.
    std::atexit(removeOwnFolder);
    static const struct
    {
        const char *variable;
        const char *name;
    } kFolders[] = {{"HOME", "home"},
                    {"XDG_CONFIG_HOME", "config"},
                    {"XDG_DATA_HOME", "data"},
                    {"XDG_CACHE_HOME", "cache"},
                    {"XDG_STATE_HOME", "state"}};
    for (const auto &f : kFolders) {
        const QByteArray path = folder + '/' + f.name;
        // The suite gives <suite home>/<name> (tests/CMakeLists.txt); a folder a test program set
        // for itself before main() (and hands on to the runs of itself it starts) is kept.
        const QByteArray given = qgetenv(f.variable);
        if (!given.isEmpty() && given != suiteHome + '/' + f.name)
            continue;
        if (::mkdir(path.constData(), 0700) != 0 || ::setenv(f.variable, path.constData(), 1) != 0) {
            std::fprintf(stderr, "cannot make the test's %s: %s\n", path.constData(), std::strerror(errno));
            return false;
        }
    }
    return true;
}

} // namespace testsupport
