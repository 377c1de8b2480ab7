#pragma once

#include <QString>

// Print tasks are not kept on the device: deleting the local copy of a finished task does nothing.
class PrintTaskStore {
public:
    static PrintTaskStore &instance();
    void deleteTask(const QString &taskId) { Q_UNUSED(taskId); }

private:
    PrintTaskStore() = default;
    static PrintTaskStore *_ins;
};
