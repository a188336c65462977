/*
 * Turns a source argument into an item ready for conversion and runs the conversion driver over
 * it. The flags are parsed first; the loaders then read the media file or DVD, set the profile and
 * apply the edits. A failure comes back as false, null or an empty value with its text in *error,
 * which the command prints. The run puts the output folder into the shared settings, then keeps
 * the driver on the caller's thread while a second thread asks for progress. A stop signal is
 * looked at before the driver starts and again when the exit status is chosen.
 */
#include "DevtoolItems.h"

#include "DevtoolCommand.h"
#include "StopOnSignal.h"

#include "convert/driver/DNVideoConverter.h"
#include "convert/files/DNMediaFileProbe.h"
#include "core/log/DNLogger.h"
#include "core/platform/DNBundle.h"
#include "core/platform/DNLeftovers.h"
#include "core/settings/DNAppSetting.h"
#include "core/settings/DNMainWindowSetting.h"
#include "core/settings/DNSetting.h"
#include "core/util/DNNameText.h"
#include "dvd/DNDVDTitle.h"
#include "dvd/NXDVDUtilities.h"
#include "profiles/DNProfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// On failure value becomes 0 and does not keep what it held, so a caller has to go by the result.
bool toInt(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// "W:H:X:Y" in pixels.
bool toCropRect(const QString &text, QRect &rect)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    int v[4] = {};
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!toInt(parts.at(i), v[i]) || v[i] < 0)
            return false;
    // The text gives the size first, QRect takes the corner first: "640:400:40:20" becomes
    // QRect(40, 20, 640, 400). A width or height of 0 gets past the loop and is refused below.
    rect = QRect(v[2], v[3], v[0], v[1]);
    return rect.width() > 0 && rect.height() > 0;
}

int printState(void *, int code)
{
    if (code == EncodeStateStarted)
        std::fprintf(stderr, "pass started\n");
    return 0;
}

// DVD and file items take trims in seconds and the volume through the same calls. The trim is
// held to the item's length in whole seconds (what) as the editor's time fields hold it: an end
// past the length is the end, said on standard error; a start at or past it trims nothing the
// item has and is refused (false, with *error set). A length of 0 is not known: nothing is held.
template <class Item>
bool applyTrimAndVolume(Item &item, const DevtoolEditFlags &flags, int lengthSeconds, const QString &what,
                        QString *error)
{
    if (flags.trim) {
        int end = flags.trimEnd;
        if (lengthSeconds > 0 && flags.trimStart >= lengthSeconds) {
            if (error)
                *error = QStringLiteral("--trim %1 %2 starts at or past the end of %3 (%4 s)")
                             .arg(flags.trimStart)
                             .arg(flags.trimEnd)
                             .arg(what)
                             .arg(lengthSeconds);
            return false;
        }
        // For an item of 100 s, --trim 10 200 becomes 10 to 100, while --trim 100 120 was refused
        // above. The start is below the length here, so the shortened end still lies past it.
        if (lengthSeconds > 0 && end > lengthSeconds) {
            std::fprintf(stderr, "--trim %d %d ends past the end of %s (%d s): the trim ends there\n", flags.trimStart,
                         flags.trimEnd, qPrintable(what), lengthSeconds);
            end = lengthSeconds;
        }
        item.setEnableTrimming(true);
        item.setTrimStartTime(quint32(flags.trimStart));
        item.setTrimEndTime(quint32(end));
    }
    // -1 stands for no --volume; 0 is a volume of its own and is set.
    if (flags.volume >= 0)
        item.setGeneralVolume(quint32(flags.volume));
    return true;
}

// The flags' edits on a file item; false with *error set for a trim that starts past its end or a
// subtitle file that does not exist.
bool applyFileEdits(DNFileNode &item, const DevtoolEditFlags &flags, QString *error)
{
    const auto setting = item.setting();
    const DNTVideoPtr video = item.selectedVideoTrack();
    // Without a selected video track the length is 0, so the trim is taken as given.
    if (!applyTrimAndVolume(item, flags, video ? int(video->duration) : 0, QFileInfo(item.path()).fileName(), error))
        return false;
    if (flags.rotate >= 0)
        item.setRotationAngle(flags.rotate);
    // The frame's size is the divisor below, so a crop needs a track whose width and height are
    // known.
    if (flags.crop && video && video->width > 0 && video->height > 0) {
        // The edit keeps the rectangle as fractions with the origin at the bottom.
        const float w = float(video->width), h = float(video->height);
        const QRect &r = flags.cropRect;
        // In a 720x480 frame, 640:400:40:20 gives x 40/720, y (480 - 420)/480 = 0.125, width
        // 640/720 and height 400/480. The y is the gap below the rectangle, not the one above it.
        setting->setCropRectPercent({float(r.x()) / w, (h - float(r.y() + r.height())) / h, float(r.width()) / w,
                                     float(r.height()) / h});
        setting->setCropEnable(true);
    }
    if (!flags.subtitle.isEmpty()) {
        // A false here leaves the edits made above on the item; devtoolLoadItem then drops the
        // item.
        if (!QFileInfo(flags.subtitle).isFile()) {
            if (error)
                *error = QStringLiteral("no subtitle file %1").arg(flags.subtitle);
            return false;
        }
        item.addExtraSubtitle(QFileInfo(flags.subtitle).absoluteFilePath());
        setting->setSubtitleEnable(true);
        item.selectSubtitleAtIndex(0, true);
    }
    return true;
}

} // namespace

