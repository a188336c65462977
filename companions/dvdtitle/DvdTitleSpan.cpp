#include "DvdTitleSpan.h"

#include "DvdPackTimes.h"
#include "DvdSoundTail.h"
#include "DvdSubPictureCarry.h"

#include "dvd_sound_ends.h"
#include "enginekit/SecondsWord.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>


namespace {

// Blocks read at a time.
constexpr int kBlocksPerRead = 512;
// The last packs of a run that its sound is cut in: well over the second a multiplexer puts sound
// ahead of its picture, at a DVD's highest rate.
constexpr uint32_t kSoundTailPacks = 1024;
// How far outside its cell's pictures a packet's time stamp may lie before it counts as damage:
// a sound may start or run on some way beside its picture, and a sub-picture stay on past it.
constexpr int64_t kStampMargin = int64_t(2 * kDvdTicksPerSecond);

void libraryMessage(void *priv, dvd_logger_level_t level, const char *format, va_list arguments)
{
    if (level == DVD_LOGGER_LEVEL_DEBUG)
        return;
    const auto *message = static_cast<const std::function<void(const std::string &)> *>(priv);
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string line = "libdvdread: ";
    for (const char *c = text; *c; ++c)
        line.push_back(*c == '\n' ? ' ' : *c);
    if (*message)
        (*message)(line);
}

// A copy of reading that owns its cells and runs (freed by dvdTitleReadingFree); empty when there
// is no room for it.
DVDTitleReading copiedReading(const DVDTitleReading &reading)
{
    DVDTitleReading copy = reading;
    copy.cellCount = 0;
    copy.cells = static_cast<DVDReadingCell *>(std::calloc(std::size_t(std::max(reading.cellCount, 1)), sizeof(DVDReadingCell)));
    if (!copy.cells)
        return DVDTitleReading{};
    for (int c = 0; c < reading.cellCount; ++c) {
        DVDReadingCell &cell = copy.cells[c];
        cell = reading.cells[c];
        cell.runs = static_cast<DVDReadingRun *>(std::calloc(std::size_t(std::max(cell.runCount, 1)), sizeof(DVDReadingRun)));
        if (!cell.runs) {
            dvdTitleReadingFree(&copy);
            return DVDTitleReading{};
        }
        std::copy(reading.cells[c].runs, reading.cells[c].runs + cell.runCount, cell.runs);
        ++copy.cellCount;
    }
    return copy;
}

// Where a unit's pictures end (their stamps' time, -1 when none: then its navigation pack's end,
// unitEnd) on the turn of the clock nearest near.
int64_t endNear(int64_t pictures, uint32_t unitEnd, int64_t near)
{
    return pictures >= 0 ? dvdUnwrappedTicks(pictures, near) : dvdUnwrappedNavTicks(unitEnd, near);
}

} // namespace

DvdTitleSpan::~DvdTitleSpan()
{
    close();
}

void DvdTitleSpan::close()
{
    if (m_vobs)
        DVDCloseFile(m_vobs);
    m_vobs = nullptr;
    closeDvdProgramChain(&m_chain);
    if (m_dvd)
        DVDClose(m_dvd);
    m_dvd = nullptr;
    m_runs.clear();
    dvdTitleReadingFree(&m_reading);
    m_reading = DVDTitleReading{};
    m_restartsFound = 0;
    m_silences = DvdSoundSilences();
}

bool DvdTitleSpan::open(const std::string &device, int titleNumber,
                        const std::function<void(const std::string &)> &message, std::string *why, const Reading &from)
{
    close();
    m_message = message;
    m_onDrive = dvdSourceIsDrive(device.c_str());
    static const dvd_logger_cb logger{libraryMessage};
    m_dvd = DVDOpen2(&m_message, &logger, device.c_str());
    if (!m_dvd) {
        *why = "the disc cannot be opened";
        return false;
    }
    if (!openDvdProgramChain(m_dvd, titleNumber, &m_chain)) {
        *why = "the title's program chain cannot be read";
        close();
        return false;
    }
    m_vobs = DVDOpenFile(m_dvd, m_chain.titleSet, DVD_READ_TITLE_VOBS);
    if (!m_vobs) {
        *why = "the title's video data cannot be opened";
        close();
        return false;
    }
    if (!readRuns(from, device, titleNumber, why)) {
        close();
        return false;
    }
    return true;
}

