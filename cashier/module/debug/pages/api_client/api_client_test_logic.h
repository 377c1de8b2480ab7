#pragma once

#include "module/debug/pages/api_client/task_queue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

// The state of the HTTP client test page: its task queue, the computation it queues and the
// card-terminal dialogs it opens.
class ApiClientTestLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int handledCount READ handledCount NOTIFY handledCountChanged)
public:
    explicit ApiClientTestLogic(QObject *parent = nullptr);

    // The numbers 0 to 9999 added to `start` (49,995,000 for 0).
    static qint64 bigCompute(qint64 start);
    // Runs bigCompute(0) on a worker thread; its value.
    static QCoro::Task<QVariant> caculatorByComputeFunction();

    // Starts a computation and queues its completion.
    Q_INVOKABLE void retryRequest();
    Q_INVOKABLE void showEmsLoading();
    Q_INVOKABLE void showEmsFail();
    Q_INVOKABLE void showEmsSuccess();
    Q_INVOKABLE void showEmsQuery();
    Q_INVOKABLE void showEmsPassword();

    TaskQueue &queue() { return _queue; }
    int handledCount() const { return _handled; }

Q_SIGNALS:
    void handledCountChanged();

private:
    TaskQueue _queue;
    int _handled = 0;
};
