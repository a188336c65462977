#include "DvdTitleRead.h"

#include "DvdSoundKinds.h"

#include "enginekit/DvdStreamIds.h"
#include "enginekit/FFmpegProgress.h"
#include "enginekit/SecondsWord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Less sound than this out of place is left to the encoder's own; a gap or an overlap at a join
// of cells (a few milliseconds where one part of a title gives way to the next) is cut or filled
// once it reaches it, so that the sound never drifts further from its picture.
constexpr double kSoundPlaceSlack = 0.005;
// Two stamps of a decoded sound this close say the same time (a 90 kHz stamp against the sample
// count of the frames before it).
constexpr double kStampTolerance = 0.001;

std::string hexWord(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

void add(std::vector<std::string> &args, std::initializer_list<std::string> words)
{
    args.insert(args.end(), words.begin(), words.end());
}

// The PCM that holds the samples of sound i of read as the disc has them: 16 bits, or 24 where
// its LPCM has more (20 or 24; ffmpeg's LPCM writer takes 16 or 24).
std::string keptPcmCodec(const DvdTitleRead &read, std::size_t i)
{
    constexpr int kPlainBits = 16;
    return i < read.soundSampleBits.size() && read.soundSampleBits[i] > kPlainBits ? "pcm_s24le" : "pcm_s16le";
}

} // namespace

std::vector<std::string> dvdTitlePictureWords(double titleKbits, std::size_t soundStreams)
{
    // At most what leaves a DVD's highest rate room for its sound, at least enough for a clean
    // MPEG-2 picture; the sound counted at the most of its rates.
    constexpr double kMostPictureKbits = 7000;
    constexpr double kLeastPictureKbits = 1500;
    constexpr double kSoundKbits = 448;
    // What the encoder's rate control may overshoot and the program stream's packing adds.
    constexpr double kPictureShare = 0.9;
    const double rest = titleKbits * kPictureShare - kSoundKbits * double(soundStreams);
    const int kbits = int(titleKbits > 0 ? std::clamp(rest, kLeastPictureKbits, kMostPictureKbits) : kMostPictureKbits);
    return {"-c:v", "mpeg2video", "-b:v", std::to_string(kbits) + "k", "-maxrate", "8500k", "-bufsize", "1835k", "-g", "12"};
}

