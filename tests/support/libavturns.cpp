#include "support/libavturns.h"

#include <QStringList>

#include <cmath>

extern "C" {
#include <libavutil/display.h>
}

namespace testsupport::libav {
namespace {
// The turn the matrix asks for, clockwise in whole degrees, brought into [0, 360) as ffmpeg brings
// it (a hair below 360 counts as 0).
double clockwiseTurn(const int32_t *matrix)
{
    double turn = matrix ? -std::round(av_display_rotation_get(matrix)) : 0;
    turn -= 360 * std::floor(turn / 360 + 0.9 / 360);
    return turn;
}

bool near(double turn, double degrees)
{
    return std::fabs(turn - degrees) < 1.0;
}
} // namespace

QString turnFilters(const int32_t *matrix)
{
    const double turn = clockwiseTurn(matrix);
    // A quarter turn one way or the other, mirrored where the matrix also flips the picture.
    if (near(turn, 90))
        return matrix[3] > 0 ? QStringLiteral("transpose=cclock_flip") : QStringLiteral("transpose=clock");
    if (near(turn, 270))
        return matrix[3] < 0 ? QStringLiteral("transpose=clock_flip") : QStringLiteral("transpose=cclock");
    // Half a turn is a flip across and one down, each where the matrix has it.
    if (near(turn, 180)) {
        QStringList flips;
        if (matrix[0] < 0)
            flips << QStringLiteral("hflip");
        if (matrix[4] < 0)
            flips << QStringLiteral("vflip");
        return flips.join(QLatin1Char(','));
    }
    // Any other angle is drawn turned by the rotate filter.
    if (std::fabs(turn) > 1.0)
        return QStringLiteral("rotate=%1*PI/180").arg(turn, 0, 'f', 6);
    // Upright, but perhaps upside down in a mirror.
    if (std::fabs(turn) < 1.0 && matrix && matrix[4] < 0)
        return QStringLiteral("vflip");
    return QString();
}
} // namespace testsupport::libav
