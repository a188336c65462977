/*
 * Turns a finding of the layout check into a failure reason. The kind selects a table row, and
 * that row's fact letters decide which recorded files and figures are passed on, and in what
 * order.
 */
#include "convert/driver/DiscProblemReason.h"

#include <algorithm>
#include <iterator>

ConvertFailureReason discProblemReason(const DVDSourceLayout &layout)
{
    if (layout.problem.isEmpty())
        return {};
    const auto row = std::find_if(std::begin(kDiscProblemKinds), std::end(kDiscProblemKinds),
                                  [&](const DiscProblemKinds &kinds) { return int(kinds.problem) == layout.problemKind; });
    if (row == std::end(kDiscProblemKinds))
        return ConvertFailureReason(ConvertFailureKind::Unexplained, {layout.problem});
    QList<ConvertFailureDetail> details;
    qsizetype file = 0, number = 0;
    // Files and numbers advance separately: F, N, F takes file 0, number 0, file 1. A list that
    // runs short yields an empty name or 0.
    for (const char fact : kDVDLayoutProblemTexts[row->problem].facts) {
        if (fact == 'F')
            details << ConvertFailureDetail(layout.problemFiles.value(file++));
        else if (fact == 'N')
            details << ConvertFailureDetail::number(layout.problemNumbers.value(number++));
        else
            details << ConvertFailureDetail::decimal(layout.problemMegabytes, 1);
    }
    return ConvertFailureReason(row->failure, details);
}
