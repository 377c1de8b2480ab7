#pragma once

#include <QCoro/QCoroTask>

namespace more_tasks {
// Starts a task and drops it; what it does ends on its own.
inline void detach(QCoro::Task<> task)
{
    [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
}
} // namespace more_tasks
