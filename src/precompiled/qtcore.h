// What nearly every file of the layers parses before its own code: the Qt Core classes for text,
// lists, files and objects, and the standard library's containers. Built by clang, each layer
// precompiles these once (talvane_read_first in cmake/TalvaneHelpers.cmake) instead of each file
// parsing them again: more than half of a file's compile. gcc reads them as text, so every compiler
// reads the same code; the list stays to what the files include anyway, which costs gcc little.
// Each file still includes what it uses.
#pragma once

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
