#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The announcements waiting to be spoken, shared by both players: one plays at a time, in the
// order of the requests, each after the previous one reported that it finished.
class VoicePlayTaskQueue {
public:
    using FinishBack = std::function<void(bool finished)>;
    // Speaks the sound names and calls the finished-callback with true once done.
    using TaskFunction = std::function<void(const QStringList &names, FinishBack finishBack)>;

    static VoicePlayTaskQueue &instance();

    // Queues the task; the answer is its id. Ids come from a counter, so two equal requests both
    // play.
    QString add(TaskFunction function, QStringList params);
    // Starts the head task unless one is running.
    void startLoop();
    // Starts the head task again from its beginning (its run was interrupted).
    void restartLoop();

    const QStringList &taskIds() const { return _taskIds; }
    bool isRunning() const { return _isRunning; }

private:
    VoicePlayTaskQueue() = default;
    void finished(const QString &id, bool done);

    QStringList _taskIds;
    QHash<QString, TaskFunction> _taskFunctions;
    QHash<QString, QStringList> _taskParams;
    bool _isRunning = false;
    quint64 _lastId = 0;
};
