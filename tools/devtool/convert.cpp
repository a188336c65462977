// convert SOURCE TITLES PROFILE OUTDIR [flags]: DVD titles, or one media file (TITLES 0) with its
// edit flags, through the conversion driver with the real engines, progress on standard error;
// exit status 0 only when every output was written. TITLES is one title index or a comma-separated
// list; the titles of a DVD run as the window's row would run them: each to its own file, or with
// --merge joined into one as "Merge titles" does. SIGINT and SIGTERM stop the conversion as the
// Stop button does (exit status 128 + the signal's number).
#include "DevtoolCommand.h"
#include "DevtoolItems.h"
#include "StopOnSignal.h"

#include "convert/driver/DVDRowConversions.h"

#include <QFileInfo>

namespace {

constexpr const char *Name = "convert";

// "0,1" as the indexes dvdinfo lists; empty when a word is not an index.
QList<int> titleIndexes(const QString &text)
{
    QList<int> indexes;
    for (const QString &word : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int index = word.toInt(&ok);
        if (!ok || index < 0)
            return {};
        indexes.append(index);
    }
    return indexes;
}

} // namespace

int convertCommand(const QStringList &arguments)
{
    const StopOnSignal stop;
    const QString usage = QStringLiteral("usage: talvane-devtool convert SOURCE TITLES PROFILE OUTDIR [flags] (see talvane-devtool help)");
    if (arguments.size() < 4)
        return devtoolFail(Name, usage);
    const QList<int> titles = titleIndexes(arguments.at(1));
    if (titles.isEmpty())
        return devtoolFail(Name, QStringLiteral("TITLES must be title indexes separated by commas (0 for the first title)"));
    const QString source = arguments.at(0);
    if (const QString problem = devtoolSourceProblem(source); !problem.isEmpty())
        return devtoolFail(Name, problem);
    const bool mediaFile = devtoolIsMediaFile(source);
    if (mediaFile && titles.size() > 1)
        return devtoolFail(Name, QStringLiteral("a media file is its own only title (TITLES 0)"));
    DevtoolEditFlags flags;
    QString error;
    if (!flags.parse(arguments, 4, mediaFile ? DevtoolEditFlags::FileEdits : DevtoolEditFlags::Merge, &error))
        return devtoolFail(Name, error + QStringLiteral(" (see talvane-devtool help)"));
    QString profilePath, outDir;
    if (!devtoolProfileAndOutDir(arguments.at(2), arguments.at(3), &profilePath, &outDir, &error))
        return devtoolFail(Name, error);

    if (mediaFile) {
        const DevtoolItem item = devtoolLoadItem(source, titles.first(), profilePath, flags, &error);
        if (!item.node)
            return devtoolFail(Name, error);
        const int result = devtoolRunConversion(item.node.get(), titles.first(), outDir, stop);
        if (result != 0)
            return devtoolConversionFailed(Name, result, stop);
        devtoolPrintPath(item.outputName());
        return 0;
    }

    const DNDVDNodePtr dvd = devtoolLoadDVDRow(source, titles, flags.merge, profilePath, flags, &error);
    if (!dvd)
        return devtoolFail(Name, error);
    // As a batch runs the row: every title is tried, whatever failed before it, and every failure
    // is named; only a stop ends it.
    int failed = 0;
    int written = 0;
    const QList<DVDRowConversion> conversions = dvdRowConversions(dvd);
    for (const DVDRowConversion &conversion : conversions) {
        const int result = devtoolRunConversion(conversion.node, conversion.titleIndex, outDir, stop);
        if (result == 0) {
            ++written;
            devtoolPrintPath(conversion.outputName());
            continue;
        }
        failed = devtoolConversionFailed(Name, result, stop, written, int(conversions.size()));
        if (stop.signalNumber())
            break;
    }
    return failed;
}
