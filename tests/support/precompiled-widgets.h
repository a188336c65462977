// What the windows' test programs parse besides support/precompiled.h: Qt Test, which drives the
// windows as a user does, and the widget classes most of them look at. A third of the tests'
// compile is theirs; built by clang, each of their folders precompiles this once. gcc reads it as
// text, and each test file still includes what it uses.
#pragma once

#include "precompiled.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
