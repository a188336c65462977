// A title is read by the same records on every road and from every form of the disc. Copies of the
// two-title-set disc are damaged where one title set's records, or the video manager's table of
// titles, lead the disc's navigation astray, as a folder and as an ISO image made of it; with the
// real engines each named title converts to its own title (its number in the output's name, its
// own length, its own picture), or the pass fails naming the damaged records with nothing
// written.

#include "UnfinishedOutputSupport.h"

#include "core/log/DNLogger.h"
#include "dvd/NXDVDUtilities.h"
#include "support/discdamage.h"
#include "support/fixturecopy.h"
#include "support/frames.h"
#include "support/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace drivertest;

namespace {

constexpr qint64 kSector = 2048;

// The disc's titles by number, as authored: seconds each lasts, and where its picture is found in
// the sound disc's VOB files (title 2 follows title 1 in the first title set's VOB).
struct AuthoredTitle
{
    double seconds;
    const char *vob;
    double startsAt;
};
const AuthoredTitle kAuthored[] = {
    {6, "VTS_01_1.VOB", 0},
    {9, "VTS_01_1.VOB", 6},
    {4, "VTS_02_1.VOB", 0},
};

// The title set's table of titles sends every part of each of its titles to program chain 99,
// which the set does not have: the disc's navigation, which follows the first play into this
// title set, finds nothing to play.
void sendEveryTitleToAMissingChain(QByteArray &ifo)
{
    using testsupport::ifoWord32;
    const qint64 table = qint64(ifoWord32(ifo, 0xC8)) * kSector;
    const qint64 end = table + ifoWord32(ifo, table + 4) + 1;
    for (qint64 part = table + ifoWord32(ifo, table + 8); part + 4 <= end; part += 4) {
        ifo[part] = 0;
        ifo[part + 1] = 99;
    }
}

// One byte of entry `title` (from 1) of the video manager's table of titles (its sector at 0xC4;
// 8 bytes of head, then 12 bytes a title: byte 6 is its title set, byte 7 its place in the set).
bool editTitleTable(const QString &file, int title, int byte, char value)
{
    QFile ifo(file);
    if (!ifo.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = ifo.readAll();
    const qint64 at = qint64(testsupport::ifoWord32(bytes, 0xC4)) * kSector + 8 + 12 * (title - 1) + byte;
    if (at >= bytes.size())
        return false;
    bytes[at] = value;
    return ifo.seek(0) && ifo.write(bytes) == bytes.size();
}

// The video manager's IFO and its backup are each damaged in its table of titles, differently:
// the IFO puts title 1 in title set 85, the backup sends title 2 to a seventh title of its set.
bool damageTheTitleTableTwice(const QString &disc)
{
    return editTitleTable(disc + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO"), 1, 6, 85)
        && editTitleTable(disc + QStringLiteral("/VIDEO_TS/VIDEO_TS.BUP"), 2, 7, 7);
}

// The IFO's table of titles claims more bytes than its file holds, so that libdvdread does not
// read it and takes the backup's, while the disc's navigation, which reads the IFO alone, cannot
// open the disc; the backup puts title 1 in title set 85, so the disc lists titles 2 and 3.
bool damageTheTitleTableLengthInTheIfo(const QString &disc)
{
    QFile ifo(disc + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO"));
    if (!ifo.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = ifo.readAll();
    const qint64 table = qint64(testsupport::ifoWord32(bytes, 0xC4)) * kSector;
    if (table + 8 > bytes.size())
        return false;
    bytes[table + 4] = 0;
    bytes[table + 5] = 0;
    bytes[table + 6] = 0x70;
    bytes[table + 7] = 0;
    if (!ifo.seek(0) || ifo.write(bytes) != bytes.size())
        return false;
    ifo.close();
    return editTitleTable(disc + QStringLiteral("/VIDEO_TS/VIDEO_TS.BUP"), 1, 6, 85);
}

bool damageTheFirstTitleSet(const QString &disc)
{
    return testsupport::editTitleSetInfo(disc, sendEveryTitleToAMissingChain);
}

enum class Form { Folder, Image };

struct Road
{
    const char *profile;
    const char *name;
};
const Road kMatroska{"DVDBackupMKV.plist", "Matroska"};
const Road kH264{"MobilePDA_H264.plist", "H264"};
const Road kTitleStream{"DVDFullBackup.plist", "TitleStreamBackup"};

struct Case
{
    const char *name;
    std::function<bool(const QString &disc)> damage;
    Form form;
    Road road;
    int titleNumber;
    const char *logged;   // a line the log must hold; empty for none
    // The title may be refused, naming the damaged records: no copy of them leads to it whole.
    // Where one copy is sound the title is read by it, and a refusal is a fault.
    bool mayRefuse;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Form form : {Form::Folder, Form::Image}) {
        for (const Road &road : {kMatroska, kH264})
            all.push_back({"TitleTableDamagedTwice", damageTheTitleTableTwice, form, road, 2, "", true});
        // HandBrakeCLI's navigation could not open the disc; left to itself it read an image as
        // one media file from the disc's start, title 1 first. It reads the title's copy, which
        // finds the title by the disc's records.
        all.push_back({"IfoTitleTableUnreadable", damageTheTitleTableLengthInTheIfo, form, kMatroska, 2, "", false});
        // The navigation would find no title; the title stream reads the title of the sound title
        // set by the records, through the title's copy.
        all.push_back({"OtherTitleSetDamaged", damageTheFirstTitleSet, form, kTitleStream, 3, "", false});
    }
    return all;
}

std::string caseName(const Case &c)
{
    return std::string(c.name) + "_" + c.road.name + (c.form == Form::Image ? "_Image" : "_Folder");
}

// The disc as the user opens it: the damaged folder, or an ISO image of it.
QString sourceOf(const QString &disc, Form form, const QString &work)
{
    if (form == Form::Folder)
        return disc;
    const QString image = work + QStringLiteral("/pal.iso");
    const testsupport::ProcessResult made = testsupport::runProcess(QStringLiteral("genisoimage"), {QStringLiteral("-quiet"), QStringLiteral("-dvd-video"),
                                                                          QStringLiteral("-V"), QStringLiteral("PAL"),
                                                                          QStringLiteral("-o"), image, disc});
    return made.exitCode == 0 ? image : QString();
}

// How far two pictures lie apart where the title's number is drawn (the white digit on its black
// box near the top left of the 720x576 picture), 0 to 255: each is scaled to the stored picture.
double digitDistance(const testsupport::Frame &a, const testsupport::Frame &b)
{
    constexpr int kLeft = 140, kTop = 42, kWidth = 60, kHeight = 56, kSteps = 40;
    double total = 0;
    for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
            const double x = kLeft + kWidth * (i + 0.5) / kSteps, y = kTop + kHeight * (j + 0.5) / kSteps;
            const testsupport::Rgb p = a.pixel(int(x * a.width / 720), int(y * a.height / 576));
            const testsupport::Rgb q = b.pixel(int(x * b.width / 720), int(y * b.height / 576));
            total += (std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue)) / 3.0;
        }
    }
    return total / (kSteps * kSteps);
}

// The output's picture one second in is its own title's, nearer to it than to any other title's.
void expectOwnPicture(const QString &output, int titleNumber)
{
    const std::optional<testsupport::Frame> shown = testsupport::grabFrame(output, 1.0);
    ASSERT_TRUE(shown) << "no picture one second into " << output.toStdString();
    std::vector<double> distances;
    for (const AuthoredTitle &title : kAuthored) {
        const QString vob = testsupport::fixturePath(QStringLiteral("titlesets/pal/VIDEO_TS/") + QLatin1String(title.vob));
        const std::optional<testsupport::Frame> own = testsupport::grabFrame(vob, title.startsAt + 1.0);
        ASSERT_TRUE(own) << vob.toStdString();
        distances.push_back(digitDistance(*shown, *own));
    }
    for (int n = 1; n <= int(distances.size()); ++n) {
        if (n != titleNumber) {
            EXPECT_LT(distances[titleNumber - 1], distances[n - 1]) << "the picture is nearer title " << n << "'s";
        }
    }
}

class DamagedTitleSet : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(DamagedTitleSet, ConvertsTheTitleAsItsOwnOrNamesTheDamagedRecords)
{
    const Case &c = GetParam();
    QTemporaryDir work, logs, out;
    DNLogger::shareRoughLog().redirect(logs.path());
    const QString disc = testsupport::copyFixture(QStringLiteral("titlesets/pal"), work.path());
    ASSERT_FALSE(disc.isEmpty());
    ASSERT_TRUE(c.damage(disc));
    const QString source = sourceOf(disc, c.form, work.path());
    ASSERT_FALSE(source.isEmpty());

