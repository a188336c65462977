/*
 * Reads a DVD's structure through a companion library loaded for the one call, and answers
 * questions about mounted discs and main titles. A read picks the path the companion can work
 * with, collects its messages, copies the record into title objects, frees it and only then lets
 * the library close. Choosing the main title is a separate step on the finished list, and it
 * changes the titles it is given. The message list belongs to the thread, so reads on different
 * threads do not mix their messages.
 */
#include "dvd/NXDVDUtilities.h"

#include "core/log/DNLogger.h"
#include "core/platform/DNBundle.h"
#include "core/plist/DNPropertyList.h"
#include "discrecords/DVDInfoRecord.h"
#include "dvd/DVDMountTable.h"
#include "dvd/IfoReaderLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

// The companion's messages for the read running on this thread; the last one explains a failure.
thread_local QStringList companionMessages;

// Has C linkage because the companion calls it through a plain function pointer. The text is
// copied, so the companion may reuse its buffer after the call.
extern "C" void collectCompanionMessage(const char *message)
{
    if (message)
        companionMessages.append(QString::fromUtf8(message).trimmed());
}

std::optional<NXDVDStructure> failRead(QString *error, const QString &message)
{
    // The message goes in as an argument, not as the format, so a percent sign in a path is not
    // taken for a placeholder.
    DNRoughLog(QStringLiteral("%@"), message);
    if (error)
        *error = message;
    return std::nullopt;
}

} // namespace

QString NXDVDUtilities::pathForStructureReader(const QString &path, const QString &sysBlockRoot,
                                               const QString &mountInfoPath)
{
    const QFileInfo info(path);
    // Image files and device nodes both exist without being folders, so they pass through
    // unchanged.
    if (info.exists() && !info.isDir())
        return path;
    if (info.isDir()) {
        const QString videoTs = QDir::cleanPath(path).endsWith(QLatin1String("VIDEO_TS"))
                                    ? path
                                    : path + QStringLiteral("/VIDEO_TS");
        const QFileInfoList entries = QDir(videoTs).entryInfoList(QDir::Files | QDir::Hidden);
        // One IFO file is enough to trust the folder. The path is returned as given, without
        // VIDEO_TS added.
        for (const QFileInfo &entry : entries)
            if (entry.suffix().toLower() == QLatin1String("ifo"))
                return path;
    }
    // No IFO files where they should be: the path may be a disc's mount point whose file
    // system does not show them; the drive itself can still be read.
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    const auto mounts = dvdOpticalMounts(sysBlockRoot.isEmpty() ? dvdDefaultSysBlockRoot() : sysBlockRoot,
                                         mountInfoPath.isEmpty() ? dvdDefaultMountInfoPath() : mountInfoPath);
    QString device;
    // Mounts can nest, so the longest mount point that holds the path wins: for "/media/disc/x",
    // "/media/disc" beats "/media". Starting at -1 lets the first match in.
    qsizetype longest = -1;
    for (const DVDMountEntry &mount : mounts) {
        const QString point = QDir::cleanPath(mount.mountPoint);
        // The slash is added so that "/media/disc2" does not count as lying inside "/media/disc";
        // the root "/" already ends in one.
        const bool inside = absolute == point || absolute.startsWith(point.endsWith(QLatin1Char('/')) ? point : point + QLatin1Char('/'));
        if (inside && point.size() > longest) {
            longest = point.size();
            device = QStringLiteral("/dev/") + mount.deviceName;
        }
    }
    return device.isEmpty() ? path : device;
}

std::optional<NXDVDStructure> NXDVDUtilities::readDVDIFO(const QString &path, const QString &device,
                                                         QString *error, const QString &libraryPath)
{
    Q_UNUSED(device);
    const QString library = libraryPath.isEmpty()
                                ? DNBundle::pathForCompanion(QLatin1String(IfoReaderLibrary::fileName))
                                : libraryPath;
    // The library stays loaded until this function returns, on every path. Its functions and the
    // record must not be used after that.
    IfoReaderLibrary companion(library);
    if (!companion.isOpen())
        return failRead(error, QStringLiteral("Error On Open Parse DVD Lib: ") + QString::fromLocal8Bit(dlerror()));

    // The log hook is optional: without it a failed read only lacks its reason.
    if (auto setLog = companion.symbol<DVDInfoSetDebugLogFunction>("SetDebugLogFunction"))
        setLog(collectCompanionMessage);
    const auto getInfo = companion.symbol<DVDInfoGetFunction>("get_dvd_info");
    const auto freeInfo = companion.symbol<DVDInfoFreeFunction>("free_dvd_info");
    // Checked before any call, because calling a symbol that was not found would jump to a null
    // pointer.
    if (!getInfo)
        return failRead(error, QStringLiteral("The DVD structure reader %1 has no get_dvd_info.").arg(library));

    const QString readerPath = pathForStructureReader(path);
    DNRoughLog(QStringLiteral("read DVD IFO Info %@"), path);
    // The list outlives a read on the same thread, so it is emptied first; otherwise an old
    // message could be reported as the reason for this failure.
    companionMessages.clear();
    DVDInfoRecord *record = getInfo(QFile::encodeName(readerPath).constData());
    // Copied out before the list is cleared on the next line.
    const QString reason = companionMessages.isEmpty() ? QString() : companionMessages.last();
    companionMessages.clear();
    if (!record) {
        return failRead(error, QStringLiteral("dvdInfomation can not read. %1%2")
                                   .arg(path, reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')')));
    }
    DNRoughLog(QStringLiteral("read DVD ISO OK"));

    NXDVDStructure structure;
    structure.numberOfTitles = record->title_count;
    // The titles must be built before the record is freed below, because they are read straight
    // from its arrays.
    structure.listOfTitles = titlesFromRecord(*record);
    DNRoughLog(QStringLiteral("read DVD struct OK"));
    // Without free_dvd_info the record is left alone rather than freed by a guess.
    if (freeInfo)
        freeInfo(record);
    DNRoughLog(QStringLiteral("free DVD info struct and return"));

    // A source without titles cannot be converted; it is reported, not listed as an empty DVD.
    if (structure.listOfTitles.isEmpty())
        return failRead(error, QStringLiteral("dvdInfomation can not read. %1 has no title.").arg(path));
    return structure;
}

