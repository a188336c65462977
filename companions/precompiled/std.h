// What nearly every companion file parses before its own code: the standard library's text,
// containers and algorithms. Built by clang, each companion with a few files precompiles these once
// (companions/CMakeLists.txt) instead of each file parsing them again: a third of a file's compile.
// gcc reads them as text; each file still includes what it uses.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
