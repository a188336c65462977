#include "DvdTitleSpan.h"

#include "DvdPackTimes.h"
#include "DvdSubPictureCarry.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <dvdread/nav_read.h>
#include <dvdread/nav_types.h>

namespace {

// Blocks read at a time.
constexpr int kBlocksPerRead = 512;
// Where the presentation data of a navigation pack starts in its block.
constexpr int kPciStartByte = 0x2d;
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
    m_cells.clear();
}

bool DvdTitleSpan::open(const std::string &device, int titleNumber,
                        const std::function<void(const std::string &)> &message, std::string *why)
{
    close();
    m_message = message;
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
    if (!readCells(why)) {
        close();
        return false;
    }
    return true;
}

bool DvdTitleSpan::readUnit(uint32_t sector, Unit *unit) const
{
    unsigned char block[DVD_VIDEO_LB_LEN];
    if (DVDReadBlocks(m_vobs, int(sector), 1, block) != 1)
        return false;
    static const unsigned char nav[] = {0, 0, 1, 0xbf};
    if (!isDvdPack(block) || std::memcmp(block + 0x26, nav, 4) != 0)
        return false;
    pci_t pci;
    dsi_t dsi;
    navRead_PCI(&pci, block + kPciStartByte);
    navRead_DSI(&dsi, block + DSI_START_BYTE);
    unit->sector = sector;
    unit->next = sector + dsi.dsi_gi.vobu_ea + 1;
    unit->startPts = pci.pci_gi.vobu_s_ptm;
    unit->endPts = pci.pci_gi.vobu_e_ptm;
    return true;
}

int64_t DvdTitleSpan::picturesEnd(const Unit &unit, uint32_t lastSector) const
{
    const uint32_t count = lastSector >= unit.sector ? lastSector - unit.sector + 1 : 0;
    std::vector<unsigned char> blocks(std::size_t(count) * DVD_VIDEO_LB_LEN);
    if (count == 0 || DVDReadBlocks(m_vobs, int(unit.sector), count, blocks.data()) != ssize_t(count))
        return unit.endPts;
    const int64_t end = dvdPicturesEnd(blocks, m_pictureTicks);
    return end >= 0 ? end : unit.endPts;
}

bool DvdTitleSpan::readCells(std::string *why)
{
    // A picture lasts a 25th of a second in PAL, 1001/30000 in NTSC.
    m_pictureTicks = m_chain.vts->vtsi_mat->vts_video_attr.video_format == 1 ? 3600 : 3003;
    const pgc_t *pgc = m_chain.pgc;
    int64_t clock = 0;   // where the cell before ended, on the one clock
    for (int i = 0; i < pgc->nr_of_cells && pgc->cell_playback; ++i) {
        const cell_playback_t &cell = pgc->cell_playback[i];
        if (cell.block_type == BLOCK_TYPE_ANGLE_BLOCK && cell.block_mode != BLOCK_MODE_FIRST_CELL)
            continue;
        Unit first, last;
        if (!readUnit(cell.first_sector, &first) || !readUnit(cell.last_vobu_start_sector, &last)) {
            *why = "no navigation pack at the start or the end of cell " + std::to_string(i + 1);
            return false;
        }
        Cell played;
        played.firstSector = cell.first_sector;
        played.lastSector = cell.last_sector;
        // The first cell keeps its own clock; each later one goes on from where the one before
        // ended, which for a title of one clock moves nothing.
        played.shift = m_cells.empty() ? 0 : clock - first.startPts;
        played.startPts = first.startPts + played.shift;
        played.endPts = picturesEnd(last, cell.last_sector) + played.shift;
        clock = played.endPts;
        m_cells.push_back(played);
    }
    if (m_cells.empty()) {
        *why = "the title plays no cell";
        return false;
    }
    m_startPts = m_cells.front().startPts;
    return true;
}

double DvdTitleSpan::seconds() const
{
    return m_cells.empty() ? 0 : double(m_cells.back().endPts - m_startPts) / kDvdTicksPerSecond;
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

bool DvdTitleSpan::copy(double from, double until, const std::vector<std::vector<unsigned char>> &announce,
                        const std::function<bool(const unsigned char *, std::size_t)> &write, CopyEnd *end,
                        std::string *why)
{
    *end = {};
    const auto ticks = [](double seconds) { return int64_t(seconds * kDvdTicksPerSecond + 0.5); };
    const int64_t fromPts = ticks(from), untilPts = until > 0 ? ticks(until) : 0;
    // The cell the start lies in, then its last unit that begins at or before it.
    std::size_t cellIndex = 0;
    while (cellIndex + 1 < m_cells.size() && m_cells[cellIndex + 1].startPts <= fromPts)
        ++cellIndex;
    uint32_t firstSector = m_cells[cellIndex].firstSector;
    for (uint32_t sector = firstSector; sector <= m_cells[cellIndex].lastSector;) {
        Unit unit;
        if (!readUnit(sector, &unit)) {
            if (sector == m_cells[cellIndex].firstSector) {
                *why = "no navigation pack at the start of cell " + std::to_string(cellIndex + 1);
                return false;
            }
            break;
        }
        if (unit.startPts + m_cells[cellIndex].shift > fromPts)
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
    std::vector<unsigned char> buffer(std::size_t(kBlocksPerRead) * DVD_VIDEO_LB_LEN);
    for (std::size_t i = cellIndex; i < m_cells.size(); ++i) {
        const Cell &cell = m_cells[i];
        if (untilPts > 0 && cell.startPts > untilPts)
            return true;
        uint32_t sector = i == cellIndex ? firstSector : cell.firstSector;
        uint32_t stop = cell.lastSector + 1;
        // Past until, the copy ends at the first unit that begins after it.
        if (untilPts > 0 && cell.endPts > untilPts) {
            for (uint32_t s = sector; s <= cell.lastSector;) {
                Unit unit;
                if (!readUnit(s, &unit) || unit.next <= s)
                    break;
                if (unit.startPts + cell.shift > untilPts) {
                    stop = s;
                    break;
                }
                s = unit.next;
            }
        }
        while (sector < stop) {
            const int count = int(std::min<uint32_t>(stop - sector, kBlocksPerRead));
            if (DVDReadBlocks(m_vobs, int(sector), std::size_t(count), buffer.data()) != count) {
                *why = "reading the title's data failed near sector " + std::to_string(sector);
                return false;
            }
            for (int b = 0; b < count; ++b)
                placeDvdPackTimes(buffer.data() + std::size_t(b) * DVD_VIDEO_LB_LEN, cell.shift,
                                  cell.startPts - kStampMargin, cell.endPts + kStampMargin);
            if (!write(buffer.data(), std::size_t(count) * DVD_VIDEO_LB_LEN)) {
                end->readerLeft = true;
                return true;
            }
            sector += uint32_t(count);
        }
        if (stop <= cell.lastSector)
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
