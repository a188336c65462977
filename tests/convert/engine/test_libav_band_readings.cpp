// The subtitle tests read bands of converted titles in their own process (support/libavbands.h);
// each must be byte for byte the band ffmpeg itself writes for the same question, on the kinds of
// output those tests make: an AVI through mencoder and an H.264 MP4, each of a trim from inside a
// line of a title that turns its subtitle on itself and of a whole title (the short wide one,
// whose chosen subtitle is drawn at top and bottom). Every moment is asked at each quarter of a
// second to past the end (the tests ask at whole seconds, half seconds, a quarter and three
// quarters in), every picture by its number. Short outputs: ffmpeg's own answers decode the file
// from a key picture for every moment, which is what the tests no longer pay.

#include "SubtitleBand.h"
#include "TitleRun.h"

#include <QTemporaryDir>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

using namespace dvdbuildertest;
using namespace enginerunstest;

namespace {

constexpr int kWhole = -1;
constexpr int kDiscsOwn = -1;

struct BandRow
{
    const char *disc;     // below the fixtures folder
    int title;            // 1 on
    const char *profile;
    int subtitle;         // the track chosen, kDiscsOwn: the one the disc turns on
    int start;            // kWhole: the whole title
    int end;
    bool top;             // the top band is read as well as the bottom one
};

std::ostream &operator<<(std::ostream &out, const BandRow &row)
{
    return out << row.disc << " title " << row.title << " " << row.profile << " " << row.start << "-" << row.end;
}

// subtitles: title 2 (10 s) shows "Hallo Welt" 1-4 s and "Zweite Zeile" 6-9 s by itself;
// subtitleshapes: title 1 (3 s) its lines at top and bottom 0.5-2.5 s, track 0 chosen.
const BandRow kRows[] = {
    {"subtitles/pal", 2, "PCGen_AVI_MP3_Audio.plist", kDiscsOwn, 2, 5, false},
    {"subtitles/pal", 2, "iPhone5_H264.plist", kDiscsOwn, 2, 5, false},
    {"subtitleshapes/pal", 1, "PCGen_AVI_MP3_Audio.plist", 0, kWhole, 0, true},
    {"subtitleshapes/pal", 1, "iPhone5_H264.plist", 0, kWhole, 0, false},
};

// What one run of ffmpeg writes of path through crop (one start of it, not one a question):
// every picture in a row, the picture its pick finds at each of indexes, and the first picture at
// each of moments, each seek on an input of its own as -ss before -i puts it. Nothing where it fails.
struct Written
{
    QByteArray every;
    QList<QByteArray> picked;
    QList<QByteArray> at;
};

std::optional<Written> ffmpegWrites(const QString &path, const QString &crop, const QList<int> &indexes,
                                    const QList<double> &moments)
{
    QTemporaryDir dir;
    QStringList inputs{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                       QStringLiteral("-i"), path};
    QStringList outputs;
    const auto output = [&](int input, const QString &pick, bool one, const QString &name) {
        outputs << QStringLiteral("-map") << QStringLiteral("%1:v:0").arg(input);
        if (one)
            outputs << QStringLiteral("-frames:v") << QStringLiteral("1");
        outputs << QStringLiteral("-fps_mode") << QStringLiteral("passthrough") << QStringLiteral("-vf") << pick + crop
                << QStringLiteral("-f") << QStringLiteral("rawvideo") << QStringLiteral("-pix_fmt") << QStringLiteral("rgb24")
                << dir.filePath(name);
    };
    output(0, QString(), false, QStringLiteral("every"));
    for (const int index : indexes)
        output(0, QStringLiteral("select=eq(n\\,%1),").arg(index), true, QStringLiteral("pick%1").arg(index));
    int input = 0;
    for (qsizetype i = 0; i < moments.size(); ++i) {
        if (moments[i] > 0)
            inputs << seekTo(moments[i]) << QStringLiteral("-i") << path;
        output(moments[i] > 0 ? ++input : 0, QString(), true, QStringLiteral("at%1").arg(i));
    }
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), inputs + outputs);
    if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return std::nullopt;
    const auto written = [&dir](const QString &name) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    Written all{written(QStringLiteral("every")), {}, {}};
    for (const int index : indexes)
        all.picked << written(QStringLiteral("pick%1").arg(index));
    for (qsizetype i = 0; i < moments.size(); ++i)
        all.at << written(QStringLiteral("at%1").arg(i));
    return all;
}

