#pragma once

#include <QString>

#include <vector>

// A small PAL disc whose titles' sound may stop before their picture (credits without sound) or
// start after it: a white picture and a 1 kHz beep of 40 ms at every whole second, in AC-3, each
// beep with its picture.
namespace testsupport {
struct SoundEndsTitle
{
    double seconds;
    // Where the title's sound stream stops: seconds at the latest.
    double soundEnd;
    // Where its first sound packet lies after its first picture, in seconds.
    double soundStart = 0;
};

// Authors folder/VIDEO_TS, each title in a title set of its own (VTS_0N_1.VOB holds title N
// alone). Empty when it is there; else what the authoring said.
QString authorSoundEndsDisc(const QString &folder, const std::vector<SoundEndsTitle> &titles);

// The sound of a title of cells: AC-3 of 192 kb/s (whose last packet of a cell ffmpeg stamps), AC-3
// of 448 kb/s as `-target pal-dvd` makes it (a frame larger than a packet: a cell's last packet
// holds the end of a frame only, and no stamp), MPEG audio layer II, 16-bit LPCM, DTS of 768 kb/s
// (a cell's last packet holds the end of a frame only, and no stamp).
enum class CellSound { Ac3, Ac3Target, Mp2, Lpcm, Dts };

struct SilentCellsTitle
{
    std::vector<bool> cells;   // whether each cell sounds
    CellSound sound = CellSound::Ac3;
};

// Authors folder/VIDEO_TS with a title of cells for each of titles, each in a title set of its own:
// cells of cellSeconds, each made apart (as a disc authored from segments) into folder/cN.mpg (N
// counted over every title's cells), with the beeps where its flag is set and without any sound
// packet where it is not (a silent interlude).
QString authorSilentCellsDisc(const QString &folder, double cellSeconds, const std::vector<SilentCellsTitle> &titles);
QString authorSilentCellsDisc(const QString &folder, double cellSeconds, const std::vector<std::vector<bool>> &titles);

// A cell of its own length whose sound stream (its beeps) stops at soundSeconds: 0 for a cell
// without any sound packet. Its first sound packet lies soundStart seconds into the cell (a sound
// that starts late, the cell's picture silent until then).
struct SoundCell
{
    double seconds;
    double soundSeconds;
    double soundStart = 0;
};

struct SoundCellsTitle
{
    std::vector<SoundCell> cells;
    CellSound sound = CellSound::Ac3Target;
    // Grain on the black between the flashes, as a film's picture has detail: its encoder gives it
    // a disc's bytes a second. A black picture's few sectors a second hide what a reader of many
    // bytes meets: ffmpeg's multiplexer starts no new unit in a stretch without sound, and one
    // unit then holds half a minute of the title before a late sound.
    bool busyPicture = false;
};

// As above, with cells of their own lengths and sound.
QString authorSoundCellsDisc(const QString &folder, const std::vector<SoundCellsTitle> &titles);

// As the first, with cells of their own lengths: each cell's seconds, and whether it sounds (AC-3).
struct SilentCellsCell
{
    double seconds;
    bool sounded;
};
QString authorSilentCellsDisc(const QString &folder, const std::vector<std::vector<SilentCellsCell>> &titles);
// Whether the last sound packet of the program stream at mpg carries a time stamp; false too when
// it holds no sound packet.
bool lastSoundPacketStamped(const QString &mpg);
} // namespace testsupport
