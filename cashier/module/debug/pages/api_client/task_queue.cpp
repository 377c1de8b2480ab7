#include "module/debug/pages/api_client/task_queue.h"

#include <QDebug>
#include <QPointer>

#include <exception>

TaskQueue::TaskQueue(QObject *parent) : QObject(parent) {}

void TaskQueue::addTask(Task task)
{
#ifndef NDEBUG
    qDebug().noquote() << "TaskQueue: task added," << _queue.size() + 1 << "waiting";
#endif
    _queue.push_back(std::move(task));
    _processQueue();
}

void TaskQueue::_processQueue()
{
    if (_running || _queue.empty())
        return;
    _running = true;
    _executeNextTask();
}

QCoro::Task<> TaskQueue::_executeNextTask()
{
    QPointer<TaskQueue> self(this);
    while (!_queue.empty()) {
        // The operation runs on its own; the queue only waits for its end, in turn. It lives in
        // this frame, so a queue destroyed meanwhile leaves it to end without effect.
        Task head = std::move(_queue.front());
        _queue.pop_front();
        QVariant value;
        QString error;
        bool failed = false;
        try {
            value = co_await head;
        } catch (const std::exception &e) {
            failed = true;
            error = QString::fromUtf8(e.what());
        } catch (...) {
            failed = true;
            error = QStringLiteral("unknown error");
        }
        if (!self)
            co_return;
        if (failed) {
#ifndef NDEBUG
            qDebug().noquote() << "Task error: " + error;
#endif
            Q_EMIT taskFailed(error);
        } else {
            Q_EMIT taskCompleted(value);
        }
        if (!self)
            co_return;
    }
    _running = false;
    Q_EMIT drained();
}

#include "moc_task_queue.cpp"