class LibavReadingsOfBands : public ::testing::TestWithParam<BandRow>
{
};

} // namespace

TEST_P(LibavReadingsOfBands, BandsReadInTheTestsProcessAreFfmpegsOwn)
{
    const BandRow &row = GetParam();
    DNDVDNodePtr node = loadDisc(QString::fromLatin1(row.disc), QString::fromLatin1(row.profile));
    ASSERT_TRUE(node);
    QTemporaryDir out;
    runTitle(node, row.title - 1, row.start, row.end, out.path(), row.subtitle);
    if (HasFatalFailure())
        return;
    const QString output = node->titleAt(row.title - 1)->outputName();
    const double length = row.start == kWhole ? node->titleAt(row.title - 1)->length() : double(row.end - row.start);

    QStringList crops{bottomEighth()};
    if (row.top)
        crops << topEighth();
    for (const QString &crop : crops) {
        SCOPED_TRACE(crop.toStdString());
        int pictures = 0;
        while (!testsupport::croppedPictureOf(output, crop, pictures).value_or(QByteArray()).isEmpty())
            ++pictures;
        ASSERT_GT(pictures, 0);
        // Every moment to a quarter of a second, from the start to past the end.
        QList<double> moments;
        for (double at = 0; at < length + 0.6; at += 0.25)
            moments << at;
        const QList<int> indexes{0, 1, pictures / 2, pictures - 1, pictures};
        const std::optional<Written> written = ffmpegWrites(output, crop, indexes, moments);
        ASSERT_TRUE(written);

        // Every picture by its number: all of them as ffmpeg writes them in a row, and those its own
        // pick finds at the first, second, middle, last and one past the last.
        const qsizetype size = testsupport::croppedPictureOf(output, crop, 0)->size();
        ASSERT_EQ(written->every.size(), pictures * size);
        for (int index = 0; index <= pictures; ++index)
            ASSERT_TRUE(*testsupport::croppedPictureOf(output, crop, index) == written->every.mid(index * size, size))
                << "picture " << index;
        for (qsizetype i = 0; i < indexes.size(); ++i)
            EXPECT_TRUE(*testsupport::croppedPictureOf(output, crop, indexes[i]) == written->picked[i])
                << "picture " << indexes[i] << " as ffmpeg picks it";
        for (qsizetype i = 0; i < moments.size(); ++i) {
            const QByteArray read = testsupport::croppedPictureAt(output, crop, moments[i]).value_or(QByteArray("none"));
            EXPECT_TRUE(read == written->at[i])
                << "at " << moments[i] << " s: " << read.size() << " bytes read, " << written->at[i].size() << " written";
        }
        // ffmpeg started for one moment alone, as the tests started it, writes what its run for them all wrote.
        for (const qsizetype i : {moments.size() / 2, moments.size() - 1})
            EXPECT_TRUE(ffmpegBandOf(output, seekTo(moments[i]), QString(), crop) == written->at[i]) << "at " << moments[i] << " s";
    }
}

const auto rowName = [](const auto &info) {
    const BandRow &row = info.param;
    std::string name = std::string(row.disc) + "_" + std::to_string(row.title) + "_" + row.profile;
    name.erase(name.find(".plist"), 6);
    name += row.start == kWhole ? std::string("_whole") : "_" + std::to_string(row.start) + "_" + std::to_string(row.end);
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
};
INSTANTIATE_TEST_SUITE_P(Table, LibavReadingsOfBands, ::testing::ValuesIn(kRows), rowName);
