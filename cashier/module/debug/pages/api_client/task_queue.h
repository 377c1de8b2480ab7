#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <deque>

// A first-in first-out queue of operations that are already running: it hands their completions
// on one after the other, in the order the operations were added, whatever order they end in. A
// failed operation (one that throws) is reported and skipped; the next one is still handled.
class TaskQueue : public QObject {
    Q_OBJECT
public:
    using Task = QCoro::Task<QVariant>;

    explicit TaskQueue(QObject *parent = nullptr);

    // Appends a running operation and starts handing on completions when none is being handled.
    void addTask(Task task);
    bool isRunning() const { return _running; }
    int pendingCount() const { return int(_queue.size()); }

Q_SIGNALS:
    // The next operation in order completed with `value`.
    void taskCompleted(const QVariant &value);
    // The next operation in order failed.
    void taskFailed(const QString &error);
    // Every operation added was handled.
    void drained();

private:
    void _processQueue();
    QCoro::Task<> _executeNextTask();

    std::deque<Task> _queue;
    bool _running = false;
};