namespace {

// How much earlier than cutTime the cut of the output that holds the picture starts. A picture
// decoded at a constant rate into an output that starts half a picture or more before it is
// handed on twice (the rate fills the gap): with its sound going apart (soundOutput), the picture
// is cut at its first picture; beside the sound in one output, as early as the sound needs. An
// encoded picture is timed in whole pictures from the cut's start: a lead of 22 ms put a PAL
// trim's first picture 40 ms after the sound that starts 22 ms before it (every beep of the trim
// 18 ms early). Its cut starts just short of whole pictures early, the picture before lying
// outside it.
double pictureCutLead(const DvdTitleRead &read)
{
    constexpr double kWholePictureSlack = 0.0005;
    if (!read.soundOutput.empty())
        return 0;
    const bool encoded = read.picture == DvdTitleRead::Picture::Encoded;
    if (!encoded || read.soundLead <= 0 || read.pictureSeconds <= kWholePictureSlack)
        return read.soundLead;
    return std::ceil(read.soundLead / read.pictureSeconds) * read.pictureSeconds - kWholePictureSlack;
}

// ffmpeg counts a filtered picture's -t from the first picture it keeps (the one at cutTime),
// not from -ss: with a lead the picture would run on by it and keep the first picture after the
// span where the lead reaches it (PAL, whose pictures lie at whole seconds from the cut). The
// picture then ends at the span's end itself, on the copy's clock: the filter that does it, empty
// when none is needed.
std::string pictureEndFilter(const DvdTitleRead &read)
{
    if (read.seconds > 0 && pictureCutLead(read) > 0 && read.picture != DvdTitleRead::Picture::Copied)
        return "trim=end=" + shortSeconds(read.cutTime + read.seconds);
    return {};
}

std::string subPictureSelector(int stream)
{
    return "0:i:" + hexWord(dvdSubPictureSubstream(stream));
}

// The filter a decoded picture is deinterlaced with, before anything is drawn on it; empty when
// it is not.
std::string deinterlaceFilter(const DvdTitleRead &read)
{
    return read.picture == DvdTitleRead::Picture::Decoded ? read.deinterlace : std::string();
}

// The words that bound an output to the span: from its start less lead, for its length; the
// picture ends with the span itself.
void addSpanWords(std::vector<std::string> &args, const DvdTitleRead &read, double lead, bool picture,
                  bool startsAtZero)
{
    if (!(read.whole && startsAtZero))
        add(args, {"-ss", shortSeconds(read.cutTime - lead)});
    if (read.seconds > 0)
        add(args, {"-t", shortSeconds(read.seconds + lead)});
    // A picture drawn on is filtered in the graph that draws it.
    std::string filters = deinterlaceFilter(read);
    if (const std::string end = pictureEndFilter(read); !end.empty())
        filters += (filters.empty() ? "" : ",") + end;
    if (picture && !filters.empty() && !read.drawsSubPicture)
        add(args, {"-filter:v", filters});
    if (startsAtZero)
        add(args, {"-output_ts_offset", "-" + shortSeconds(read.cutTime)});
}

// The picture taken, with the sub-picture drawn onto it where the picture is decoded; the
// stream the copy announces is there from its start.
void addPicture(std::vector<std::string> &args, const DvdTitleRead &read)
{
    if (!read.drawsSubPicture) {
        add(args, {"-map", "0:v:0"});
        return;
    }
    const std::string deinterlace = deinterlaceFilter(read);
    const std::string end = pictureEndFilter(read);
    const std::string picture = deinterlace.empty() ? "[0:v:0]" : "[0:v:0]" + deinterlace + "[plain];[plain]";
    const std::string graph = picture + "[" + subPictureSelector(read.subPictureStreams.front())
        + "]overlay=eof_action=pass" + (end.empty() ? std::string() : "," + end) + "[picture]";
    add(args, {"-filter_complex", graph, "-map", "[picture]"});
}

// The filter that hands on each frame at the time the expression (ffmpeg's, of its stores and
// loads) leaves in store 3. Each store gives the value stored: only the time is handed on.
std::string timeStoreFilter(const std::string &expression)
{
    std::string escaped;
    for (const char c : "0*(" + expression + ")+ld(3)/TB") {
        if (c == ',')
            escaped += '\\';
        escaped += c;
    }
    return "asetpts=" + escaped;
}

// The filter that lays a decoded sound's frame after the one before it where its stamp alone is a
// frame off. The program stream's reader gives the stamp of a pack to the frame that starts in its
// last few bytes rather than to the next one, whose stamp it is (an AC-3 track's, every few
// seconds): placed by that stamp, the frame left a frame's silence before it and the next one was
// cut by as much, 30 ms of the sound lost. A frame whose stamp moves by one frame follows on from
// the one before it, and the next frame's stamp says whether the move was real (it moves as much,
// and is kept from there) or the reader's alone (it is in line again). Any other move (a gap or an
// overlap where one cell gives way to the next, sound that stops and starts again, a clock that
// restarts) is the disc's, taken at once.
std::string soundFollowOnFilter()
{
    // Kept from frame to frame: 0, where the frame after the last one handed on starts; 1, how
    // far the last frame's stamp moved; 2, whether that frame was held in line; 3, this frame's
    // time. In seconds.
    const std::string tolerance = shortSeconds(kStampTolerance);
    const std::string moved = "(T-ld(0))";
    const std::string ownStamp = "eq(N,0)+gt(abs(abs" + moved + "-S/SR)," + tolerance + ")+ld(2)*lt(abs(" + moved
        + "-ld(1))," + tolerance + ")";
    return timeStoreFilter("st(3,if(" + ownStamp + ",T,ld(0)))+st(2,lt(ld(3),T-" + tolerance + ")+gt(ld(3),T+"
                           + tolerance + "))+st(1," + moved + ")+st(0,ld(3)+S/SR)");
}

// The same for LPCM, whose frames are the disc's packets, each as many samples as its bytes hold.
// A packet's stamp is the time of the first unit that starts in it (a few samples in on a disc
// whose units are short, up to the whole packet on one whose writer counts its units in thousands
// of samples, as ffmpeg's does), not of its first sample, and ffmpeg's reader takes it for the
// packet's start: a tone placed by such stamps fell silent for a packet's time (10 ms) each time
// the stamps ran a packet ahead of the samples. A stamp that lies within its packet's span, laid
// after the sound before it (or within the span of the packet before it, from whose stamp the
// reader counts an unstamped one on), is the line of the samples and says nothing new: the frame
// follows on. One earlier than the line is an overlap, taken at once; one a long way past it
// (more than two packets) a gap, taken at once too. One just past it is moved to by no more than
// it must (the line can lie no further from it than a packet): there the line came a little early
// after a gap smaller than a packet, and taking the stamp would put the packet's time in silence.
std::string lpcmFollowOnFilter()
{
    // Kept from frame to frame: 0, where the frame after the last one handed on starts; 1, the
    // last frame's span; 2, how far a stamp may lie past the line; 3, this frame's time. In
    // seconds.
    const std::string tolerance = shortSeconds(kStampTolerance);
    const std::string moved = "(T-ld(0))";
    const std::string time = "if(eq(N,0)+lt(" + moved + ",-" + tolerance + "),T,if(lte(" + moved + ",ld(2)+" + tolerance
        + "),ld(0),if(lte(" + moved + ",2*ld(2)+" + tolerance + "),T-ld(2),T)))";
    return timeStoreFilter("st(2,max(S/SR,ld(1)))+st(3," + time + ")+st(1,S/SR)+st(0,ld(3)+S/SR)");
}

int soundRateOf(const DvdTitleRead &read, std::size_t i)
{
    return i < read.soundRates.size() && read.soundRates[i] > 0 ? read.soundRates[i] : 48000;
}

// The longest frame of the sounds of read, in seconds (0 for sound of no fixed frames).
double longestSoundFrame(const DvdTitleRead &read)
{
    double longest = 0;
    for (std::size_t i = 0; i < read.soundIds.size(); ++i)
        longest = std::max(longest, double(dvdSoundFrameSamples(dvdSoundKindOf(read.soundIds[i]))) / soundRateOf(read, i));
    return longest;
}

// The filter that starts decoded sound i of read at the span's first picture: silence before a
// sound that starts later, one that started earlier cut there.
std::string soundPlaceFilter(const DvdTitleRead &read, std::size_t i)
{
    const int rate = soundRateOf(read, i);
    const long long firstSample = std::llround(read.cutTime * rate);
    const bool lpcm = i < read.soundIds.size() && dvdSoundKindOf(read.soundIds[i]) == DvdSoundKind::Lpcm;
    return (lpcm ? lpcmFollowOnFilter() : soundFollowOnFilter()) + ",aresample=async=1:min_hard_comp="
        + shortSeconds(kSoundPlaceSlack) + ":first_pts=" + std::to_string(firstSample);
}

// A decoded sound handed on lasts a span of a given length (from its first picture, where the
// filter before it starts it): silence after a sound that stops within it. A span to the title's
// end ends where the picture does, which the title's length as read may pass by a fraction of a
// second: its sound ends where the disc's does, unless that stops short of the picture
// (soundToSpanEnd), where it lasts the title's length.
std::string soundPadFilter(const DvdTitleRead &read)
{
    const double seconds = read.seconds > 0 ? read.seconds : read.soundToSpanEnd ? read.spanSeconds : 0;
    return seconds > 0 ? ",apad=whole_dur=" + shortSeconds(seconds) : std::string();
}

// The sound handed on is followed by a stream of silence of the span's length, taken where the
// disc's is not found in the span: decoded sound handed to an engine, looked for to the span's end.
bool handsOnSilence(const DvdTitleRead &read)
{
    return !read.soundIds.empty() && read.soundOutput.empty() && read.sound == DvdTitleRead::Sound::Decoded
        && !read.startsAtZero && read.spanSeconds > 0 && read.silenceWhereNoSound;
}

} // namespace

