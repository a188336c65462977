// A title is played by its number on the disc, not by its place in the list. The two-title-set
// disc's first title set sends one of its titles to a program chain it does not have (in the IFO
// and its backup alike): the disc loads without that title, and the titles after it move up in
// the list. With the real engines, on the H.264, main-title backup and Matroska roads, every
// listed title then converts to its own length under its own number, or fails saying the disc's
// records are damaged and naming that number; the title of the sound second title set converts
// whole.

#include "UnfinishedOutputSupport.h"

#include "support/discdamage.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace drivertest;

namespace {

// The disc's titles by number: the seconds each lasts as authored (title 3 is in title set 2).
const double kAuthoredSeconds[] = {6, 9, 4};
constexpr int kTitleOfTheSoundTitleSet = 3;

struct Road
{
    const char *profile;
    const char *name;
};

struct Case
{
    int titleLeftOut;
    Road road;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << "title " << c.titleLeftOut << " left out, " << c.road.name;
}

const Road roads[] = {
    {"MobilePDA_H264.plist", "H264"},
    {"DVDMainBackup.plist", "MainBackup"},
    {"DVDBackupMKV.plist", "Matroska"},
};

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (int leftOut : {1, 2})
        for (const Road &road : roads)
            all.push_back({leftOut, road});
    return all;
}

class TitleLeftOut : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(TitleLeftOut, EveryListedTitleConvertsAsItsOwnNumber)
{
    const Case &c = GetParam();
    QTemporaryDir work;
    const QString copy = testsupport::copyTitleSetsDiscLeavingOut(c.titleLeftOut, work.path());
    ASSERT_FALSE(copy.isEmpty());
    QString error;
    const DNDVDNodePtr node = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(copy), &error);
    ASSERT_TRUE(node) << error.toStdString();
    node->setProfile(shippedProfile(QString::fromLatin1(c.road.profile)));

    // The reader left the damaged title out; the others keep their numbers and their lengths.
    std::vector<int> numbers;
    for (const DNDVDTitlePtr &title : node->titles())
        numbers.push_back(title->titleNumber());
    const std::vector<int> listed = c.titleLeftOut == 1 ? std::vector<int>{2, 3} : std::vector<int>{1, 3};
    ASSERT_EQ(numbers, listed);

    for (int index = 0; index < node->titleCount(); ++index) {
        const DNDVDTitlePtr title = node->titleAt(index);
        const int number = title->titleNumber();
        SCOPED_TRACE(testing::Message() << "title " << number << " at " << index);
        const double own = kAuthoredSeconds[number - 1];
        EXPECT_NEAR(title->length(), own, 1.0);
        QTemporaryDir out;
        useOutputFolder(out.path());
        const int result = DNVideoConverterStart(node.get(), index, nullptr, nullptr);
        if (result != 0) {
            const QString reason = DNVideoConverterFailureReason().text();
            EXPECT_NE(number, kTitleOfTheSoundTitleSet) << "its title set is sound: " << reason.toStdString();
            EXPECT_TRUE(reason.contains(QStringLiteral("title %1 ").arg(number)) && reason.contains(QLatin1String("damaged")))
                << reason.toStdString();
            EXPECT_EQ(entriesIn(out.path()), QStringList());
            continue;
        }
        const QString output = title->outputName();
        const QString suffix = QStringLiteral("_T%1.").arg(number);
        EXPECT_TRUE(QFileInfo(output).fileName().contains(suffix)) << output.toStdString();
        EXPECT_EQ(filesIn(out.path()), QStringList{QFileInfo(output).fileName()});
        const OutputReading reading = readOutputToEnd(QFile::encodeName(output).toStdString());
        ASSERT_TRUE(reading.readable) << reading.why();
        const bool restarts = reading.timestampsMayRestart;
        EXPECT_NEAR(restarts ? reading.videoPlayedSeconds : reading.videoSeconds, own, kOutputLengthMarginSeconds);
        if (reading.audioPackets > 0) {
            EXPECT_NEAR(restarts ? reading.audioPlayedSeconds : reading.audioSeconds, own, kOutputLengthMarginSeconds);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothTitlesOfTheDamagedSet, TitleLeftOut, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return "Title" + std::to_string(info.param.titleLeftOut) + "LeftOut_"
                                 + info.param.road.name;
                         });
