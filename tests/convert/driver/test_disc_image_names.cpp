// The ISO backup writes its image under a hidden working name beside the name it is to take. An
// image that is not whole is removed, and the reason the user reads names it by the name it was to
// take, never by the hidden working file: for every way the check finds it wanting, the words of
// the structure reader it quotes included.

#include "UnfinishedOutputSupport.h"

#include "convert/driver/PassOutput.h"
#include "support/fixturecopy.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace drivertest;
using testsupport::runProcess;

namespace {

bool cutTo(const QString &path, int percent)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.resize(file.size() * percent / 100);
}

// An image made of a copy of the NTSC disc whose title VOB lost its second half: the image is a
// whole volume, and the DVD in it lacks what its IFO files give.
bool imageOfACutDisc(const QString &image)
{
    QTemporaryDir work;
    const QString disc = testsupport::copyFixture(QStringLiteral("dvd/ntsc"), work.path());
    return !disc.isEmpty() && cutTo(disc + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"), 50)
        && runProcess(QStringLiteral("genisoimage"),
                      {QStringLiteral("-quiet"), QStringLiteral("-udf"), QStringLiteral("-V"), QStringLiteral("CUT"),
                       QStringLiteral("-o"), image, disc})
                   .exitCode
               == 0;
}

// A whole ISO 9660 volume that holds no DVD: the structure reader fails, and its words name the
// file it was given.
bool imageWithoutADisc(const QString &image)
{
    QTemporaryDir folder;
    QFile note(folder.filePath(QStringLiteral("notes.txt")));
    return note.open(QIODevice::WriteOnly) && note.write("no DVD here\n") > 0 && (note.close(), true)
        && runProcess(QStringLiteral("genisoimage"),
                      {QStringLiteral("-quiet"), QStringLiteral("-V"), QStringLiteral("NODVD"), QStringLiteral("-o"), image,
                       folder.path()})
                   .exitCode
               == 0;
}

bool copyOfTheImage(const QString &image)
{
    return QFile::copy(testsupport::fixturePath(QStringLiteral("dvd/ntsc.iso")), image);
}

struct ImageCase
{
    const char *name;
    std::function<bool(const QString &image)> write;
    int titles;          // the source's titles the image must hold
    const char *says;    // part of the reason
};

void PrintTo(const ImageCase &c, std::ostream *out)
{
    *out << c.name;
}

const ImageCase imageCases[] = {
    {"NoImage",
     [](const QString &image) {
         QFile file(image);
         return file.open(QIODevice::WriteOnly) && file.write(QByteArray(64 * 1024, 'x')) > 0;
     },
     0, "is no ISO image"},
    {"CutShort", [](const QString &image) { return copyOfTheImage(image) && cutTo(image, 95); }, 0,
     "bytes of its volume"},
    {"OtherTitles", copyOfTheImage, 4, "holds 3 titles where the source has 4"},
    {"DiscNotWhole", imageOfACutDisc, 0, "is not whole: VTS_01_1.VOB"},
    {"NoDiscInTheImage", imageWithoutADisc, 0, "cannot be read: "},
};

class ImageNotWhole : public ::testing::TestWithParam<ImageCase>
{
};

} // namespace

TEST_P(ImageNotWhole, IsNamedAsTheUserWillSeeIt)
{
    const ImageCase &c = GetParam();
    QTemporaryDir out;
    const QString finalPath = out.filePath(QStringLiteral("Film «ünter».iso"));
    ArgumentPtr argument(CreateArgument());
    AppendArgument(argument.get(), "backup");
    AppendArgument(argument.get(), finalPath);
    PassOutput output(argument.get(), finalPath);
    ASSERT_TRUE(output.writesFile());
    ASSERT_TRUE(c.write(output.hiddenPath()));

    PassCheck check;
    check.discImage = true;
    check.discTitles = c.titles;
    const QString problem = output.verify(check).text();
    EXPECT_TRUE(problem.contains(QLatin1String(c.says))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(finalPath)) << problem.toStdString();
    EXPECT_FALSE(problem.contains(QFileInfo(output.hiddenPath()).fileName())) << problem.toStdString();
    output.discard();
    EXPECT_EQ(entriesIn(out.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryCheck, ImageNotWhole, ::testing::ValuesIn(imageCases),
                         [](const ::testing::TestParamInfo<ImageCase> &info) { return std::string(info.param.name); });