int64_t DvdTitleSpan::picturesEnd(uint32_t sector, int64_t unitEnd, uint32_t lastSector) const
{
    const uint32_t count = lastSector >= sector ? lastSector - sector + 1 : 0;
    std::vector<unsigned char> blocks(std::size_t(count) * DVD_VIDEO_LB_LEN);
    if (count == 0 || DVDReadBlocks(m_vobs, int(sector), count, blocks.data()) != ssize_t(count))
        return unitEnd;
    const int64_t end = dvdPicturesEnd(blocks, m_pictureTicks);
    return end >= 0 ? end : unitEnd;
}

void DvdTitleSpan::Run::move(int64_t ticks)
{
    shift += ticks;
    startPts += ticks;
    endPts += ticks;
    for (int64_t &cut : soundCuts)
        if (cut >= 0)
            cut += ticks;
}

int64_t DvdTitleSpan::Run::moved(uint32_t navTime) const
{
    // A run lasts far less than half the navigation packs' clock.
    return dvdUnwrappedNavTicks(navTime, firstTicks) + shift;
}

int64_t DvdTitleSpan::runPicturesEnd(const Run &run, uint32_t sector, uint32_t unitEnd) const
{
    return endNear(picturesEnd(sector, -1, run.lastSector), unitEnd, run.firstTicks);
}

int64_t DvdTitleSpan::unitFirstTicks(const DVDUnit &unit, uint32_t lastSector) const
{
    // Its key picture lies well within its first packs.
    constexpr uint32_t kMostPacks = 64;
    const uint32_t count = std::min({kMostPacks, lastSector + 1 - unit.sector, std::max(unit.next, unit.sector + 1) - unit.sector});
    std::vector<unsigned char> blocks(std::size_t(count) * DVD_VIDEO_LB_LEN);
    const int64_t picture = DVDReadBlocks(m_vobs, int(unit.sector), count, blocks.data()) == ssize_t(count)
        ? dvdFirstPictureTime(blocks, m_pictureTicks)
        : -1;
    return picture >= 0 ? dvdUnwrappedNavTicks(unit.start, picture) : int64_t(unit.start);
}

int64_t DvdTitleSpan::firstPictureTime() const
{
    // The first unit's packs hold its key picture well within this many; a stated start up to a
    // second before it is the unit's (its sound's), further away the stamp is damage.
    constexpr uint32_t kMostPacks = 64;
    constexpr int64_t kMostAhead = int64_t(kDvdTicksPerSecond);
    const Run &first = m_runs.front();
    const uint32_t count = std::min(kMostPacks, first.lastSector - first.firstSector + 1);
    std::vector<unsigned char> blocks(std::size_t(count) * DVD_VIDEO_LB_LEN);
    if (DVDReadBlocks(m_vobs, int(first.firstSector), count, blocks.data()) != ssize_t(count))
        return first.startPts;
    const int64_t picture = dvdFirstPictureTime(blocks, m_pictureTicks);
    if (picture < 0)
        return first.startPts;
    const int64_t moved = dvdUnwrappedTicks(picture, first.firstTicks) + first.shift;
    return moved > first.startPts && moved - first.startPts <= kMostAhead ? moved : first.startPts;
}