std::vector<std::string> dvdTitleReadArgs(const DvdTitleRead &read)
{
    std::vector<std::string> args = ffmpegProgressHead();
    if (read.drawsSubPicture) {
        if (!read.subPictureColours.empty())
            add(args, {"-ifo_palette", read.subPictureColours});
        if (read.forcedSubPicturesOnly)
            add(args, {"-forced_subs_only", "1"});
    }
    // A disc stamps the first picture of a packet, not every one: a picture copied as it is would
    // reach the muxer without a time (NUT, which mencoder reads, refuses it). The reader gives it
    // the time its place in the stream says.
    if (read.picture == DvdTitleRead::Picture::Copied)
        add(args, {"-fflags", "+genpts"});
    if (read.soundSearchSeconds > 0 && !read.soundIds.empty() && !read.soundAbsent) {
        // As many bytes as a DVD holds at its highest rate in that time.
        constexpr double kMostDiscBytesPerSecond = 10.08e6 / 8;
        const double reach = std::max(read.soundSearchSeconds, read.soundSearchReach);
        add(args, {"-analyzeduration", std::to_string(std::llround(reach * 1e6)), "-probesize",
                   std::to_string(std::llround(read.soundSearchSeconds * kMostDiscBytesPerSecond))});
    }
    // Pictures handed on decoded go to an encoder. One thread decodes a DVD's MPEG-2 many times
    // faster than any encoder here encodes it; more decoder threads only take turns from x264's,
    // which take every processor, and so handed it the same pictures later.
    if (read.picture == DvdTitleRead::Picture::Decoded)
        add(args, {"-threads", "1"});
    add(args, {"-copyts", "-i", read.copyPath});
    const bool silenceAfter = handsOnSilence(read);
    if (silenceAfter)
        add(args, {"-itsoffset", shortSeconds(read.cutTime), "-f", "lavfi", "-i",
                   "anullsrc=r=" + std::to_string(soundRateOf(read, 0)) + ":cl=stereo:d=" + shortSeconds(read.spanSeconds)});

    addPicture(args, read);
    switch (read.picture) {
    case DvdTitleRead::Picture::Decoded:
        // One picture at every period of the title's rate: a film flagged for pulldown is handed on
        // at the rate the disc plays it, as a DVD player shows it.
        add(args, {"-c:v", "rawvideo", "-fps_mode", "cfr"});
        break;
    case DvdTitleRead::Picture::Copied:
        add(args, {"-c:v", "copy"});
        break;
    case DvdTitleRead::Picture::Encoded: {
        const std::vector<std::string> words = dvdTitlePictureWords(read.titleKbits, read.soundIds.size());
        args.insert(args.end(), words.begin(), words.end());
        break;
    }
    }

    // Into a file of its own, the sound keeps the disc's own times, from the span's first picture.
    std::vector<std::string> sound, soundAtDepth;
    std::size_t atDepthStreams = 0;
    const bool apart = !read.soundOutput.empty();
    for (std::size_t i = 0; i < read.soundIds.size() && !(read.soundAbsent && silenceAfter); ++i) {
        const std::string index = std::to_string(i);
        const int id = read.soundIds[i];
        const std::string stream = "0:i:" + hexWord(dvdSoundFFmpegId(id)) + "?";
        add(sound, {"-map", stream});
        const bool lpcm = dvdSoundKindOf(id) == DvdSoundKind::Lpcm;
        if (apart) {
            add(sound, {"-c:a:" + index, lpcm ? keptPcmCodec(read, i) : "copy"});
            continue;
        }
        // LPCM handed on is the same samples as PCM (mencoder copies no DVD LPCM); written into a
        // file it stays the disc's.
        const bool decoded = read.sound == DvdTitleRead::Sound::Decoded || (lpcm && !read.startsAtZero);
        if (!decoded) {
            add(sound, {"-c:a:" + index, "copy"});
            continue;
        }
        add(sound, {"-c:a:" + index, "pcm_s16le", "-filter:a:" + index, soundPlaceFilter(read, i) + soundPadFilter(read)});
        if (lpcm) {
            const std::string atDepth = std::to_string(atDepthStreams++);
            add(soundAtDepth, {"-map", stream, "-c:a:" + atDepth, keptPcmCodec(read, i), "-filter:a:" + atDepth,
                               soundPlaceFilter(read, i) + soundPadFilter(read)});
        }
    }
    if (!apart)
        args.insert(args.end(), sound.begin(), sound.end());
    if (silenceAfter) {
        const std::string index = std::to_string(read.soundAbsent ? 0 : read.soundIds.size());
        add(args, {"-map", "1:a:0", "-c:a:" + index, "pcm_s16le"});
    }

    // The cut (-ss after -i) drops every packet dated before the span, -copypriorss or not: the
    // sub-picture on screen where the span starts is put again there by the copy
    // (dvdtitle/DvdSubPictureCarry.h).
    if (!read.drawsSubPicture) {
        for (const int stream : read.subPictureStreams)
            args.insert(args.end(), {"-map", subPictureSelector(stream) + "?"});
        if (!read.subPictureStreams.empty())
            add(args, {"-c:s", "copy"});
    }

    addSpanWords(args, read, pictureCutLead(read), true, read.startsAtZero);
    // Nothing is written before every stream has its first packet: the pictures before a sound
    // found that far into the span wait for it (ffmpeg's 128 packets are five seconds of them).
    // Once written, they go out in the order of their times, the sound's silence before its first
    // frame among them: the muxer's own ten seconds would send those further ahead of it first, and
    // mencoder, which reads the stream in order, holds no more than two seconds of pictures while
    // it looks for the sound that goes with them.
    if (read.soundSearchSeconds > 0 && !read.soundIds.empty() && !read.soundAbsent) {
        constexpr double kMostPicturesASecond = 30;
        constexpr int kOwnQueue = 128;
        const double reach = std::max(read.soundSearchSeconds, read.soundSearchReach);
        add(args, {"-max_muxing_queue_size", std::to_string(kOwnQueue + std::lround(reach * kMostPicturesASecond)),
                   "-max_interleave_delta", "0"});
    }
    if (read.soundFramesMost > 0 && !apart)
        add(args, {"-frames:a:0", std::to_string(read.soundFramesMost)});
    add(args, {"-f", read.muxer, read.output});
    if (apart && !sound.empty()) {
        args.insert(args.end(), sound.begin(), sound.end());
        // ffmpeg takes -ss off the times it writes: the sound's first frame then lies soundLead
        // after the cut's start at the most. It keeps every frame that starts before the cut's
        // end: the span's sound ends with its last frame that ends by then (the frame that ran
        // past the last picture held the start of the sound after the part, a beep's first 20 ms).
        DvdTitleRead cut = read;
        if (cut.seconds > 0)
            cut.seconds = std::max(0.0, cut.seconds - longestSoundFrame(read) + kStampTolerance);
        addSpanWords(args, cut, read.soundLead, false, false);
        add(args, {"-f", "nut", read.soundOutput});
    }
    if (!read.soundAtDepthOutput.empty() && !soundAtDepth.empty()) {
        args.insert(args.end(), soundAtDepth.begin(), soundAtDepth.end());
        addSpanWords(args, read, pictureCutLead(read), false, read.startsAtZero);
        add(args, {"-f", "nut", read.soundAtDepthOutput});
    }
    return args;
}
