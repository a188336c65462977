// What nearly every test program parses before its own code: gtest and the Qt Core classes the
// tests use for files, folders and text. Built by clang, a folder's test programs share one
// precompiled copy of these (talvane_tests in tests/CMakeLists.txt) instead of each parsing them
// again: about half of a test file's compile. Every test file is read after them, whatever the
// compiler (gcc reads them as text), so what only some tests use (QTest, QProcess) stays out; each
// still includes what it uses. Qt's keyword macros (signals, slots, emit, forever) reach the tests
// of Qt-free companions too: no name there may be one of them.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>
