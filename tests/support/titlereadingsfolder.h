#pragma once

#include <QString>

#include <optional>
#include <string>

// The folder a test keeps DVD titles' readings in (the environment's, as the program sets it at its
// start), for as long as the object lives; an empty folder keeps none. What was set before is set
// again at its end. The companions the test starts read it too.
namespace testsupport {
class TitleReadingsFolder
{
public:
    explicit TitleReadingsFolder(const QString &folder);
    ~TitleReadingsFolder();
    TitleReadingsFolder(const TitleReadingsFolder &) = delete;
    TitleReadingsFolder &operator=(const TitleReadingsFolder &) = delete;

private:
    std::optional<std::string> m_was;
};
} // namespace testsupport
