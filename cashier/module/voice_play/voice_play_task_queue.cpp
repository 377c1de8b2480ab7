#include "module/voice_play/voice_play_task_queue.h"

#include "pub/log/log_work.h"

#include <exception>

VoicePlayTaskQueue &VoicePlayTaskQueue::instance()
{
    static VoicePlayTaskQueue *queue = new VoicePlayTaskQueue(); // lives until the program ends
    return *queue;
}

QString VoicePlayTaskQueue::add(TaskFunction function, QStringList params)
{
    const QString id = QString::number(++_lastId);
    _taskIds << id;
    _taskFunctions.insert(id, std::move(function));
    _taskParams.insert(id, std::move(params));
    return id;
}

void VoicePlayTaskQueue::startLoop()
{
    if (_isRunning || _taskIds.isEmpty())
        return;
    _isRunning = true;
    const QString id = _taskIds.first();
    const TaskFunction function = _taskFunctions.value(id);
    const QStringList params = _taskParams.value(id);
    QString failure;
    try {
        function(params, [this, id](bool done) { finished(id, done); });
        return;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown exception");
    }
    LogWork::writeLog(failure, LogErrorType::exceptionError);
    // A task that threw never reports; it counts as finished so that the next one plays.
    finished(id, true);
}

void VoicePlayTaskQueue::restartLoop()
{
    _isRunning = false;
    startLoop();
}

void VoicePlayTaskQueue::finished(const QString &id, bool done)
{
    // Only the task that runs now moves the queue; a late report of an earlier run changes nothing.
    if (!done || !_isRunning || _taskIds.isEmpty() || _taskIds.first() != id)
        return;
    _taskIds.removeFirst();
    _taskFunctions.remove(id);
    _taskParams.remove(id);
    _isRunning = false;
    if (!_taskIds.isEmpty())
        startLoop();
}
