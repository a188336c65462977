// The placement of a join's parts by their pictures: the list the builders write read back path
// for path, each part given the length that starts the next part's picture where its own ends,
// whatever sound leads each picture, and the spans read from real parts the engine wrote.

#include "avencoder/ConcatPlacement.h"

#include "support/process.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

struct ListRow
{
    const char *name;
    const char *text;
    std::vector<std::string> paths;  // empty: the list is left as it is
};

void PrintTo(const ListRow &row, std::ostream *out)
{
    *out << row.name;
}

const ListRow kListRows[] = {
    {"QuotedPaths", "file '/tmp/a part.mp4'\nfile '/tmp/b.mp4'\n", {"/tmp/a part.mp4", "/tmp/b.mp4"}},
    // The builders close the quote, escape it and open the next one.
    {"QuoteInAName", "file '/tmp/it'\\''s.mp4'\n", {"/tmp/it's.mp4"}},
    {"BlankLinesAndSpaces", "\n  file   '/tmp/a.mp4'  \n\nfile /tmp/plain\\ name.mp4\n", {"/tmp/a.mp4", "/tmp/plain name.mp4"}},
    // A list that says more than its parts' names is not the builders' and is read as it is.
    {"Directive", "ffconcat version 1.0\nfile '/tmp/a.mp4'\n", {}},
    {"LengthAlready", "file '/tmp/a.mp4'\nduration 2\n", {}},
    {"QuoteLeftOpen", "file '/tmp/a.mp4\n", {}},
    {"TwoNamesOnALine", "file '/tmp/a.mp4' '/tmp/b.mp4'\n", {}},
};

class ConcatListReading : public testing::TestWithParam<ListRow>
{
};

TEST_P(ConcatListReading, ReadsEachPartsPathAsTheEngineWould)
{
    const ListRow &row = GetParam();
    const std::optional<std::vector<ConcatListEntry>> entries = parseConcatList(row.text);
    if (row.paths.empty()) {
        EXPECT_FALSE(entries);
        return;
    }
    ASSERT_TRUE(entries);
    std::vector<std::string> paths;
    for (const ConcatListEntry &entry : *entries)
        paths.push_back(entry.path);
    EXPECT_EQ(paths, row.paths);
}

INSTANTIATE_TEST_SUITE_P(Lists, ConcatListReading, testing::ValuesIn(kListRows),
                         [](const testing::TestParamInfo<ListRow> &info) { return std::string(info.param.name); });

// The "duration" lines of a placed list, in order.
std::vector<double> lengthsOf(const std::string &list)
{
    std::vector<double> lengths;
    size_t at = 0;
    while ((at = list.find("\nduration ", at)) != std::string::npos) {
        at += 10;
        lengths.push_back(std::strtod(list.c_str() + at, nullptr));
    }
    return lengths;
}

struct PlacementRow
{
    const char *name;
    std::vector<ConcatPartSpan> spans;
};

void PrintTo(const PlacementRow &row, std::ostream *out)
{
    *out << row.name;
}

const PlacementRow kPlacementRows[] = {
    {"PicturesFirst", {{0, 0, 3.0}, {0, 0, 2.52}, {0, 0, 4.0}}},
    // An MP3 or AAC encoder's delay: the sound's first block before the picture, the file
    // beginning there.
    {"SoundLeadsEveryPicture", {{0, 0.046, 3.046}, {0, 0.046, 2.566}, {0, 0.046, 4.046}}},
    // Leads that differ from part to part (WMA's 0.064 s, none, AAC's 0.021 s), on clocks that do
    // not start at zero.
    {"LeadsThatDiffer", {{1.4, 1.464, 4.464}, {0, 0, 2.04}, {10.0, 10.021, 13.101}}},
};

class ConcatPlacing : public testing::TestWithParam<PlacementRow>
{
};

