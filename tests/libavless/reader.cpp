// What the program's readers of media say when libav cannot be loaded, in a process that, like
// the program, binds no libav at its start: a test gives it a LD_LIBRARY_PATH where the library
// by that name is no libavformat.
//   reader output PATH          the output check's sentence for PATH
//   reader music PATH LOGFOLDER the slideshow music's length, its log line in LOGFOLDER

#include "convert/engine/OutputReading.h"
#include "core/log/DNLogger.h"
#include "slideshow/records/DNGraphicsAudio.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "output") == 0) {
        std::printf("%s\n", readOutputToEnd(argv[2]).why().c_str());
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "music") == 0) {
        DNLogger::shareRoughLog().redirect(QFile::decodeName(argv[3]));
        std::printf("%d\n", int(DNGraphicsAudio::approximateDurationOfAudioFile(QFile::decodeName(argv[2]))));
        DNLogger::shareRoughLog().logFinish();
        return 0;
    }
    std::fprintf(stderr, "usage: reader output PATH | reader music PATH LOGFOLDER\n");
    return 2;
}
