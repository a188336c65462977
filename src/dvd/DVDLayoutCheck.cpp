/*
 * Runs the companion library's layout check on one title and turns its fixed-size report into a
 * DVDSourceLayout. The library and its functions are looked up on each call, and a check that
 * cannot run is itself reported as a problem. The problem fields are filled only when the report
 * says the layout is not whole; suspect records, lengths and sound gaps are copied either way.
 */
#include "dvd/DVDLayoutCheck.h"

#include "core/platform/DNBundle.h"
#include "discrecords/DVDLayoutReport.h"
#include "dvd/IfoReaderLibrary.h"

namespace {
// Lets a plain function pointer reach the caller's std::function. The cast checks nothing, so
// context must be the address of a const std::function<bool()>, as passed below.
int askStopped(void *context)
{
    return (*static_cast<const std::function<bool()> *>(context))() ? 1 : 0;
}
} // namespace

DVDSourceLayout checkDVDSourceLayout(const QString &source, int titleNumber, const QString &libraryPath,
                                     const std::function<bool()> &stopped)
{
    DVDSourceLayout layout;
    const QString library = libraryPath.isEmpty() ? DNBundle::pathForCompanion(QLatin1String(IfoReaderLibrary::fileName))
                                                  : libraryPath;
    IfoReaderLibrary companion(library);
    const auto check = companion.isOpen() ? companion.symbol<DVDLayoutCheckFunction>("check_dvd_layout") : nullptr;
    const auto checkUntilStopped = companion.isOpen() && stopped
        ? companion.symbol<DVDLayoutCheckUntilStoppedFunction>("check_dvd_layout_until_stopped")
        : nullptr;
    DVDLayoutReport report {};
    const QByteArray path = QFile::encodeName(source);
    // The stoppable function is preferred. Without a stopped callback, or when the library lacks
    // that function, the plain check runs and stopped is never asked. The const_cast only fits the
    // void pointer; askStopped restores the const.
    const bool checked = checkUntilStopped
        ? checkUntilStopped(path.constData(), titleNumber, &report, askStopped, const_cast<std::function<bool()> *>(&stopped))
        : check && check(path.constData(), titleNumber, &report);
    if (!checked) {
        const DVDLayoutProblemText &row = kDVDLayoutProblemTexts[DVDLayoutUncheckable];
        layout.problem = QString::fromUtf8(row.english.data(), qsizetype(row.english.size())).arg(library);
        layout.problemKind = DVDLayoutUncheckable;
        layout.problemFiles = {library};
        return layout;
    }
    if (!report.whole) {
        // The length is capped at the field's size, so a text that fills it without a closing zero
        // is not read past its end.
        layout.problem = QString::fromUtf8(report.problem, int(qstrnlen(report.problem, sizeof report.problem)));
        layout.damagedRecords =
            QString::fromUtf8(report.damagedRecords, int(qstrnlen(report.damagedRecords, sizeof report.damagedRecords)));
        // The kind indexes the text table next, so a value outside the known problems falls back
        // to DVDLayoutWhole.
        layout.problemKind = report.problemKind > DVDLayoutWhole && report.problemKind < DVDLayoutProblemKinds
            ? report.problemKind
            : DVDLayoutWhole;
        const std::string_view facts = kDVDLayoutProblemTexts[layout.problemKind].facts;
        int files = 0, numbers = 0;
        // Each F takes the next file name and each N the next number, counted separately: "FNF"
        // yields files 0 and 1 and number 0. The caps keep both inside the report's arrays.
        for (const char fact : facts) {
            if (fact == 'F' && files < DVDLayoutMostFiles) {
                const char *name = report.problemFiles[files++];
                layout.problemFiles << QString::fromUtf8(name, int(qstrnlen(name, DVDLayoutFileNameSize)));
            } else if (fact == 'N' && numbers < DVDLayoutMostNumbers) {
                layout.problemNumbers << report.problemNumbers[numbers++];
            }
        }
        layout.problemMegabytes = report.problemMegabytes;
    }
    layout.suspectRecords =
        QString::fromUtf8(report.suspectRecords, int(qstrnlen(report.suspectRecords, sizeof report.suspectRecords)));
    layout.ifoSeconds = report.ifoSeconds;
    layout.dataSeconds = report.dataSeconds;
    for (int i = 0; i < report.soundStreams && i < DVDLayoutMostSounds; ++i) {
        // A negative value means nothing to record, so that stream id gets no entry; 0 is stored.
        if (report.soundEndsBefore[i] >= 0)
            layout.soundEndsBefore.insert(report.soundIds[i], report.soundEndsBefore[i]);
        if (report.soundStartsAfter[i] >= 0)
            layout.soundStartsAfter.insert(report.soundIds[i], report.soundStartsAfter[i]);
    }
    return layout;
}
