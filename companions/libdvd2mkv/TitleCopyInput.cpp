#include "libdvd2mkv/TitleCopyInput.h"

#include "dvdtitle/DvdCopyGrowth.h"

#include "enginekit/FileText.h"

#include <sstream>


namespace {

std::vector<double> readChapterStarts(const std::string &path)
{
    // A title has at most 99 chapters, each a short line.
    constexpr std::size_t kMostBytes = 64 * 1024;
    std::vector<double> starts;
    std::istringstream file(readFileStart(path, kMostBytes));
    for (double start = 0; file >> start;)
        starts.push_back(start);
    return starts;
}

} // namespace

TitleCopyInput TitleCopyReader::readFacts(const std::string &program, const std::string &device, int title,
                                          const std::string &folder,
                                          const std::function<void(const std::string &)> &log)
{
    TitleCopyInput input;
    input.facts = m_facts.read(program, device, title, 0, folder + "/title.ifo", log);
    if (m_stopped || m_facts.stopped()) {
        input.stopped = true;
        return input;
    }
    if (!input.facts.known)
        input.why = "title " + std::to_string(title) + " cannot be read from the DVD " + device + ": "
            + input.facts.unreadable;
    return input;
}

void TitleCopyReader::copy(const std::string &program, const std::string &device, int title, double untilSeconds,
                           const std::string &folder, const std::function<void()> &growing,
                           const std::function<void(const std::string &)> &log, TitleCopyInput &input)
{
    if (m_stopped) {
        input.stopped = true;
        return;
    }
    DvdCopyRequest copy;
    copy.device = device;
    copy.title = title;
    copy.untilSeconds = untilSeconds;
    // Announced at the start, every subtitle stream is found by a reader that looks only there.
    copy.announce = input.facts.subtitleStreams;
    // HandBrakeCLI lays each sound's frames end to end.
    copy.soundEndToEnd = true;
    // The backup's sound is the copy's, as long as its picture: silence goes in wherever a sound
    // has none, before its first frame and after its last too (a cell without sound at either end
    // of a part).
    copy.silenceMaker = kDvd2MkvFFmpeg;
    copy.silenceAtEnds = true;
    copy.copyPath = folder + "/title.vob";
    copy.chaptersPath = folder + "/chapters";
    std::string copyEnd;
    StageLine::Stage stage = dvdCopyStage(program, copy, &copyEnd, log);
    stage.writes.clear();   // a file, which HandBrakeCLI reads once the copy is done
    int outcome = StageLine::Done;
    {
        const DvdCopyGrowth watch(copy.copyPath, [&growing](long long) {
            if (growing)
                growing();
        });
        outcome = m_line.run({stage});
    }
    if (outcome == StageLine::Stopped || m_stopped) {
        input.stopped = true;
        return;
    }
    if (outcome != StageLine::Done) {
        const StageLine::End &end = m_line.ends().front();
        input.why = end.startError.empty() ? dvdCopyFailureWords(title, copyEnd, end.status) : end.startError;
        return;
    }
    input.done = true;
    const DvdCopyEnd end = parseDvdCopyEnd(copyEnd);
    input.foundNothingNew = end.restartsFound == 0 && end.silencesFound == 0 && end.silentFramesPut == 0;
    input.copyPath = copy.copyPath;
    input.titleSetInfo = folder + "/title.ifo";
    input.chapterStarts = readChapterStarts(copy.chaptersPath);
}

void TitleCopyReader::stop()
{
    m_stopped = true;
    m_facts.stop();
    m_line.stop();
}
