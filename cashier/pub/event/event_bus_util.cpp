/*
 * Passes events from any firing code to subscribers on the application's thread. Listening adds a
 * shared state to one channel; firing copies the live states under the mutex and queues a single
 * call that delivers to them in subscription order. The handle and the channel share each state,
 * so cancelling only flips a flag, which is tested again just before delivery. After closing, new
 * firings and subscriptions have no effect.
 */
#include "pub/event/event_bus_util.h"

#include <QCoreApplication>
#include <QMetaObject>

struct EventSubscription::State {
    std::function<void(const Event &)> deliver;
    QPointer<QObject> context;
    bool hasContext = false;
    std::atomic_bool active{true};

    // `hasContext` tells a subscription made without a context, which lives until cancelled, from
    // one whose context was destroyed, where the QPointer has become null.
    bool live() const { return active && (!hasContext || context); }
};

namespace {
// The bus's channel: the list of subscribers and the object on the UI thread through which
// deliveries are queued (queued calls to one object run in the order they were posted).
struct Channel {
    std::mutex mutex;
    std::vector<std::shared_ptr<EventSubscription::State>> subscribers;
    bool closed = false;
    QObject *dispatcher = nullptr;

    static Channel &get()
    {
        static Channel channel;
        return channel;
    }

    // Call with the mutex held, since the creation on first use is not guarded here.
    QObject *ensureDispatcher()
    {
        if (!dispatcher) {
            dispatcher = new QObject();
            if (QCoreApplication::instance())
                dispatcher->moveToThread(QCoreApplication::instance()->thread());
        }
        return dispatcher;
    }
};
} // namespace

void EventSubscription::cancel()
{
    if (_state)
        _state->active = false;
}

bool EventSubscription::isActive() const { return _state && _state->live(); }

void EventBusUtil::fireShared(std::shared_ptr<const Event> event)
{
    if (!event)
        return;
    Channel &channel = Channel::get();
    std::vector<std::shared_ptr<EventSubscription::State>> receivers;
    QObject *dispatcher = nullptr;
    {
        std::lock_guard lock(channel.mutex);
        if (channel.closed)
            return;
        // Cancelled subscriptions stay in the list until the next firing removes them here.
        std::erase_if(channel.subscribers, [](const auto &s) { return !s->live(); });
        // The copy lets handlers run without the lock, so they may fire or listen themselves; a
        // subscriber added after this point misses this event.
        receivers = channel.subscribers;
        dispatcher = channel.ensureDispatcher();
    }
    if (receivers.empty())
        return;
    // Queued even when fired on the UI thread, so firing returns before any handler has run.
    QMetaObject::invokeMethod(
        dispatcher,
        [receivers = std::move(receivers), event = std::move(event)]() {
            for (const auto &receiver : receivers) {
                // A subscription cancelled after the firing no longer receives it.
                if (receiver->live())
                    receiver->deliver(*event);
            }
        },
        Qt::QueuedConnection);
}

EventSubscription EventBusUtil::listenRaw(std::function<void(const Event &)> deliver, QObject *context)
{
    auto state = std::make_shared<EventSubscription::State>();
    state->deliver = std::move(deliver);
    state->context = context;
    state->hasContext = context != nullptr;
    Channel &channel = Channel::get();
    std::lock_guard lock(channel.mutex);
    // On a closed bus the caller still gets a handle, but an inactive one.
    if (!channel.closed)
        channel.subscribers.push_back(state);
    else
        state->active = false;
    return EventSubscription(state);
}

// Deliveries already queued still run, because they hold their own copy of the receivers.
void EventBusUtil::close()
{
    Channel &channel = Channel::get();
    std::lock_guard lock(channel.mutex);
    channel.closed = true;
    channel.subscribers.clear();
}

bool EventBusUtil::isClosed()
{
    Channel &channel = Channel::get();
    std::lock_guard lock(channel.mutex);
    return channel.closed;
}
