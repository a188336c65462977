/*
 * Turns ffmpeg's progress lines into running figures: each line is split at its first '=', and a
 * numeric key replaces its figure only when the whole value reads as a non-negative number.
 */
#include "enginekit/FFmpegProgress.h"

#include "enginekit/EngineFigures.h"

#include <charconv>
#include <string>

namespace {
bool parseNumber(std::string_view text, double &value)
{
    // from_chars for double is not in every standard library this builds on; strtod is.
    const std::string copy(text);
    char *end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // The number must take up the whole text: "12.5" passes, while "N/A" stops at its first
    // character and "12x" at the x, leaving value untouched.
    if (copy.empty() || end == copy.c_str() || *end != '\0')
        return false;
    value = v;
    return true;
}
} // namespace

void FFmpegProgress::feedLine(std::string_view line)
{
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return;
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    double number = 0;
    // 2500000 is passed on as 2.5 seconds; a NaN fails the >= 0 test and changes nothing.
    if (key == "out_time_us" || key == "out_time_ms") {
        // Both carry microseconds (out_time_ms is a misnamed twin).
        if (parseNumber(value, number) && number >= 0)
            m_seconds = engineFigure(number / 1e6, kMostEngineSeconds);
    } else if (key == "frame") {
        if (parseNumber(value, number) && number >= 0)
            m_frames = engineFigure(number, kMostEngineFrames);
    } else if (key == "fps") {
        if (parseNumber(value, number) && number >= 0) {
            m_fps = engineFigure(number, kMostEngineSpeed);
            m_hasFps = true;
        }
    } else if (key == "progress") {
        ++m_blocks;
        if (value == "end")
            m_ended = true;
    }
}

std::vector<std::string> ffmpegProgressHead()
{
    return {"-nostdin", "-hide_banner", "-nostats", "-v", "error", "-progress", "pipe:1", "-y"};
}