// The first hit is returned: a file at the path itself wins over a shipped profile of that name,
// and a DVD profile over a Video one.
QString devtoolProfilePath(const QString &argument)
{
    if (QFileInfo(argument).isFile())
        return argument;
    for (const char *folder : {"profiles/DVD/", "profiles/Video/"}) {
        const QString shipped = DNBundle::pathForResource(QLatin1String(folder) + argument);
        if (QFileInfo(shipped).isFile())
            return shipped;
    }
    return {};
}

// The profile is looked up before the folder is made, so a mistyped one leaves no new folder
// behind. Unlike in the loaders, error must not be null; it is emptied once the folder's name
// proves to be text.
bool devtoolProfileAndOutDir(const QString &profileArgument, const QString &outDirArgument, QString *profilePath,
                             QString *outDir, QString *error)
{
    *profilePath = devtoolProfilePath(profileArgument);
    if (profilePath->isEmpty()) {
        *error = QStringLiteral("no profile %1").arg(profileArgument);
        return false;
    }
    *error = devtoolNameNotText(outDirArgument, ConvertFailureKind::OutputFolderNameNotText);
    if (!error->isEmpty())
        return false;
    *outDir = QDir(outDirArgument).absolutePath();
    // mkpath makes missing parents too, and succeeds when the folder is already there.
    if (!QDir().mkpath(*outDir)) {
        *error = QStringLiteral("cannot make the folder %1").arg(*outDir);
        return false;
    }
    return true;
}

// Finds the argument's own bytes by decoding each command line argument and comparing it with the
// text. The names on disk are looked at only when those bytes give nothing to report.
QString devtoolNameNotText(const QString &argument, ConvertFailureKind kind)
{
    DNNameNotText notText;
    for (const QByteArray &bytes : devtoolArgumentBytes())
        if (QFile::decodeName(bytes) == argument && !(notText = DNNameNotTextInBytes(bytes)).isEmpty())
            break;
    // The absolute path takes in the names of the current folder, which a relative argument does
    // not spell out.
    if (notText.isEmpty())
        notText = DNNameNotTextOnDisk(QFileInfo(argument).absoluteFilePath());
    return notText.isEmpty() ? QString() : ConvertFailureReason(kind, {notText.name, notText.folder}).text();
}

QString devtoolSourceProblem(const QString &argument)
{
    // Asked before exists(): a text with replaced bytes may name a path that is not there, and the
    // user would read that the source is missing instead of why it cannot be used.
    const QString notText = devtoolNameNotText(argument, ConvertFailureKind::SourceNameNotText);
    if (!notText.isEmpty())
        return notText;
    return QFileInfo::exists(argument) ? QString() : QStringLiteral("%1 does not exist").arg(argument);
}

bool devtoolIsMediaFile(const QString &source)
{
    // A folder or a missing path gives false as well, so false alone does not mean that a DVD is
    // there; devtoolSourceProblem has to rule out the missing path. The suffix is compared in
    // lower case, so DISC.ISO counts as an image.
    const QFileInfo info(source);
    return info.isFile() && info.suffix().toLower() != QLatin1String("iso");
}

