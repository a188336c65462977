/*
 * Turns a process's stat and io records under /proc into words and counters. processorTicks sums
 * its figures from the words processStatFields cuts, while processBytesRead reads the io record by
 * itself. Failure comes back as an empty list or -1, which leaves 0 as a real reading.
 */
#include "enginekit/ProcessStat.h"

#include "enginekit/FileText.h"

#include <sstream>

namespace {

// A stat record is one short line; an io record seven.
constexpr std::size_t kLongestStatLine = 4096;
constexpr std::size_t kLongestIoRecord = 1024;

// Places among the fields after the name: user, system, waited-for children's user and system time.
constexpr std::size_t kFirstTimeField = 11;
constexpr std::size_t kTimeFields = 4;

} // namespace

std::vector<std::string> processStatFields(long long pid)
{
    const std::string text = readFileStart("/proc/" + std::to_string(pid) + "/stat", kLongestStatLine);
    const std::string line = text.substr(0, text.find('\n'));
    // Searching from the end matters: "7 (a) b) S 1" must give "S" and "1", not "b)" first.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return {};
    std::istringstream words(line.substr(close + 1));
    std::vector<std::string> fields;
    for (std::string word; words >> word;)
        fields.push_back(word);
    return fields;
}

long long processorTicks(long long pid)
{
    const std::vector<std::string> fields = processStatFields(pid);
    // The sum takes places 11 to 14, so fifteen fields must be there.
    if (fields.size() < kFirstTimeField + kTimeFields)
        return -1;
    long long ticks = 0;
    for (std::size_t i = kFirstTimeField; i < kFirstTimeField + kTimeFields; ++i) {
        const std::string &field = fields[i];
        // Only digits reach std::stoll, which throws on other words; one bad field voids the whole
        // sum.
        if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        ticks += std::stoll(field);
    }
    return ticks;
}

long long processBytesRead(long long pid)
{
    const std::string text = readFileStart("/proc/" + std::to_string(pid) + "/io", kLongestIoRecord);
    std::istringstream lines(text);
    for (std::string key, value; lines >> key >> value;) {
        if (key != "rchar:")
            continue;
        if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        return std::stoll(value);
    }
    return -1;
}
