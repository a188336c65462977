/*
 * Checks a disc image in steps that each rely on the one before: the volume format, the length its
 * descriptor claims, the DVD structure, the title count and finally the files inside. The first
 * step that fails supplies the reason, and later ones do not run.
 */
#include "convert/driver/DiscImageCheck.h"

#include "convert/driver/DiscProblemReason.h"
#include "convert/engine/DNISOBackUpCore.h"
#include "dvd/DVDLayoutCheck.h"
#include "dvd/NXDVDUtilities.h"

#include <QFile>

namespace {
constexpr qint64 kSector = 2048;

// Lowest byte first: 00 20 00 00 gives 0x2000, or 8192. The quint8 casts keep bytes from 0x80 up
// from turning negative.
quint32 littleEndian32(const QByteArray &bytes, int at)
{
    return quint32(quint8(bytes.at(at))) | quint32(quint8(bytes.at(at + 1))) << 8 | quint32(quint8(bytes.at(at + 2))) << 16
        | quint32(quint8(bytes.at(at + 3))) << 24;
}
} // namespace

ConvertFailureReason discImageProblem(const QString &path, const QString &shownPath, int titles)
{
    if (!isReadableISOImage(path))
        return ConvertFailureReason(ConvertFailureKind::ImageNotISO, {shownPath});
    QFile image(path);
    // The descriptor sits in sector 16, at byte 32768.
    if (!image.open(QIODevice::ReadOnly) || !image.seek(16 * kSector))
        return ConvertFailureReason(ConvertFailureKind::ImageUnreadable, {shownPath});
    const QByteArray descriptor = image.read(kSector);
    // A full sector is required, since the fixed offsets read below would otherwise run past the
    // data.
    if (descriptor.size() != kSector)
        return ConvertFailureReason(ConvertFailureKind::ImageUnreadable, {shownPath});
    // The primary volume descriptor gives the volume's length in blocks and the block size.
    const qint64 blocks = littleEndian32(descriptor, 80);
    const qint64 blockSize = quint8(descriptor.at(128)) | quint8(descriptor.at(129)) << 8;
    // 8192 blocks of 2048 bytes want 16777216 bytes. A block size of zero falls back to the sector
    // size, as the product would otherwise be 0 and let any length pass. A file longer than this
    // is accepted.
    const qint64 wanted = blocks * (blockSize > 0 ? blockSize : kSector);
    if (image.size() < wanted)
        return ConvertFailureReason(ConvertFailureKind::ImageShort, {shownPath, ConvertFailureDetail::number(image.size()),
                                                                     ConvertFailureDetail::number(wanted)});
    image.close();

    QString error;
    const auto structure = NXDVDUtilities::readDVDIFO(path, QString(), &error);
    // The reader's words name the file it was given.
    if (!structure)
        return ConvertFailureReason(ConvertFailureKind::ImageDVDUnreadable, {shownPath, error.replace(path, shownPath)});
    // A count of zero or less means the caller expects no particular number.
    if (titles > 0 && int(structure->listOfTitles.size()) != titles)
        return ConvertFailureReason(ConvertFailureKind::ImageTitleCount,
                                    {shownPath, ConvertFailureDetail::number(qint64(structure->listOfTitles.size())),
                                     ConvertFailureDetail::number(titles)});
    // Every file in the image as long as the image's own IFO files say, and there to read.
    const DVDSourceLayout layout = checkDVDSourceLayout(path, 0);
    if (!layout.problem.isEmpty())
        return ConvertFailureReason(ConvertFailureKind::ImageDVDNotWhole, {shownPath, discProblemReason(layout)});
    return {};
}