bool DvdTitleSpan::readRuns(const Reading &from, const std::string &device, int titleNumber, std::string *why)
{
    m_pictureTicks = dvdPictureTicks(m_chain.vts);
    const pgc_t *pgc = m_chain.pgc;
    if (from.given && dvdTitleReadingFits(from.given, m_chain.titleSet, pgc))
        m_reading = copiedReading(*from.given);
    else
        dvdTitleReadingTake(device.c_str(), titleNumber, m_chain.titleSet, pgc, &m_reading);
    const int walk = m_onDrive ? DVDWalkNone : from.fileWalk;
    const long long soundSectors = !from.readSound ? 0 : m_onDrive ? DVDSoundWalkDriveSectors : DVDSoundWalkFileSectors;
    if (!dvdReadTitle(m_dvd, m_chain.titleSet, m_chain.vts, pgc, walk, soundSectors, nullptr, &m_reading)) {
        *why = unreadableCell();
        return false;
    }
    placeRuns();
    if (m_runs.empty()) {
        *why = "the title plays no cell";
        return false;
    }
    m_startPts = firstPictureTime();
    m_soundIds = dvdSoundStreamIds(m_chain.vts, m_chain.pgc);
    findSoundCuts();
    return true;
}

std::string DvdTitleSpan::unreadableCell() const
{
    const pgc_t *pgc = m_chain.pgc;
    if (pgc->nr_of_cells == 0 || !pgc->cell_playback)
        return "the title plays no cell";
    for (int i = 0; i < pgc->nr_of_cells && pgc->cell_playback; ++i) {
        const cell_playback_t &cell = pgc->cell_playback[i];
        DVDUnit unit;
        if (dvdCellPlayed(&cell)
            && (!dvdReadUnit(m_vobs, cell.first_sector, &unit) || !dvdReadUnit(m_vobs, cell.last_vobu_start_sector, &unit)))
            return "no navigation pack at the start or the end of cell " + std::to_string(i + 1);
    }
    return "the title's cells cannot be read";
}

void DvdTitleSpan::placeRuns()
{
    const pgc_t *pgc = m_chain.pgc;
    int64_t clock = 0;   // where the run before ended, on the one clock
    for (int c = 0; c < m_reading.cellCount; ++c) {
        const DVDReadingCell &cell = m_reading.cells[c];
        if (cell.cell < 1 || cell.cell > pgc->nr_of_cells || !pgc->cell_playback)
            continue;
        for (int r = 0; r < cell.runCount; ++r) {
            const DVDReadingRun &found = cell.runs[r];
            Run run;
            run.cell = cell.cell;
            run.firstSector = found.firstSector;
            run.lastSector = r + 1 < cell.runCount ? cell.runs[r + 1].firstSector - 1 : pgc->cell_playback[cell.cell - 1].last_sector;
            run.lastUnitSector = found.lastUnitSector;
            // Its start on its packets' clock lies its length before its pictures' end there.
            const int64_t pictures = picturesEnd(found.lastUnitSector, -1, run.lastSector);
            run.firstTicks = pictures < 0 ? int64_t(found.start)
                                          : dvdUnwrappedNavTicks(found.start, pictures - int64_t(uint32_t(found.end - found.start)));
            // The first run keeps its own clock; each later one goes on from where the one
            // before ended, which for a title of one clock moves nothing.
            run.shift = m_runs.empty() ? 0 : clock - run.firstTicks;
            run.startPts = run.firstTicks + run.shift;
            run.endPts = endNear(pictures, found.end, run.firstTicks) + run.shift;
            run.walked = found.walked != 0;
            run.discStart = found.start;
            run.discEnd = found.end;
            clock = run.endPts;
            m_runs.push_back(run);
        }
    }
    if (m_runs.empty())
        return;
    // The copy writes its stamps on the 33-bit clock, and an engine counts from the turn its first
    // stamp lies on: the title goes whole onto the clock's first turn. One that would pass the wrap
    // there (or start within a minute of it, where ffmpeg takes its stamps for ones before the
    // wrap) starts at the clock's start instead, its stamps that may lie before its first unit
    // still after it: its clock then only goes on, and its times are the engines'. (Moved back by
    // half a turn instead, 13 hours on, ffmpeg's resampler was seen to leave a silence unfilled.)
    constexpr int64_t kReaderReach = int64_t(60 * kDvdTicksPerSecond);
    const int64_t start = m_runs.front().startPts;
    int64_t moved = (start & (kDvdClockWrapTicks - 1)) - start;
    if (m_runs.back().endPts + kStampMargin + moved + kReaderReach >= kDvdClockWrapTicks)
        moved = kStampMargin - start;
    for (Run &run : m_runs)
        run.move(moved);
}

