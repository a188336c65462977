// talvane-devtool: developer aids with no place in the user interface.
//
// Adding a sub-command: write tools/devtool/<name>.cpp defining
//     int <name>Command(const QStringList &arguments);
// then declare it below and add its row to the table.
#include "DevtoolCommand.h"

#include "core/log/DNLogSetUp.h"
#include "core/platform/DNTitleReadingsFolder.h"
#include "core/util/DNPrintableText.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

// Declared here rather than in a header. The signatures must match the function pointer of the
// table below, and a name declared here and used there without a definition fails at link time.
int dvdinfoCommand(const QStringList &arguments);
int argvCommand(const QStringList &arguments);
int checkProfilesCommand(const QStringList &arguments);
int convertCommand(const QStringList &arguments);
int probeCommand(const QStringList &arguments);
int joinCommand(const QStringList &arguments);
int recordScreenCommand(const QStringList &arguments);
int slideshowCommand(const QStringList &arguments);

namespace {

// Each row holds the name typed by the user, the help text that follows it and the function to
// run. The table feeds both the help listing and the lookup in main, where the first matching name
// wins, so names must be unique.
const DevtoolCommand commands[] = {
    {"dvdinfo", "SOURCE    the DVD structure of a VIDEO_TS folder, its parent or an ISO image, as JSON", dvdinfoCommand},
    {"argv", "SOURCE TITLE PROFILE [--nav 0|1] [--out DIR] [--trim S E] [--volume V] [--rotate DEG] [--crop W:H:X:Y] [--subtitle FILE]    the builder's argument vector for a DVD title or a media file (TITLE 0), one argument a line", argvCommand},
    {"check-profiles", "[FOLDER]    the builder self-check over every shipped DVD and file profile", checkProfilesCommand},
    {"convert", "SOURCE TITLES PROFILE OUTDIR [--merge] [--trim S E] [--volume V] [--rotate DEG] [--crop W:H:X:Y] [--subtitle FILE]    DVD titles (indexes as dvdinfo lists them, comma-separated: 0,1), each to its own file or with --merge joined into one as \"Merge titles\" does, or a media file (TITLES 0), through the conversion driver, progress on standard error", convertCommand},
    {"join", "PROFILE OUTDIR FILE FILE...    media files joined into one output as a file group", joinCommand},
    {"slideshow", "PROFILE OUTDIR FOLDER... [--music FILE]...    the photos of the folders as a slideshow, rendered by the image-to-video engine and converted with the profile", slideshowCommand},
    {"probe", "FILE    the file item the loader makes of a media file (tracks, tags, lengths, side-car subtitles, default audio), as JSON", probeCommand},
    {"record-screen", "SECONDS OUTDIR [--region W:H:X:Y]    a recording of the X display (or a region, in pixels from the top left) through the screen recorder's session", recordScreenCommand},
};

// The stream decides the exit status: help that was asked for goes to standard output with 0, a
// wrong call to standard error with 2. That keeps a wrong command apart from the 1 of devtoolFail.
int usage(FILE *to)
{
    std::fprintf(to, "usage: talvane-devtool COMMAND [ARGUMENTS]\n\ncommands:\n");
    for (const DevtoolCommand &command : commands)
        std::fprintf(to, "  %s %s\n", command.name, command.usage);
    return to == stdout ? 0 : 2;
}

} // namespace

namespace {
// Filled in main before a command runs and read through devtoolArgumentBytes. It keeps the bytes
// as they came, which a QString may not when they are not valid text.
QList<QByteArray> argumentBytes;
}

// Returns 1 so that a command can report and leave in one statement. Standard output stays free
// for results.
int devtoolFail(const char *command, const QString &message)
{
    std::fprintf(stderr, "talvane-devtool %s: %s\n", command, DNPrintableText(message).toUtf8().constData());
    return 1;
}

// Written by length, not as a format string, so a percent sign in the text is harmless. No newline
// is added; the flush makes the text reach a pipe at once.
void devtoolPrint(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void devtoolPrintPath(const QString &path)
{
    devtoolPrint(DNPrintableText(path) + QLatin1Char('\n'));
}

// The command name is entry 0 here but is removed from the list a command gets, so arguments.at(i)
// corresponds to entry i + 1. For "probe a.mkv", entry 0 is "probe" and entry 1 is "a.mkv".
const QList<QByteArray> &devtoolArgumentBytes()
{
    return argumentBytes;
}

int main(int argc, char **argv)
{
    // As the program does, before any thread.
    DNSetTitleReadingsFolder();
    QCoreApplication app(argc, argv);
    // Runs after the application object is made, because its constructor may take options of its
    // own out of argc and argv. Starting at 1 leaves out the program's path.
    for (int i = 1; i < argc; ++i)
        argumentBytes << QByteArray(argv[i]);
    // Named and logging as the program is, so its settings and log are the program's.
    QCoreApplication::setOrganizationName(QStringLiteral("Harnvale"));
    QCoreApplication::setApplicationName(QStringLiteral("Talvane"));
    DNSetUpProgramLog();
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty())
        return usage(stderr);
    // Taking the name off the list leaves the command with just its own arguments, which is what
    // their size checks count.
    const QString name = arguments.takeFirst();
    if (name == QLatin1String("help") || name == QLatin1String("--help") || name == QLatin1String("-h"))
        return usage(stdout);
    // The match is exact and case-sensitive, and the command's return value becomes the exit
    // status of the process.
    for (const DevtoolCommand &command : commands)
        if (name == QLatin1String(command.name))
            return command.run(arguments);
    std::fprintf(stderr, "talvane-devtool: unknown command \"%s\"\n", name.toLocal8Bit().constData());
    return usage(stderr);
}
