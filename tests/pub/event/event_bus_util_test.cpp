#include "pub/event/event_bus_util.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace {
struct TopicEvent : Event {
    explicit TopicEvent(QString t) : topic(std::move(t)) {}
    QString topic;
};

// Cancels the test's subscriptions at its end: their callbacks point at the test's locals.
struct Subscriptions {
    std::vector<EventSubscription> list;
    ~Subscriptions()
    {
        for (auto &s : list)
            s.cancel();
    }
    EventSubscription &operator<<(EventSubscription s) { return list.emplace_back(std::move(s)); }
};

void runLaterTurns()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

TEST(EventBusUtil, deliversOnALaterTurnInFiringOrderToEverySubscriber)
{
    QStringList first;
    QStringList second;
    Subscriptions keep_a;
    [[maybe_unused]] auto &a = keep_a << EventBusUtil::listen<TopicEvent>([&](const TopicEvent &e) { first << e.topic; });
    Subscriptions keep_b;
    [[maybe_unused]] auto &b = keep_b << EventBusUtil::listen<TopicEvent>([&](const TopicEvent &e) { second << e.topic; });

    EventBusUtil::fire(TopicEvent(QStringLiteral("one")));
    EventBusUtil::fire(TopicEvent(QStringLiteral("two")));
    EventBusUtil::fireRefreshGoodsList();
    EventBusUtil::fire(TopicEvent(QStringLiteral("three")));
    // Nothing runs inside the firing call.
    EXPECT_TRUE(first.isEmpty());
    EXPECT_TRUE(second.isEmpty());

    runLaterTurns();
    const QStringList expected{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
}

TEST(EventBusUtil, listenersOfEventSeeEveryTypeAndTypedListenersOnlyTheirs)
{
    QStringList all;
    int goods = 0;
    int scale = 0;
    QList<bool> clears;
    Subscriptions keep_s1;
    [[maybe_unused]] auto &s1 = keep_s1 << EventBusUtil::listen<Event>([&](const Event &e) {
        if (dynamic_cast<const RefreshGoodsListNext *>(&e))
            all << QStringLiteral("goods");
        else if (auto *t = dynamic_cast<const TopicEvent *>(&e))
            all << t->topic;
        else if (dynamic_cast<const ClearDigitalDisplayObject *>(&e))
            all << QStringLiteral("clear");
        else
            all << QStringLiteral("other");
    });
    Subscriptions keep_s2;
    [[maybe_unused]] auto &s2 = keep_s2 << EventBusUtil::listen<RefreshGoodsListNext>([&](const RefreshGoodsListNext &) { ++goods; });
    Subscriptions keep_s3;
    [[maybe_unused]] auto &s3 = keep_s3 << EventBusUtil::listen<RefreshElectronicScaleReconnect>(
        [&](const RefreshElectronicScaleReconnect &) { ++scale; });
    Subscriptions keep_s4;
    [[maybe_unused]] auto &s4 = keep_s4 << EventBusUtil::listen<ClearDigitalDisplayObject>(
        [&](const ClearDigitalDisplayObject &e) { clears << e.releasePort; });

    EventBusUtil::fireRefreshGoodsList();
    EventBusUtil::fire(TopicEvent(QStringLiteral("mqtt")));
    EventBusUtil::firClearDigitalDisplayObject(ClearDigitalDisplayObject(true));
    EventBusUtil::firRefreshDigitalDisplay();
    EventBusUtil::firClearDigitalDisplayObject(ClearDigitalDisplayObject(false));
    runLaterTurns();

    EXPECT_EQ(all, (QStringList{QStringLiteral("goods"), QStringLiteral("mqtt"), QStringLiteral("clear"),
                                QStringLiteral("other"), QStringLiteral("clear")}));
    EXPECT_EQ(goods, 1);
    EXPECT_EQ(scale, 0);
    EXPECT_EQ(clears, (QList<bool>{true, false}));
}

TEST(EventBusUtil, earlierEventsAreLostForLaterSubscribersAndCancelledOnesStopAtOnce)
{
    EventBusUtil::fire(TopicEvent(QStringLiteral("nobody listens")));
    runLaterTurns();

    QStringList seen;
    Subscriptions keep_sub;
    auto &sub = keep_sub << EventBusUtil::listen<TopicEvent>([&](const TopicEvent &e) { seen << e.topic; });
    // Fired before the listen call but delivered after it: still not seen, the subscriber was not
    // there at the moment of firing.
    EventBusUtil::fire(TopicEvent(QStringLiteral("before")));
    QStringList late;
    Subscriptions keep_lateSub;
    [[maybe_unused]] auto &lateSub = keep_lateSub << EventBusUtil::listen<TopicEvent>([&](const TopicEvent &e) { late << e.topic; });
    runLaterTurns();
    EXPECT_EQ(seen, QStringList{QStringLiteral("before")});
    EXPECT_TRUE(late.isEmpty());

    EventBusUtil::fire(TopicEvent(QStringLiteral("after cancel")));
    sub.cancel();
    EXPECT_FALSE(sub.isActive());
    runLaterTurns();
    EXPECT_EQ(seen, QStringList{QStringLiteral("before")});
    EXPECT_EQ(late, QStringList{QStringLiteral("after cancel")});
}

TEST(EventBusUtil, aContextObjectEndsItsSubscription)
{
    int count = 0;
    auto *context = new QObject();
    Subscriptions keep_sub;
    auto &sub = keep_sub << EventBusUtil::listen<RefreshGoodsListNext>([&](const RefreshGoodsListNext &) { ++count; }, context);
    EventBusUtil::fireRefreshGoodsList();
    runLaterTurns();
    EXPECT_EQ(count, 1);
    delete context;
    EXPECT_FALSE(sub.isActive());
    EventBusUtil::fireRefreshGoodsList();
    runLaterTurns();
    EXPECT_EQ(count, 1);
}

TEST(EventBusUtil, eventsFiredOnAWorkerThreadArriveOnTheUiThreadInOrder)
{
    QStringList seen;
    QList<Qt::HANDLE> threads;
    Subscriptions keep_sub;
    [[maybe_unused]] auto &sub = keep_sub << EventBusUtil::listen<TopicEvent>([&](const TopicEvent &e) {
        seen << e.topic;
        threads << QThread::currentThreadId();
    });
    QThread *worker = QThread::create([] {
        for (int i = 0; i < 20; ++i)
            EventBusUtil::fire(TopicEvent(QString::number(i)));
    });
    worker->start();
    worker->wait();
    delete worker;
    runLaterTurns();
    ASSERT_EQ(seen.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(seen[i], QString::number(i));
    for (Qt::HANDLE h : threads)
        EXPECT_EQ(h, QThread::currentThreadId());
}

TEST(EventBusUtil, firingAfterTheChannelClosedDoesNothing)
{
    int count = 0;
    Subscriptions keep_sub;
    [[maybe_unused]] auto &sub = keep_sub << EventBusUtil::listen<Event>([&](const Event &) { ++count; });
    EventBusUtil::close();
    EXPECT_TRUE(EventBusUtil::isClosed());
    EventBusUtil::fireRefreshGoodsList();
    EventBusUtil::fire(TopicEvent(QStringLiteral("x")));
    runLaterTurns();
    EXPECT_EQ(count, 0);
    Subscriptions keep_later;
    auto &later = keep_later << EventBusUtil::listen<Event>([&](const Event &) { ++count; });
    EXPECT_FALSE(later.isActive());
}
