// The ids the companions name a disc's streams by, against what the authored discs carry: the
// packs walked as the title's copy walks them, and the ids ffmpeg's reader gives the same streams,
// by which the title's reader picks a sound or a sub-picture (a wrong id there picks nothing, and
// the pass quietly loses the subtitle or the sound).

#include "dvdtitle/DvdPackTimes.h"
#include "dvdtitle/DvdSoundKinds.h"
#include "enginekit/DvdStreamIds.h"
#include "support/ffprobe.h"
#include "support/paths.h"

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct DiscStreams
{
    std::set<int> sounds;        // the players' ids of the sound streams
    std::set<int> subPictures;   // private stream 1 substreams that carry no sound
    bool picture = false;
};

DiscStreams streamsOfPacks(const QByteArray &bytes)
{
    DiscStreams found;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (qsizetype at = 0; at + kDvdPackBytes <= bytes.size(); at += kDvdPackBytes) {
        if (!isDvdPack(data + at))
            continue;
        forEachDvdPacket(data + at, [&found](const DvdPacket &packet) {
            found.picture = found.picture || isDvdPictureStream(packet.streamId);
            if (const int sound = dvdSoundStreamIdOfPacket(packet.streamId, packet.substream); sound >= 0)
                found.sounds.insert(sound);
            else if (packet.streamId == kDvdPrivateStream1)
                found.subPictures.insert(packet.substream);
        });
    }
    return found;
}

// The ids ffprobe gives the picture, sound and subtitle streams.
std::set<int> ffmpegIdsOf(const QString &path)
{
    std::set<int> ids;
    const QJsonArray streams = testsupport::ffprobe(path).value(QStringLiteral("streams")).toArray();
    for (const QJsonValue &value : streams) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QStringLiteral("codec_type")).toString();
        if (type == QStringLiteral("video") || type == QStringLiteral("audio") || type == QStringLiteral("subtitle"))
            ids.insert(stream.value(QStringLiteral("id")).toString().toInt(nullptr, 16));
    }
    return ids;
}

} // namespace

TEST(DvdStreamIds, TheDiscsStreamsGoByTheTablesIds)
{
    // ffmpeg's reader names a PES stream by its id above 0x100.
    constexpr int kFFmpegPicture = 0x100 + kDvdFirstPictureStream;
    const struct
    {
        const char *vob;
        std::set<int> sounds;        // the players' ids, as the disc's authoring made them
        std::set<int> subPictures;   // sub-picture stream numbers
    } rows[] = {
        {"soundkinds/pal/VIDEO_TS/VTS_01_1.VOB", {0x80}, {}},
        {"soundkinds/pal/VIDEO_TS/VTS_05_1.VOB", {0xA0}, {}},
        {"soundkinds/pal/VIDEO_TS/VTS_06_1.VOB", {0x00}, {}},
        {"dts/pal/VIDEO_TS/VTS_01_1.VOB", {0x88}, {}},
        {"subtitles/pal/VIDEO_TS/VTS_01_1.VOB", {0x80, 0x00}, {0}},
        {"subtitleshapes/pal/VIDEO_TS/VTS_01_1.VOB", {0x80}, {0, 1}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.vob);
        const QString path = testsupport::fixturePath(QString::fromLatin1(row.vob));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const DiscStreams packs = streamsOfPacks(file.readAll());
        std::set<int> subPictures, ffmpegIds{kFFmpegPicture};
        for (const int stream : row.subPictures) {
            subPictures.insert(dvdSubPictureSubstream(stream));
            ffmpegIds.insert(dvdSubPictureSubstream(stream));
        }
        for (const int sound : row.sounds)
            ffmpegIds.insert(dvdSoundFFmpegId(sound));
        EXPECT_TRUE(packs.picture);
        EXPECT_EQ(packs.sounds, row.sounds);
        EXPECT_EQ(packs.subPictures, subPictures);
        EXPECT_EQ(ffmpegIdsOf(path), ffmpegIds);
    }
}
