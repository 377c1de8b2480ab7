/*
 * Feeds a task queue with a small computation run on a pool thread and counts the tasks that have
 * ended; the other methods just open payment dialogs. Each retryRequest() starts its computation
 * at once, and the queue reports the results in the order they were added.
 */
#include "module/debug/pages/api_client/api_client_test_logic.h"

#include "module/ems_pay/ems_pay_dialog_utils.h"

#include <QDebug>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

ApiClientTestLogic::ApiClientTestLogic(QObject *parent) : QObject(parent)
{
    // One counter serves both outcomes, so a failed task counts as handled too. The lambda takes
    // no arguments, and Qt drops the signals' values.
    const auto count = [this] {
        ++_handled;
        Q_EMIT handledCountChanged();
    };
    connect(&_queue, &TaskQueue::taskCompleted, this, count);
    connect(&_queue, &TaskQueue::taskFailed, this, count);
}

qint64 ApiClientTestLogic::bigCompute(qint64 start)
{
    qint64 sum = start;
    for (qint64 i = 0; i < 10000; ++i)
        sum += i;
    return sum;
}

QCoro::Task<QVariant> ApiClientTestLogic::caculatorByComputeFunction()
{
    // Awaiting the future suspends this coroutine instead of blocking the calling thread.
    QFuture<qint64> future = QtConcurrent::run([] { return bigCompute(0); });
    const qint64 result = co_await future;
#ifndef NDEBUG
    qDebug().noquote() << "Result: " + QString::number(result);
#endif
    co_return QVariant::fromValue(result);
}

void ApiClientTestLogic::retryRequest() { _queue.addTask(caculatorByComputeFunction()); }

void ApiClientTestLogic::showEmsLoading() { EmsPayDialogUtils::instance().showLoadingDialog(); }
void ApiClientTestLogic::showEmsFail() { EmsPayDialogUtils::instance().showPayFailDialog(); }
void ApiClientTestLogic::showEmsSuccess() { EmsPayDialogUtils::instance().showPaySuccessDialog(); }
void ApiClientTestLogic::showEmsQuery() { EmsPayDialogUtils::instance().showPayQueryDialog(); }
void ApiClientTestLogic::showEmsPassword() { EmsPayDialogUtils::instance().showPayPswDialog(); }

#include "moc_api_client_test_logic.cpp"
