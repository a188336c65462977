// The subtitle tests read bands of converted titles in their own process (support/libavbands.h);
// each must be byte for byte the band ffmpeg itself writes for the same question, on the outputs
// those tests make: an AVI through mencoder and an H.264 MP4, whole and trimmed from inside a line,
// of a title that turns its subtitle on itself and of one whose subtitle is chosen, and the wide
// title whose subtitle is drawn at top and bottom. Every moment is asked at each quarter of a
// second to past the end (the tests ask at whole seconds, half seconds, a quarter and three
// quarters in), every picture by its number.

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
// subtitleshapes: title 1 (3 s) its lines at top and bottom 0.5-2.5 s; dvd: title 1 its track 0
// from 1 s to 3 s.
const BandRow kRows[] = {
    {"subtitles/pal", 2, "PCGen_AVI_MP3_Audio.plist", kDiscsOwn, kWhole, 0, false},
    {"subtitles/pal", 2, "PCGen_AVI_MP3_Audio.plist", kDiscsOwn, 2, 5, false},
    {"subtitles/pal", 2, "iPhone5_H264.plist", kDiscsOwn, kWhole, 0, false},
    {"subtitles/pal", 2, "iPhone5_H264.plist", kDiscsOwn, 2, 5, false},
    {"subtitleshapes/pal", 1, "PCGen_AVI_MP3_Audio.plist", 0, kWhole, 0, true},
    {"dvd/pal", 1, "PCGen_AVI_MP3_Audio.plist", 0, 1, 4, false},
};

// Every picture ffmpeg writes of path through crop, one after another.
QByteArray ffmpegEveryBand(const QString &path, const QString &crop)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-map"),
                  QStringLiteral("0:v:0"), QStringLiteral("-fps_mode"), QStringLiteral("passthrough"), QStringLiteral("-vf"),
                  crop, QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
                  QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return {};
    return ffmpeg.readAllStandardOutput();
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
        // Every picture by its number: all of them as ffmpeg writes them in a row, and those
        // ffmpeg's own pick finds at the first, second, middle, last and one past the last.
        const QByteArray every = ffmpegEveryBand(output, crop);
        const QByteArray first = ffmpegBandOf(output, {}, QString(), crop);
        ASSERT_FALSE(first.isEmpty());
        ASSERT_EQ(every.size() % first.size(), 0);
        const int pictures = int(every.size() / first.size());
        for (int index = 0; index <= pictures; ++index) {
            const std::optional<QByteArray> read = testsupport::croppedPictureOf(output, crop, index);
            ASSERT_TRUE(read) << "picture " << index;
            ASSERT_TRUE(*read == every.mid(qsizetype(index) * first.size(), first.size())) << "picture " << index;
        }
        for (const int index : {0, 1, pictures / 2, pictures - 1, pictures})
            EXPECT_TRUE(*testsupport::croppedPictureOf(output, crop, index)
                        == ffmpegBandOf(output, {}, QStringLiteral("select=eq(n\\,%1),").arg(index), crop))
                << "picture " << index << " as ffmpeg picks it";
        // Every moment to a quarter of a second, from the start to past the end.
        for (double at = 0; at < length + 0.6; at += 0.25) {
            const std::optional<QByteArray> read = testsupport::croppedPictureAt(output, crop, at);
            ASSERT_TRUE(read) << at << " s";
            const QByteArray written = ffmpegBandOf(output, seekTo(at), QString(), crop);
            EXPECT_TRUE(*read == written) << "at " << at << " s: " << read->size() << " bytes read, " << written.size()
                                          << " written";
        }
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