DVDTitleReading DvdTitleSpan::reading() const
{
    DVDTitleReading found = copiedReading(m_reading);
    for (int c = 0; c < found.cellCount; ++c) {
        DVDReadingCell &cell = found.cells[c];
        std::vector<DVDReadingRun> runs;
        for (const Run &run : m_runs)
            if (run.cell == cell.cell)
                runs.push_back({run.firstSector, run.lastUnitSector, run.discStart, run.discEnd, run.walked ? 1 : 0});
        auto *held = static_cast<DVDReadingRun *>(std::calloc(std::max<std::size_t>(runs.size(), 1), sizeof(DVDReadingRun)));
        if (!held)
            continue;
        std::copy(runs.begin(), runs.end(), held);
        std::free(cell.runs);
        cell.runs = held;
        cell.runCount = int(runs.size());
    }
    // A stretch found after a restart the reading did not hold makes the title that much longer.
    if (m_restartsFound > 0)
        found.seconds = std::max(found.seconds, seconds());
    // Seconds of the title: sound that starts before the first picture counts from it. The
    // silences' times go on past the 33-bit clock's wrap from where their stream's first stamp
    // lay, which may be the turn before or after the first picture's.
    const auto second = [this](int64_t ticks) {
        return std::max(0.0, double(dvdUnwrappedTicks(ticks, m_startPts) - m_startPts) / kDvdTicksPerSecond);
    };
    for (const DvdSoundSilences::Silence &silence : m_silences.found())
        dvdTitleReadingAddSilence(&found, {silence.soundId, second(silence.from), second(silence.to)});
    return found;
}

void DvdTitleSpan::findSoundCuts()
{
    // Shifts a turn of the 33-bit clock apart move no stamp differently: the clock only wraps.
    for (std::size_t i = 0; i + 1 < m_runs.size(); ++i)
        if ((m_runs[i + 1].shift - m_runs[i].shift) % kDvdClockWrapTicks != 0)
            m_runs[i].soundCuts = soundCutsBefore(m_runs[i + 1]);
}

std::vector<int64_t> DvdTitleSpan::soundCutsBefore(const Run &next) const
{
    // The next run's first unit holds the start of its sound.
    DVDUnit unit;
    if (m_soundIds.empty() || !dvdReadUnit(m_vobs, next.firstSector, &unit) || unit.next <= unit.sector)
        return {};
    const uint32_t count = std::min(unit.next, next.lastSector + 1) - unit.sector;
    std::vector<unsigned char> packs(std::size_t(count) * DVD_VIDEO_LB_LEN);
    if (DVDReadBlocks(m_vobs, int(unit.sector), count, packs.data()) != ssize_t(count))
        return {};
    std::vector<int64_t> cuts = dvdFirstSoundTimes(packs, m_soundIds);
    for (int64_t &cut : cuts)
        if (cut >= 0)
            cut = dvdUnwrappedTicks(cut, next.firstTicks) + next.shift;
    return cuts;
}

bool DvdTitleSpan::followUnit(DVDClockFollow &follow, const DVDUnit &unit, std::size_t index) const
{
    // Damage stays in the run it lies in.
    return dvdFollowUnit(m_vobs, &follow, &unit, m_runs[index].lastUnitSector, uint32_t(m_pictureTicks))
        == DVDUnitRestartsClock;
}

