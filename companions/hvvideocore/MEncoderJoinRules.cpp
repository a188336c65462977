#include "hvvideocore/MEncoderJoinRules.h"
#include "hvvideocore/MEncoderJoinParts.h"

#include "enginekit/SecondsWord.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace mencoder_words {

namespace {

// ".mp4" of "/tmp/Disc 1.mp4"; empty when the name has no extension.
std::string extensionOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string() : path.substr(dot);
}

// The concat list a join's ffmpeg run reads, in the temporary folder.
struct JoinList
{
    std::string path;
    std::string text = "ffconcat version 1.0\n";
};

// False, with the plan's error, when no list can be made.
bool startJoinList(Context &c, JoinList &list)
{
    list.path = c.environment.temporaryPath ? c.environment.temporaryPath(".txt") : std::string();
    if (list.path.empty())
        c.plan.error = "no temporary folder for the join list";
    return !list.path.empty();
}

// The list's line naming the part. The list is read a line at a time: a part whose path holds a
// line break is named by a link to it in the temporary folder. False, with the plan's error, when
// no link can be made.
bool addJoinListFile(Context &c, JoinList &list, std::size_t part)
{
    std::string input = c.fileInputs[part];
    if (input.find_first_of("\r\n") != std::string::npos) {
        const std::string link = c.environment.temporaryPath(extensionOf(input));
        if (link.empty()) {
            c.plan.error = "no temporary folder for the join list";
            return false;
        }
        c.plan.links.emplace_back(link, input);
        c.plan.temporaries.push_back(link);
        input = link;
    }
    std::string quoted;
    for (char ch : input) {
        if (ch == '\'')
            quoted += "'\\''";
        else
            quoted += ch;
    }
    list.text += "file '" + quoted + "'\n";
    return true;
}

// Adds a filter to the ones the join's picture passes through on its way to the muxer. Quoted:
// ffmpeg reads a comma outside quotes as the start of another filter.
void addVideoBitstreamFilter(std::vector<std::string> &args, const std::string &filter)
{
    const auto named = std::find(args.begin(), args.end(), "-bsf:v");
    if (named != args.end() && named + 1 != args.end())
        *(named + 1) += ",'" + filter + "'";
    else {
        args.emplace_back("-bsf:v");
        args.push_back("'" + filter + "'");
    }
}

// What a part's picture times are multiplied by to be counted in the first part's tick ("*4",
// "*1/4"); empty when the ticks are one.
std::string tickFactor(const MEncoderInputFacts &part, const MEncoderInputFacts &first)
{
    long long num = static_cast<long long>(part.pictureTickNum) * first.pictureTickDen;
    long long den = static_cast<long long>(part.pictureTickDen) * first.pictureTickNum;
    const long long common = std::gcd(num, den);
    num /= common;
    den /= common;
    if (num == den)
        return {};
    return "*" + std::to_string(num) + (den == 1 ? std::string() : "/" + std::to_string(den));
}

