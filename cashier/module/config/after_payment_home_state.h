#pragma once

#include "utils/seam_entry.h"

#include "pub/event/event_bus_util.h"

#include <QObject>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

#include <functional>

struct MqttEntity;

// The state of the table screen's page, which the pay-first counter's page holds too: the back
// requests that lead to the exit question, and the goods pushes handed on to the goods refresh
// while the page is shown.
class AfterPaymentHomeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr qint64 doubleBackMs = 1000;

    // Where the page's goods events go (the goods browser's refresh, installed by its wiring).
    // Unset: logged once, dropped.
    struct GoodsPushSink {
        std::function<void(const MqttEntity &)> mqttRefreshGoods;
        std::function<void()> mqttRefreshGoodsNext;
        std::function<void(const TabBarBadgeEvent &)> mqttRefreshGoodsChangeListener;
    };
    static GoodsPushSink &goodsPushSink();
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    // Ends the program (QCoreApplication::exit by default).
    static std::function<void(int)> &exitProgram();

    explicit AfterPaymentHomeState(QObject *parent = nullptr);
    ~AfterPaymentHomeState() override;

    qint64 lastBackTime = 0;

    // After the first frame: subscribes to the goods pushes.
    Q_INVOKABLE void initState();
    // A back request (Esc on the desktop): the exit question when it follows another within 1 s.
    Q_INVOKABLE void backRequested();
    QCoro::Task<> showTips();

private:
    EventSubscription _subscription;
    bool _asking = false;
};