void DvdTitleSpan::splitRun(std::size_t index, const DVDUnit &lastOnClock, const DVDUnit &restart, uint32_t lastUnitBefore)
{
    Run next = m_runs[index];
    Run &run = m_runs[index];
    run.lastSector = restart.sector - 1;
    run.lastUnitSector = lastUnitBefore;
    run.endPts = runPicturesEnd(run, lastOnClock.sector, lastOnClock.end) + run.shift;
    // The stretch from the restart on (its end was the cell's, on the clock before the restart)
    // and every run after it move by as much as its first picture moves to follow the run.
    const int64_t restartTicks = unitFirstTicks(restart, next.lastSector);
    const int64_t moved = run.endPts - restartTicks - run.shift;
    next.move(moved);
    next.firstSector = restart.sector;
    next.firstTicks = restartTicks;
    next.startPts = restartTicks + next.shift;
    next.discStart = restart.start;
    run.discEnd = uint32_t(run.endPts - run.shift);
    for (std::size_t later = index + 1; later < m_runs.size(); ++later)
        m_runs[later].move(moved);
    m_runs.insert(m_runs.begin() + std::ptrdiff_t(index) + 1, next);
    m_runs[index].soundCuts = soundCutsBefore(m_runs[index + 1]);
    ++m_restartsFound;
}

void DvdTitleSpan::walkRun(std::size_t index, int64_t pts)
{
    DVDClockFollow follow{};
    DVDUnit unit;
    // A run whose units cannot be read is left to the copy, which reads every pack.
    if (!dvdReadUnit(m_vobs, m_runs[index].firstSector, &unit))
        return;
    uint32_t unitBefore = unit.sector;
    for (;;) {
        if (followUnit(follow, unit, index)) {
            splitRun(index, follow.lastOnClock, unit, unitBefore);
            m_runs[index].walked = true;
            return;
        }
        // A restart after pts moves nothing before it: the copy finds it as it reads.
        if (follow.lastOnClock.sector == unit.sector && m_runs[index].moved(unit.start) > pts)
            return;
        DVDUnit after;
        if (unit.sector >= m_runs[index].lastUnitSector)
            break;
        if (!dvdUnitAfter(m_vobs, &unit, m_runs[index].lastUnitSector, &after))
            return;
        unitBefore = unit.sector;
        unit = after;
    }
    m_runs[index].walked = true;
}

void DvdTitleSpan::findRestartsUntil(double time)
{
    const int64_t pts = time * kDvdTicksPerSecond >= double(INT64_MAX) ? INT64_MAX : int64_t(time * kDvdTicksPerSecond + 0.5);
    // A run split here is followed by its rest, which is walked next.
    for (std::size_t i = 0; i < m_runs.size() && m_runs[i].startPts <= pts; ++i)
        if (!m_runs[i].walked)
            walkRun(i, pts);
}

