#pragma once

#include <QString>

#include <cstdint>

// How ffmpeg shows a picture turned as its file asks (the display matrix of the picture, or of its
// stream): by filters it puts before the user's own.
namespace testsupport::libav {
// The filters ffmpeg inserts for a display matrix, as one chain ("transpose=clock", "hflip,vflip");
// empty for none and for an upright picture.
QString turnFilters(const int32_t *matrix);
} // namespace testsupport::libav
