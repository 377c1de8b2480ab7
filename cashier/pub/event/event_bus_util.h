#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Base of every event on the bus. An event's class is its type; listening for Event itself
// receives every event.
class Event {
public:
    virtual ~Event() = default;
};

// Reload the goods list.
class RefreshGoodsListNext : public Event {};
// The settings store could not write a change (a full disk): the store keeps what the file has.
class SettingsNotSaved : public Event {};
// The scale's reader asks for a reconnection.
class RefreshElectronicScaleReconnect : public Event {};
// Show the current amount again on the serial price display.
class RefreshDigitalDisplayAmountShow : public Event {};
// The price display's serial service closes its port; with releasePort it also forgets it.
class ClearDigitalDisplayObject : public Event {
public:
    explicit ClearDigitalDisplayObject(bool releasePort)
        : releasePort(releasePort)
    {
    }
    bool releasePort = false;
};

// A cart's count of some goods changed: the goods browser moves its badges. With removeAll every
// count is dropped (the cart was cleared); otherwise the counts of spuId and groupId rise by
// badgeNum when numChangeFlag is set and fall by it when not.
class TabBarBadgeEvent : public Event {
public:
    TabBarBadgeEvent() = default;
    TabBarBadgeEvent(bool removeAll, int badgeNum, bool numChangeFlag, QString spuId, QString groupId)
        : removeAll(removeAll), badgeNum(badgeNum), numChangeFlag(numChangeFlag), spuId(std::move(spuId)),
          groupId(std::move(groupId))
    {
    }
    // The event of a cleared cart.
    static TabBarBadgeEvent clearAll() { return TabBarBadgeEvent(true, 1, true, QString(), QString()); }

    bool removeAll = false;
    int badgeNum = 0;
    bool numChangeFlag = true;
    QString spuId;
    QString groupId;
};

// The handle of one subscription. Copies share the subscription; cancel() on any of them ends it.
// Dropping the handle does not cancel: a subscriber cancels in its own dispose step (or listens
// with a context object, whose destruction cancels).
class EventSubscription {
public:
    EventSubscription() = default;
    void cancel();
    bool isActive() const;

    struct State;

private:
    friend class EventBusUtil;
    explicit EventSubscription(std::shared_ptr<State> state)
        : _state(std::move(state))
    {
    }
    std::shared_ptr<State> _state;
};

// The app-wide event bus. Delivery is deferred: an event fired now reaches, on a later turn of the
// UI event loop, every subscriber that was subscribed at the moment of firing, once, in the order
// of firing. Later subscribers do not see earlier events. May be fired from any thread; callbacks
// run on the UI thread.
class EventBusUtil {
public:
    template <typename T>
    static void fire(T event)
    {
        static_assert(std::is_base_of_v<Event, T>, "bus events derive from Event");
        fireShared(std::make_shared<const T>(std::move(event)));
    }
    static void fireShared(std::shared_ptr<const Event> event);

    // Subscribes `callback` to events of type T (and of its subclasses). With a `context`, the
    // subscription also ends when the context object is destroyed.
    template <typename T>
    static EventSubscription listen(std::function<void(const T &)> callback, QObject *context = nullptr)
    {
        static_assert(std::is_base_of_v<Event, T>, "bus events derive from Event");
        return listenRaw(
            [callback = std::move(callback)](const Event &event) {
                if (const T *typed = dynamic_cast<const T *>(&event))
                    callback(*typed);
            },
            context);
    }

    static void fireRefreshGoodsList() { fire(RefreshGoodsListNext()); }
    static void firRefreshElectronicScaleReconnect() { fire(RefreshElectronicScaleReconnect()); }
    static void firRefreshDigitalDisplay() { fire(RefreshDigitalDisplayAmountShow()); }
    static void firClearDigitalDisplayObject(const ClearDigitalDisplayObject &event) { fire(event); }

    // Closes the channel: later events are dropped without error. The program never does this
    // while it runs; it is the end state at exit.
    static void close();
    static bool isClosed();

private:
    static EventSubscription listenRaw(std::function<void(const Event &)> deliver, QObject *context);
};
