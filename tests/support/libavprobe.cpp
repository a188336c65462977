/*
 * Describes a medium as a JSON object laid out like ffprobe's. probeRead opens the file through
 * openAsFfprobeDoes and joins three parts: the streams, the chapters and the container's format.
 * streamOf reads the stream's codec parameters, and its decoder where there is one, and leaves
 * pictures and sound to insertPicture and insertSound. A fact that is missing mostly travels as an
 * empty optional, for which insertIf writes no key. Some numbers go in as JSON strings and others
 * as JSON numbers, and a reader of the object depends on which.
 */
#include "support/libavprobe.h"

#include "support/libavprober.h"

#include <QJsonArray>

#include <array>
#include <cstdio>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/display.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/mastering_display_metadata.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libavutil/spherical.h>
#include <libavutil/stereo3d.h>
}

namespace testsupport {
using namespace libav;

namespace {
// For ASCII text: names from libav's tables, keys, and numbers printed here. Text that comes from
// the file goes through utf8 instead.
QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// Strings of the file (names, tags) may be in any encoding; ffprobe replaces what is no UTF-8.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Seconds as ffprobe prints them ("%f" of the ticks times the time base); nothing for no time.
std::optional<QString> secondsOf(int64_t ticks, AVRational base)
{
    if (ticks == AV_NOPTS_VALUE)
        return std::nullopt;
    std::array<char, 64> text{};
    // 135000 ticks at a base of 1/90000 give "1.500000". A time of 0 is a real time and gives
    // "0.000000".
    std::snprintf(text.data(), text.size(), "%f", double(ticks) * av_q2d(base));
    return latin(text.data());
}

// The two numbers are printed as they stand, neither reduced nor divided, so a rate that is not
// known, {0, 0}, gives "0/0" without trouble. Rates and time bases take '/' as separator, aspect
// ratios ':'.
QString ratio(AVRational q, char separator)
{
    return QStringLiteral("%1%2%3").arg(q.num).arg(QLatin1Char(separator)).arg(q.den);
}

// A key with a value where there is one; ffprobe's JSON leaves out the keys it has none for.
void insertIf(QJsonObject &object, const char *key, const std::optional<QString> &value)
{
    if (value)
        object.insert(latin(key), *value);
}

QJsonObject tagsOf(const AVDictionary *tags)
{
    QJsonObject object;
    const AVDictionaryEntry *tag = nullptr;
    // An empty key with AV_DICT_IGNORE_SUFFIX matches every entry, and handing the last entry back
    // moves on to the next. Where a key occurs twice, the later value replaces the earlier one in
    // the object.
    while ((tag = av_dict_get(tags, "", tag, AV_DICT_IGNORE_SUFFIX)))
        object.insert(utf8(tag->key), utf8(tag->value));
    return object;
}

// A dictionary the container filled: shown as "tags" even when nothing is left in it.
void insertTags(QJsonObject &object, const AVDictionary *tags)
{
    if (tags)
        object.insert(QStringLiteral("tags"), tagsOf(tags));
}

// The rows of a display matrix as ffprobe lays them out: each row its number and three integers.
QString matrixText(const uint8_t *data)
{
    // The text opens with a line end, so the first row starts on a line of its own. For a picture
    // that is not turned, that row is "00000000: " and then 65536, 0 and 0, each after a space and
    // right-aligned in 11 columns.
    QString text = QStringLiteral("\n");
    for (int row = 0; row < 3; ++row) {
        std::array<char, 64> line{};
        std::snprintf(line.data(), line.size(), "%08x: ", row);
        text += latin(line.data());
        for (int column = 0; column < 3; ++column) {
            // The integers lie row after row, four bytes each: row 1, column 2 starts at byte 4 *
            // (1 * 3 + 2) = 20. AV_RN32 reads in the machine's byte order and needs no alignment;
            // the cast to int32_t brings back the sign.
            std::snprintf(line.data(), line.size(), " %11d", int32_t(AV_RN32(data + 4 * (row * 3 + column))));
            text += latin(line.data());
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// One entry of a stream's side data, with the fields ffprobe shows for its kind (a Dolby Vision
// configuration's left out: no medium of the tests carries one).
QJsonObject sideDataOf(const AVPacketSideData &data, const AVCodecParameters &parameters)
{
    QJsonObject entry;
    const char *name = av_packet_side_data_name(data.type);
    entry.insert(QStringLiteral("side_data_type"), latin(name ? name : "unknown"));
    const auto number = [&entry](const char *key, qint64 value) { entry.insert(latin(key), value); };
    const auto fraction = [&entry](const char *key, AVRational value) { entry.insert(latin(key), ratio(value, '/')); };
    // The matrix is nine integers of four bytes. Data shorter than 36 bytes matches none of the
    // branches and leaves the entry with its type name alone.
    if (data.type == AV_PKT_DATA_DISPLAYMATRIX && data.size >= 9 * 4) {
        entry.insert(QStringLiteral("displaymatrix"), matrixText(data.data));
        number("rotation", qint64(av_display_rotation_get(reinterpret_cast<const int32_t *>(data.data))));
    } else if (data.type == AV_PKT_DATA_STEREO3D) {
        // libav hands this kind over as a struct of its own rather than as bytes of the file, so
        // it is read through a cast. The spherical mapping, mastering display, light level and CPB
        // branches rest on the same rule.
        const auto &stereo = *reinterpret_cast<const AVStereo3D *>(data.data);
        entry.insert(QStringLiteral("type"), latin(av_stereo3d_type_name(stereo.type)));
        number("inverted", (stereo.flags & AV_STEREO3D_FLAG_INVERT) ? 1 : 0);
    } else if (data.type == AV_PKT_DATA_SPHERICAL) {
        const auto &spherical = *reinterpret_cast<const AVSphericalMapping *>(data.data);
        entry.insert(QStringLiteral("projection"), latin(av_spherical_projection_name(spherical.projection)));
        if (spherical.projection == AV_SPHERICAL_CUBEMAP) {
            number("padding", spherical.padding);
        } else if (spherical.projection == AV_SPHERICAL_EQUIRECTANGULAR_TILE) {
            size_t left = 0, top = 0, right = 0, bottom = 0;
            // The tile's bounds are stored as fractions of the whole sphere's picture, so the
            // stream's width and height are needed to turn them into pixels.
            av_spherical_tile_bounds(&spherical, size_t(parameters.width), size_t(parameters.height), &left, &top, &right, &bottom);
            number("bound_left", qint64(left));
            number("bound_top", qint64(top));
            number("bound_right", qint64(right));
            number("bound_bottom", qint64(bottom));
        }
        // The angles are 16.16 fixed point: 5898240 / 65536 is 90 degrees. The cast cuts the
        // fraction towards zero, so -45.5 gives -45.
        number("yaw", qint64(double(spherical.yaw) / (1 << 16)));
        number("pitch", qint64(double(spherical.pitch) / (1 << 16)));
        number("roll", qint64(double(spherical.roll) / (1 << 16)));
    } else if (data.type == AV_PKT_DATA_SKIP_SAMPLES && data.size == 10) {
        // The data is packed little-endian, whatever the machine: two 32-bit counts at bytes 0 and
        // 4, then one byte each at 8 and 9. That makes the ten bytes the branch asks for.
        number("skip_samples", qint64(AV_RL32(data.data)));
        number("discard_padding", qint64(AV_RL32(data.data + 4)));
        number("skip_reason", AV_RL8(data.data + 8));
        number("discard_reason", AV_RL8(data.data + 9));
    } else if (data.type == AV_PKT_DATA_MASTERING_DISPLAY_METADATA) {
        const auto &mastering = *reinterpret_cast<const AVMasteringDisplayMetadata *>(data.data);
        // Primaries and luminance each have a flag of their own, and either may be there without
        // the other. Without its flag a group's fractions carry no meaning, so its keys are left
        // out.
        if (mastering.has_primaries) {
            const char *const keys[3][2] = {{"red_x", "red_y"}, {"green_x", "green_y"}, {"blue_x", "blue_y"}};
            for (int c = 0; c < 3; ++c)
                for (int xy = 0; xy < 2; ++xy)
                    fraction(keys[c][xy], mastering.display_primaries[c][xy]);
            fraction("white_point_x", mastering.white_point[0]);
            fraction("white_point_y", mastering.white_point[1]);
        }
        if (mastering.has_luminance) {
            fraction("min_luminance", mastering.min_luminance);
            fraction("max_luminance", mastering.max_luminance);
        }
    } else if (data.type == AV_PKT_DATA_CONTENT_LIGHT_LEVEL) {
        const auto &light = *reinterpret_cast<const AVContentLightMetadata *>(data.data);
        number("max_content", light.MaxCLL);
        number("max_average", light.MaxFALL);
    } else if (data.type == AV_PKT_DATA_AUDIO_SERVICE_TYPE) {
        number("service_type", *reinterpret_cast<const int *>(data.data));
    } else if (data.type == AV_PKT_DATA_MPEGTS_STREAM_ID) {
        number("id", *data.data);
    } else if (data.type == AV_PKT_DATA_CPB_PROPERTIES) {
        const auto &cpb = *reinterpret_cast<const AVCPBProperties *>(data.data);
        number("max_bitrate", cpb.max_bitrate);
        number("min_bitrate", cpb.min_bitrate);
        number("avg_bitrate", cpb.avg_bitrate);
        number("buffer_size", cpb.buffer_size);
        number("vbv_delay", qint64(cpb.vbv_delay));
    } else if (data.type == AV_PKT_DATA_AFD && data.size > 0) {
        number("active_format", *data.data);
    }
    // A kind with no branch above still comes back with its side_data_type, so the list keeps one
    // entry for each piece of side data.
    return entry;
}

// A colour property by its name, left out where the stream leaves it unspecified.
std::optional<QString> colourName(const char *name, bool unspecified)
{
    // libav has a name for the unspecified value too, such as "unknown", so testing the name for
    // null would not be enough to leave the key out. A null name stands for a value outside
    // libav's tables.
    if (!name || unspecified)
        return std::nullopt;
    return latin(name);
}

// An unknown order ends in the default case, and the caller then writes no field_order key.
std::optional<QString> fieldOrderOf(AVFieldOrder order)
{
    switch (order) {
    case AV_FIELD_PROGRESSIVE: return QStringLiteral("progressive");
    case AV_FIELD_TT: return QStringLiteral("tt");
    case AV_FIELD_BB: return QStringLiteral("bb");
    case AV_FIELD_TB: return QStringLiteral("tb");
    case AV_FIELD_BT: return QStringLiteral("bt");
    default: return std::nullopt;
    }
}

// Size, format and colours come from the codec parameters and are written with or without a
// decoder. The coded size, captions, film grain and refs are known to the decoder alone, so
// without one their keys are missing.
void insertPicture(QJsonObject &object, AVFormatContext &input, AVStream &stream, const AVCodecContext *decoder)
{
    const AVCodecParameters &par = *stream.codecpar;
    object.insert(QStringLiteral("width"), par.width);
    object.insert(QStringLiteral("height"), par.height);
    if (decoder) {
        object.insert(QStringLiteral("coded_width"), decoder->coded_width);
        object.insert(QStringLiteral("coded_height"), decoder->coded_height);
        object.insert(QStringLiteral("closed_captions"), (decoder->properties & FF_CODEC_PROPERTY_CLOSED_CAPTIONS) ? 1 : 0);
        object.insert(QStringLiteral("film_grain"), (decoder->properties & FF_CODEC_PROPERTY_FILM_GRAIN) ? 1 : 0);
    }
    // A number of pictures, not a yes or no: a stream whose pictures are reordered more deeply can
    // give 2 or more.
    object.insert(QStringLiteral("has_b_frames"), par.video_delay);
    // No decoded picture is at hand, hence the null frame: the ratio comes from the stream or its
    // codec parameters. A numerator of 0 means it is not known, and then both aspect keys are left
    // out.
    const AVRational sar = av_guess_sample_aspect_ratio(&input, &stream, nullptr);
    if (sar.num) {
        AVRational dar{};
        // The shape of the samples is multiplied into the picture's: 1440x1080 with 4:3 samples
        // gives 5760 and 3240, which reduce to 16:9. The last argument bounds both terms; a ratio
        // that does not fit is approximated.
        av_reduce(&dar.num, &dar.den, par.width * sar.num, par.height * sar.den, 1024 * 1024);
        object.insert(QStringLiteral("sample_aspect_ratio"), ratio(sar, ':'));
        object.insert(QStringLiteral("display_aspect_ratio"), ratio(dar, ':'));
    }
    const char *pixels = av_get_pix_fmt_name(AVPixelFormat(par.format));
    insertIf(object, "pix_fmt", pixels ? std::optional<QString>(latin(pixels)) : std::nullopt);
    object.insert(QStringLiteral("level"), par.level);
    insertIf(object, "color_range", colourName(av_color_range_name(par.color_range), par.color_range == AVCOL_RANGE_UNSPECIFIED));
    insertIf(object, "color_space", colourName(av_color_space_name(par.color_space), par.color_space == AVCOL_SPC_UNSPECIFIED));
    insertIf(object, "color_transfer", colourName(av_color_transfer_name(par.color_trc), par.color_trc == AVCOL_TRC_UNSPECIFIED));
    insertIf(object, "color_primaries",
             colourName(av_color_primaries_name(par.color_primaries), par.color_primaries == AVCOL_PRI_UNSPECIFIED));
    insertIf(object, "chroma_location",
             colourName(av_chroma_location_name(par.chroma_location), par.chroma_location == AVCHROMA_LOC_UNSPECIFIED));
    insertIf(object, "field_order", fieldOrderOf(par.field_order));
    if (decoder)
        object.insert(QStringLiteral("refs"), decoder->refs);
}

void insertSound(QJsonObject &object, const AVCodecParameters &par)
{
    const char *samples = av_get_sample_fmt_name(AVSampleFormat(par.format));
    insertIf(object, "sample_fmt", samples ? std::optional<QString>(latin(samples)) : std::nullopt);
    // The rate is a JSON string while the channel count is a JSON number, so toInt() on the rate's
    // value would give 0; it has to be read as a string first.
    object.insert(QStringLiteral("sample_rate"), QString::number(par.sample_rate));
    object.insert(QStringLiteral("channels"), par.ch_layout.nb_channels);
    // With an unspecified order the number of channels is known but not which they are, so
    // channels stands without a channel_layout.
    if (par.ch_layout.order != AV_CHANNEL_ORDER_UNSPEC) {
        std::array<char, 128> layout{};
        av_channel_layout_describe(&par.ch_layout, layout.data(), layout.size());
        object.insert(QStringLiteral("channel_layout"), latin(layout.data()));
    }
    // Told from the codec alone: 16 for pcm_s16le, and 0 for a codec without a fixed sample size,
    // such as AAC.
    object.insert(QStringLiteral("bits_per_sample"), av_get_bits_per_sample(par.codec_id));
}

// The options a decoder exports of what it found (an H.264 stream's "is_avc"), as strings.
void insertExported(QJsonObject &object, const AVCodecContext &decoder)
{
    // av_opt_next finds the options through the class that priv_data begins with. A codec without
    // a private class has none there, so the walk must not start. The decoder must have its codec
    // set, as it is read without a test.
    if (!decoder.codec->priv_class)
        return;
    const AVOption *option = nullptr;
    while ((option = av_opt_next(decoder.priv_data, option))) {
        uint8_t *value = nullptr;
        if (!(option->flags & AV_OPT_FLAG_EXPORT) || av_opt_get(decoder.priv_data, option->name, 0, &value) < 0)
            continue;
        object.insert(latin(option->name), utf8(reinterpret_cast<const char *>(value)));
        // av_opt_get allocated the string for its caller; the object holds a converted copy by
        // now.
        av_free(value);
    }
}

QJsonObject dispositionOf(int disposition)
{
    static const std::pair<int, const char *> flags[] = {
        {AV_DISPOSITION_DEFAULT, "default"},
        {AV_DISPOSITION_DUB, "dub"},
        {AV_DISPOSITION_ORIGINAL, "original"},
        {AV_DISPOSITION_COMMENT, "comment"},
        {AV_DISPOSITION_LYRICS, "lyrics"},
        {AV_DISPOSITION_KARAOKE, "karaoke"},
        {AV_DISPOSITION_FORCED, "forced"},
        {AV_DISPOSITION_HEARING_IMPAIRED, "hearing_impaired"},
        {AV_DISPOSITION_VISUAL_IMPAIRED, "visual_impaired"},
        {AV_DISPOSITION_CLEAN_EFFECTS, "clean_effects"},
        {AV_DISPOSITION_ATTACHED_PIC, "attached_pic"},
        {AV_DISPOSITION_TIMED_THUMBNAILS, "timed_thumbnails"},
        {AV_DISPOSITION_CAPTIONS, "captions"},
        {AV_DISPOSITION_DESCRIPTIONS, "descriptions"},
        {AV_DISPOSITION_METADATA, "metadata"},
        {AV_DISPOSITION_DEPENDENT, "dependent"},
        {AV_DISPOSITION_STILL_IMAGE, "still_image"},
    };
    QJsonObject object;
    // Each flag of the table gets a key, 0 where it is not set, so a reader need not tell a
    // missing key from a cleared flag. A forced default stream has 1 under "default" and "forced"
    // and 0 under the rest.
    for (const auto &[flag, name] : flags)
        object.insert(latin(name), (disposition & flag) ? 1 : 0);
    return object;
}

// decoder may be null; the keys that draw on it are then left out. input and stream are not const
// because av_guess_sample_aspect_ratio, called in insertPicture, takes them so.
QJsonObject streamOf(AVFormatContext &input, AVStream &stream, const AVCodecContext *decoder)
{
    const AVCodecParameters &par = *stream.codecpar;
    QJsonObject object;
    object.insert(QStringLiteral("index"), stream.index);
    if (const AVCodecDescriptor *descriptor = avcodec_descriptor_get(par.codec_id)) {
        object.insert(QStringLiteral("codec_name"), latin(descriptor->name));
        object.insert(QStringLiteral("codec_long_name"), latin(descriptor->long_name ? descriptor->long_name : "unknown"));
    }
    // Three cases: a profile libav can name goes in by name (H.264's 100 is "High"), one it cannot
    // name goes in as its number in a string, and an unknown one gets no key.
    if (const char *profile = avcodec_profile_name(par.codec_id, par.profile))
        object.insert(QStringLiteral("profile"), latin(profile));
    else if (par.profile != FF_PROFILE_UNKNOWN)
        object.insert(QStringLiteral("profile"), QString::number(par.profile));
    if (const char *type = av_get_media_type_string(par.codec_type))
        object.insert(QStringLiteral("codec_type"), latin(type));
    std::array<char, AV_FOURCC_MAX_STRING_SIZE> fourcc{};
    // The tag is shown twice, as text and as a number. Its first character is the lowest byte, so
    // "avc1" stands beside "0x31637661". Bytes that cannot be printed appear as numbers in
    // brackets: a tag of 0 gives "[0][0][0][0]" and "0x0000".
    object.insert(QStringLiteral("codec_tag_string"), latin(av_fourcc_make_string(fourcc.data(), par.codec_tag)));
    std::array<char, 16> tag{};
    std::snprintf(tag.data(), tag.size(), "0x%04x", par.codec_tag);
    object.insert(QStringLiteral("codec_tag"), latin(tag.data()));
    if (par.codec_type == AVMEDIA_TYPE_VIDEO) {
        insertPicture(object, input, stream, decoder);
    } else if (par.codec_type == AVMEDIA_TYPE_AUDIO) {
        insertSound(object, par);
    } else if (par.codec_type == AVMEDIA_TYPE_SUBTITLE) {
        // A subtitle stream may state no size of its own, so a 0 is left out here, whereas
        // insertPicture writes width and height whatever they are.
        if (par.width)
            object.insert(QStringLiteral("width"), par.width);
        if (par.height)
            object.insert(QStringLiteral("height"), par.height);
    }
    if (decoder)
        insertExported(object, *decoder);
    // The flag is set by containers whose stream ids mean something to a reader, such as MPEG-TS,
    // where the PID 256 gives "0x100".
    if (input.iformat->flags & AVFMT_SHOW_IDS)
        object.insert(QStringLiteral("id"), QStringLiteral("0x%1").arg(uint(stream.id), 0, 16));
    object.insert(QStringLiteral("r_frame_rate"), ratio(stream.r_frame_rate, '/'));
    object.insert(QStringLiteral("avg_frame_rate"), ratio(stream.avg_frame_rate, '/'));
    object.insert(QStringLiteral("time_base"), ratio(stream.time_base, '/'));
    // The start and the duration each go in twice: in ticks of time_base as a number, and in
    // seconds as a string. Both forms hang on AV_NOPTS_VALUE, so they are present or missing
    // together.
    if (stream.start_time != AV_NOPTS_VALUE)
        object.insert(QStringLiteral("start_pts"), qint64(stream.start_time));
    insertIf(object, "start_time", secondsOf(stream.start_time, stream.time_base));
    if (stream.duration != AV_NOPTS_VALUE)
        object.insert(QStringLiteral("duration_ts"), qint64(stream.duration));
    insertIf(object, "duration", secondsOf(stream.duration, stream.time_base));
    // For the bit rates, the raw sample depth and the frame count, 0 means not known, so those
    // keys are left out rather than written as 0.
    if (par.bit_rate > 0)
        object.insert(QStringLiteral("bit_rate"), QString::number(par.bit_rate));
    if (decoder && decoder->rc_max_rate > 0)
        object.insert(QStringLiteral("max_bit_rate"), QString::number(decoder->rc_max_rate));
    if (decoder && decoder->bits_per_raw_sample > 0)
        object.insert(QStringLiteral("bits_per_raw_sample"), QString::number(decoder->bits_per_raw_sample));
    if (stream.nb_frames)
        object.insert(QStringLiteral("nb_frames"), QString::number(stream.nb_frames));
    if (par.extradata_size > 0)
        object.insert(QStringLiteral("extradata_size"), par.extradata_size);
    object.insert(QStringLiteral("disposition"), dispositionOf(stream.disposition));
    insertTags(object, stream.metadata);
    // A stream without side data gets no list at all, not an empty one.
    if (stream.nb_side_data) {
        QJsonArray list;
        for (int i = 0; i < stream.nb_side_data; ++i)
            list.append(sideDataOf(stream.side_data[i], par));
        object.insert(QStringLiteral("side_data_list"), list);
    }
    return object;
}

// The times count in the chapter's own time base, not a stream's: at 1/1000 an end of 90500 gives
// an end_time of "90.500000".
QJsonObject chapterOf(const AVChapter &chapter)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), qint64(chapter.id));
    object.insert(QStringLiteral("time_base"), ratio(chapter.time_base, '/'));
    object.insert(QStringLiteral("start"), qint64(chapter.start));
    insertIf(object, "start_time", secondsOf(chapter.start, chapter.time_base));
    object.insert(QStringLiteral("end"), qint64(chapter.end));
    insertIf(object, "end_time", secondsOf(chapter.end, chapter.time_base));
    insertTags(object, chapter.metadata);
    return object;
}

QJsonObject formatOf(AVFormatContext &input)
{
    QJsonObject object;
    object.insert(QStringLiteral("filename"), utf8(input.url));
    object.insert(QStringLiteral("nb_streams"), int(input.nb_streams));
    object.insert(QStringLiteral("nb_programs"), int(input.nb_programs));
    object.insert(QStringLiteral("format_name"), latin(input.iformat->name));
    if (input.iformat->long_name)
        object.insert(QStringLiteral("format_long_name"), latin(input.iformat->long_name));
    // The container's own times are in microseconds, whatever its streams' time bases: a duration
    // of 12500000 gives "12.500000".
    insertIf(object, "start_time", secondsOf(input.start_time, AV_TIME_BASE_Q));
    insertIf(object, "duration", secondsOf(input.duration, AV_TIME_BASE_Q));
    // pb is null where the demuxer does its own reading, and avio_size is negative where the size
    // cannot be told. Either way the size key is left out.
    const int64_t size = input.pb ? avio_size(input.pb) : -1;
    if (size >= 0)
        object.insert(QStringLiteral("size"), QString::number(size));
    if (input.bit_rate > 0)
        object.insert(QStringLiteral("bit_rate"), QString::number(input.bit_rate));
    object.insert(QStringLiteral("probe_score"), input.probe_score);
    insertTags(object, input.metadata);
    return object;
}
} // namespace

std::optional<QJsonObject> probeRead(const QString &path)
{
    // The empty specifier asks for all streams. probed owns the context and the decoders until the
    // function returns; the JSON holds copies of their strings, so nothing in the result points
    // back into them.
    const Probed probed = openAsFfprobeDoes(path, QString());
    if (!probed.input)
        return std::nullopt;
    AVFormatContext &input = *probed.input;
    QJsonArray streams;
    // decoders runs beside input.streams, place i belonging to stream i. No packet is read in this
    // function, so no stream can be added while the loop runs.
    for (unsigned i = 0; i < input.nb_streams; ++i)
        streams.append(streamOf(input, *input.streams[i], probed.decoders[i].get()));
    QJsonArray chapters;
    for (unsigned i = 0; i < input.nb_chapters; ++i)
        chapters.append(chapterOf(*input.chapters[i]));
    QJsonObject probe;
    probe.insert(QStringLiteral("streams"), streams);
    probe.insert(QStringLiteral("chapters"), chapters);
    probe.insert(QStringLiteral("format"), formatOf(input));
    return probe;
}
} // namespace testsupport
