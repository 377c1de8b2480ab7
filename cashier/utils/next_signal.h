#pragma once

// Waits for the next emission of a signal without arguments.
//
// QCoro's signal awaiter connects with a queued connection whose slot refers to the awaiter
// itself. A signal emitted twice before the first queued call runs leaves a second call queued;
// it runs after the coroutine has resumed and the awaiter is gone, and reads freed memory. Here
// the queued slot holds its own shared state and does nothing once it has fired.

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <coroutine>
#include <memory>

template <class T> class NextSignal {
public:
    NextSignal(T *object, void (T::*signal)())
        : _object(object)
        , _signal(signal)
    {
    }

    bool await_ready() const noexcept { return _object.isNull(); }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        auto state = _state;
        state->waiting = waiting;
        state->connection = QObject::connect(
            _object.data(), _signal, _object.data(),
            [state] {
                if (state->fired)
                    return;
                state->fired = true;
                QObject::disconnect(state->connection);
                state->waiting.resume();
            },
            Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}

private:
    struct State {
        std::coroutine_handle<> waiting;
        QMetaObject::Connection connection;
        bool fired = false;
    };
    QPointer<T> _object;
    void (T::*_signal)();
    std::shared_ptr<State> _state = std::make_shared<State>();
};
