/*
 * Writes a process down as three words, its id, start tick and boot id, and later judges from them
 * whether that very process has ended. The live values come from /proc; text comes back in through
 * parse(), on which isIdentity and isGone rest directly and folderOwner through isIdentity. A
 * marker file carries the identity from the run that made a folder to a later one, so what
 * markFolder writes and what folderOwner accepts must change together.
 */
#include "enginekit/ProcessIdentity.h"

#include "enginekit/FileText.h"
#include "enginekit/ProcessStat.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The marker's one line: this word, a blank, the identity.
constexpr const char *kMarkerWord = "talvane-owner";
// No identity is longer; anything longer is not a marker of ours.
constexpr std::size_t kLongestMarker = 256;

// The boot id is one short line.
constexpr std::size_t kLongestProcLine = 4096;
// The start time's place among a process's stat fields.
constexpr std::size_t kStartField = 19;

std::string firstLine(const std::string &path)
{
    const std::string text = readFileStart(path, kLongestProcLine);
    return text.substr(0, text.find('\n'));
}

std::string bootId()
{
    return firstLine("/proc/sys/kernel/random/boot_id");
}

// When process pid started, in clock ticks after boot; empty when it cannot be read.
std::string startTicks(long long pid)
{
    const std::vector<std::string> fields = processStatFields(pid);
    const std::string field = fields.size() > kStartField ? fields[kStartField] : std::string();
    if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos)
        return {};
    return field;
}

struct Parsed
{
    long long pid = 0;
    std::string ticks;
    std::string boot;
};

bool parse(const std::string &identity, Parsed &parsed)
{
    std::istringstream words(identity);
    std::string pid, rest;
    if (!(words >> pid >> parsed.ticks >> parsed.boot) || (words >> rest))
        return false;
    // Ten digits at most keep std::stoll from throwing: even 9999999999 fits a long long.
    if (pid.empty() || pid.size() > 10 || pid.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // The ticks stay text and are compared as text, so their twenty digits need no integer type.
    if (parsed.ticks.size() > 20 || parsed.ticks.find_first_not_of("0123456789") != std::string::npos)
        return false;
    parsed.pid = std::stoll(pid);
    return parsed.pid > 0;
}

} // namespace

std::string ProcessIdentity::current()
{
    const long long pid = ::getpid();
    const std::string ticks = startTicks(pid);
    const std::string boot = bootId();
    // A blank stands between the parts and parse() wants exactly three words, so an unreadable
    // part still gets one: "4242 0 -" when both are missing.
    return std::to_string(pid) + ' ' + (ticks.empty() ? "0" : ticks) + ' ' + (boot.empty() ? "-" : boot);
}

bool ProcessIdentity::isIdentity(const std::string &text)
{
    Parsed parsed;
    return parse(text, parsed);
}

bool ProcessIdentity::isGone(const std::string &identity)
{
    Parsed owner;
    if (!parse(identity, owner))
        return false;
    const std::string boot = bootId();
    // Ids and ticks count afresh after a boot, so they mean nothing until the boots agree.
    if (!boot.empty() && owner.boot != boot)
        return true;
    // Signal 0 delivers nothing and only looks the process up. EPERM would mean it exists under
    // another user, so ESRCH alone counts as ended.
    if (::kill(pid_t(owner.pid), 0) != 0 && errno == ESRCH)
        return true;
    const std::string ticks = startTicks(owner.pid);
    // Catches an id given again: an owner "4242 1000 ..." is gone when 4242 now shows 5000. An
    // unknown start on either side proves nothing.
    return !ticks.empty() && owner.ticks != "0" && ticks != owner.ticks;
}

bool ProcessIdentity::markFolder(const std::string &folder, const std::string &identity)
{
    const std::string path = folder + '/' + kFolderMarker;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::string text = std::string(kMarkerWord) + ' ' + identity + '\n';
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    // close() stands first so that the descriptor is released even after a short write.
    return ::close(fd) == 0 && written;
}

std::string ProcessIdentity::makeMarkedTemporaryFolder(const std::string &namePrefix)
{
    const char *base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base && *base ? base : "/tmp") + '/' + namePrefix + '-' + std::to_string(::getpid()) + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return {};
    markFolder(pattern);
    return pattern;
}

std::string ProcessIdentity::folderOwner(const std::string &folder)
{
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return {};
    const std::string path = folder + '/' + kFolderMarker;
    // O_NONBLOCK keeps the open from waiting for a writer when a FIFO has the marker's name.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    char buffer[kLongestMarker + 1];
    ssize_t got = -1;
    // Checked on the open descriptor, so the file judged is the one read; a refusal leaves got at
    // -1.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid()
        && std::size_t(info.st_size) <= kLongestMarker)
        got = ::read(fd, buffer, kLongestMarker);
    ::close(fd);
    if (got <= 0)
        return {};
    std::string text(buffer, std::size_t(got));
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    const std::string word = std::string(kMarkerWord) + ' ';
    if (text.compare(0, word.size(), word) != 0)
        return {};
    const std::string identity = text.substr(word.size());
    return isIdentity(identity) ? identity : std::string();
}
