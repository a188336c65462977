// How far ffmpeg is told to read into each source before it converts: as far as a stream whose
// data starts past its own look (sound 10 s into a program stream), placed before that source's
// "-i" alone; nothing for a source whose streams its own look finds, a generated input, a join's
// list, a path that is no file, or a source whose look the vector sets itself.

#include "avencoder/SourceLook.h"

#include "support/paths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string fixture(const char *name)
{
    return testsupport::fixturePath(QString::fromLatin1(name)).toStdString();
}

// The look's two options before "-i" at index at of words, as numbers; false where they are not.
bool lookBefore(const std::vector<std::string> &words, std::size_t at, long long *bytes, long long *micro)
{
    if (at < 4 || words[at] != "-i" || words[at - 4] != "-probesize" || words[at - 2] != "-analyzeduration")
        return false;
    *bytes = std::stoll(words[at - 3]);
    *micro = std::stoll(words[at - 1]);
    return true;
}

} // namespace

// The sound's first packet lies 10 s after the picture's: the look reaches past it.
TEST(SourceLook, ReachesPastASoundThatStartsLate)
{
    const std::string late = fixture("filejoins/far_late_800.mpg");
    std::vector<std::string> words{"-y", "-f", "lavfi", "-i", "anullsrc", "-i", late, "-c:a", "aac", "out.mp4"};
    std::vector<std::string> notes;
    addSourceLooks(words, notes);
    ASSERT_EQ(words.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(words.begin(), words.begin() + 5),
              (std::vector<std::string>{"-y", "-f", "lavfi", "-i", "anullsrc"}));
    long long bytes = 0, micro = 0;
    ASSERT_TRUE(lookBefore(words, 9, &bytes, &micro)) << ::testing::PrintToString(words);
    EXPECT_EQ(words[10], late);
    // ffmpeg's own look at the least; past the sound's start by the look's margin.
    EXPECT_GE(bytes, 5000000);
    EXPECT_LE(bytes, 5000000 + (8LL << 20));
    EXPECT_GE(micro, 14500000);
    EXPECT_LE(micro, 16000000);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes.front().find("stream 1 first carries data 9.9"), std::string::npos) << notes.front();
}

// Two inputs of the same late source each get their look, before their own "-i".
TEST(SourceLook, EachSourceGetsItsOwn)
{
    const std::string late = fixture("filejoins/far_late_800.mpg");
    std::vector<std::string> words{"-i", late, "-ss", "2", "-i", late, "out.mkv"};
    std::vector<std::string> notes;
    addSourceLooks(words, notes);
    long long bytes = 0, micro = 0;
    ASSERT_EQ(words.size(), 15u) << ::testing::PrintToString(words);
    EXPECT_TRUE(lookBefore(words, 4, &bytes, &micro));
    EXPECT_EQ(words[6], "-ss");
    EXPECT_TRUE(lookBefore(words, 12, &bytes, &micro));
    EXPECT_EQ(notes.size(), 2u);
}

struct UntouchedRow
{
    const char *name;
    std::vector<std::string> words;   // "LATE" stands for the late source, "LIST" for a list file
};

void PrintTo(const UntouchedRow &row, std::ostream *out)
{
    *out << row.name;
}

class SourceLookLeaves : public ::testing::TestWithParam<UntouchedRow>
{
};

TEST_P(SourceLookLeaves, TheVectorAsItIs)
{
    QTemporaryDir work;
    const std::string list = work.filePath(QStringLiteral("parts.txt")).toStdString();
    QFile listFile(QString::fromStdString(list));
    ASSERT_TRUE(listFile.open(QIODevice::WriteOnly));
    listFile.write(("file '" + fixture("filejoins/far_late_800.mpg") + "'\n").c_str());
    listFile.close();
    std::vector<std::string> words = GetParam().words;
    for (std::string &word : words) {
        if (word == "LATE")
            word = fixture("filejoins/far_late_800.mpg");
        else if (word == "LIST")
            word = list;
        else if (word == "WHOLE")
            word = fixture("filejoins/late_1000.mp4");
    }
    const std::vector<std::string> given = words;
    std::vector<std::string> notes;
    addSourceLooks(words, notes);
    EXPECT_EQ(words, given);
    EXPECT_TRUE(notes.empty()) << notes.front();
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, SourceLookLeaves,
    ::testing::Values(UntouchedRow{"FoundByItsOwnLook", {"-i", "WHOLE", "-c:a", "aac", "out.mp4"}},
                      UntouchedRow{"LookSetByTheVector", {"-analyzeduration", "1000", "-i", "LATE", "out.mp4"}},
                      UntouchedRow{"JoinList", {"-f", "concat", "-safe", "0", "-i", "LIST", "out.mp4"}},
                      UntouchedRow{"Generated", {"-f", "lavfi", "-i", "sine", "out.mp4"}},
                      UntouchedRow{"NoFile", {"-i", "/nonexistent/clip.mpg", "out.mp4"}}),
    [](const ::testing::TestParamInfo<UntouchedRow> &info) { return std::string(info.param.name); });
