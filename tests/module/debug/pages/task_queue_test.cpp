#include "module/debug/pages/api_client/api_client_test_logic.h"
#include "module/debug/pages/api_client/task_queue.h"

#include "event_wait.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>

// Emits when the operation waiting for it may end.
class TaskQueueGate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void open();
};

namespace {
// An operation that ends when `gate` emits, with `value`, or throws `error` when one is given.

QCoro::Task<QVariant> waitThenEnd(TaskQueueGate *gate, QVariant value, QString error = QString())
{
    co_await qCoro(gate, &TaskQueueGate::open);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    co_return value;
}

// Delivers what is queued (a signal wait resumes through a queued call) until nothing is left.
void deliverQueued()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents();
}

struct HandledTasks {
    QStringList order;
    int drained = 0;
    explicit HandledTasks(TaskQueue &queue)
    {
        QObject::connect(&queue, &TaskQueue::taskCompleted, [this](const QVariant &v) { order << v.toString(); });
        QObject::connect(&queue, &TaskQueue::taskFailed,
                         [this](const QString &e) { order << QStringLiteral("failed:") + e; });
        QObject::connect(&queue, &TaskQueue::drained, [this] { ++drained; });
    }
};
} // namespace

// Completions are handled in the order the operations were added, whatever order they end in.
TEST(TaskQueue, HandlesCompletionsInTheOrderAdded)
{
    TaskQueue queue;
    HandledTasks handled(queue);
    TaskQueueGate first, second, third;
    queue.addTask(waitThenEnd(&first, QStringLiteral("1")));
    queue.addTask(waitThenEnd(&second, QStringLiteral("2")));
    queue.addTask(waitThenEnd(&third, QStringLiteral("3")));
    EXPECT_TRUE(queue.isRunning());
    Q_EMIT third.open();
    Q_EMIT second.open();
    deliverQueued();
    EXPECT_TRUE(handled.order.isEmpty());
    Q_EMIT first.open();
    deliverQueued();
    EXPECT_EQ(handled.order, QStringList({"1", "2", "3"}));
    EXPECT_FALSE(queue.isRunning());
    EXPECT_EQ(handled.drained, 1);
    EXPECT_EQ(queue.pendingCount(), 0);
}

TEST(TaskQueue, AFailedTaskIsSkippedAndTheNextStillHandled)
{
    TaskQueue queue;
    HandledTasks handled(queue);
    TaskQueueGate a, b, c;
    queue.addTask(waitThenEnd(&a, QStringLiteral("a")));
    queue.addTask(waitThenEnd(&b, QVariant(), QStringLiteral("boom")));
    queue.addTask(waitThenEnd(&c, QStringLiteral("c")));
    Q_EMIT b.open();
    Q_EMIT a.open();
    deliverQueued();
    EXPECT_EQ(handled.order, QStringList({"a", "failed:boom"}));
    EXPECT_TRUE(queue.isRunning());
    Q_EMIT c.open();
    deliverQueued();
    EXPECT_EQ(handled.order, QStringList({"a", "failed:boom", "c"}));
    EXPECT_FALSE(queue.isRunning());
    // A queue that ran dry starts again with the next task.
    TaskQueueGate d;
    queue.addTask(waitThenEnd(&d, QStringLiteral("d")));
    EXPECT_TRUE(queue.isRunning());
    Q_EMIT d.open();
    deliverQueued();
    EXPECT_EQ(handled.order.last(), "d");
    EXPECT_EQ(handled.drained, 2);
}

// A task already over when it is added is handled at once; a queue gone before its task ends
// leaves the task to end without effect.
TEST(TaskQueue, FinishedTasksAndAQueueGoneFirst)
{
    {
        TaskQueue queue;
        HandledTasks handled(queue);
        queue.addTask([]() -> QCoro::Task<QVariant> { co_return QStringLiteral("now"); }());
        EXPECT_EQ(handled.order, QStringList({"now"}));
        EXPECT_FALSE(queue.isRunning());
    }
    TaskQueueGate late, queued;
    {
        TaskQueue queue;
        queue.addTask(waitThenEnd(&late, QStringLiteral("late")));
        queue.addTask(waitThenEnd(&queued, QStringLiteral("queued")));
    }
    Q_EMIT queued.open();
    Q_EMIT late.open();
    deliverQueued();
    SUCCEED();
}

TEST(ApiClientTest, BigComputeAndThreePressesHandledInOrder)
{
    EXPECT_EQ(ApiClientTestLogic::bigCompute(0), 49995000);
    EXPECT_EQ(ApiClientTestLogic::bigCompute(5), 49995005);
    ApiClientTestLogic logic;
    QList<qint64> values;
    QObject::connect(&logic.queue(), &TaskQueue::taskCompleted, [&values](const QVariant &v) { values << v.toLongLong(); });
    logic.retryRequest();
    logic.retryRequest();
    logic.retryRequest();
    ASSERT_TRUE(waitForEvents([&logic] { return logic.handledCount() == 3; }));
    EXPECT_EQ(values, QList<qint64>({49995000, 49995000, 49995000}));
    EXPECT_FALSE(logic.queue().isRunning());
}

#include "task_queue_test.moc"