// ffmpeg's concat reader hands each part's times on as the part counts them, in ticks of the
// part's own time base, and labels them with the first part's: it converts none. mencoder times an
// MP4 it writes itself (a part without sound) in longer ticks than ffmpeg times one whose sound it
// writes (1/12800 s against 1/51200 s at 25 pictures a second): a silent part after one with sound
// had its pictures read at a quarter of their times, all within a few milliseconds, the last one
// standing for the whole part. Where the parts' ticks differ, the joined picture's times are
// converted to the first part's tick on their way to the muxer, each part known by the count of
// the pictures before it; ffmpeg keeps the times as the reader gives them (-copyts), as it would
// otherwise move them all by the first part's start before they are converted. Parts whose tick
// is not known are taken as read. False, with the plan's error, when a part's pictures cannot be
// counted.
bool appendPictureTickConversion(Context &c, std::vector<std::string> &args)
{
    const std::size_t parts = c.fileInputs.size();
    if (parts < 2 || c.fileFacts.size() < parts)
        return true;
    std::vector<std::string> factors;
    bool differ = false;
    for (std::size_t part = 0; part < parts; ++part) {
        const MEncoderInputFacts &facts = c.fileFacts[part];
        if (facts.pictureTickNum <= 0 || facts.pictureTickDen <= 0)
            return true;
        factors.push_back(tickFactor(facts, c.fileFacts.front()));
        differ = differ || !factors.back().empty();
    }
    if (!differ)
        return true;
    std::vector<long long> picturesThrough(parts, 0);
    for (std::size_t part = 0; part + 1 < parts; ++part) {
        if (c.fileFacts[part].pictureCount <= 0) {
            c.plan.error = "the pictures of " + c.fileInputs[part] + " cannot be counted";
            return false;
        }
        picturesThrough[part] = (part > 0 ? picturesThrough[part - 1] : 0) + c.fileFacts[part].pictureCount;
    }
    // N counts the pictures that reach the filter: "if(lt(N,149),TS,TS*4)".
    const auto converted = [&](const std::string &variable) {
        std::string expression = variable + factors.back();
        std::string after = factors.back();
        for (std::size_t part = parts - 1; part-- > 0;) {
            if (factors[part] == after)
                continue;
            expression = "if(lt(N," + std::to_string(picturesThrough[part]) + ")," + variable + factors[part] + ","
                + expression + ")";
            after = factors[part];
        }
        return expression;
    };
    appendTimesAsRead(args);
    addVideoBitstreamFilter(args, "setts=pts=" + converted("TS") + ":dts=" + converted("TS")
                                      + ":duration=" + converted("DURATION"));
    return true;
}

// mencoder's program stream times the first picture of a part as decoded when it is shown and the
// next one a picture late (their right decode times are a picture earlier). Copied into a join,
// a part's first picture lands inside a pack that another picture's time heads, and a pack carries
// one time: a reader then times it by the next picture's decode time, one picture late, and shows
// it beside the one after it. The decode times of both are set a picture earlier wherever they
// stand after another part's pictures; pictures stamped right (a disc's own) come through as they are.
void appendPartStartDecodeTimes(std::vector<std::string> &args)
{
    const std::string stampedAsShown = "gt(N,0)*gt(DURATION,0)*eq(PTS,DTS)*gt(DTS-PREV_INDTS,1.5*DURATION)";
    const std::string afterOneMoved = "gt(N,1)*gt(PTS,DTS)*lt(PREV_OUTDTS,PREV_INDTS)";
    addVideoBitstreamFilter(args, "setts=pts=PTS:dts=if(" + stampedAsShown + ",PREV_INDTS+DURATION,if(" + afterOneMoved
                                      + ",DTS-PREV_INDTS+PREV_OUTDTS,DTS))");
}

// The join of the concat list replaces the mencoder run (handJoinToFFmpeg). Empty, with the plan's
// error, when the parts' pictures cannot be joined.
std::string finishJoin(Context &c, const JoinList &list, std::vector<std::string> args, const std::string &muxer)
{
    if (muxer == "dvd")
        appendPartStartDecodeTimes(args);
    if (!appendPictureTickConversion(c, args))
        return {};
    c.plan.concatList = list.text;
    c.plan.concatListPath = list.path;
    c.plan.temporaries.push_back(list.path);
    return handJoinToFFmpeg(c, std::move(args), muxer);
}

std::vector<std::string> concatInput(const JoinList &list)
{
    std::vector<std::string> args = ffmpegHead();
    for (const char *w : {"-f", "concat", "-safe", "0", "-i"})
        args.emplace_back(w);
    args.push_back(list.path);
    return args;
}

bool joinsMuxer(const Words &w, const char *muxer)
{
    return ffmpegMuxer(w, std::string(), {}) == muxer;
}

