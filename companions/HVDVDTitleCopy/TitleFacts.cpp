#include "TitleFacts.h"

#include "DvdTitleSpan.h"
#include "SoundCutTimes.h"
#include "dvd_layout.h"

#include "enginekit/FileText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace {

// The title set's information file as the disc has it, written to path; why not, else empty.
std::string copyTitleSetInfo(dvd_reader_t *dvd, int titleSet, const std::string &path)
{
    dvd_file_t *file = DVDOpenFile(dvd, titleSet, DVD_READ_INFO_FILE);
    const ssize_t blocks = file ? DVDFileSize(file) : -1;
    std::string failure;
    if (blocks <= 0) {
        failure = "the title set's information file cannot be opened";
    } else {
        std::string bytes(std::size_t(blocks) * DVD_VIDEO_LB_LEN, '\0');
        const ssize_t read = DVDReadBytes(file, bytes.data(), bytes.size());
        // Written to its end: a disk that fills takes the first part of a write and says nothing
        // of why, the rest of it fails with the disk's own error.
        if (read <= 0)
            failure = "the title set's information file cannot be read";
        else if (bytes.resize(std::size_t(read)); !writeFileText(path, bytes))
            failure = path + " cannot be written (" + std::strerror(errno) + ")";
    }
    if (file)
        DVDCloseFile(file);
    return failure;
}

std::string displayAspectOf(const ifo_handle_t *vts)
{
    switch (vts->vtsi_mat->vts_video_attr.display_aspect_ratio) {
    case 0: return "4:3";
    case 3: return "16:9";
    default: return {};   // reserved values: leave the picture shape to the engine
    }
}

} // namespace

DvdTitleFacts readTitleFacts(const std::string &device, int titleNumber, double startSeconds,
                             const std::string &ifoCopy, const std::function<void(const std::string &)> &message)
{
    DvdTitleFacts facts;
    DvdTitleSpan title;
    if (!title.open(device, titleNumber, message, &facts.unreadable))
        return facts;
    const DvdProgramChain &chain = title.chain();
    facts.audioStreamIds = dvdSoundStreamIds(chain.vts, chain.pgc);
    facts.soundRates = dvdSoundRates(chain.vts, chain.pgc);
    facts.soundSampleBits = dvdSoundSampleBits(chain.vts, chain.pgc);
    facts.subtitleStreams = dvdSubtitleStreams(chain.vts, chain.pgc);
    facts.audioLanguages = dvdSoundLanguages(chain.vts, chain.pgc);
    facts.subtitleLanguages = dvdSubtitleLanguages(chain.vts, chain.pgc);
    facts.subtitleShownByDisc = dvdSubtitleShownByDisc(chain.vts, chain.pgc);
    facts.seconds = dvdTimeSeconds(chain.pgc->playback_time);
    facts.kbits = dvdTitleKbits(chain.pgc);
    facts.displayAspect = displayAspectOf(chain.vts);
    // A program chain whose stated time its cells' own data do not bear out (a damaged IFO, or a
    // clock that starts again inside a cell, which only every unit tells): the engines read the
    // data, so its span is the title's length. A drive, which would seek for each unit, keeps the
    // stated time.
    DVDLayoutReport layout;
    dvdLayoutCheck(title.disc(), titleNumber, title.onDrive() ? DVDWalkNone : DVDWalkEvery, &layout);
    facts.seconds = dvdTitleHeldSeconds(facts.seconds, layout.dataSeconds);
    for (const int id : facts.audioStreamIds) {
        double endsBefore = -1;
        for (int i = 0; i < layout.soundStreams && i < DVDLayoutMostSounds; ++i)
            if (layout.soundIds[i] == id)
                endsBefore = layout.soundEndsBefore[i];
        facts.soundEndsBefore.push_back(endsBefore);
    }
    if (!ifoCopy.empty()) {
        const std::string why = copyTitleSetInfo(title.disc(), chain.titleSet, ifoCopy);
        if (!why.empty()) {
            facts.unreadable = "the subtitles' colours cannot be read: " + why;
            return facts;
        }
    }
    // The span starts with the first picture the title shows from its start on: an NTSC picture
    // seldom lies on a whole second, and a cut more than half a picture before it handed the
    // picture on twice.
    facts.pictureSeconds = title.pictureSeconds();
    facts.cutTime = title.firstPictureFrom(title.timeOfSecond(std::max(0.0, startSeconds)));
    std::string unread;
    facts.soundCutTimes = soundCutTimes(title, facts.cutTime, facts.audioStreamIds, &facts.soundBitRates,
                                        &facts.soundFramesBefore, &unread);
    if (!unread.empty()) {
        facts.unreadable = "the sound at the cut cannot be read: " + unread;
        return facts;
    }
    facts.known = true;
    return facts;
}
