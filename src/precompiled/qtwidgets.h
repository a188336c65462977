// The windows' layers read the Qt Core set and the widget classes nearly every window uses; see
// qtcore.h.
#pragma once

#include "precompiled/qtcore.h"

#include <QPainter>
#include <QPointer>
#include <QWidget>