// The containers whose joins put each part's sound beside its picture by the rule below.
bool joinsSoundBesidePicture(const Words &w)
{
    return w.value("-of") == "avi" || w.value("-of") == "mpeg" || joinsMuxer(w, "mpegts");
}

// The picture's stream in a program stream (its start code), as the concat reader names it.
constexpr const char *kProgramStreamPictureId = "0x1e0";

// Parts whose sound a join that copies every stream would put out of place: one without sound
// beside one with it (the next part's sound would follow on where its picture has none), or one
// whose sound starts after its picture (a container keeps no gap inside a stream).
bool partsNeedSoundPlaced(const Context &c)
{
    bool withSound = false, withoutSound = false, late = false;
    for (const MEncoderInputFacts &part : c.fileFacts) {
        (part.hasAudio ? withSound : withoutSound) = true;
        late = late || soundStartsLate(part);
    }
    return withSound && (withoutSound || late);
}

// The vector encodes the parts' sound again (an MP4's AAC): a container that times its sound by its
// samples alone plays each part's copied sound on from the part before, the next part's encoder
// priming and the part before's last frame between them, so the first sound after each join came
// 17 ms late. The sound is then encoded once more, each part's beside its picture, as asked.
bool joinEncodesSound(const Context &c)
{
    const std::string codec = c.words.value("-oac");
    return !codec.empty() && codec != "copy"
        && std::any_of(c.fileFacts.begin(), c.fileFacts.end(), [](const MEncoderInputFacts &part) { return part.hasAudio; });
}

} // namespace

// Joins of parts with copied streams: mencoder no longer reads back what its lavf muxer wrote
// ("moov atom not found"), and its MPEG muxer drops pictures and sound about each join (a main
// title backup of two titles lost 37 of its 400 pictures). ffmpeg's concat reader joins them with
// the streams copied. A part's sound may run on past its last picture (an encoder's last audio
// block); each part is cut where its picture ends, so that the next part's picture and sound
// start there together, with no gap in the picture and no sound overlapping.
std::string ruleCopyJoin(Context &c)
{
    if (c.dvdInput || c.fileInputs.size() < 2 || c.words.value("-ovc") != "copy" || c.words.value("-of") != "lavf"
        || joinsSoundBesidePicture(c.words) || partsNeedSoundPlaced(c) || joinEncodesSound(c))
        return {};
    JoinList list;
    if (!startJoinList(c, list))
        return {};
    for (std::size_t part = 0; part < c.fileInputs.size(); ++part) {
        if (!addJoinListFile(c, list, part))
            return {};
        const double pictureEnd = part < c.fileFacts.size() ? c.fileFacts[part].pictureEnd : 0;
        if (pictureEnd > 0)
            list.text += "outpoint " + fullSeconds(pictureEnd) + "\n";
    }
    std::vector<std::string> args = concatInput(list);
    // The picture and the sound: a part may also hold streams no muxer takes as they are.
    for (const char *w : {"-map", "0:v?", "-map", "0:a?", "-c", "copy"})
        args.emplace_back(w);
    return finishJoin(c, list, args, ffmpegMuxer(c.words, c.plan.output, {}));
}