QList<NXDVDSourceInfoPtr> NXDVDUtilities::getMountedDiscs(const QString &sysBlockRoot, const QString &mountInfoPath)
{
    QList<NXDVDSourceInfoPtr> discs;
    const auto mounts = dvdOpticalMounts(sysBlockRoot.isEmpty() ? dvdDefaultSysBlockRoot() : sysBlockRoot,
                                         mountInfoPath.isEmpty() ? dvdDefaultMountInfoPath() : mountInfoPath);
    for (const DVDMountEntry &mount : mounts) {
        auto info = NXDVDSourceInfo::sourceInfo();
        info->setSourceType(NXDVDSourceInfo::SourceDisc);
        // Zero-based place in the whole mount table, not among the discs: a disc on the table's
        // fifth valid line gets 4, even when it is the only one.
        info->setDiscNumber(mount.order - 1);
        info->setPath(mount.mountPoint);
        // Desktop mounters name the mount point after the volume label.
        info->setName(QFileInfo(QDir::cleanPath(mount.mountPoint)).fileName());
        info->setDevicePath(QStringLiteral("/dev/") + mount.deviceName);
        discs.append(info);
    }
    return discs;
}

int NXDVDUtilities::findMainTitleFromConfig(const QString &name, const QString &listPath)
{
    const QString path = listPath.isEmpty()
                             ? DNBundle::pathForResource(QStringLiteral("DVDMajorTitleHelper.plist"))
                             : listPath;
    const QVariant list = readPropertyList(path);
    // A list that is missing or has another shape at its top level is treated as a disc that is
    // not listed.
    if (list.typeId() != QMetaType::QVariantList)
        return -1;
    const QString wanted = name.toUpper();
    for (const QVariant &item : list.toList()) {
        const QVariantMap entry = item.toMap();
        // An empty disc name matches nothing, not even an entry without a name. The first matching
        // entry wins, and the key's spelling has to stay the same as in the list file.
        if (entry.value(QStringLiteral("name")).toString().toUpper() == wanted && !wanted.isEmpty())
            return entry.value(QStringLiteral("majorTiltleIndex")).toInt();
    }
    return -1;
}

int NXDVDUtilities::checkMainTitle(const QList<DNDVDTitlePtr> &titles, const QString &sourceName,
                                   const QString &listPath)
{
    DNRoughLog(QStringLiteral("DVD has %d titles"), int(titles.size()));
    QList<DNDVDTitlePtr> marked;
    int longest = 0;
    int candidate = 0;
    for (const DNDVDTitlePtr &title : titles) {
        if (title->isMainTitle()) {
            marked.append(title);
            DNRoughLog(QStringLiteral("Detected main title index:%d"), title->index());
        }
        // The strict comparison keeps the first of equals: lengths 5400, 7200, 7200 give index 1.
        // If every length is 0, the candidate stays at 0, the first title.
        if (title->length() > longest) {
            longest = title->length();
            candidate = title->index();
        }
    }
    if (!marked.isEmpty()) {
        const DNDVDTitlePtr main = marked.last();
        if (marked.size() > 1) {
            DNRoughLog(QStringLiteral("Found multiple main titles, only select main title at index: %d"), main->index());
            for (const DNDVDTitlePtr &other : marked) {
                // Compares the shared pointers, so it is the very object that is kept, whatever
                // index the others carry.
                if (other == main)
                    continue;
                DNRoughLog(QStringLiteral("Unselect title index:%d"), other->index());
                other->setIsMainTitle(false);
                other->setIsSelected(false);
            }
        }
        return main->index();
    }

    int result = candidate;
    // The list gives the title's number on the disc, which is its place only when the reader left
    // no title out.
    const int listed = findMainTitleFromConfig(sourceName, listPath);
    // Searches by disc number, not by place: with titles numbered 1, 3, 4 and a listed number of
    // 3, the result is index 1.
    const auto numbered = std::find_if(titles.cbegin(), titles.cend(),
                                       [listed](const DNDVDTitlePtr &title) { return title->titleNumber() == listed; });
    // Rejects both -1 for a disc not listed and 0 for an entry whose number is absent or
    // unreadable; the longest title then stands.
    if (listed >= 1 && numbered != titles.cend()) {
        result = (*numbered)->index();
        DNRoughLog(QStringLiteral("No main title, by default select title %d accroding to the backup DVD info dict"), result);
    } else {
        DNRoughLog(QStringLiteral("No main title, by default select longest duration title: %d"), result);
    }
    // With no titles the result is still 0, so the bounds are tested before anything is marked; a
    // caller must not take 0 as proof that a title exists.
    if (result >= 0 && result < titles.size()) {
        titles.at(result)->setIsSelected(true);
        titles.at(result)->setIsMainTitle(true);
    }
    return result;
}