// At the top of the loop i stands on an option, and each branch that accepts one must leave i so
// that the next round starts on the next option. A flag given twice keeps its last value.
bool DevtoolEditFlags::parse(const QStringList &arguments, int first, int accept, QString *error)
{
    for (int i = first; i < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        // A missing value becomes an empty text, which toInt and toCropRect refuse. --out and
        // --subtitle take whatever text comes, so they test hasValue themselves.
        const QString value = hasValue ? arguments.at(i + 1) : QString();
        int number = 0;
        bool ok = false;
        if (option == QLatin1String("--out") && (accept & Out) && hasValue) {
            outDir = value;
            ok = true;
        } else if (option == QLatin1String("--nav") && (accept & Nav) && toInt(value, number)) {
            nav = number != 0;
            ok = true;
        } else if (option == QLatin1String("--trim") && i + 2 < arguments.size() && toInt(value, trimStart)
                   && toInt(arguments.at(i + 2), trimEnd) && trimStart >= 0 && trimEnd > trimStart) {
            trim = true;
            // --trim has two values: this steps over the first, the step at the loop's end over
            // the second. With --trim at index 4, i goes to 5, then 6, and the loop moves it to 7.
            ++i;
            ok = true;
        } else if (option == QLatin1String("--volume") && toInt(value, volume) && volume >= 0) {
            ok = true;
        } else if (option == QLatin1String("--rotate") && (accept & FileEdits) && toInt(value, rotate) && rotate >= 0) {
            ok = true;
        } else if (option == QLatin1String("--crop") && (accept & FileEdits) && toCropRect(value, cropRect)) {
            crop = true;
            ok = true;
        } else if (option == QLatin1String("--subtitle") && (accept & FileEdits) && hasValue) {
            subtitle = value;
            ok = true;
        } else if (option == QLatin1String("--merge") && (accept & Merge)) {
            // A switch: it takes no value to step over.
            merge = true;
            continue;
        }
        // An unknown option, one that accept leaves out and a bad or missing value all end here.
        // Fields may already have been overwritten, so the flags are not to be used after a false.
        if (!ok) {
            if (error)
                *error = QStringLiteral("bad option %1").arg(option);
            return false;
        }
        ++i;
    }
    return true;
}

DNFileNodePtr devtoolLoadFileItem(const QString &path, const QString &profilePath, QString *error)
{
    if (const QString notText = devtoolNameNotText(path, ConvertFailureKind::SourceNameNotText); !notText.isEmpty()) {
        if (error)
            *error = notText;
        return nullptr;
    }
    DNFileNodePtr item;
    // A std::exception from reading the file becomes a text in *error, so that callers have one
    // failure to handle, a null item.
    try {
        item = fileNodeWithFile(QFileInfo(path).absoluteFilePath(), false, error);
    } catch (const std::exception &e) {
        if (error)
            *error = QStringLiteral("%1 cannot be read: %2").arg(path, QString::fromUtf8(e.what()));
        return nullptr;
    }
    if (item)
        item->setProfile(DNProfile::parserFromContentOfFile(profilePath));
    return item;
}

DevtoolItem devtoolLoadItem(const QString &source, int titleIndex, const QString &profilePath,
                            const DevtoolEditFlags &flags, QString *error)
{
    if (devtoolIsMediaFile(source)) {
        const DNFileNodePtr file = devtoolLoadFileItem(source, profilePath, error);
        if (!file || !applyFileEdits(*file, flags, error))
            return {};
        // The lambda holds its own copy of the pointer, and the name is worked out when it is
        // called, so a command can ask for it after the conversion. titleIndex plays no part for a
        // file.
        return {file, [file] { return file->outputName(); }};
    }
    DNDVDNodePtr dvd = devtoolLoadDVDRow(source, {titleIndex}, false, profilePath, flags, error);
    if (!dvd)
        return {};
    // titleAt gets an index the disc has: devtoolLoadDVDRow refused others.
    return {dvd, [dvd, titleIndex] { return dvd->titleAt(titleIndex)->outputName(); }};
}

DNDVDNodePtr devtoolLoadDVDRow(const QString &source, const QList<int> &titleIndexes, bool merge,
                               const QString &profilePath, const DevtoolEditFlags &flags, QString *error)
{
    DNDVDNodePtr dvd =
        NXDVDUtilities::loadDVDNode(NXDVDUtilities::sourceInfoForDVDPath(QFileInfo(source).absoluteFilePath()), error);
    if (!dvd)
        return nullptr;
    // The indexes are checked before the node is changed. On a disc with 3 titles, 0 to 2 pass.
    for (const int index : titleIndexes) {
        if (index < 0 || index >= dvd->titleCount()) {
            if (error)
                *error = QStringLiteral("the source has %1 titles").arg(dvd->titleCount());
            return nullptr;
        }
    }
    dvd->setProfile(DNProfile::parserFromContentOfFile(profilePath));
    // The edits address the title the node has selected, one title after the other.
    for (const DNDVDTitlePtr &title : dvd->titles()) {
        title->setIsSelected(titleIndexes.contains(title->index()));
        if (title->isSelected()) {
            dvd->setTitleSelected(title->index());
            // Each title is held to its own length: --trim 10 80 on titles of 100 and 50 s gives
            // 10 to 80 and 10 to 50. One refused title refuses the whole row.
            if (!applyTrimAndVolume(*dvd, flags, title->length(), QStringLiteral("title %1").arg(title->index()), error))
                return nullptr;
        }
    }
    // The loop leaves the last chosen title selected. This moves the node to the first one asked
    // for, which is title 2 for "2,0".
    dvd->setTitleSelected(titleIndexes.isEmpty() ? 0 : titleIndexes.first());
    dvd->setMergeIntoOne(merge);
    return dvd;
}