// Joins into an AVI, an MPEG program stream or a transport stream. A part's sound may start a
// little before or after its picture and run on past its end or stop short of it (an encoder's
// first and last audio blocks, sound copied from the disc). Parts copied one after the other let
// each part's difference push the sound of every part after it away from its picture: an AVI
// keeps no times that could set it right. In a program or transport stream the sound that runs on
// overlaps the next part's, and a part cut where its picture ends (the rule above) loses pictures:
// the sound is written ahead of the picture, and the concat reader leaves a part at the first
// packet past its end. So the pictures are copied, each part's first following the last of the
// part before (the list gives each part the length that puts it there), and the sound is taken
// from each part on its own: from where its picture is shown to where it ends, cut there or padded
// with silence, and encoded once more with the parts' codec and bit rate. A part without sound
// gives silence of its picture's length, and one whose sound starts after its picture silence up
// to there. Joins into other containers whose parts are such take this road too.
std::string ruleJoinSoundInStep(Context &c)
{
    if (c.dvdInput || c.fileInputs.size() < 2 || c.words.value("-ovc") != "copy"
        || !(joinsSoundBesidePicture(c.words) || partsNeedSoundPlaced(c) || joinEncodesSound(c)))
        return {};
    const std::size_t parts = c.fileInputs.size();
    if (!partsHavePictureSpans(c))
        return {};
    // Where a part's first picture lies after the part's zero, from which ffmpeg counts an input.
    const auto lead = [&c](std::size_t part) { return c.fileFacts[part].pictureStart - c.fileFacts[part].startTime; };
    const std::string muxer = joinMuxer(c);
    JoinSound sound = joinSoundOf(c, muxer);
    // A container that times each picture itself (an MP4) is read on the parts' own times: the
    // concat reader would take its zero from the first part's earliest packet, an AAC's priming
    // frame before its stated start, and put every picture that much after the joined sound.
    sound.timesAsRead = !joinsSoundBesidePicture(c.words);

    JoinList list;
    if (!startJoinList(c, list))
        return {};
    // The concat reader gives the picture alone, the sound being taken from each part: read with
    // a program stream's other streams, it took its zero from the first part's sound where that
    // starts after the picture (a disc's late sound), and every picture came that much early.
    if (muxer == "dvd")
        list.text += "stream\nexact_stream_id " + std::string(kProgramStreamPictureId) + "\n";
    std::string graph;
    std::string segments;
    int soundInputs = 0;
    for (std::size_t part = 0; part < parts; ++part) {
        if (!addJoinListFile(c, list, part))
            return {};
        const MEncoderInputFacts &facts = c.fileFacts[part];
        // The concat reader starts each part where the one before it ends by this length: the
        // next part's first picture then follows this part's last.
        const double length = facts.pictureEnd - facts.startTime - (part + 1 < parts ? lead(part + 1) : 0);
        if (length <= 0) {
            c.plan.error = "the picture of " + c.fileInputs[part] + " is too short to join";
            return {};
        }
        list.text += "duration " + fullSeconds(length) + "\n";
        if (!sound.withSound)
            continue;
        graph += partSoundChain(facts, part, facts.hasAudio ? ++soundInputs : 0, sound, true);
        segments += "[a" + std::to_string(part) + "]";
    }

    std::vector<std::string> args = concatInput(list);
    if (sound.timesAsRead)
        appendTimesAsRead(args);
    if (!sound.withSound) {
        for (const char *w : {"-map", "0:v:0", "-c", "copy"})
            args.emplace_back(w);
        return finishJoin(c, list, args, muxer);
    }
    for (std::size_t part = 0; part < parts; ++part) {
        if (c.fileFacts[part].hasAudio) {
            args.emplace_back("-i");
            args.push_back(c.fileInputs[part]);
        }
    }
    // The joined sound starts where the joined picture is first shown; in an AVI, whose sound
    // starts with the picture's zero, silence comes before it from there.
    std::string shift = soundMove(pictureShownAt(c.fileFacts.front()));
    if (sound.timedFromFirstSample && !shift.empty())
        shift += ",aresample=async=1:first_pts=0";
    graph += segments + "concat=n=" + std::to_string(parts) + ":v=0:a=1" + (shift.empty() ? shift : "," + shift) + "[a]";
    for (const std::string &w : {std::string("-filter_complex"), graph, std::string("-map"), std::string("0:v:0"),
                                 std::string("-map"), std::string("[a]"), std::string("-c:v"), std::string("copy")})
        args.push_back(w);
    appendJoinedSoundEncoder(args, c, sound);
    appendAviSoundStart(args, muxer);
    return finishJoin(c, list, args, muxer);
}

} // namespace mencoder_words
