// A disc subtitle track holds a sub-picture stream for each shape the picture may be shown in, and
// its colours are the title set's own. A wide title drawn with its subtitle shows the track's wide
// stream, not the 4:3 one, in the title set's colours, not in colours made up for a palette read
// from elsewhere. The "subtitleshapes" disc (tests/fixtures/README.md) draws its 4:3 line "Narrow"
// white at the top and its wide line "Wide" yellow at the bottom, yellow being a colour only the
// title set's palette gives.

#include "SubtitleBand.h"
#include "TitleRun.h"

#include <QTemporaryDir>

using namespace dvdbuildertest;
using namespace enginerunstest;

namespace {

constexpr int kWhole = -1;
// Both lines are on screen from 0.5 s to 2.5 s of the title.
constexpr double kShown = 1.5;
// A band with more pixels of a colour than this shows letters; the even dark picture has none.
constexpr int kLetters = 100;
constexpr int kNone = 10;

} // namespace

TEST(DVDSubtitleShapes, AWideTitleDrawsTheTracksWideStreamInTheTitleSetsColours)
{
    DNDVDNodePtr node = loadDisc(QStringLiteral("subtitleshapes/pal"), QStringLiteral("PCGen_AVI_MP3_Audio.plist"));
    ASSERT_TRUE(node);
    QTemporaryDir out;
    runTitle(node, 0, kWhole, 0, out.path(), 0);
    if (HasFatalFailure())
        return;
    const QString output = node->titleAt(0)->outputName();
    const QByteArray top = topBandAt(output, kShown);
    const QByteArray bottom = bottomBandAt(output, kShown);
    ASSERT_FALSE(top.isEmpty());
    ASSERT_FALSE(bottom.isEmpty());

    EXPECT_LT(whitePixels(top) + yellowPixels(top), kNone) << "the 4:3 stream's line is drawn at the top";
    EXPECT_GT(yellowPixels(bottom), kLetters) << "the wide stream's line is not drawn in the title set's yellow ("
                                              << whitePixels(bottom) << " white pixels)";
    EXPECT_LT(whitePixels(bottom), kNone) << "the wide stream's line is drawn white";
}
