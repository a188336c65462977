// A 16:9 title and a 4:3 one merged for real through the driver, as the window's "Merge titles"
// merges them: the 4:3 title is shown in its own shape inside the wider frame, black beside it,
// and every picture of its part is the title's picture and its bars, nothing else (mencoder's
// expand, given a picture as tall as its frame, left a dark green strip at the top left of each).
// The disc is "aspects" (NTSC; title 1 16:9 of 8 s, title 2 4:3 of 5 s).

#include "DriverTestSupport.h"

#include "support/libavpictures.h"
#include "support/testname.h"

#include <QFileInfo>

#include <cmath>

using namespace drivertest;

namespace {

struct Row
{
    const char *profile;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.profile;
}

// Every form fits a merge's parts into one frame through mencoder's expand: one of them stands for
// all.
const Row kRows[] = {{"PCGen_AVI_MP3_Audio.plist"}};

// The pictures of the 16:9 title (8 s at 30000/1001 a second) and the 4:3 one (5 s).
constexpr int kWidePictures = 240;
constexpr int kNarrowPictures = 150;
// The bars are read short of the picture's edge by this many pixels, where the encoder's blocks
// may mix the two; and what a black bar decodes to, the encoder's noise allowed.
constexpr int kEdge = 8;
constexpr int kBlack = 12;

// Where something not black lies on the bars of a picture of bars pixels wide at each side.
QString litPixel(const unsigned char *rgb, int bar, int width, int height, int picture)
{
    for (int y = 0; y < height; ++y) {
        for (int column = 0; column < 2 * bar; ++column) {
            const unsigned char *pixel = rgb + (qsizetype(y) * 2 * bar + column) * 3;
            if (std::max({pixel[0], pixel[1], pixel[2]}) <= kBlack)
                continue;
            return QStringLiteral("picture %1 at x %2 y %3: #%4%5%6")
                .arg(picture)
                .arg(column < bar ? column : width - 2 * bar + column)
                .arg(y)
                .arg(pixel[0], 2, 16, QChar(u'0'))
                .arg(pixel[1], 2, 16, QChar(u'0'))
                .arg(pixel[2], 2, 16, QChar(u'0'));
        }
    }
    return {};
}

using DVDMergeShapes = LoggedConversionTest<Row>;

} // namespace

TEST_P(DVDMergeShapes, TheNarrowTitlesBarsAreBlackInEveryPicture)
{
    const DNDVDNodePtr node = loadDisc(QStringLiteral("aspects/ntsc"), QString::fromLatin1(GetParam().profile));
    ASSERT_TRUE(node);
    const QString output = convertEveryTitleMerged(node);
    ASSERT_FALSE(output.isEmpty());
    ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();

    // The bars beside a 4:3 picture in the frame as it is shown.
    const QJsonObject picture = firstStream(testsupport::ffprobe(output), QStringLiteral("video"));
    const int width = picture.value(QStringLiteral("width")).toInt();
    const int height = picture.value(QStringLiteral("height")).toInt();
    const QStringList sides = picture.value(QStringLiteral("display_aspect_ratio")).toString().split(QLatin1Char(':'));
    ASSERT_EQ(sides.size(), 2);
    const double shownWidth = sides[1].toDouble() > 0 ? sides[0].toDouble() / sides[1].toDouble() : 0;
    ASSERT_GT(shownWidth, 4.0 / 3);
    const int bar = int(std::lround(width * (1 - (4.0 / 3) / shownWidth) / 2)) - kEdge;
    ASSERT_GT(bar, 0) << width << "x" << height;

    // Every picture of the 4:3 part, its bars side by side.
    bool answered = true;
    const std::optional<QByteArray> bars = testsupport::filteredPicturesRead(
        output,
        QStringLiteral("split[l][r];[l]crop=%1:ih:0:0[a];[r]crop=%1:ih:iw-%1:0[b];[a][b]hstack").arg(bar),
        QStringLiteral("rgb24"), &answered);
    ASSERT_TRUE(answered && bars);
    const qsizetype pictureBytes = qsizetype(2 * bar) * height * 3;
    ASSERT_EQ(bars->size(), pictureBytes * (kWidePictures + kNarrowPictures));
    int lit = 0;
    QString first;
    for (int at = kWidePictures; at < kWidePictures + kNarrowPictures; ++at) {
        const QString where = litPixel(reinterpret_cast<const unsigned char *>(bars->constData()) + at * pictureBytes, bar,
                                       width, height, at);
        if (!where.isEmpty() && lit++ == 0)
            first = where;
    }
    EXPECT_EQ(lit, 0) << "of pictures " << kWidePictures << "-" << kWidePictures + kNarrowPictures - 1
                      << ", first: " << first.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, DVDMergeShapes, ::testing::ValuesIn(kRows), [](const auto &info) {
    return testsupport::testName(info.param.profile);
});
