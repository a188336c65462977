#pragma once

extern "C" {
#include <libavutil/log.h>
}

// libav writes its own remarks ("[mpeg @ 0x...] start time for stream 0 is not set ...") to
// standard error. The companions that link it are loaded into the program's process, whose
// standard error is the user's terminal: what libav says there is noise to them, and every reading
// we make reports its failures through its result codes. Called before each reading, as a
// companion library may be the first to bring libav into the process. Only for code that links
// libavutil itself; what binds libav through its loader is quietened by the loader.
inline void quietenLibAv()
{
    av_log_set_level(AV_LOG_QUIET);
}
