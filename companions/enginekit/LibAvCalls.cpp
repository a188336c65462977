/*
 * Loads libavformat when a caller first asks for it and binds the functions of the table by name.
 * The outcome, a full table or a reason, is kept for the life of the process, so a failed load is
 * not tried again. A table with even one gap is withheld, so a caller that gets a pointer may use
 * each member without testing it.
 */
#include "enginekit/LibAvCalls.h"

#include <type_traits>

#include <dlfcn.h>

// Two steps are needed: an argument next to # is not expanded, so a single macro would give the
// name of the version macro instead of its number.
#define TALVANE_STRING(x) #x
#define TALVANE_SONAME(major) "libavformat.so." TALVANE_STRING(major)

const char *const kLibAvLibrary = TALVANE_SONAME(LIBAVFORMAT_VERSION_MAJOR);

const LibAvCalls *libAv(std::string *why)
{
    // Kept beside the result, so that later callers get the reason too, not just the one whose
    // call did the loading.
    static std::string failure;
    // The language runs this initialiser once, and other threads arriving meanwhile wait for it.
    static const LibAvCalls *const calls = []() -> const LibAvCalls * {
        const char *const library = kLibAvLibrary;
        void *handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char *error = dlerror();
            failure = std::string(library) + " cannot be loaded: " + (error ? error : "no reason given");
            return nullptr;
        }
        static LibAvCalls found;
        bool whole = true;
        // dlsym on the handle also searches what libavformat needs: libavcodec and libavutil.
        const auto bind = [&](auto &call, const char *name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
            // Only the first missing name goes into the reason; later ones leave it alone.
            if (!call && whole) {
                whole = false;
                failure = std::string(library) + " has no " + name;
            }
        };
        bind(found.av_malloc, "av_malloc");
        bind(found.av_free, "av_free");
        bind(found.av_freep, "av_freep");
        bind(found.av_rescale_q, "av_rescale_q");
        bind(found.av_strerror, "av_strerror");
        bind(found.avio_alloc_context, "avio_alloc_context");
        bind(found.avio_context_free, "avio_context_free");
        bind(found.avformat_alloc_context, "avformat_alloc_context");
        bind(found.avformat_free_context, "avformat_free_context");
        bind(found.av_find_input_format, "av_find_input_format");
        bind(found.avformat_open_input, "avformat_open_input");
        bind(found.avformat_find_stream_info, "avformat_find_stream_info");
        bind(found.avformat_close_input, "avformat_close_input");
        bind(found.av_read_frame, "av_read_frame");
        bind(found.av_packet_alloc, "av_packet_alloc");
        bind(found.av_packet_unref, "av_packet_unref");
        bind(found.av_packet_free, "av_packet_free");
        // libav's own remarks would reach the user's terminal from the program's process: every
        // reading reports its failures through its result codes instead.
        decltype(&::av_log_set_level) setLogLevel = nullptr;
        bind(setLogLevel, "av_log_set_level");
        if (!whole)
            return nullptr;
        // Must follow the test above, as the pointer is null when the name was not found.
        setLogLevel(AV_LOG_QUIET);
        // The handle stays open on purpose of these pointers: closing it could unload the code
        // they lead to.
        return &found;
    }();
    if (!calls && why)
        *why = failure;
    return calls;
}
