#pragma once

#include <QObject>
#include <QCoro/QCoroTask>

// A lock for coroutines on one thread: lock() waits (without blocking the event loop) until no other
// holder has it. Waiters are let in one at a time, in no promised order.
class AsyncLock : public QObject {
    Q_OBJECT
public:
    explicit AsyncLock(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    QCoro::Task<> lock();
    void unlock();
    bool isLocked() const { return _locked; }

Q_SIGNALS:
    void released();

private:
    bool _locked = false;
};

// Holds an AsyncLock for a scope.
class AsyncLockGuard {
public:
    explicit AsyncLockGuard(AsyncLock &lock)
        : _lock(&lock)
    {
    }
    ~AsyncLockGuard()
    {
        if (_lock)
            _lock->unlock();
    }
    AsyncLockGuard(const AsyncLockGuard &) = delete;
    AsyncLockGuard &operator=(const AsyncLockGuard &) = delete;

private:
    AsyncLock *_lock;
};
