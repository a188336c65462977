/*
 * Runs one command-line tool at a time for an engine pass and passes its output on line by line.
 * setCallback and resetForPass prepare the pass, start launches a tool and reports the pass as
 * started, and wait blocks until that tool ends and then drops it. A stop may come from another
 * thread, so one mutex guards the process, its pid, the callback and the remembered stop plan.
 */
#include "convert/engine/ChildToolRun.h"

#include "core/log/DNEngineLineLog.h"
#include "enginekit/SignalEnd.h"

#include <QFile>

#include <vector>

void ChildToolRun::setCallback(EngineStateCallback callback, void *context)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_callback = callback;
    m_context = context;
    // Forgets an earlier stop, so calling this between two runs of one pass would lose a stop
    // already asked for.
    m_stop.reset();
}

void ChildToolRun::resetForPass()
{
    m_hasSendMsg = false;
    m_lines = OutputLineSplitter{};
}

void ChildToolRun::feed(std::string_view chunk, const std::function<void(std::string_view)> &onLine)
{
    m_lines.feed(chunk, onLine);
}

void ChildToolRun::sendStartedOnce()
{
    if (m_hasSendMsg)
        return;
    m_hasSendMsg = true;
    // Copied under the lock but called outside it: the mutex is not recursive, so a callback that
    // asks for runningPid would otherwise deadlock.
    EngineStateCallback callback;
    void *context;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        callback = m_callback;
        context = m_context;
    }
    if (callback)
        callback(context, EncodeStateStarted);
}

bool ChildToolRun::start(const QString &program, const char *programWord, const QStringList &arguments,
                         const QString &workingDirectory)
{
    std::vector<std::string> args{programWord};
    for (const QString &a : arguments)
        args.push_back(a.toStdString());

    auto process = std::make_unique<EngineProcess>();
    {
        // Held across the launch, so a concurrent requestStop is either remembered before it and
        // delivered below, or finds m_task set.
        std::lock_guard<std::mutex> lock(m_lock);
        m_pid = -1;
        if (!process->start(QFile::encodeName(program).toStdString(), args,
                            workingDirectory.isEmpty() ? std::string()
                                                       : QFile::encodeName(workingDirectory).toStdString())) {
            m_errorText = process->errorText();
            return false;
        }
        m_errorText.clear();
        m_pid = process->pid();
        m_task = std::move(process);
        // A stop asked for before this tool started (while the pass was being prepared, or between
        // two of its runs) reaches it now.
        if (m_stop)
            m_task->requestStop(*m_stop);
    }
    // The pass runs from here, though the tool may read a while before its first figure.
    sendStartedOnce();
    return true;
}

ChildToolRun::Ending ChildToolRun::wait(const std::function<void(std::string_view)> &onLine)
{
    // The wait itself runs unlocked so that requestStop can reach the process; start must not
    // replace m_task meanwhile.
    EngineProcess *process;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        process = m_task.get();
    }
    Ending ending;
    if (!process) {
        ending.status = -1;
        return ending;
    }
    ending.status = process->wait([&](std::string_view chunk) { feed(chunk, onLine); },
                                  [&](std::string_view chunk) {
                                      // The size is tested before appending, so the last chunk may
                                      // pass the limit: 65,535 bytes held plus 4,096 gives 69,631.
                                      if (ending.errors.size() < 64 * 1024)
                                          ending.errors.append(chunk.data(), qsizetype(chunk.size()));
                                  });
    m_lines.finish(onLine);
    // stopRequested takes the lock itself, so this must come before the lock below.
    ending.stopped = process->stopRequested() || stopRequested();
    m_errorText = process->errorText();
    if (!process->groupLeftText().empty())
        DNRoughLogEngineLine(QString::fromStdString(process->groupLeftText()));
    std::lock_guard<std::mutex> lock(m_lock);
    m_task.reset();
    return ending;
}

pid_t ChildToolRun::runningPid()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_task ? m_pid : -1;
}

void ChildToolRun::requestStop(const EngineProcess::StopPlan &plan)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // The first plan is kept for tools started later; a running tool gets each new plan.
    if (!m_stop)
        m_stop = plan;
    if (m_task)
        m_task->requestStop(plan);
}

bool ChildToolRun::stopRequested()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_stop.has_value();
}

void ChildToolRun::tellSignalEnd(EngineLogCallback log, std::string_view program, const Ending &ending)
{
    if (ending.stopped)
        return;
    if (const std::string line = signalEndLine(program, ending.status); !line.empty())
        tell(log, QByteArray::fromStdString(line));
}

void ChildToolRun::tell(EngineLogCallback log, const QByteArray &line)
{
    if (log)
        log(line.constData());
    else
        DNRoughLogEngineLine(QString::fromUtf8(line));
}
