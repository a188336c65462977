#include "driver/CompanionLog.h"

#include "core/log/DNLogger.h"

namespace {

const QString kPrefix = QStringLiteral("hvvideocore: ");

// The companion's log lines that give a command, by what follows its prefix; "ffmpeg: " is the
// step after the line, the other ffmpeg lines name the one they are.
const struct
{
    const char *mark;
    QStringList PassCommands::*command;
} kCommandLines[] = {
    {"pass vector: ", &PassCommands::vector},
    {"the title's copy: ", &PassCommands::copy},
    {"ffmpeg, reading the title's copy: ", &PassCommands::reader},
    {"mencoder: ", &PassCommands::mencoder},
    {"ffmpeg, reading beside it: ", &PassCommands::beside},
    {"ffmpeg: ", &PassCommands::after},
};

} // namespace

CompanionLogCapture::CompanionLogCapture()
{
    m_clock.start();
    m_listener = DNLogger::shareRoughLog().addListener([this](DNLogger::EntryKind, const QString &text) {
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            take(line);
    });
}

CompanionLogCapture::~CompanionLogCapture()
{
    DNLogger::shareRoughLog().removeListener(m_listener);
}

std::vector<PassCommands> CompanionLogCapture::passes() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_passes;
}

void CompanionLogCapture::take(const QString &line)
{
    const qsizetype at = line.indexOf(kPrefix);
    if (at < 0)
        return;
    const QString said = line.mid(at + kPrefix.size()).trimmed();
    const qint64 now = m_clock.nsecsElapsed();
    std::lock_guard<std::mutex> lock(m_lock);
    if (said.startsWith(QLatin1String("pass done")) && !m_passes.empty()) {
        m_passes.back().doneAt = now;
        return;
    }
    for (const auto &[mark, command] : kCommandLines) {
        const QLatin1String text(mark);
        if (!said.startsWith(text))
            continue;
        // The companion joins a command's words with blanks: the paths here hold none.
        const QStringList words = said.mid(text.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (command == &PassCommands::vector) {
            m_passes.emplace_back();
            m_passes.back().vectorAt = now;
        } else if (m_passes.empty()) {
            return;
        } else if (m_passes.back().enginesAt < 0) {
            m_passes.back().enginesAt = now;
        }
        m_passes.back().*command = words;
        return;
    }
}
