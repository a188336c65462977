#pragma once

#include <QString>
#include <QStringList>

// The value after the last occurrence of option in a command's words (mencoder and the builder
// take the last), empty when absent.
inline QString valueAfter(const QStringList &words, const QString &option)
{
    const qsizetype at = words.lastIndexOf(option);
    return at >= 0 && at + 1 < words.size() ? words.at(at + 1) : QString();
}
