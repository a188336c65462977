/*
 * Adapts five engines with differing interfaces to the one ConvertEngine shape, as a constant
 * table with a row for each engine kind. Callers get a row from convertEngineForKind and work
 * through its function pointers: begin registers the callbacks, start runs the pass, progress is
 * read meanwhile, and end undoes begin. Small lambdas bridge the gaps where an engine's own
 * functions have another signature or report less. The table holds no state of a pass; that stays
 * in the engines.
 */
#include "convert/driver/ConvertEngines.h"

#include "convert/driver/ConvertState.h"
#include "convert/engine/DNAVEncoder.h"
#include "convert/engine/DNDVD2MKV.h"
#include "convert/engine/DNISOBackUpCore.h"
#include "convert/engine/DNMEncoder.h"
#include "convert/engine/DNMPlayer.h"

// Only speeds an engine measures are shown: the dump and the ISO backup measure none, so theirs
// is shown as unknown rather than as a made-up figure or a standstill.

namespace {

// Stands in for engines without a scan, so that callers can call scanSteps without a null check.
int noScanSteps()
{
    return 0;
}

// The row's position is its engine kind, so the order must follow ConvertEngineKind.
const ConvertEngine engines[] = {
    {"MEncoder", "mencoder",
     [](EngineStateCallback callback, EngineLogCallback log, unsigned char safeMode) {
         // A refused callback ends the preparation before the log callback and the safe mode are
         // set; this is the only row that uses the safe mode.
         if (Encoder_SetCallback(callback, nullptr) != 0)
             return -1;
         Encoder_SetLogCallback(log);
         Encoder_Config(safeMode);
         return 0;
     },
     Encoder_Start, Encoder_Unload, Encoder_Stop,
     [](ConvertProgressInfo *info) {
         // This engine fills the info itself, and the percent is then read back from it.
         Encoder_Progress(info);
         return float(info->percent);
     },
     false, true, noScanSteps},
    // The player hands the dump on under its final name; the copy program or ffmpeg under it
    // writes it, and the engine itself names which where the dump is missing.
    {"player dump", "HVPlayer",
     [](EngineStateCallback callback, EngineLogCallback log, unsigned char) {
         MPlayerDump_SetCallback(callback, nullptr);
         MPlayerDump_SetLogCallback(log);
         return 0;
     },
     MPlayerDump_Start, MPlayerDump_ClearCallback, MPlayerDump_Stop,
     [](ConvertProgressInfo *info) {
         // Speed and frame stay untouched, as this row's flags tell: frames come from the
         // position, and no speed is measured.
         info->time = MPlayerDump_Time();
         return float(MPlayerDump_Progress());
     },
     true, false, noScanSteps},
    {"ISO backup", "HVDVDISOBackup",
     [](EngineStateCallback callback, EngineLogCallback log, unsigned char) {
         ISOBackup_SetCallback(callback, nullptr);
         ISOBackup_SetLogCallback(log);
         return 0;
     },
     ISOBackup_Start, ISOBackup_ClearCallback, ISOBackup_Stop,
     [](ConvertProgressInfo *info) {
         info->time = ISOBackup_Time();
         return float(ISOBackup_Progress());
     },
     false, false, noScanSteps},
    {"MKV backup", "HandBrakeCLI",
     [](EngineStateCallback callback, EngineLogCallback log, unsigned char) {
         if (DVD2MKV_Load(callback, nullptr) != 0)
             return -1;
         DVD2MKV_SetLogCallback(log);
         return 0;
     },
     DVD2MKV_Start, [] { DVD2MKV_Unload(); }, [] { DVD2MKV_Stop(); },
     [](ConvertProgressInfo *info) {
         // No frame count is filled in, so it is taken from the position: at 25 frames a second,
         // 40 seconds done stand for 1000.
         info->time = DVD2MKV_Time();
         info->speed = DVD2MKV_FPS();
         return float(DVD2MKV_Progress());
     },
     true, true, DVD2MKV_ScanSteps},
    {"AV encoder", "ffmpeg",
     [](EngineStateCallback callback, EngineLogCallback log, unsigned char) {
         if (AVEncoderInit(callback, nullptr) != 0)
             return -1;
         AVEncoderSetLogCallback(log);
         return 0;
     },
     AVEncoderEncode, [] { AVEncoderRelease(); }, AVEncoderStop,
     [](ConvertProgressInfo *info) {
         info->time = AVEncoderTime();
         info->speed = AVEncoderFPS();
         info->frame = AVEncoderFrame();
         return float(AVEncoderProgress());
     },
     false, true, noScanSteps},
};

// Catches a missing or surplus row when the kinds change, but not two rows in the wrong order.
static_assert(sizeof(engines) / sizeof(engines[0]) == ConvertEngineAVEncoder + 1, "one row per engine kind");

} // namespace

const ConvertEngine *convertEngineForKind(int engineKind)
{
    // Keeps the index inside the table: -1 or a kind past the last gives nullptr, which callers
    // must check.
    if (engineKind < 0 || engineKind > ConvertEngineAVEncoder)
        return nullptr;
    return &engines[engineKind];
}
