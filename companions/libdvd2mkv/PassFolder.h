#pragma once

#include <string>

// The pass's own temporary folder: HandBrakeCLI makes its "hb.<pid>" folder in $TMPDIR and
// leaves it there, so it is given this one as $TMPDIR, and the folder goes with the pass.
class PassFolder
{
public:
    PassFolder();
    ~PassFolder();
    PassFolder(const PassFolder &) = delete;
    PassFolder &operator=(const PassFolder &) = delete;
    // Empty when the folder could not be made.
    const std::string &path() const { return m_path; }
    // Told when a step failed, before the folder goes and its room with it: the title's copy or
    // HandBrakeCLI's file that found no room names only a working file the user never sees.
    // True when it was.
    bool tellIfFull() const;

private:
    std::string m_path;
};