void devtoolUseOutputFolder(const QString &outDir)
{
    DNRemoveLeftoversOfKilledRuns();
    // DNVideoConverterStart takes neither a folder nor a core count, so both go into the shared
    // settings before it is called.
    DNSetting::shareSetting().appSetting()->setVideoOutputDirectory(outDir);
    DNSetting::shareSetting().mainWindowSetting()->setCpuCore(QThread::idealThreadCount());
}

// work runs on the caller's thread and progressLine on a second one at the same time, so what
// progressLine reads must allow that. work has to return normally, because the thread must be
// joined before it is destroyed.
int devtoolRunWithProgress(const std::function<int()> &work, const std::function<QString()> &progressLine)
{
    // The line comes every second; the work's end wakes the thread at once, so a command's own
    // time is the work's and not the work's rounded up to the next line.
    std::mutex lock;
    std::condition_variable wake;
    bool done = false;
    std::thread progress([&]() {
        std::unique_lock<std::mutex> held(lock);
        // wait_for gives false when a second passes without done, which writes a line, and true
        // once done is set, which ends the loop. Work shorter than a second writes no line.
        while (!wake.wait_for(held, std::chrono::seconds(1), [&done] { return done; })) {
            // The lock is given up while the line is made and written, so that a slow write does
            // not keep the other thread from setting done.
            held.unlock();
            std::fprintf(stderr, "%s\n", progressLine().toLocal8Bit().constData());
            held.lock();
        }
    });
    const int result = work();
    {
        // Without the lock, done could change between the thread's look at it and its sleep; the
        // wake would be missed and the rest of the second waited out.
        const std::lock_guard<std::mutex> held(lock);
        done = true;
    }
    wake.notify_all();
    progress.join();
    return result;
}

QString devtoolConversionProgressLine()
{
    ConvertProgressInfo info;
    DNVideoConverterProgress(&info);
    // A speed below 0 is one the engine does not measure.
    const QString speed = info.speed < 0 ? QStringLiteral("--") : QString::number(info.speed);
    // The percentage is padded to three places so that the lines stay aligned: 7 is written as "
    // 7%".
    return QString::asprintf("%3d%%  %d s  %s fps", info.percent, info.time, qPrintable(speed));
}

// Makes printState, which is local to this file, available to other commands. The context is not
// used.
int devtoolPrintState(void *, int code)
{
    return printState(nullptr, code);
}

int devtoolRunConversion(NXBasicMediaNode *node, int titleIndex, const QString &outDir, const StopOnSignal &stop)
{
    // Done before the clock starts, so removing leftovers is not counted in the time.
    devtoolUseOutputFolder(outDir);
    QElapsedTimer took;
    took.start();
    const int result = devtoolRunWithProgress(
        [&] {
            // A signal caught during the load or an earlier title ends this output without
            // starting the driver. One that comes later reaches the driver through StopOnSignal's
            // watcher.
            return stop.signalNumber() ? int(ConvertResultStopped)
                                       : DNVideoConverterStart(node, titleIndex, printState, nullptr);
        },
        devtoolConversionProgressLine);
    // What a user waits for from the press of Convert: the program's start and the disc's load are
    // not in it, which a benchmark sets beside an engine run by hand.
    std::fprintf(stderr, "conversion took %.3f s\n", double(took.nsecsElapsed()) / 1e9);
    return result;
}

int devtoolConversionFailed(const char *command, int result, const StopOnSignal &stop, int written, int outputs)
{
    // A signal that came after the output took its name found the conversion done (result 0):
    // only a stopped one exits as stopped. The outputs written before it are kept, and said so.
    if (stop.signalNumber()) {
        devtoolFail(command, written > 0
                                 ? QStringLiteral("stopped by signal %1 after %2 of its %3 outputs were written")
                                       .arg(stop.signalNumber())
                                       .arg(written)
                                       .arg(outputs)
                                 : QStringLiteral("stopped by signal %1; nothing was written").arg(stop.signalNumber()));
        // SIGINT (2) gives 130 and SIGTERM (15) gives 143, as a shell reports a process ended by a
        // signal. The 1 that devtoolFail returns is dropped.
        return 128 + stop.signalNumber();
    }
    return devtoolFailWithReason(command, DNVideoConverterFailureReason(), result);
}

int devtoolFailWithReason(const char *command, const ConvertFailureReason &reason, int result)
{
    // When the driver left no reason, the message carries the result's number instead.
    const ConvertFailureReason shown = reason.isEmpty()
        ? ConvertFailureReason(ConvertFailureKind::Failed, {ConvertFailureDetail::number(result)})
        : reason;
    return devtoolFail(command, QStringLiteral("%1 (see the log %2)").arg(shown.text(), DNCurrentRoughLogPath()));
}
