/*
 * Turns a finding into a reason by looking up its kind in the header's table, then building the
 * details in the order that the letters of the kind's text facts give.
 */
#include "convert/driver/OutputProblemReason.h"

#include <QFile>

#include <algorithm>
#include <iterator>

ConvertFailureReason outputProblemReason(const OutputProblem &problem)
{
    const auto row = std::find_if(std::begin(kOutputProblemKinds), std::end(kOutputProblemKinds),
                                  [&](const OutputProblemKinds &kinds) { return kinds.problem == problem.kind; });
    if (row == std::end(kOutputProblemKinds))
        return {};
    QList<ConvertFailureDetail> details;
    // Moves on only after a numeric slot, so path and words slots use up no figure: for facts
    // "PTN", T takes figures[0] and N takes figures[1]. A figure that is absent reads as 0.
    size_t figure = 0;
    for (const char slot : outputProblemText(problem.kind).facts) {
        const double value = figure < problem.figures.size() ? problem.figures[figure] : 0;
        switch (slot) {
        case 'P':
            details << ConvertFailureDetail(QFile::decodeName(QByteArray::fromStdString(problem.path)));
            break;
        case 'W':
            details << ConvertFailureDetail(QString::fromStdString(problem.words));
            break;
        case 'N':
            // The cast drops any fraction: 2.9 is given as 2.
            details << ConvertFailureDetail::number(qint64(value));
            ++figure;
            break;
        case 'T':
            details << ConvertFailureDetail::seconds(value, 1);
            ++figure;
            break;
        default:
            // To the hundredth, as the check measures: a second and a half of a long title matters.
            details << ConvertFailureDetail::seconds(value, 2);
            ++figure;
            break;
        }
    }
    return ConvertFailureReason(row->failure, details);
}