    QString error;
    const DNDVDNodePtr node = NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(source), &error);
    ASSERT_TRUE(node) << error.toStdString();
    int index = -1;
    for (int i = 0; i < node->titleCount(); ++i) {
        if (node->titleAt(i)->titleNumber() == c.titleNumber)
            index = i;
    }
    ASSERT_GE(index, 0) << "the disc was loaded without title " << c.titleNumber;
    node->setProfile(shippedProfile(QString::fromLatin1(c.road.profile)));
    useOutputFolder(out.path());

    const int result = DNVideoConverterStart(node.get(), index, nullptr, nullptr);
    if (result != 0) {
        const QString reason = DNVideoConverterFailureReason().text();
        EXPECT_TRUE(c.mayRefuse) << "the title was refused although the sound copy of the records leads to it: "
                                 << reason.toStdString();
        EXPECT_TRUE(reason.contains(QLatin1String("damaged")) && reason.contains(QLatin1String(".IFO")))
            << "result " << result << ": " << reason.toStdString();
        EXPECT_EQ(entriesIn(out.path()), QStringList());
        return;
    }
    const QString output = node->titleAt(index)->outputName();
    EXPECT_TRUE(QFileInfo(output).fileName().startsWith(QStringLiteral("pal_T%1.").arg(c.titleNumber)))
        << output.toStdString();
    EXPECT_EQ(filesIn(out.path()), QStringList{QFileInfo(output).fileName()});
    const OutputReading reading = readOutputToEnd(QFile::encodeName(output).toStdString());
    ASSERT_TRUE(reading.readable) << reading.why();
    const double own = kAuthored[c.titleNumber - 1].seconds;
    const bool restarts = reading.timestampsMayRestart;
    EXPECT_NEAR(restarts ? reading.videoPlayedSeconds : reading.videoSeconds, own, kOutputLengthMarginSeconds);
    if (reading.audioPackets > 0) {
        EXPECT_NEAR(restarts ? reading.audioPlayedSeconds : reading.audioSeconds, own, kOutputLengthMarginSeconds);
    }
    expectOwnPicture(output, c.titleNumber);

    if (*c.logged) {
        QFile log(DNCurrentRoughLogPath());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains(c.logged)) << c.logged;
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedRecords, DamagedTitleSet, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) { return caseName(info.param); });