// The engine's list reader begins each part where the one before it ends, plus the part's length
// from the list; the part's picture then follows by its lead. Each picture must start where the
// one before it ends.
TEST_P(ConcatPlacing, StartsEveryPictureWhereTheOneBeforeEnds)
{
    const std::vector<ConcatPartSpan> &spans = GetParam().spans;
    std::vector<ConcatListEntry> entries;
    for (size_t i = 0; i < spans.size(); ++i)
        entries.push_back({"file '/tmp/part" + std::to_string(i) + "'", "/tmp/part" + std::to_string(i)});
    const std::optional<std::string> placed = placedConcatList(entries, spans);
    ASSERT_TRUE(placed);
    // Each part's own line is kept, its length after it.
    ASSERT_EQ(parseConcatList(*placed), std::nullopt) << "a placed list holds its lengths too";
    for (const ConcatListEntry &entry : entries)
        EXPECT_NE(placed->find(entry.line + "\nduration "), std::string::npos) << *placed;
    const std::vector<double> lengths = lengthsOf(*placed);
    ASSERT_EQ(lengths.size(), spans.size()) << *placed;

    double partBegins = 0;  // where the reader puts the part's fileStart on the joined clock
    double pictureEnds = spans.front().pictureStart - spans.front().fileStart;
    for (size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(i);
        const ConcatPartSpan &span = spans[i];
        const double pictureStarts = partBegins + span.pictureStart - span.fileStart;
        EXPECT_NEAR(pictureStarts, pictureEnds, 1e-6);
        pictureEnds = pictureStarts + span.pictureEnd - span.pictureStart;
        partBegins += lengths[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, ConcatPlacing, testing::ValuesIn(kPlacementRows),
                         [](const testing::TestParamInfo<PlacementRow> &info) { return std::string(info.param.name); });

TEST(ConcatPlacing, LeavesAListItCannotPlaceAsItIs)
{
    const std::vector<ConcatListEntry> two{{"file '/tmp/a'", "/tmp/a"}, {"file '/tmp/b'", "/tmp/b"}};
    // A span for each part, no more and no less.
    EXPECT_FALSE(placedConcatList(two, {{0, 0, 1.0}}));
    // A part whose picture is shorter than the next one's lead would get no length.
    EXPECT_FALSE(placedConcatList(two, {{0, 0, 0.02}, {0, 0.5, 2.5}}));
}

struct PartRow
{
    const char *name;
    const char *suffix;
    std::vector<const char *> codecs;  // ffmpeg's words for the part's codecs
    // The encoder's silence the part's sound holds as sound, in samples at 44.1 kHz: where the
    // container times the sound from its first sample (lame's 1105, an AC-3 encoder's 256).
    int primingSamples = 0;
};

void PrintTo(const PartRow &row, std::ostream *out)
{
    *out << row.name;
}

// Parts as the join forms that write their sound afresh receive them, their sound encoders'
// delays and all.
const PartRow kPartRows[] = {
    {"MP4_AAC", "mp4", {"-c:v", "libx264", "-c:a", "aac"}},
    {"WMV", "wmv", {"-c:v", "wmv2", "-c:a", "wmav2"}},
    {"FLV_MP3", "flv", {"-c:v", "flv1", "-c:a", "libmp3lame", "-ar", "44100"}},
    // As the AVI builder writes it: times as encoded, no empty slot before the first picture.
    {"AVI_MP3", "avi", {"-c:v", "mpeg4", "-c:a", "libmp3lame", "-avoid_negative_ts", "disabled"}, 1105},
    {"SWF_MP3", "swf", {"-c:v", "flv1", "-c:a", "libmp3lame", "-ar", "44100"}, 1105},
    {"RM_AC3", "rm", {"-c:v", "rv20", "-c:a", "ac3", "-ar", "44100"}, 256},
    // A program stream's last picture has no time of its own.
    {"MPEG2_PS", "mpg", {"-c:v", "mpeg2video", "-bf", "2", "-c:a", "mp2", "-ar", "44100"}},
};

class ConcatPartReading : public testing::TestWithParam<PartRow>
{
};

// Two seconds of 25 pictures a second with sound: the span read runs the picture's 50 frames,
// after where the reader begins the part, and its sound holds the encoder's silence the container
// keeps in it.
TEST_P(ConcatPartReading, ReadsWhereThePictureStartsAndEnds)
{
    const PartRow &row = GetParam();
    QTemporaryDir work;
    const QString part = work.filePath(QStringLiteral("part.") + QLatin1String(row.suffix));
    QStringList arguments{"-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=2",
                          "-f", "lavfi", "-i", "sine=frequency=600:duration=2"};
    for (const char *word : row.codecs)
        arguments << QLatin1String(word);
    arguments << part;
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("ffmpeg"), arguments);
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();

    std::string why;
    const std::optional<ConcatPartSpan> span = readConcatPartSpan(part.toStdString(), why);
    ASSERT_TRUE(span) << why;
    EXPECT_NEAR(span->pictureEnd - span->pictureStart, 2.0, 0.001);
    EXPECT_GE(span->pictureStart, span->fileStart - 0.001);
    EXPECT_TRUE(span->hasSound);
    EXPECT_NEAR(span->soundPriming, row.primingSamples / 44100.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Forms, ConcatPartReading, testing::ValuesIn(kPartRows),
                         [](const testing::TestParamInfo<PartRow> &info) { return std::string(info.param.name); });

TEST(ConcatPartReading, SaysWhyAPartGivesNoSpan)
{
    QTemporaryDir work;
    const QString sound = work.filePath(QStringLiteral("sound.m4a"));
    const testsupport::ProcessResult made = testsupport::runProcess(
        QStringLiteral("ffmpeg"), {"-v", "error", "-f", "lavfi", "-i", "sine=duration=1", "-c:a", "aac", sound});
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();
    std::string why;
    EXPECT_FALSE(readConcatPartSpan(sound.toStdString(), why));
    EXPECT_EQ(why, sound.toStdString() + " holds no picture");
    const std::string missing = work.filePath(QStringLiteral("missing.mp4")).toStdString();
    EXPECT_FALSE(readConcatPartSpan(missing, why));
    EXPECT_EQ(why.rfind(missing + " does not read (", 0), 0u) << why;
}

} // namespace
