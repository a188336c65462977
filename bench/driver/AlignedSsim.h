#pragma once

#include <QSize>
#include <QString>

struct AlignedSsim
{
    double ssim = -1;
    int fewestExtra = 0;  // the range of frame offsets the windows took
    int mostExtra = 0;
};

// The mean SSIM of output against the source title when each window of a second of pictures is
// compared at the frame offset (-3 to 3) that matches it best: a road that repeats or drops a
// frame somewhere is scored on its pictures, not on where its frames fall.
AlignedSsim alignedSsim(const QString &output, const QString &sourceVob);

// The picture size of a file's first video stream; empty when it cannot be read.
QSize videoSize(const QString &file);
