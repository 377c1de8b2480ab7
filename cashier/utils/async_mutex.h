#pragma once

#include <coroutine>
#include <deque>

// A first-in first-out lock for coroutines on one event loop: `co_await mutex.lock()` suspends
// until every earlier holder has called unlock(). Nothing blocks; a waiter is resumed by the
// unlock() that hands the lock to it. Not for use across threads.
class AsyncMutex {
public:
    class LockAwaiter {
    public:
        explicit LockAwaiter(AsyncMutex &mutex) : _mutex(mutex) {}
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> handle)
        {
            if (!_mutex._locked) {
                _mutex._locked = true;
                return false; // taken at once, go on without suspending
            }
            _mutex._waiters.push_back(handle);
            return true;
        }
        void await_resume() const noexcept {}

    private:
        AsyncMutex &_mutex;
    };

    // Releases the lock when it goes out of scope.
    class Guard {
    public:
        explicit Guard(AsyncMutex &mutex) : _mutex(&mutex) {}
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        ~Guard()
        {
            if (_mutex)
                _mutex->unlock();
        }

    private:
        AsyncMutex *_mutex;
    };

    LockAwaiter lock() { return LockAwaiter(*this); }
    bool tryLock()
    {
        if (_locked)
            return false;
        _locked = true;
        return true;
    }
    // Hands the lock to the oldest waiter, or frees it.
    void unlock()
    {
        if (_waiters.empty()) {
            _locked = false;
            return;
        }
        auto next = _waiters.front();
        _waiters.pop_front();
        next.resume(); // the lock stays taken: ownership passes to `next`
    }
    bool isLocked() const { return _locked; }
    int waiting() const { return int(_waiters.size()); }

private:
    bool _locked = false;
    std::deque<std::coroutine_handle<>> _waiters;
};