bool DvdTitleSpan::copySectors(std::size_t index, uint32_t from, uint32_t until,
                               const std::function<bool(const unsigned char *, std::size_t)> &write, CopyEnd *end,
                               std::string *why, uint32_t *splitAt)
{
    *splitAt = 0;
    const Run run = m_runs[index];
    const bool cutsSound = std::any_of(run.soundCuts.begin(), run.soundCuts.end(), [](int64_t cut) { return cut >= 0; });
    // The last packs read wait where the run's sound may be cut in them: at its end, or at a
    // restart found as it is read.
    const std::size_t heldBack = cutsSound || !run.walked ? std::size_t(kSoundTailPacks) * DVD_VIDEO_LB_LEN : 0;
    // The reads that wait, oldest first: each goes once those after it hold heldBack, so nothing
    // held is moved as the copy goes on; a read written is read into again.
    std::deque<std::vector<unsigned char>> held;
    std::size_t heldBytes = 0;
    std::vector<unsigned char> buffer;
    const auto writeHeld = [&](std::size_t keep) {
        while (!held.empty() && heldBytes - held.front().size() >= keep) {
            std::vector<unsigned char> &oldest = held.front();
            if (!oldest.empty() && !write(oldest.data(), oldest.size())) {
                end->readerLeft = true;
                return false;
            }
            heldBytes -= oldest.size();
            buffer = std::move(oldest);
            held.pop_front();
        }
        return true;
    };
    DVDClockFollow follow{};
    DVDUnit restart{};
    uint32_t unitBefore = from;
    for (uint32_t sector = from; sector < until && *splitAt == 0;) {
        const uint32_t count = std::min<uint32_t>(until - sector, kBlocksPerRead);
        buffer.resize(std::size_t(count) * DVD_VIDEO_LB_LEN);
        if (DVDReadBlocks(m_vobs, int(sector), count, buffer.data()) != ssize_t(count)) {
            *why = "reading the title's data failed near sector " + std::to_string(sector);
            return false;
        }
        uint32_t used = 0;
        for (; used < count; ++used) {
            unsigned char *pack = buffer.data() + std::size_t(used) * DVD_VIDEO_LB_LEN;
            DVDUnit unit;
            if (!run.walked && dvdUnitOfPack(pack, sector + used, &unit)) {
                if (followUnit(follow, unit, index)) {
                    restart = unit;
                    *splitAt = unit.sector;
                    break;
                }
                unitBefore = unit.sector;
            }
            placeDvdPackTimes(pack, run.shift, run.startPts - kStampMargin, run.endPts + kStampMargin);
            m_silences.see(pack);
        }
        buffer.resize(std::size_t(used) * DVD_VIDEO_LB_LEN);
        heldBytes += buffer.size();
        held.push_back(std::move(buffer));
        buffer = {};
        if (!writeHeld(heldBack))
            return false;
        sector += count;
    }
    if (*splitAt != 0)
        splitRun(index, follow.lastOnClock, restart, unitBefore);
    // Read whole from its first unit to its end or to a restart: nothing is left to find in it.
    if (from == run.firstSector && (*splitAt != 0 || until == run.lastSector + 1))
        m_runs[index].walked = true;
    // The run's sound ends where the next run's starts: its last reads, as one.
    const std::vector<int64_t> &cuts = m_runs[index].soundCuts;
    const bool endsRun = *splitAt != 0 || until == run.lastSector + 1;
    if (endsRun && std::any_of(cuts.begin(), cuts.end(), [](int64_t cut) { return cut >= 0; }) && held.size() > 1) {
        std::vector<unsigned char> tail;
        tail.reserve(heldBytes);
        for (const std::vector<unsigned char> &read : held)
            tail.insert(tail.end(), read.begin(), read.end());
        held.clear();
        held.push_back(std::move(tail));
    }
    // The packs hold their stamps on the turn of the 33-bit clock the run's end lies on.
    const int64_t turn = m_runs[index].endPts - (m_runs[index].endPts & (kDvdClockWrapTicks - 1));
    for (std::size_t s = 0; endsRun && !held.empty() && s < m_soundIds.size() && s < cuts.size(); ++s)
        if (cuts[s] >= 0)
            dvdTakeOutSoundAfter(held.front(), m_soundIds[s], cuts[s] - turn, m_soundSeam);
    return writeHeld(0);
}

double DvdTitleSpan::seconds() const
{
    return m_runs.empty() ? 0 : double(m_runs.back().endPts - m_startPts) / kDvdTicksPerSecond;
}

std::vector<double> DvdTitleSpan::chapterStarts() const
{
    std::vector<double> starts;
    const pgc_t *pgc = m_chain.pgc;
    for (int p = 0; pgc && pgc->program_map && p < pgc->nr_of_programs; ++p) {
        // The programme's first cell, or the first played after it (an angle's other cells are not).
        const int cell = pgc->program_map[p];
        const auto run = std::find_if(m_runs.begin(), m_runs.end(), [cell](const Run &r) { return r.cell >= cell; });
        if (run == m_runs.end())
            break;
        const double at = double(run->startPts - m_startPts) / kDvdTicksPerSecond;
        if (starts.empty() || at > starts.back())
            starts.push_back(at);
    }
    return starts;
}

double DvdTitleSpan::pictureSeconds() const
{
    return double(m_pictureTicks) / kDvdTicksPerSecond;
}

double DvdTitleSpan::firstPictureFrom(double time) const
{
    // A time given to the microsecond may lie a fraction of a tick past the picture it names.
    constexpr double kTickSlack = 0.5;
    const double ticks = time * kDvdTicksPerSecond - double(m_startPts);
    if (ticks <= 0)
        return startTime();
    const int64_t pictures = int64_t(std::ceil((ticks - kTickSlack) / double(m_pictureTicks)));
    return double(m_startPts + pictures * m_pictureTicks) / kDvdTicksPerSecond;
}

