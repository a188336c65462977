// The length the program that reads DVD titles (HVDVDTitleCopy) tells of a title read from files:
// the title's whole time, where its clock starts again inside a cell whose first and last units
// bear out the time its records state (the LPCM disc of "restarts", title 2: two programmes of
// 3 s in one cell stated as 3 s), from the folder and from an image of it made here; and the
// stated time where the records are right, with or without restarts they tell.

#include "dvdtitle/DvdTitleCopyRun.h"

#include "support/paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cctype>
#include <ostream>
#include <string>

using namespace testsupport;

namespace {

struct LengthRow
{
    const char *disc;   // below the fixtures folder
    bool asImage;       // read from an image of the folder, made here
    int title;          // 1 on
    double seconds;     // how long its pictures last
};

std::ostream &operator<<(std::ostream &out, const LengthRow &row)
{
    return out << row.disc << (row.asImage ? " (image)" : "") << " title " << row.title;
}

const LengthRow kRows[] = {
    {"restarts/lpcm", false, 2, 6},
    {"restarts/lpcm", true, 2, 6},
    {"restarts/lpcm", false, 1, 6},
    {"restarts/pal.iso", false, 2, 20},
    {"cells/pal", false, 1, 20},
};

class TitleFactsLength : public ::testing::TestWithParam<LengthRow>
{
};

} // namespace

TEST_P(TitleFactsLength, IsTheTitlesWholeTime)
{
    const LengthRow &row = GetParam();
    QString disc = fixturePath(QString::fromLatin1(row.disc));
    QTemporaryDir work;
    if (row.asImage) {
        const QString image = work.filePath(QStringLiteral("disc.iso"));
        QProcess make;
        make.start(QStringLiteral("genisoimage"), {QStringLiteral("-quiet"), QStringLiteral("-dvd-video"), QStringLiteral("-o"), image, disc});
        ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0) << make.readAllStandardError().toStdString();
        disc = image;
    }
    const std::string program = dvdTitleCopyProgram((buildDir() + QStringLiteral("/lib/talvane/fws")).toStdString());
    DvdFactsReader reader;
    const DvdTitleFacts facts = reader.read(program, QFile::encodeName(disc).toStdString(), row.title, 0, {}, nullptr);
    ASSERT_TRUE(facts.known) << facts.unreadable;
    // Within a picture: the records state the time to a picture.
    EXPECT_NEAR(facts.seconds, row.seconds, 0.041);
}

INSTANTIATE_TEST_SUITE_P(Discs, TitleFactsLength, ::testing::ValuesIn(kRows), [](const auto &info) {
    std::string name = std::string(info.param.disc) + (info.param.asImage ? "_image" : "") + "_"
        + std::to_string(info.param.title);
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});
