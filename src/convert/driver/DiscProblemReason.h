#pragma once

#include "convert/driver/ConvertFailureReason.h"
#include "discrecords/DVDLayoutReport.h"
#include "dvd/DVDLayoutCheck.h"

// Which reason gives each finding of the disc check.
struct DiscProblemKinds
{
    DVDLayoutProblemKind problem;
    ConvertFailureKind failure;
};

inline constexpr DiscProblemKinds kDiscProblemKinds[] = {
    {DVDLayoutUncheckable, ConvertFailureKind::DiscUncheckable},
    {DVDLayoutTitleRecordsDamaged, ConvertFailureKind::DiscTitleRecordsDamaged},
    {DVDLayoutRecordsDamaged, ConvertFailureKind::DiscRecordsDamaged},
    {DVDLayoutInfoAndBackupUnreadable, ConvertFailureKind::DiscInfoAndBackupUnreadable},
    {DVDLayoutInfoMissingBackupUnreadable, ConvertFailureKind::DiscInfoMissingBackupUnreadable},
    {DVDLayoutInfoUnreadableBackupMissing, ConvertFailureKind::DiscInfoUnreadableBackupMissing},
    {DVDLayoutInfoAndBackupMissing, ConvertFailureKind::DiscInfoAndBackupMissing},
    {DVDLayoutInfoMissing, ConvertFailureKind::DiscInfoMissing},
    {DVDLayoutInfoShort, ConvertFailureKind::DiscInfoShort},
    {DVDLayoutInfoUnreadable, ConvertFailureKind::DiscInfoUnreadable},
    {DVDLayoutVobMissing, ConvertFailureKind::DiscVobMissing},
    {DVDLayoutVobsMissing, ConvertFailureKind::DiscVobsMissing},
    {DVDLayoutVobShort, ConvertFailureKind::DiscVobShort},
    {DVDLayoutVobsShort, ConvertFailureKind::DiscVobsShort},
    {DVDLayoutCellsPastHeader, ConvertFailureKind::DiscCellsPastHeader},
    {DVDLayoutTitleShort, ConvertFailureKind::DiscTitleShort},
    {DVDLayoutTitleShortOfVobs, ConvertFailureKind::DiscTitleShortOfVobs},
    {DVDLayoutNoTitle, ConvertFailureKind::DiscNoTitle},
    {DVDLayoutNoProgramChain, ConvertFailureKind::DiscNoProgramChain},
    {DVDLayoutNotADVD, ConvertFailureKind::DiscNotADVD},
};
static_assert(std::size(kDiscProblemKinds) + 1 == size_t(DVDLayoutProblemKinds), "a reason for every finding");

// What the disc check found, as a reason in the words of its kind with its files and figures;
// the English text as it is where the check gave no kind. Empty when the layout is whole.
ConvertFailureReason discProblemReason(const DVDSourceLayout &layout);