bool DvdTitleSpan::startsWithinTitle(int64_t fromPts, std::string *why) const
{
    // A span that starts where the title has ended holds none of it; copying the title's last
    // unit for it would hand on pictures from before its start as if they were the span.
    if (!m_runs.empty() && fromPts < m_runs.back().endPts)
        return true;
    *why = "the part starts at " + decimalWord(double(fromPts - m_startPts) / kDvdTicksPerSecond, 2)
           + " s, at or past the title's end (" + decimalWord(seconds(), 2) + " s)";
    return false;
}

bool DvdTitleSpan::copy(double from, double until, const std::vector<std::vector<unsigned char>> &announce,
                        const std::function<bool(const unsigned char *, std::size_t)> &write, CopyEnd *end,
                        std::string *why)
{
    *end = {};
    const auto ticks = [](double seconds) { return int64_t(seconds * kDvdTicksPerSecond + 0.5); };
    const int64_t fromPts = ticks(from), untilPts = until > 0 ? ticks(until) : 0;
    // A span that ends (or starts) after a restart the opening did not find is placed by the
    // title's time: the runs up to it are read for restarts first. A whole title's copy finds
    // them as it reads.
    findRestartsUntil(double(std::max(fromPts, untilPts)) / kDvdTicksPerSecond);
    if (!startsWithinTitle(fromPts, why))
        return false;
    // The run the start lies in, then its last unit that begins at or before it.
    std::size_t runIndex = 0;
    while (runIndex + 1 < m_runs.size() && m_runs[runIndex + 1].startPts <= fromPts)
        ++runIndex;
    uint32_t firstSector = m_runs[runIndex].firstSector;
    for (uint32_t sector = firstSector; sector <= m_runs[runIndex].lastSector;) {
        DVDUnit unit;
        if (!dvdReadUnit(m_vobs, sector, &unit)) {
            if (sector == m_runs[runIndex].firstSector) {
                *why = "no navigation pack at the start of cell " + std::to_string(m_runs[runIndex].cell);
                return false;
            }
            break;
        }
        if (m_runs[runIndex].moved(unit.start) > fromPts)
            break;
        firstSector = sector;
        if (unit.next <= sector)
            break;
        sector = unit.next;
    }

    for (const std::vector<unsigned char> &pack : announce) {
        if (!write(pack.data(), pack.size())) {
            end->readerLeft = true;
            return true;
        }
    }
    for (std::size_t i = runIndex; i < m_runs.size(); ++i) {
        const Run run = m_runs[i];
        if (untilPts > 0 && run.startPts > untilPts)
            return true;
        uint32_t sector = i == runIndex ? firstSector : run.firstSector;
        uint32_t stop = run.lastSector + 1;
        // Past until, the copy ends at the first unit that begins after it.
        if (untilPts > 0 && run.endPts > untilPts) {
            for (uint32_t s = sector; s <= run.lastSector;) {
                DVDUnit unit;
                if (!dvdReadUnit(m_vobs, s, &unit) || unit.next <= s)
                    break;
                if (run.moved(unit.start) > untilPts) {
                    stop = s;
                    break;
                }
                s = unit.next;
            }
        }
        uint32_t splitAt = 0;
        if (!copySectors(i, sector, stop, write, end, why, &splitAt))
            return end->readerLeft;
        // The rest of a run split at a restart is the next run.
        if (splitAt == 0 && stop <= run.lastSector)
            return true;
    }
    end->toTitleEnd = true;
    return true;
}

std::vector<unsigned char> dvdSubPictureAnnouncement(int stream, double seconds)
{
    // A sub-picture unit of one control sequence that only stops the display: its size, where the
    // sequence starts, the sequence (no delay, pointing at itself as the last), STP_DSP, CMD_END.
    const std::vector<unsigned char> unit{0x00, 0x0A, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x02, 0xFF};
    return dvdSubPicturePacks(stream, int64_t(seconds * kDvdTicksPerSecond + 0.5), unit);
}
