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
// Set by a test program that took a folder of its own: the runs of itself it starts live in it.
constexpr const char *kOwnHome = "TALVANE_TEST_OWN_HOME";
// Where a test program run by hand takes its folder.
constexpr const char *kByHandHome = "talvane-test-home";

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

// The value variable had when the program was started (the kernel keeps that environment apart):
// what whoever ran it gave, not what the program set for itself before main().
QByteArray startValue(const char *variable)
{
    QFile environ(QStringLiteral("/proc/self/environ"));
    if (!environ.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefix = QByteArray(variable) + '=';
    for (const QByteArray &entry : environ.readAll().split('\0'))
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    return {};
}

} // namespace

bool takeOwnTestHome()
{
    // Taken once: the processes this program starts, itself run again among them, live in its
    // folder.
    if (!qgetenv(kOwnHome).isEmpty())
        return true;
    QByteArray suiteHome = qgetenv(kSuiteHome);
    const bool byHand = suiteHome.isEmpty();
    if (byHand)
        suiteHome = QFile::encodeName(QDir::tempPath()) + '/' + kByHandHome;
    ::unsetenv(kSuiteHome);
    QDir().mkpath(QFile::decodeName(suiteHome));
    QByteArray folder = suiteHome + "/run.XXXXXX";
    if (!::mkdtemp(folder.data())) {
        std::fprintf(stderr, "cannot make a test home in %s: %s\n", suiteHome.constData(), std::strerror(errno));
        return false;
    }
    ownFolder() = folder;
    owner() = ::getpid();
    ::setenv(kOwnHome, folder.constData(), 1);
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
        // The suite gives <suite home>/<name> (tests/CMakeLists.txt); run by hand, the program was
        // given the folders of whoever ran it. A folder a test program set for itself before
        // main() (and hands on to the runs of itself it starts) is kept.
        const QByteArray given = qgetenv(f.variable);
        const bool setByItself = byHand ? given != startValue(f.variable)
                                        : !given.isEmpty() && given != suiteHome + '/' + f.name;
        if (setByItself)
            continue;
        if (::mkdir(path.constData(), 0700) != 0 || ::setenv(f.variable, path.constData(), 1) != 0) {
            std::fprintf(stderr, "cannot make the test's %s: %s\n", path.constData(), std::strerror(errno));
            return false;
        }
    }
    return true;
}

} // namespace testsupport
